#include "devicetime.h"

#include <QString>

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Packs 0..99 as BCD; 8-bit arithmetic, so larger values give non-BCD bytes.
quint8 ToBcd(int value)
{
    return static_cast<quint8>(value + 6 * (value / 10));
}

// Seconds of a duration whose year counts days from 2000.
qint64 DurationSeconds(qint64 days, const QTime& time)
{
    return days * kSecondsPerDay + time.hour() * 3600 + time.minute() * 60 + time.second();
}

QDate DurationDate(qint64 seconds)
{
    return QDate(static_cast<int>(2000 + seconds / kSecondsPerDay), 1, 1);
}

// QTime::addSecs wraps, so a negative remainder counts back from midnight.
QTime DurationTime(qint64 seconds)
{
    return QTime(0, 0).addSecs(static_cast<int>(seconds % kSecondsPerDay));
}

} // namespace

DeviceDateTime EncodeDeviceTime(const QDateTime& dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    DeviceDateTime bytes{};
    // (year + 48) mod 256 is year - 2000 for 2000..2255.
    bytes[0] = ToBcd((date.year() + 48) % 256);
    bytes[1] = 0;
    bytes[2] = ToBcd(date.day());
    bytes[3] = ToBcd(date.month());
    bytes[4] = ToBcd(time.hour());
    bytes[5] = static_cast<quint8>(date.dayOfWeek());
    bytes[6] = ToBcd(time.second());
    bytes[7] = ToBcd(time.minute());
    return bytes;
}

QDateTime DecodeDeviceTime(const quint8* bytes)
{
    // As hexadecimal text a BCD byte reads as its two decimal digits; a nibble above 9
    // (erased memory is 0xFF) gives a letter, which no longer parses as a decimal number.
    const QString text = QString::asprintf("%02X%02X%02X%02X%02X%02X", bytes[4], bytes[7], bytes[6],
                                           bytes[2], bytes[3], bytes[0]);
    int fields[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        fields[i] = text.mid(2 * i, 2).toInt(&ok, 10);
        if (!ok)
            return QDateTime();
    }
    const QDate date(2000 + fields[5], fields[4], fields[3]);
    const QTime time(fields[0], fields[1], fields[2]);
    // QDateTime would take an invalid time as midnight of a valid date.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

QDateTime SecondsToDuration(qint32 seconds)
{
    return QDateTime(DurationDate(seconds), DurationTime(seconds));
}

qint32 DurationToSeconds(const QDateTime& duration)
{
    return static_cast<qint32>(DurationSeconds(duration.date().year() % 1000, duration.time()));
}

qint32 DurationEditToSeconds(const QDateTime& duration)
{
    return static_cast<qint32>(DurationSeconds(duration.date().year() - 2000, duration.time()));
}

bool RoundToInterval(QDateTime& duration, qint32 intervalSeconds)
{
    qint64 seconds = DurationSeconds(duration.date().year() - 2000, duration.time());
    if (intervalSeconds == 0)
        return false;
    const qint64 remainder = seconds % intervalSeconds;
    if (remainder == 0 && seconds != 0)
        return false;
    const qint64 lower = seconds - remainder;
    const qint64 upper = lower + intervalSeconds;
    // The truncated middle belongs to the upper multiple: 4 s on a 3 s interval becomes 6 s.
    const qint64 middle = (lower + upper) / 2;
    seconds = seconds < middle ? lower : upper;
    duration.setDate(DurationDate(seconds));
    duration.setTime(DurationTime(seconds));
    return true;
}

QString DistinctYearFormat(const QString& format, const QDate& first, const QDate& last)
{
    const auto century = [](const QDate& date) { return date.year() / 100; };
    if (format.contains(QLatin1String("yyyy")) || !first.isValid() || !last.isValid()
        || century(first) == century(last))
        return format;
    return QString(format).replace(QLatin1String("yy"), QLatin1String("yyyy"));
}
