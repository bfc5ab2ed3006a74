/*
 * Turns the terms that AddSample collected into one F0 value.
 */
#include "f0calculator.h"
#include "logcategories.h"

#include <QDebug>

F0Calculator::F0Calculator(quint32 stepSeconds, double referenceC, double zC)
    : step(stepSeconds), tRef(referenceC), z(zC), f0(0.0)
{
}

double F0Calculator::Compute()
{
    // Trapezoid rule over equally spaced samples.
    f0 = 0.0;
    const double* term = terms.constData();
    // Fewer than two terms give 0; terms 1 and 3 at step 10 give 20.
    for (qsizetype i = 1; i < terms.size(); ++i)
        f0 += ((term[i - 1] + term[i]) * 0.5) * step;
    qCDebug(lcApp) << "f0Val:" << f0;
    return f0;
}
