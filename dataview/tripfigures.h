#pragma once
// The figures of a recording that the trip reports, the data table and the exports print, each
// worked out and written here once from what the sector counts, so every place shows the same
// text. Every sample stands for one interval: a trip of n samples lasts n intervals, the samples
// beyond the High and Low levels are the time out of specification (as the alarm counts show
// it), and the rest of the trip's samples with a reading are the time within specification.

#include <QDateTime>
#include <QString>

struct TripCounts
{
    quint32 words = 0;      // recorded 16-bit words of all channels
    int wordsPerRecord = 1; // 0: the sector's channel bits give no record size
    quint32 interval = 0;   // seconds
    qint64 beyondHigh = 0;  // samples counted beyond the High level
    qint64 beyondLow = 0;   // samples counted beyond the Low level
    qint64 noReading = 0;   // samples without a reading of the channel

    // The samples recorded; 0 when the record size is not known.
    qint64 Samples() const { return wordsPerRecord > 0 ? words / quint32(wordsPerRecord) : 0; }
    // Whether the channel has figures: some sample holds a reading of it. Without one, what its
    // sector holds is an earlier recording's figures or the start values of a computation.
    bool HasReadings() const { return Samples() > noReading; }
    // No sample with a reading of the channel, none recorded included: its lights show it read
    // nothing, never a pass.
    bool WithoutAnyReading() const { return !HasReadings(); }
};

struct LoggerRecord;

namespace TripFigures {

// The samples among the first samples of the record's series that hold no reading (NaN); all of
// them where the series holds no value (a series its layout decodes no word for).
qint64 NoReadings(const LoggerRecord& record, int series, qint64 samples);
// Whether one of them holds a reading, as TripCounts::HasReadings tells it.
bool HasReadings(const LoggerRecord& record, int series, qint64 samples);
// Whether the record's decoded series holds samples and no reading, or the record holds no
// sample at all: its lights show it read nothing beside the levels its sector flags. A series
// not decoded beside others that hold samples tells nothing.
bool WithoutAnyReading(const LoggerRecord& record, int series);
// Whether one of the record's series is such: the record as a whole is then no pass.
bool SomeSeriesWithoutAnyReading(const LoggerRecord& record);

// Samples recorded; empty when the record size is not known.
QString TotalRecords(const TripCounts& counts);
// Empty without samples.
QString TripDuration(const TripCounts& counts);
// Empty without a reading of the channel.
QString TimeWithinSpecification(const TripCounts& counts);
// "12% 1234/10000": the words recorded of the memory's capacity in words.
QString MemoryUsed(quint32 words, quint32 capacity);
QString StartedTime(const TripCounts& counts, const QDateTime& firstSample);
// The last sample's time once the logger has stopped (state bit 6); an oRik keeps no stopped
// state and shows it always.
QString StoppedTime(const TripCounts& counts, quint16 type, quint8 state, const QDateTime& lastSample);

} // namespace TripFigures
