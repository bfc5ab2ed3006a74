// Value formatters shared by the templates, the reports, their CSV and the data table.
#include "cpdf.h"

#include "app/appsettings.h"
#include "app/language.h"
#include "app/loggerrecord.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace {

// A duration's day count is its year minus 2000.
int DurationDays(const QDateTime& duration)
{
    return duration.date().year() - 2000;
}

QString ClockText(const QTime& time)
{
    return QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second());
}

// Two digits below 100 days, all digits from there on.
QString DaysText(int days)
{
    return days < 100 ? QString::asprintf("%02d", days) : QString::number(days);
}

// "+%..f" of a negative value reads "+-": keep only the minus.
QString SignedText(const char* format, double value)
{
    return QString::asprintf(format, value).replace(QLatin1String("+-"), QLatin1String("-"));
}

} // namespace

// The words of a value in the interface language; in a document of the standard fonts (a
// logger's template, a Western report) in the letters those fonts show.
QString CPdf::ValueWords(const char* source) const
{
    const QString words = tr(source);
    return m_doc && m_fontSet == FontSet::Standard ? Latin1Text(words, source) : words;
}

QString CPdf::FormatDuration(const QDateTime& duration) const
{
    const int days = DurationDays(duration);
    const QTime time = duration.time();
    if (days != 0)
        return ValueWords(DaysAndClock).arg(DaysText(days), ClockText(time));
    if (time.hour() != 0 || time.minute() != 0)
        return ClockText(time);
    return ValueWords(QT_TR_NOOP("%1 sec")).arg(time.second());
}

QString CPdf::FormatElapsed(const QDateTime& duration) const
{
    const int days = DurationDays(duration);
    if (days == 0)
        return QLatin1String("    ") + ClockText(duration.time());
    return ValueWords(DaysAndClock).arg(DaysText(days), ClockText(duration.time()));
}

QString CPdf::FormatTemperature4(double celsius) const
{
    return SignedText("+%7.4f", DisplayUnit(celsius)).remove(QLatin1Char(' '));
}

QString CPdf::FormatTemperature2(int hundredthsCelsius) const
{
    return SignedText("+%3.2f", DisplayUnit(static_cast<qint16>(hundredthsCelsius) / 100.0));
}

QString CPdf::FormatValue2(int hundredths) const
{
    return SignedText("+%3.2f", static_cast<qint16>(hundredths) / 100.0);
}

QString CPdf::FormatCount(int count) const
{
    return QString::asprintf("%5u", static_cast<unsigned>(static_cast<quint16>(count)));
}

double CPdf::ValueAtTime(const LoggerRecord& record, const QDateTime& time) const
{
    return SampleAt(record, 0, time);
}

double CPdf::ValueAtTime2(const LoggerRecord& record, const QDateTime& time) const
{
    return SampleAt(record, 1, time);
}

// Read at each call: the unit setting may change while a CPdf lives.
double CPdf::DisplayUnit(double celsius) const
{
    return m_settings->modeCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

// The channel's value at the sample nearest to time (halves to the later sample), NaN outside
// the recording.
double CPdf::SampleAt(const LoggerRecord& record, int channel, const QDateTime& time) const
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (record.m_values.size() <= channel || record.m_values.at(channel).isEmpty())
        return none;
    if (!record.m_start.isValid() || !time.isValid())
        return none;
    const QList<double>& values = record.m_values.at(channel);
    const qint64 last = values.size() - 1;
    const qint64 seconds = record.m_start.secsTo(time);
    if (seconds < 0 || seconds > static_cast<qint64>(record.m_interval) * last)
        return none;
    // With an interval of 0 only the first-sample time itself is inside the recording.
    const qint64 index =
        record.m_interval == 0 ? 0 : std::llround(static_cast<double>(seconds) / record.m_interval);
    return values.at(qMin(index, last));
}
