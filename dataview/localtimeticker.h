#pragma once
// Date-time ticks on the user's clock: day ticks on local midnights and hour ticks on round
// local hours (every 2, 3, 6 or 12 hours from midnight), also across a change to or from summer
// time. The toolkit's ticker counts whole steps from an instant, which lands on UTC hours. Each
// label tells its tick apart from the others: four-digit years where the ticks lie in different
// centuries, and on the axis of synchronised recordings the days counted from its origin.

#include <qcustomplot.h>

// A time on the axis of synchronised recordings, which starts on 1 January 2000 at 00:00 local
// time: the day counted from that one as 01, and the time of day ("32 06:00:00" a month on).
QString SynchronisedTime(double key);

class LocalTimeTicker : public QCPAxisTickerDateTime
{
public:
    // elapsedDays: the axis of synchronised recordings; its format's "dd" counts the days.
    explicit LocalTimeTicker(bool elapsedDays = false);

protected:
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision) override;

private:
    bool m_elapsedDays;
    QString m_labelFormat; // the date-time format of the ticks made last
};
