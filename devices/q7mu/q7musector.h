#pragma once
// The 784-byte configuration sector of a q7Mu-family logger (q7, q7Mu, q7MuH, the V5 models, the
// high-temperature models and the partner brands): the first bytes of its data file and of every
// saved, template and new-logger file. Numbers little-endian except the firmware version;
// temperatures in signed hundredths of a degree Celsius, humidity in hundredths of a percent,
// range ends in whole units; delays and counters in samples. The samples start at byte 1024.

#include "devices/sharedlayouts.h"

#include <QString>

// Bit numbers in the status bytes (sector bytes 8 to 11), the sensor flags of a channel and its
// alarm enable and status bytes (118 and 119; 198 and 199 for the second channel).
namespace Q7MuBit {
// status[0], sector byte 8: the start and stop modes and the logger's state
constexpr int Recording = 0;
constexpr int StartDelay = 1;
constexpr int StopDelay = 2;
constexpr int StartTime = 3;
constexpr int StopTime = 4;
constexpr int Armed = 5;
constexpr int KeepEndTime = 6; // a valid stored end time is the logger's own
constexpr int InDelay = 7;
// status[1], sector byte 9
constexpr int Fahrenheit = 0;
constexpr int SensorRangeAxis = 1; // report graphs scale to the sensor range
constexpr int StartTemp = 2;
constexpr int StartTempAbove = 3; // start at or above the temperature, else at or below
constexpr int ManualRestart = 5;
constexpr int ManualResetAlarms = 7;
// status[3], sector byte 11: channel layout and options
constexpr int OneChannel = 0;      // one temperature word per sample
constexpr int ExternalChannel = 1; // one external-temperature word per sample
constexpr int Humidity = 2;        // temperature and humidity, two words per sample
constexpr int OneWord = 3;
constexpr int LedOnDemand = 4;
constexpr int StopButton = 5;
constexpr int FromTemplate = 6; // cleared when a template is loaded
constexpr int ForceLcdOn = 7;
// sensor flags, the low byte of a channel block's head
constexpr int Sts40 = 2; // temperature sensor (external and ambient probes of the HT models)
constexpr int Sht40 = 3; // temperature and humidity sensor
// intTemp.alarmEnable, sector byte 118
constexpr int Statement = 5; // statement of accuracy instead of a calibration certificate
constexpr int NewConfig = 7; // always set in a configuration
// intTemp.alarmStatus, sector byte 119 (intHum's bit 7: humidity or ambient calibrated)
constexpr int RawData = 6;
constexpr int Calibrated = 7;
} // namespace Q7MuBit

// A model whose first channel is an external high-temperature probe and whose second is the
// ambient temperature: the name ends with "HT" or "Ardor Plus" (case-sensitive).
inline bool IsHighTemperatureModel(const QString& deviceName)
{
    return deviceName.endsWith(QLatin1String("HT")) || deviceName.endsWith(QLatin1String("Ardor Plus"));
}

struct Q7MuConfig
{
    static constexpr int Size = 784;
    static constexpr quint8 Type = 16; // the type byte (1) of every file of the family
    static constexpr quint16 UnlimitedTrips = 0xFFFF; // tripMax
    static constexpr qsizetype SampleOffset = 1024;   // first sample word in a data file
    static constexpr quint8 SecondGenerationMajor = 4; // a larger memory above this major
    static constexpr quint8 NewFormatsMajor = 6;       // newer sample formats from this major

    quint8 marker; // 0xAA
    quint8 type;   // 16
    U16BE version; // major, minor
    U16LE tripNumber;
    U16LE tripMax; // 0xFFFF: multi-use
    std::array<quint8, 4> status;
    U32LE interval;   // seconds
    U32LE startDelay; // seconds
    U32LE stopDelay;  // sample words (all channels)
    DeviceTimeField startTime;
    DeviceTimeField stopTime;
    F32LE activationEnergy; // kJ/mol
    U16LE startTempDelay;   // minutes
    S16LE startTemp;
    DeviceTimeField firstSampleTime;
    DeviceTimeField endTime; // of the last sample
    U16LE recordCount;       // sample words recorded, all channels
    U16LE capacity;          // sample words
    AlarmChannel intTemp;    // channel 1: internal temperature, or the external probe of an HT model
    CalibCoefficients calibCoef;
    AlarmChannel intHum; // channel 2: humidity, the ambient temperature of an HT model
    CalibCoefficients humCalibCoef; // humidity models: the line's constant term and slope first
    quint8 resetCount;
    quint8 unused229;
    quint8 startButtonDelay;
    quint8 language;
    char decimalSign;
    DayMonthYear calDate;
    DayMonthYear calDue;
    char csvSeparator;
    U32LE pdfSize; // bytes
    TextField<17> deviceName;
    TextField<17> serial;
    TextField<33> description;
    TextField<17> password; // scrambled bytes
    char versionLetter;
    quint8 gmtCode;
    U16LE battery; // hundredths of a volt
    quint8 unused332;
    quint8 bookmarkCount;
    std::array<U16LE, 8> bookmarks; // sample indexes
    U16LE batteryResistance;        // second battery word
    PdfFieldBlock pdf;  // page 1: channel 1
    quint8 unused553;
    PdfFieldBlock pdf2; // page 2: humidity, or the ambient channel of an HT model
    quint8 unused755;
    U32LE reassessmentEnable; // bit 0: window on
    U16LE reassessmentStart;  // sample index
    U16LE reassessmentStop;   // sample index
    TextField<12> configuredBy;
    DayMonthYear configuredOn;
    std::array<quint8, 3> unused779;
    U16LE batteryLevel; // percent

    quint8 Major() const { return quint8(version >> 8); }
    bool SecondGeneration() const { return Major() > SecondGenerationMajor; }
    // What a configuration writes to the drive: the sector, then the erased memory.
    qsizetype DataFileSize() const { return SecondGeneration() ? 135168 : kQ7DataFileSize; }
    bool Layout(int bit) const { return TestBit(status[3], bit); }
    static quint8 SensorFlags(const AlarmChannel& channel) { return quint8(channel.head & 0xFF); }
    // A second channel is recorded: humidity, or the ambient probe of an HT model.
    bool HasSecondChannel() const
    {
        return Layout(Q7MuBit::Humidity)
            || (IsHighTemperatureModel(deviceName.Text()) && TestBit(SensorFlags(intHum), Q7MuBit::Sts40));
    }
    // Samples stored as raw words, not hundredths of a degree.
    bool RawData() const { return TestBit(intTemp.alarmStatus, Q7MuBit::RawData); }
    bool WindowOn() const { return TestBit(quint8(reassessmentEnable & 0xFF), 0); }
    // Status bytes 8-11 as one number; bit 0 recording.
    quint32 StatusFlags() const { return GetU32LE(status.data()); }
    // The fields the Configure tab edits directly, under the names every family's sector gives
    // them.
    U16LE& TripNumber() { return tripNumber; }
    U16LE& RecordCount() { return recordCount; }
    U16LE& TripMax() { return tripMax; }
    TextField<17>& ModelText() { return deviceName; }
    TextField<17>& SerialText() { return serial; }
    TextField<33>& DescriptionText() { return description; }
    TextField<17>& PasswordText() { return password; }
    quint16 Capacity() const { return capacity; }
    bool LoggerFileSize(qsizetype size) const
    {
        return IsLoggerFileSize(size, DataFileSize(), SampleOffset, 2 * qsizetype(capacity));
    }
    const DeviceTimeField& FirstSampleTime() const { return firstSampleTime; }
    const DeviceTimeField& LastSampleTime() const { return endTime; }
    DeviceTimeField& FirstSampleTime() { return firstSampleTime; }
    DeviceTimeField& LastSampleTime() { return endTime; }
    // Bytes 756-763: the window flags and the first and last sample of the window.
    void ClearWindow()
    {
        reassessmentEnable = 0;
        reassessmentStart = 0;
        reassessmentStop = 0;
    }
};

static_assert(sizeof(Q7MuConfig) == Q7MuConfig::Size);
static_assert(offsetof(Q7MuConfig, version) == 2);
static_assert(offsetof(Q7MuConfig, tripNumber) == 4);
static_assert(offsetof(Q7MuConfig, tripMax) == 6);
static_assert(offsetof(Q7MuConfig, status) == 8);
static_assert(offsetof(Q7MuConfig, interval) == 12);
static_assert(offsetof(Q7MuConfig, startDelay) == 16);
static_assert(offsetof(Q7MuConfig, stopDelay) == 20);
static_assert(offsetof(Q7MuConfig, startTime) == 24);
static_assert(offsetof(Q7MuConfig, stopTime) == 32);
static_assert(offsetof(Q7MuConfig, activationEnergy) == 40);
static_assert(offsetof(Q7MuConfig, startTempDelay) == 44);
static_assert(offsetof(Q7MuConfig, startTemp) == 46);
static_assert(offsetof(Q7MuConfig, firstSampleTime) == 48);
static_assert(offsetof(Q7MuConfig, endTime) == 56);
static_assert(offsetof(Q7MuConfig, recordCount) == 64);
static_assert(offsetof(Q7MuConfig, capacity) == 66);
static_assert(offsetof(Q7MuConfig, intTemp) == 68);
static_assert(offsetof(Q7MuConfig, intTemp) + offsetof(AlarmChannel, rangeLow) == 74);
static_assert(offsetof(Q7MuConfig, intTemp) + offsetof(AlarmChannel, mkt) == 84);
static_assert(offsetof(Q7MuConfig, intTemp) + offsetof(AlarmChannel, alarm) == 86);
static_assert(offsetof(Q7MuConfig, intTemp) + offsetof(AlarmChannel, alarmEnable) == 118);
static_assert(offsetof(Q7MuConfig, calibCoef) == 120);
static_assert(offsetof(Q7MuConfig, intHum) == 148);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, rangeLow) == 154);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, minValue) == 158);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, mkt) == 164);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, alarm) == 166);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, alarmDelay) == 174);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, alarmTotal) == 182);
static_assert(offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, alarmEnable) == 198);
static_assert(offsetof(Q7MuConfig, humCalibCoef) == 200);
static_assert(offsetof(Q7MuConfig, resetCount) == 228);
static_assert(offsetof(Q7MuConfig, startButtonDelay) == 230);
static_assert(offsetof(Q7MuConfig, language) == 231);
static_assert(offsetof(Q7MuConfig, decimalSign) == 232);
static_assert(offsetof(Q7MuConfig, calDate) == 233);
static_assert(offsetof(Q7MuConfig, calDue) == 236);
static_assert(offsetof(Q7MuConfig, csvSeparator) == 239);
static_assert(offsetof(Q7MuConfig, pdfSize) == 240);
static_assert(offsetof(Q7MuConfig, deviceName) == 244);
static_assert(offsetof(Q7MuConfig, serial) == 261);
static_assert(offsetof(Q7MuConfig, description) == 278);
static_assert(offsetof(Q7MuConfig, password) == 311);
static_assert(offsetof(Q7MuConfig, versionLetter) == 328);
static_assert(offsetof(Q7MuConfig, gmtCode) == 329);
static_assert(offsetof(Q7MuConfig, battery) == 330);
static_assert(offsetof(Q7MuConfig, bookmarkCount) == 333);
static_assert(offsetof(Q7MuConfig, bookmarks) == 334);
static_assert(offsetof(Q7MuConfig, batteryResistance) == 350);
static_assert(offsetof(Q7MuConfig, pdf) == 352);
static_assert(offsetof(Q7MuConfig, pdf) + offsetof(PdfFieldBlock, fieldPos2) == 508);
static_assert(offsetof(Q7MuConfig, pdf2) == 554);
static_assert(offsetof(Q7MuConfig, pdf2) + offsetof(PdfFieldBlock, fieldLen2) == 751);
static_assert(offsetof(Q7MuConfig, reassessmentEnable) == 756);
static_assert(offsetof(Q7MuConfig, reassessmentStart) == 760);
static_assert(offsetof(Q7MuConfig, reassessmentStop) == 762);
static_assert(offsetof(Q7MuConfig, configuredBy) == 764);
static_assert(offsetof(Q7MuConfig, configuredOn) == 776);
static_assert(offsetof(Q7MuConfig, batteryLevel) == 782);
