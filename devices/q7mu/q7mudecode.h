#pragma once
// q7Mu sector and sample words to a logger record, without a drive: the driver class hands its
// sector and data-file bytes in, so a saved dump decodes the same way in a test. Also the small
// computations on the sector that the readers and the Configure tab share: the channel layout,
// the reassessment window, the end time, the battery level and the sensor text.

#include "q7musector.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

#include <QByteArray>
#include <QString>

// How the samples lie in the data file, by model and firmware:
// A one temperature word per sample (14-bit); B temperature (14-bit) and humidity words;
// C an HT model's external and ambient temperature words (15-bit); D1 and D2 the newer models'
// temperature word with bit 15 cleared (15-bit), D2 followed by a humidity word.
enum class Q7MuFormat { None, A, B, C, D1, D2 };

struct Q7MuLayout
{
    Q7MuFormat format = Q7MuFormat::None;
    int wordsPerSample = 1; // the record's words per record
    bool twoChannels = false;
    bool secondIsTemperature = false; // the ambient channel of an HT model
};

// The newer models: no HT model, firmware major 6 or more.
bool IsNewerQ7Mu(const Q7MuConfig& sector);
// Words per sample as the status byte alone gives it: 0 when no layout bit is set.
int LayoutWords(const Q7MuConfig& sector);
Q7MuLayout LayoutOf(const Q7MuConfig& sector);
// The record's status byte names no record layout of its model and firmware: its words decode
// no value.
bool RecordLayoutUnknown(const LoggerRecord& record);

// °C (or %RH) of one sample word; the unscaled word in raw-data mode.
double Bits14Value(quint16 word, bool raw);
double Bits15Value(quint16 word, bool raw);

// Whether a sample of erased memory (its words 0xFFFF) reads as no value of its channels: outside
// each channel's measuring range. Not so where the format reads 0xFFFF as -0.01 °C (D1, D2).
bool ErasedIsNoReading(const Q7MuConfig& sector);
// The words of a record (bit w for word w) whose 0xFFFF reads as no value of their channel.
quint8 ErasedWordsWithoutReading(const Q7MuConfig& sector);

// Identity, flags, ranges and alarms of the sector into the record, marked as read from a
// logger. The marker and type are written into the sector as well.
void FillQ7MuRecord(Q7MuConfig& sector, const QString& dataPath, LoggerRecord& record);

// The samples of raw (a whole data file: sector, filler, big-endian words from byte 1024) into
// the record's series with extremes, indexes, averages and MKT; the MKTs into the sector.
// Without fromStart a reassessment window starts the series at its first sample. Returns the F0
// of channel 1 in seconds.
double DecodeQ7MuData(Q7MuConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                      LoggerRecord& record);

// The logger's figures and alarm states of both channels recomputed from the record's series.
void ReassessQ7Mu(Q7MuConfig& sector, const LoggerRecord& record, bool celsius);

// The sector then describes only the reassessment window.
void ApplyLoopWindow(Q7MuConfig& sector);
// The time of the last sample from the first and the count, unless the logger keeps its own.
void ComputeLastRecordTime(Q7MuConfig& sector);
// Percent, from the voltage and the second battery word.
void ComputeBatteryLevel(Q7MuConfig& sector);
// The model name and a line per sensor, for the sensor button's tool tip.
QString Q7MuSensorText(const Q7MuConfig& sector);
