#pragma once
// Mean kinetic temperature of a series of temperatures in °C.

#include <QtGlobal>

class MktAccumulator
{
public:
    explicit MktAccumulator(double activationEnergyKJPerMol);

    double Add(double temperatureC);
    double Result(); // NaN with no temperature added
    void Reset();

    double dH;      // kJ/mol
    double result;  // °C
    double sum;     // running sum of the Arrhenius terms
    double dHoverR; // kelvin
    qint32 count;
};
