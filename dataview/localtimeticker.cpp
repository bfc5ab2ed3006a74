#include "localtimeticker.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

// Every tick at a local hour that is a multiple of hours, from the day before lower on.
QVector<double> LocalHourTicks(int hours, const QCPRange& range)
{
    QVector<double> ticks;
    const QDate last = QCPAxisTickerDateTime::keyToDateTime(range.upper).date();
    for (QDate day = QCPAxisTickerDateTime::keyToDateTime(range.lower).date().addDays(-1); day <= last;
         day = day.addDays(1)) {
        for (int hour = 0; hour < 24; hour += hours) {
            const QDateTime moment(day, QTime(hour, 0));
            // An hour that the spring change skips has no tick.
            if (moment.time().hour() != hour)
                continue;
            const double key = QCPAxisTickerDateTime::dateTimeToKey(moment);
            if (key >= range.lower && key <= range.upper)
                ticks << key;
        }
    }
    return ticks;
}

} // namespace

LocalTimeTicker::LocalTimeTicker()
{
    // Day and month ticks take the time of day of the origin: a local midnight.
    setTickOrigin(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
}

QVector<double> LocalTimeTicker::createTickVector(double tickStep, const QCPRange& range)
{
    if (tickStep > kHour && tickStep < kDay)
        return LocalHourTicks(int(std::lround(tickStep / kHour)), range);
    QVector<double> ticks = QCPAxisTickerDateTime::createTickVector(tickStep, range);
    // Around a summer-time change two steps can fall on the same local midnight.
    ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    return ticks;
}
