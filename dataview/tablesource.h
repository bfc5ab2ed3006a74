#pragma once
// One selected record as the data table reads it: the record with its series and statistics,
// its driver's configuration sector, the time it was read from the logger and its F0 total.
// The table builds every record's cells from its own sector, so a selection that mixes
// families is read safely, each record through its own family's offsets.

#include "configview.h"
#include "tripfigures.h"

#include "app/loggerrecord.h"

#include <QDateTime>
#include <optional>

// What a record's second value column holds.
enum class SecondChannel { None, Humidity, Light, Probe };

struct TableSource
{
    const LoggerRecord* record = nullptr;
    ConfigView config;
    QDateTime downloadTime;
    std::optional<double> f0Total; // seconds; only the families that accumulate one

    quint16 Type() const { return record->m_type; }
    // The families the table has rules for (every one but the q8).
    bool HasTableRules() const;
    // A q7Mu two-probe model (external probe and ambient temperature) with the probe fitted.
    bool HasSecondProbe() const;
    // q7LcdMu: humidity, else light; q7Mu: humidity, else the second probe; others none.
    SecondChannel Second() const;
    // A channel's counts (the first channel's unless given, with its series of the record), the
    // samples at the record size the recording was read with.
    TripCounts Counts() const { return Counts(config.FirstChannel(), 0); }
    TripCounts Counts(const AlarmChannel& channel, int series) const;
    // Whether the series (0 the first channel, 1 the second) has figures (TripCounts::HasReadings).
    bool HasReadings(int series) const { return Counts(config.FirstChannel(), series).HasReadings(); }
    // Whether it holds samples and none with a reading (TripCounts::WithoutAnyReading).
    bool WithoutAnyReading(int series) const { return Counts(config.FirstChannel(), series).WithoutAnyReading(); }
    // Model names are told apart by their endings, case-sensitively.
    bool ModelEndsWith(const char* ending) const { return record->m_deviceName.endsWith(QLatin1String(ending)); }
};
