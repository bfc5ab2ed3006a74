#pragma once
// The 512-byte configuration sector of a q7Lcd logger: the first bytes of its data file and of
// every saved, template and new-logger file of the model. Numbers little-endian except the
// firmware version; temperatures in signed hundredths of a degree Celsius, range ends in whole
// degrees; delays and counters in samples.

#include "devices/sharedlayouts.h"

// Bit numbers in the status bytes (sector bytes 8 to 11) and in the alarm enable and status
// bytes of the channel (118 and 119).
namespace Q7LcdBit {
// status[0], sector byte 8: the start and stop modes and the logger's state
constexpr int Recording = 0;
constexpr int StartDelay = 1;
constexpr int StopDelay = 2;
constexpr int StartTime = 3;
constexpr int StopTime = 4;
constexpr int Armed = 5;
constexpr int Stopped = 6;
constexpr int InDelay = 7;
// status[1], sector byte 9
constexpr int Fahrenheit = 0;
constexpr int StartTemp = 2;
constexpr int StartTempAbove = 3; // start at or above the temperature, else at or below
// status[3], sector byte 11: the alarm pages the model has, and options
constexpr int IntTempPage = 0;
constexpr int ExtTempPage = 1;
constexpr int HumPage = 2;
constexpr int WideRange = 3; // "C" models, down to -100 °C
constexpr int StopButton = 5;
constexpr int ForceLcdOn = 7;
// intTemp.alarmEnable, sector byte 118
constexpr int Statement = 5; // statement of accuracy instead of a calibration certificate
constexpr int NewConfig = 7;
// intTemp.alarmStatus, sector byte 119
constexpr int RawData = 6;
constexpr int DefaultCoefficients = 7;
} // namespace Q7LcdBit

struct Q7LcdConfig
{
    static constexpr int Size = 512;
    static constexpr quint8 Type = 17; // the type byte (1) of every file of the family
    static constexpr quint16 UnlimitedTrips = 0xFFFF; // tripMax
    static constexpr qsizetype SampleOffset = Size; // first sample word in a data file
    static constexpr qsizetype DataFileSize = kQ7DataFileSize;

    quint8 marker; // 0xAA
    quint8 type;   // 17
    U16BE version; // major, minor
    U16LE tripNumber;
    U16LE tripMax; // 0xFFFF: unlimited
    std::array<quint8, 4> status;
    U32LE interval;  // seconds
    U32LE startDelay; // seconds
    U32LE stopDelay;  // samples
    DeviceTimeField startTime;
    DeviceTimeField stopTime;
    F32LE activationEnergy; // kJ/mol
    U16LE startTempDelay;   // minutes
    S16LE startTemp;
    DeviceTimeField firstSampleTime;
    DeviceTimeField endTime;
    U16LE recordCount;
    U16LE capacity;
    AlarmChannel intTemp; // the one channel; its alarm array is the sector's alarmLevel
    CalibCoefficients calibCoef;
    std::array<quint8, 2> unused148;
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
    TextField<11> configuredBy;
    DayMonthYear configuredOn;
    std::array<quint8, 14> unused262;
    quint8 reassessmentFlags; // bit 0: window on
    std::array<quint8, 3> unused277;
    U16LE reassessmentStart; // sample index
    U16LE reassessmentStop;  // sample index
    std::array<quint8, 2> unused284;
    char versionLetter;
    quint8 gmtCode;
    U16LE battery;
    quint8 unused290;
    quint8 bookmarkCount;
    std::array<U16LE, 8> bookmarks; // sample indexes
    quint8 resetCount;
    quint8 unused309;
    PdfFieldBlock pdf;
    quint8 unused511;

    // Samples stored as raw words, not hundredths of a degree.
    bool RawData() const { return TestBit(intTemp.alarmStatus, Q7LcdBit::RawData); }
    bool WindowOn() const { return TestBit(reassessmentFlags, 0); }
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
        return IsLoggerFileSize(size, DataFileSize, SampleOffset, 2 * qsizetype(capacity));
    }
    const DeviceTimeField& FirstSampleTime() const { return firstSampleTime; }
    const DeviceTimeField& LastSampleTime() const { return endTime; }
    DeviceTimeField& FirstSampleTime() { return firstSampleTime; }
    DeviceTimeField& LastSampleTime() { return endTime; }
    // Bytes 276-283: the window flags and the first and last sample of the window.
    void ClearWindow()
    {
        reassessmentFlags = 0;
        unused277.fill(0);
        reassessmentStart = 0;
        reassessmentStop = 0;
    }
};

static_assert(sizeof(Q7LcdConfig) == Q7LcdConfig::Size);
static_assert(offsetof(Q7LcdConfig, version) == 2);
static_assert(offsetof(Q7LcdConfig, tripNumber) == 4);
static_assert(offsetof(Q7LcdConfig, tripMax) == 6);
static_assert(offsetof(Q7LcdConfig, status) == 8);
static_assert(offsetof(Q7LcdConfig, interval) == 12);
static_assert(offsetof(Q7LcdConfig, startDelay) == 16);
static_assert(offsetof(Q7LcdConfig, stopDelay) == 20);
static_assert(offsetof(Q7LcdConfig, startTime) == 24);
static_assert(offsetof(Q7LcdConfig, stopTime) == 32);
static_assert(offsetof(Q7LcdConfig, activationEnergy) == 40);
static_assert(offsetof(Q7LcdConfig, startTempDelay) == 44);
static_assert(offsetof(Q7LcdConfig, startTemp) == 46);
static_assert(offsetof(Q7LcdConfig, firstSampleTime) == 48);
static_assert(offsetof(Q7LcdConfig, endTime) == 56);
static_assert(offsetof(Q7LcdConfig, recordCount) == 64);
static_assert(offsetof(Q7LcdConfig, capacity) == 66);
static_assert(offsetof(Q7LcdConfig, intTemp) == 68);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, lastValue) == 72);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, mkt) == 84);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarm) == 86);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarmDelay) == 94);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarmTotal) == 102);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarmCount) == 110);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarmEnable) == 118);
static_assert(offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarmStatus) == 119);
static_assert(offsetof(Q7LcdConfig, calibCoef) == 120);
static_assert(offsetof(Q7LcdConfig, startButtonDelay) == 150);
static_assert(offsetof(Q7LcdConfig, language) == 151);
static_assert(offsetof(Q7LcdConfig, decimalSign) == 152);
static_assert(offsetof(Q7LcdConfig, calDate) == 153);
static_assert(offsetof(Q7LcdConfig, calDue) == 156);
static_assert(offsetof(Q7LcdConfig, csvSeparator) == 159);
static_assert(offsetof(Q7LcdConfig, pdfSize) == 160);
static_assert(offsetof(Q7LcdConfig, deviceName) == 164);
static_assert(offsetof(Q7LcdConfig, serial) == 181);
static_assert(offsetof(Q7LcdConfig, description) == 198);
static_assert(offsetof(Q7LcdConfig, password) == 231);
static_assert(offsetof(Q7LcdConfig, configuredBy) == 248);
static_assert(offsetof(Q7LcdConfig, configuredOn) == 259);
static_assert(offsetof(Q7LcdConfig, reassessmentFlags) == 276);
static_assert(offsetof(Q7LcdConfig, reassessmentStart) == 280);
static_assert(offsetof(Q7LcdConfig, reassessmentStop) == 282);
static_assert(offsetof(Q7LcdConfig, versionLetter) == 286);
static_assert(offsetof(Q7LcdConfig, gmtCode) == 287);
static_assert(offsetof(Q7LcdConfig, battery) == 288);
static_assert(offsetof(Q7LcdConfig, bookmarkCount) == 291);
static_assert(offsetof(Q7LcdConfig, bookmarks) == 292);
static_assert(offsetof(Q7LcdConfig, resetCount) == 308);
static_assert(offsetof(Q7LcdConfig, pdf) == 310);
static_assert(offsetof(Q7LcdConfig, pdf) + offsetof(PdfFieldBlock, fieldPos) == 328);
static_assert(offsetof(Q7LcdConfig, pdf) + offsetof(PdfFieldBlock, fieldPos2) == 466);
static_assert(offsetof(Q7LcdConfig, pdf) + offsetof(PdfFieldBlock, fieldLen) == 478);
static_assert(offsetof(Q7LcdConfig, pdf) + offsetof(PdfFieldBlock, fieldLen2) == 507);
