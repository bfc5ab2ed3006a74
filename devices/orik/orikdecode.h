#pragma once
// oRik sector and sample records to a logger record, without a drive: the driver class hands its
// sector and data-file bytes in, so a saved dump decodes the same way in a test.

#include "oriksector.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

#include <QByteArray>
#include <QString>

// Whether a record of erased memory (both words 0xFFFF, 491.51 °C) reads as no temperature of
// either probe: outside both measuring ranges.
bool ErasedIsNoReading(const ORikConfig& sector);
// The words of a record (bit 0 the internal probe's, bit 1 the external's) whose 0xFFFF reads as
// no temperature of their probe.
quint8 ErasedWordsWithoutReading(const ORikConfig& sector);

// Identity, flags, ranges, both probes' alarms and the bookmarks of the sector into the record,
// marked as read from a logger. The marker and type are written into the sector as well.
void FillORikRecord(ORikConfig& sector, const QString& dataPath, LoggerRecord& record);

// The records of raw (a whole data file: the sector, erased bytes up to 1024, then a record of
// two little-endian words per sample, internal probe first) into the record's two series: [0]
// the internal probe with channel A's extremes, indexes and average, [1] the external probe
// with channel C's. The internal probe's mean kinetic temperature goes into the sector. Without
// fromStart a reassessment window starts the series at its first sample. Only records that raw
// holds are read, whatever the sector's count says.
void DecodeORikData(ORikConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                    LoggerRecord& record);
