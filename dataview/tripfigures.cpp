/*
 * Turns the counts of a recording into the printed texts, and decides from the decoded series
 * whether a channel read anything. The series checks build on NoReadings, while the text functions
 * work on TripCounts alone and return an empty string where there is nothing to show, except
 * MemoryUsed.
 */
#include "tripfigures.h"

#include "ctable.h"

#include "app/loggerrecord.h"
#include "devices/plausibility.h"

#include <algorithm>
#include <cmath>

namespace {

const char kMomentFormat[] = "dd/MM/yy hh:mm:ss";

} // namespace

namespace TripFigures {

qint64 NoReadings(const LoggerRecord& record, int series, qint64 samples)
{
    // An index past the last series gives an empty list here, so it counts as a series without
    // values.
    const QList<double> values = record.m_values.value(series);
    if (values.isEmpty())
        return qMax<qint64>(0, samples);
    // The bound keeps the end iterator inside the list when samples is negative or exceeds the
    // decoded values.
    const auto end = values.begin() + qBound<qint64>(0, samples, values.size());
    return std::count_if(values.begin(), end, [](double v) { return std::isnan(v); });
}

bool HasReadings(const LoggerRecord& record, int series, qint64 samples)
{
    return samples > NoReadings(record, series, samples);
}

bool WithoutAnyReading(const LoggerRecord& record, int series)
{
    const qint64 samples = record.m_values.value(series).size();
    // An empty series beside others with samples gives false here.
    return HoldsNoSample(record) || (samples > 0 && !HasReadings(record, series, samples));
}

bool SomeSeriesWithoutAnyReading(const LoggerRecord& record)
{
    if (HoldsNoSample(record))
        return true;
    for (int series = 0; series < record.m_values.size(); ++series) {
        if (WithoutAnyReading(record, series))
            return true;
    }
    return false;
}

QString TotalRecords(const TripCounts& counts)
{
    return counts.wordsPerRecord > 0 ? QString::number(counts.Samples()) : QString();
}

QString TripDuration(const TripCounts& counts)
{
    const qint64 samples = counts.Samples();
    return samples == 0 ? QString() : CTable::FormatDuration(samples, counts.interval);
}

QString TimeWithinSpecification(const TripCounts& counts)
{
    if (!counts.HasReadings())
        return QString();
    // With 100 samples, 5 without a reading, 10 high and 3 low, 82 intervals remain. Negative
    // counts are taken as 0.
    const qint64 within = counts.Samples() - counts.noReading - qMax<qint64>(0, counts.beyondHigh)
        - qMax<qint64>(0, counts.beyondLow);
    return CTable::FormatDuration(qMax<qint64>(0, within), counts.interval);
}

QString MemoryUsed(quint32 words, quint32 capacity)
{
    // The product is taken in 64 bits because words * 100 can exceed 32 bits.
    return QString::asprintf("%u%% %u/%u", capacity == 0 ? 0u : quint32(quint64(words) * 100 / capacity), words,
                             capacity);
}

QString StartedTime(const TripCounts& counts, const QDateTime& firstSample)
{
    return counts.Samples() == 0 ? QString() : firstSample.toString(kMomentFormat);
}

QString StoppedTime(const TripCounts& counts, quint16 type, quint8 state, const QDateTime& lastSample)
{
    const bool stopped = type == DeviceTypeORik || (state & 0x40) != 0;
    return counts.Samples() == 0 || !stopped ? QString() : lastSample.toString(kMomentFormat);
}

} // namespace TripFigures
