#pragma once
// The 796-byte configuration sector of the box logger (oRik, uDek): the first bytes of its data
// file and of every saved, template and new-logger file of the family. Little-endian numbers
// except the firmware version; temperatures in signed hundredths of a degree Celsius, range
// ends in whole degrees; delays and counters in samples. Two channel blocks of one layout: the
// internal probe (IT) and the external probe (ET). The samples follow at byte 1024.

#include "devices/sharedlayouts.h"

// Bit numbers in the status bytes (sector bytes 8 to 11) and in the IT block's alarm status.
namespace ORikBit {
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
constexpr int StartTempAbove = 3; // the condition box shows its first entry
// status[3], sector byte 11
constexpr int IntTempPage = 0; // the IT channel, its range fixed at -40 to 80
constexpr int ExtTempRange = 1; // the ET range fixed at -40 to 80
constexpr int HumPage = 2;      // bits 2 and 3 both enable the humidity page
constexpr int HumPage2 = 3;
constexpr int StopButton = 5;
// alarmEnable of both blocks (bytes 118, 298)
constexpr int NewConfig = 7; // always set
// alarmStatus (bytes 119, 299)
constexpr int ExtTempRaw = 6;  // IT block only: the external temperature is recorded raw
constexpr int Calibrated = 7;
} // namespace ORikBit

struct ORikConfig
{
    static constexpr int Size = 796;
    static constexpr quint8 Type = 33; // the type byte (1) of every file of the family
    static constexpr quint16 UnlimitedTrips = 0xFFFF; // tripMax
    static constexpr qsizetype SampleOffset = 1024;   // first sample record in a data file
    static constexpr qsizetype RecordSize = 4;        // IT word, then ET word
    static constexpr qint16 ChannelHead = 20;         // the head word of both channel blocks

    quint8 marker; // 0xAA
    quint8 type;   // 33
    U16BE version; // major, minor
    U16LE tripNumber;
    U16LE tripMax; // 0xFFFF: unlimited
    std::array<quint8, 4> status;
    U32LE interval;   // seconds
    U32LE startDelay; // seconds
    U32LE stopDelay;  // samples
    DeviceTimeField startTime; // its seconds stored 0
    DeviceTimeField stopTime;  // its seconds stored 0
    F32LE activationEnergy;    // kJ/mol
    S16LE startTempDelay;      // minutes
    S16LE startTemp;
    DeviceTimeField firstSampleTime;
    DeviceTimeField endTime;
    U16LE recordCount; // samples, one record of two words each
    U16LE capacity;    // records
    AlarmChannel intTemp;
    quint8 calDatePresent; // not 0: the calibration date below is set
    DayMonthYear calDate;
    DayMonthYear calDue;
    quint8 unused127;
    U32LE sensorSerialHigh; // printed "%08X%08X", this word first
    U32LE sensorSerialLow;
    CalibCoefficients calibCoef; // the IT sensor's
    // The calibration's points beside its coefficients: reference and logger values and the
    // errors left after the fit.
    CalibCoefficients calibRef;
    CalibCoefficients calibLogger;
    CalibCoefficients calibError;
    AlarmChannel extTemp;
    std::array<quint8, 16> unused300;
    std::array<quint8, 20> extCalib; // the ET counterpart of bytes 136 to 155
    std::array<quint8, 102> unused336;
    char decimalSign;
    char csvSeparator;
    U32LE pdfSize; // bytes
    TextField<17> deviceName;
    TextField<17> serial;
    TextField<33> description;
    TextField<17> password; // scrambled bytes
    U32LE reassessmentFlags; // bit 0: window on
    quint8 unused532;
    std::array<quint8, 14> unused533;
    quint8 unused547;
    std::array<quint8, 14> unused548;
    U16LE reassessmentStart; // sample index
    U16LE reassessmentStop;  // sample index
    char versionLetter;
    quint8 gmtCode;
    U16LE battery; // hundredths of a volt
    quint8 unused570;
    quint8 bookmarkCount;
    std::array<U16LE, 8> bookmarks; // sample indexes
    std::array<quint8, 4> unused588;
    U32LE odometer;
    // Its second field (graphEndPos) holds where the second curve starts; the extra fields are
    // "Status:", "File Created at:" and "Sensor Serial:".
    PdfFieldBlockOf<3> pdf;
    std::array<quint8, 2> unused794;

    bool WindowOn() const { return reassessmentFlags & 1u; }
    const DeviceTimeField& FirstSampleTime() const { return firstSampleTime; }
    const DeviceTimeField& LastSampleTime() const { return endTime; }
    DeviceTimeField& FirstSampleTime() { return firstSampleTime; }
    DeviceTimeField& LastSampleTime() { return endTime; }
    // Status bytes 8-11 as one number; bit 0 recording.
    quint32 StatusFlags() const { return GetU32LE(status.data()); }
    void ClearWindow()
    {
        reassessmentFlags = 0;
        reassessmentStart = 0;
        reassessmentStop = 0;
    }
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
    // The configuration writes the head alone: the memory is the one the sector states.
    bool LoggerFileSize(qsizetype size) const
    {
        return IsLoggerFileSize(size, -1, SampleOffset, RecordSize * qsizetype(capacity));
    }
};

static_assert(sizeof(ORikConfig) == ORikConfig::Size);
static_assert(offsetof(ORikConfig, version) == 2);
static_assert(offsetof(ORikConfig, tripNumber) == 4);
static_assert(offsetof(ORikConfig, tripMax) == 6);
static_assert(offsetof(ORikConfig, status) == 8);
static_assert(offsetof(ORikConfig, interval) == 12);
static_assert(offsetof(ORikConfig, startDelay) == 16);
static_assert(offsetof(ORikConfig, stopDelay) == 20);
static_assert(offsetof(ORikConfig, startTime) == 24);
static_assert(offsetof(ORikConfig, stopTime) == 32);
static_assert(offsetof(ORikConfig, activationEnergy) == 40);
static_assert(offsetof(ORikConfig, startTempDelay) == 44);
static_assert(offsetof(ORikConfig, startTemp) == 46);
static_assert(offsetof(ORikConfig, firstSampleTime) == 48);
static_assert(offsetof(ORikConfig, endTime) == 56);
static_assert(offsetof(ORikConfig, recordCount) == 64);
static_assert(offsetof(ORikConfig, capacity) == 66);
static_assert(offsetof(ORikConfig, intTemp) == 68);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, rangeLow) == 74);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, mkt) == 84);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, alarm) == 86);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, alarmDelay) == 94);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, alarmTotal) == 102);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, alarmCount) == 110);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, alarmEnable) == 118);
static_assert(offsetof(ORikConfig, intTemp) + offsetof(AlarmChannel, alarmStatus) == 119);
static_assert(offsetof(ORikConfig, calDatePresent) == 120);
static_assert(offsetof(ORikConfig, calDate) == 121);
static_assert(offsetof(ORikConfig, calDue) == 124);
static_assert(offsetof(ORikConfig, sensorSerialHigh) == 128);
static_assert(offsetof(ORikConfig, sensorSerialLow) == 132);
static_assert(offsetof(ORikConfig, calibCoef) == 136);
static_assert(offsetof(ORikConfig, calibRef) == 164);
static_assert(offsetof(ORikConfig, calibLogger) == 192);
static_assert(offsetof(ORikConfig, calibError) == 220);
static_assert(offsetof(ORikConfig, extTemp) == 248);
static_assert(offsetof(ORikConfig, extTemp) == offsetof(ORikConfig, intTemp) + 180);
static_assert(offsetof(ORikConfig, extTemp) + offsetof(AlarmChannel, alarm) == 266);
static_assert(offsetof(ORikConfig, extTemp) + offsetof(AlarmChannel, alarmCount) == 290);
static_assert(offsetof(ORikConfig, extTemp) + offsetof(AlarmChannel, alarmEnable) == 298);
static_assert(offsetof(ORikConfig, extCalib) == 316);
static_assert(offsetof(ORikConfig, decimalSign) == 438);
static_assert(offsetof(ORikConfig, csvSeparator) == 439);
static_assert(offsetof(ORikConfig, pdfSize) == 440);
static_assert(offsetof(ORikConfig, deviceName) == 444);
static_assert(offsetof(ORikConfig, serial) == 461);
static_assert(offsetof(ORikConfig, description) == 478);
static_assert(offsetof(ORikConfig, password) == 511);
static_assert(offsetof(ORikConfig, reassessmentFlags) == 528);
static_assert(offsetof(ORikConfig, unused532) == 532);
static_assert(offsetof(ORikConfig, unused547) == 547);
static_assert(offsetof(ORikConfig, reassessmentStart) == 562);
static_assert(offsetof(ORikConfig, reassessmentStop) == 564);
static_assert(offsetof(ORikConfig, versionLetter) == 566);
static_assert(offsetof(ORikConfig, gmtCode) == 567);
static_assert(offsetof(ORikConfig, battery) == 568);
static_assert(offsetof(ORikConfig, bookmarkCount) == 571);
static_assert(offsetof(ORikConfig, bookmarks) == 572);
static_assert(offsetof(ORikConfig, odometer) == 592);
static_assert(offsetof(ORikConfig, pdf) == 596);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphRowPos) == 606);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, fieldPos) == 614);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, gdPos) == 650);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, gtPos) == 676);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, gyPos) == 702);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphBoxPos) == 728);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphColumns) == 730);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, hMaxPos) == 732);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphTickPos) == 736);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, colourPos) == 738);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, alrPos) == 748);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, colour6Pos) == 750);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, fieldPos2) == 752);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphRowWidth) == 758);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, fieldLen) == 762);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, gdLen) == 780);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphBoxWidth) == 783);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, hMaxLen) == 784);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphTickLen) == 786);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, graphTickValue) == 787);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, colourLen) == 788);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, alrLen) == 789);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, colour6Len) == 790);
static_assert(offsetof(ORikConfig, pdf) + offsetof(PdfFieldBlockOf<3>, fieldLen2) == 791);

// A word of memory the logger has not written.
constexpr quint16 kORikErased = 0xFFFF;
