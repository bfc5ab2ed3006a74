#include "f0calculator.h"

#include <QDebug>
#include <cmath>

F0Calculator::F0Calculator(quint32 stepSeconds, double referenceC, double zC)
    : step(stepSeconds), tRef(referenceC), z(zC), f0(0.0)
{
}

void F0Calculator::AddSample(double temperatureC)
{
    terms.append(std::pow(10.0, (temperatureC - tRef) / z));
}

double F0Calculator::Compute()
{
    // Trapezoid rule over equally spaced samples.
    f0 = 0.0;
    for (qsizetype i = 1; i < terms.size(); ++i)
        f0 += ((terms[i - 1] + terms[i]) * 0.5) * step;
    qDebug() << "f0Val:" << f0;
    return f0;
}
