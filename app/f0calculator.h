#pragma once
// F0 lethality of a heat treatment, trapezoid sum over equally spaced samples.

#include <QList>

#include <cmath>

class F0Calculator
{
public:
    F0Calculator(quint32 stepSeconds, double referenceC, double zC);

    // Inline: the decoders call it once per sample. A sample without a reading (NaN) is left out.
    void AddSample(double temperatureC)
    {
        if (!std::isnan(temperatureC))
            terms.append(std::pow(10.0, (temperatureC - tRef) / z));
    }
    double Compute(); // seconds at the reference temperature

    double step;
    double tRef;
    double z;
    double f0;
    QList<double> terms;
};
