#pragma once
// The extremes of one channel's readings with the sample index where each is first reached, as
// every family's decoding takes them. They start from the first reading, not from the channel's
// measuring range: readings may lie beyond the range (raw data, a probe past its span) or on its
// bounds, and each figure has to be one that a sample holds.

#include "app/loggerrecord.h"

#include <limits>

struct ChannelExtremes
{
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    qint32 highestAt = -1;
    qint32 lowestAt = -1;

    // Comparisons are strict: the first sample reaching an extreme keeps it.
    void Take(double value, qint32 at)
    {
        if (value > highest) {
            highest = value;
            highestAt = at;
        }
        if (value < lowest) {
            lowest = value;
            lowestAt = at;
        }
    }
    // A channel without a reading has no extremes (indexes -1); 0 keeps infinities out of the
    // record, as its average and MKT are kept out.
    bool AnyReading() const { return highestAt >= 0; }
    double Highest() const { return AnyReading() ? highest : 0.0; }
    double Lowest() const { return AnyReading() ? lowest : 0.0; }

    // Maximum, minimum, average and the two indexes into a channel block of the record.
    void Store(LoggerRecord& record, int block, double average) const
    {
        double* stats = record.m_stats.data() + 4 * block;
        stats[LoggerRecord::StatMax] = Highest();
        stats[LoggerRecord::StatMin] = Lowest();
        stats[LoggerRecord::StatAvg] = average;
        record.m_statIndex[size_t(block)][0] = highestAt;
        record.m_statIndex[size_t(block)][1] = lowestAt;
    }
};
