/*
 * Computes a mean kinetic temperature: Add sums one Arrhenius term per reading, and Result
 * averages the terms and inverts the formula.
 */
#include "mktaccumulator.h"

#include <cmath>

namespace {
constexpr double kGasConstant = 8.3144; // J/(mol·K)

double EnergyOverR(double activationEnergyKJPerMol)
{
    return activationEnergyKJPerMol * 1000.0 / kGasConstant;
}
} // namespace

MktAccumulator::MktAccumulator(double activationEnergyKJPerMol)
    : dH(activationEnergyKJPerMol), result(0.0), sum(0.0),
      dHoverR(EnergyOverR(activationEnergyKJPerMol)), count(0)
{
}

double MktAccumulator::Result()
{
    // The count goes through single precision, exact up to 2^24 samples.
    const double n = static_cast<float>(count);
    // With nothing added, 0/0 makes the result NaN.
    result = dHoverR / -std::log(sum / n) - KelvinOffset;
    return result;
}

void MktAccumulator::Reset()
{
    sum = 0.0;
    result = 0.0;
    count = 0;
    // A value newly put in dH takes effect here.
    dHoverR = EnergyOverR(dH);
}
