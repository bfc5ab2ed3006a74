#pragma once
// Mean kinetic temperature of a series of temperatures in °C.

#include <QtGlobal>

#include <cmath>

class MktAccumulator
{
public:
    explicit MktAccumulator(double activationEnergyKJPerMol);

    // Inline: the statistics of a window add every sample of it. A sample without a reading
    // (NaN) adds nothing.
    double Add(double temperatureC)
    {
        if (std::isnan(temperatureC))
            return sum;
        sum += std::exp(-dHoverR / (temperatureC + double(KelvinOffset)));
        ++count;
        return sum;
    }
    double Result(); // NaN with no temperature added
    void Reset();

    // Single precision on purpose (273.1499938964844 as a double): the MKT values that the
    // program has always reported use this offset.
    static constexpr float KelvinOffset = 273.15f;

    double dH;      // kJ/mol
    double result;  // °C
    double sum;     // running sum of the Arrhenius terms
    double dHoverR; // kelvin
    qint32 count;
};
