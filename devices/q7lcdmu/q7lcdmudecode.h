#pragma once
// q7LcdMu sector and sample words to a logger record, without a drive: the record filled from
// the sector, the samples decoded (one temperature channel, or temperature with humidity or
// light; the memory as a ring in loop mode; trips marked in the samples), the statistics and
// alarms that the logger keeps in its sector, and the switch between one trip and the whole
// recording. The driver class hands its sector and data-file bytes in, so a saved dump
// decodes the same way in a test or a benchmark.

#include "q7lcdmusector.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// One trip of a recording whose logger marks its trips (HVT mode). Indexes count samples from
// the first one decoded; times are epoch seconds; figures in the display unit.
struct TripRecord
{
    qint32 startIndex = 0;
    qint32 endIndex = 0; // the first sample after the trip
    double startSeconds = 0.0;
    double endSeconds = 0.0; // time at endIndex
    QDateTime start;
    QDateTime end;
    QList<double> times;
    QList<double> values;
    double mkt = 0.0; // °C
    qint32 sampleCount = 0;
    quint16 alarmStatus = 0; // sector bytes 118-119 after the trip was reassessed
    double max = 0.0;
    double average = 0.0;
    double min = 0.0;
    qint32 maxIndex = 0;
    qint32 minIndex = 0;
};

// What the driver keeps of a decoding: the trips, and the whole recording while one trip is
// shown, so that showing the whole recording again gives back exactly what the decoding left.
struct Q7LcdMuRecording
{
    QList<TripRecord> trips;
    Q7LcdMuConfig fullConfig{};
    QList<double> allTimes;
    QList<QList<double>> allValues; // every series of the whole recording
    std::array<double, 4> fullStats{}; // channel A of the record: max, avg, min, MKT
    std::array<qint32, 3> fullStatIndex{};
    qint32 fullSampleCount = 0;
    qint32 shownTrip = -1;    // -1: the whole recording
    qsizetype firstRecord = 0; // the first record decoded (a reassessment window's start)
    int recordWords = 0;       // sample words per decoded record
    // Loop mode: the first-sample time as read, from which every decoding counts the ring's
    // start again, and which a saved file keeps.
    DeviceTimeField ringBase{};
    bool ringBaseKnown = false;
};

// How a 16-bit temperature word becomes hundredths of a degree, by model.
enum class Q7LcdMuSampleForm {
    Raw,      // raw-data calibration mode: the word itself, not scaled
    EC,       // 14-bit two's complement, and words from 0x1508 negative
    EL,       // 14-bit two's complement, and words from 0x1C00 negative
    Signed16, // probe models ("C", "TB", "-D")
    Wide15,   // 15-bit two's complement, with the positive reading for implausible values
    Guessed14, // 14-bit with the ambiguous band resolved by the previous value (old "E"/"T1")
    Bits14,   // every other model: like EL
};

// The form of the record's model. wide15 comes from the firmware version or, for the BrekT
// group with an internal sensor, from the samples themselves.
Q7LcdMuSampleForm Q7LcdMuSampleFormOf(const QString& deviceName, const Q7LcdMuConfig& sector, const QByteArray& raw);

// °C: a first-channel value of a one-temperature record at or below it is no reading. -50 on the
// models ending "E" or "T1", whose forms read no colder word but that mark, -300 on the others.
double Q7LcdMuNoReadingMark(const QString& deviceName);

// Converts the words of one decoding in order: the guessed form remembers the previous value.
class Q7LcdMuTemperature
{
public:
    explicit Q7LcdMuTemperature(Q7LcdMuSampleForm form)
        : m_form(form)
    {
    }
    // °C, or the unscaled word in raw-data mode.
    double Celsius(quint16 word);

private:
    int Hundredths(int word);

    Q7LcdMuSampleForm m_form;
    bool m_previousHigh = false;
};

// Whether a record of erased memory (every word 0xFFFF) reads as no value of its channels in
// every form the model's recordings take: each word outside its channel's measuring range. Not so
// for the signed 16-bit probe models, whose 0xFFFF is -0.01 °C, nor for a BrekT logger marking
// trips, whose 15-bit form reads the word under its mark as -0.01 °C.
bool ErasedIsNoReading(const Q7LcdMuConfig& sector);
// The words of a record (bit w for word w) whose 0xFFFF reads as no value of their channel in the
// form the recording in raw (a data file) takes, as its decoding reads them.
quint8 ErasedWordsWithoutReading(const Q7LcdMuConfig& sector, const QByteArray& raw);

// Identity, channels, ranges, flags and alarms of the sector into the record, marked as read
// from a logger. The marker and type are written into the sector as well.
void FillQ7LcdMuRecord(Q7LcdMuConfig& sector, const QString& dataPath, LoggerRecord& record);
// The alarm part alone: thresholds, counters and flags of the temperature and humidity blocks.
void CopyQ7LcdMuAlarms(const Q7LcdMuConfig& sector, LoggerRecord& record);

// The samples of raw (a whole data file: the sector, then big-endian words) into the record's
// series with extremes, indexes, averages, MKT and F0, then the logger's own statistics and
// alarm states recomputed into the sector. Without fromStart a reassessment window starts the
// series at its first sample. In loop mode the first-sample time moves to the ring's start.
// Ends with the whole recording shown. Returns the recording's F0, seconds at 121 °C. form: the
// form the records' temperature words are read in; by default the one the recording's own words
// give (Q7LcdMuRecordFormOf).
double DecodeQ7LcdMuData(Q7LcdMuConfig& sector, const QByteArray& raw, bool fromStart, const AppSettings& settings,
                       LoggerRecord& record, Q7LcdMuRecording& recording,
                       std::optional<Q7LcdMuSampleForm> form = std::nullopt);

// The form a recording's record takes its temperature word in: the model's own for one channel,
// a BrekT logger's from the words in raw (a data file); else the common 14-bit form.
Q7LcdMuSampleForm Q7LcdMuRecordFormOf(const Q7LcdMuConfig& sector, const QByteArray& raw);

// The sector's statistics and alarm states of the temperature channel (first series) and of the
// humidity channel (second series of a humidity logger) recomputed from the record's values.
void ReassessQ7LcdMuTemperature(Q7LcdMuConfig& sector, const LoggerRecord& record, bool celsius);
void ReassessQ7LcdMuHumidity(Q7LcdMuConfig& sector, const LoggerRecord& record);

// Shows trip (an index into recording.trips) in the record and the sector, or the whole
// recording again for -1.
void SelectQ7LcdMuTrip(Q7LcdMuConfig& sector, Q7LcdMuRecording& recording, const AppSettings& settings,
                       LoggerRecord& record, int trip);

// Byte offsets in raw of the whole recording's records from to to - 1, in recording order, as the
// last decoding found them (the ring unrolled).
QList<qsizetype> Q7LcdMuRecordOffsets(const Q7LcdMuRecording& recording, const QByteArray& raw, qsizetype from,
                                      qsizetype to);

// A wrapped ring's first sample, as many intervals after the first-sample time as the logger
// has written records since, lies in the years the sector's date-time holds (2000 to 2099).
// True for a sector without a wrapped ring or without a first-sample time.
bool IsQ7LcdMuRingStartHeld(const Q7LcdMuConfig& sector);

// The last-sample time from the first one and the count; false when nothing was set (no
// samples, no channels, or a stopped logger's valid time).
bool ComputeQ7LcdMuLastRecordTime(Q7LcdMuConfig& sector);
// The battery level in percent from the voltage and the internal resistance.
void ComputeQ7LcdMuBatteryLevel(Q7LcdMuConfig& sector);
// The model name and one line per sensor the logger carries, for the sensor button's tool tip.
QString Q7LcdMuSensorText(const Q7LcdMuConfig& sector);
