#pragma once
// Date-time ticks on the user's clock: day ticks on local midnights and hour ticks on round
// local hours (every 2, 3, 6 or 12 hours from midnight), also across a change to or from summer
// time. The toolkit's ticker counts whole steps from an instant, which lands on UTC hours.

#include <qcustomplot.h>

class LocalTimeTicker : public QCPAxisTickerDateTime
{
public:
    LocalTimeTicker();

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
};
