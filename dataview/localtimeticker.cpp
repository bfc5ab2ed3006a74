#include "localtimeticker.h"

#include "app/devicetime.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;
const QDate kOriginDay(2000, 1, 1);

// The format with its day of the month ("dd") replaced by the days from the origin, 01 for its
// first day.
QString ElapsedDayFormat(const QString& format, double key)
{
    const qint64 day = kOriginDay.daysTo(QCPAxisTickerDateTime::keyToDateTime(key).date()) + 1;
    return QString(format).replace(QLatin1String("dd"), QStringLiteral("'%1'").arg(day, 2, 10, QLatin1Char('0')));
}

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

// The label format of ticks: four-digit years if the ticks labelled, those within range, lie in
// different centuries. The toolkit labels no tick of the step it adds past either end.
QString LabelFormat(const QString& format, const QVector<double>& ticks, const QCPRange& range)
{
    const auto first = std::find_if(ticks.begin(), ticks.end(), [&](double t) { return t >= range.lower; });
    const auto last = std::find_if(ticks.rbegin(), ticks.rend(), [&](double t) { return t <= range.upper; });
    if (first == ticks.end() || last == ticks.rend())
        return format;
    return DistinctYearFormat(format, QCPAxisTickerDateTime::keyToDateTime(*first).date(),
                              QCPAxisTickerDateTime::keyToDateTime(*last).date());
}

} // namespace

QString SynchronisedTime(double key)
{
    return QCPAxisTickerDateTime::keyToDateTime(key).toString(ElapsedDayFormat(QStringLiteral("dd hh:mm:ss"), key));
}

LocalTimeTicker::LocalTimeTicker(bool elapsedDays)
    : m_elapsedDays(elapsedDays)
{
    // Day and month ticks take the time of day of the origin: a local midnight.
    setTickOrigin(QDateTime(kOriginDay, QTime(0, 0)));
}

QVector<double> LocalTimeTicker::createTickVector(double tickStep, const QCPRange& range)
{
    QVector<double> ticks;
    if (tickStep > kHour && tickStep < kDay) {
        ticks = LocalHourTicks(int(std::lround(tickStep / kHour)), range);
    } else {
        ticks = QCPAxisTickerDateTime::createTickVector(tickStep, range);
        // Around a summer-time change two steps can fall on the same local midnight.
        ticks.erase(std::unique(ticks.begin(), ticks.end()), ticks.end());
    }
    m_labelFormat = LabelFormat(mDateTimeFormat, ticks, range);
    return ticks;
}

// The toolkit's label in the format that tells this tick from the others.
QString LocalTimeTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar, int precision)
{
    const QString format = mDateTimeFormat;
    mDateTimeFormat = m_elapsedDays ? ElapsedDayFormat(m_labelFormat, tick) : m_labelFormat;
    const QString label = QCPAxisTickerDateTime::getTickLabel(tick, locale, formatChar, precision);
    mDateTimeFormat = format;
    return label;
}
