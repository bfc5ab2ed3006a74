#pragma once
// F0 lethality of a heat treatment, trapezoid sum over equally spaced samples.

#include <QList>

class F0Calculator
{
public:
    F0Calculator(quint32 stepSeconds, double referenceC, double zC);

    void AddSample(double temperatureC);
    double Compute(); // seconds at the reference temperature

    double step;
    double tRef;
    double z;
    double f0;
    QList<double> terms;
};
