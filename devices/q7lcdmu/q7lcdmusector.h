#pragma once
// The 928-byte configuration sector of a q7LcdMu-family logger (q7LcdMu and its variants, the
// BrekT models, Pelora-R, Pelora-D, Vs4LcdMu): the first bytes of its data file and of every
// saved, template and new-logger file of the family. Numbers little-endian except the firmware
// version; temperatures in signed hundredths of a degree Celsius, humidity in hundredths of a
// percent, range ends in whole units; alarm delays and counters in samples, nbRec and memSize in
// 16-bit sample words of all channels together.
//
// The temperature block at 68 and its coefficients at 120 sit where the q7Lcd sector has them,
// under the same names; the humidity block at 512 and the light block at 592 repeat the layout.

#include "devices/sharedlayouts.h"

#include <QString>

// Bit numbers in the status bytes (sector bytes 8 to 11), in status2 (248), in the alarm enable
// and status bytes of the temperature block (118, 119), in lcdOptions (149) and in the sensor
// byte of the temperature block (68).
namespace Q7LcdMuBit {
// status[0], sector byte 8: start and stop modes and the logger's state
constexpr int Recording = 0;
constexpr int StartDelay = 1;
constexpr int StopDelay = 2;
constexpr int StartTime = 3;
constexpr int StopTime = 4;
constexpr int Armed = 5;
constexpr int Stopped = 6; // a valid last-sample time is kept as it is
constexpr int InDelay = 7;
// status[1], sector byte 9
constexpr int Fahrenheit = 0;
constexpr int PdfRangeFull = 1; // the PDF graph spans the sensor's whole range
constexpr int StartTemp = 2;
constexpr int StartTempAbove = 3; // the first choice of the start-temperature list
constexpr int ExternalModel = 5;  // models ending "E", "EC", "EL", and new configurations
// status[3], sector byte 11: the channels the logger records, and options
constexpr int IntTempChannel = 0;
constexpr int ExtTempChannel = 1;
constexpr int HumidityChannel = 2; // a humidity word follows each temperature word
constexpr int LightChannel = 3;    // a light word follows each temperature word
constexpr int ManualRestart = 4;
constexpr int StopButton = 5;
constexpr int ForceLcdOn = 7;
// status2, sector byte 248
constexpr int ReassessmentEnable = 0;
constexpr int LoopMode = 1; // the memory is a ring
constexpr int FlagLoop = 2; // the ring has wrapped at least once
constexpr int Status2Bit3 = 3;
constexpr int BeepOnAlarm = 4;
constexpr int HvtMode = 5; // trips are marked in bit 15 of the samples
// intTemp.alarmEnable, sector byte 118 (bits 0-3 the levels)
constexpr int UserOffset = 4;
constexpr int Statement = 5; // statement of accuracy instead of a calibration certificate
constexpr int CalibrationMark = 6;
constexpr int NewConfig = 7;
// intTemp.alarmStatus, sector byte 119 (bits 0-3 the levels reached)
constexpr int CalibrationMark4 = 4;
constexpr int CalibrationMark5 = 5;
constexpr int RawData = 6; // samples are stored without the factor 100
constexpr int CoefficientsValid = 7;
// lcdOptions, sector byte 149
constexpr int DisplayNotAlwaysOn = 3;
// intTemp sensor byte, sector byte 68
constexpr int SensorNtcInt = 0;
constexpr int SensorNtcExt = 1;
constexpr int SensorSts40Int = 2;
constexpr int SensorSht40Int = 3;
constexpr int SensorRtdExt = 4;
constexpr int SensorSts40Ext = 6;
} // namespace Q7LcdMuBit

// What one sampling moment's record of the samples holds, word by word: a temperature word, then
// the humidity word of a humidity logger, then a light word. An internal or external temperature
// channel (or an external STS40 probe) is one temperature, whatever the humidity bit says; the
// light bit alone adds the light word, whatever the model's name: the logger's memory follows its
// channel bits. A sector with neither a temperature nor a humidity channel records nothing.
struct Q7LcdMuRecordLayout
{
    bool oneChannel = false; // one temperature, its word in the model's own form
    bool humidity = false;   // a humidity logger's temperature and humidity
    bool light = false;
    int words = 0;
    // Where the words lie in a record, counted in words; -1 for a word the record lacks.
    int HumidityWord() const { return humidity ? 1 : -1; }
    int LightWord() const { return light ? words - 1 : -1; }
};

struct Q7LcdMuConfig
{
    static constexpr int Size = 928;
    static constexpr quint8 Type = 18; // the type byte (1) of every file of the family
    static constexpr quint16 UnlimitedTrips = 0xFFFF; // maxTrip
    // Firmware from 2.76 keeps 1024 bytes of configuration; older loggers record from byte 512.
    static constexpr quint16 LongHeadVersion = 276;
    static constexpr qsizetype HeadSize = 1024;
    static constexpr qsizetype OlderSampleOffset = 512;
    // The words an older logger records into the sector, from OlderSampleOffset to its end.
    static constexpr int OlderWordsInHead = int(Size - OlderSampleOffset) / 2;
    static constexpr qsizetype DataFileSize = kQ7DataFileSize;

    quint8 marker; // 0xAA
    quint8 type;   // 18
    U16BE version; // major, minor
    U16LE currentTrip;
    U16LE maxTrip; // 0xFFFF: unlimited
    std::array<quint8, 4> status;
    U32LE interval;   // seconds
    U32LE startDelay; // seconds
    U32LE stopDelay;  // sample words: seconds times words per record, divided by the interval
    DeviceTimeField startTime;
    DeviceTimeField stopTime;
    F32LE mktEnergy; // kJ/mol
    U16LE startTempDelay; // minutes
    S16LE startTemp;
    DeviceTimeField firstRecTime;
    DeviceTimeField lastRecTime;
    U16LE nbRec;   // sample words; in loop mode the length of the ring
    U16LE memSize; // sample words
    AlarmChannel intTemp; // its first byte is the sensor kind (Q7LcdMuBit::Sensor...)
    CalibCoefficients calibCoef; // of the temperature channel
    quint8 lcdMode;
    quint8 lcdOptions;
    quint8 startButtonDelay;
    quint8 language;
    char decimalSign;
    DayMonthYear calDate;
    DayMonthYear calDue;
    char csvSeparator;
    U32LE pdfSize; // bytes
    TextField<17> strDeviceName;
    TextField<17> strDeviceSerial;
    TextField<33> strDeviceDescription; // a part after "|" comes from the production line
    TextField<17> strPassword; // scrambled bytes
    quint8 status2;
    std::array<quint8, 3> unused249;
    TextField<11> strName1; // initials of the user who configured the logger
    DayMonthYear confDate;
    quint8 unused266;
    quint8 strName2;
    std::array<quint8, 14> unused268;
    U16LE reassessmentStart; // sample index
    U16LE reassessmentEnd;   // sample index
    char versionLetter;
    quint8 gmtCode;
    U16LE vBatt; // hundredths of a volt
    quint8 spare290;
    quint8 bookmarkCount;
    std::array<U16LE, 8> bookmarks; // sample indexes
    U16LE param308;
    PdfFieldBlock pdf; // first page of the logger's PDF
    quint8 unused511;
    AlarmChannel intHum; // the second word of a record
    CalibCoefficients humCalibCoef; // c0 the humidity offset, c1 the slope
    // The light scale of the PDF graph: its range ends (bytes 598 and 600) are 0 and 240 lux.
    AlarmChannel intLight;
    std::array<quint8, 28> unused644;
    // Second page (humidity) or second curve (light) of the PDF; the calibration point table on
    // models with neither.
    union {
        PdfFieldBlock pdf2;
        CalTableBlock calTable;
    };
    quint8 unused873;
    quint8 nbReset;
    quint8 unused875;
    U32LE RtdRef;
    U32LE RtdCur;
    U16LE recNbLoop; // position of the next write in the ring, in sample words
    U16LE rBatt;     // battery internal resistance, hundredths of an ohm
    quint8 battLevel; // percent
    quint8 unused889;
    U16LE nbLoop; // completed passes through the ring
    std::array<quint8, 36> unused892;

    quint8 Channels() const { return status[3]; }
    bool HasHumidity() const { return TestBit(status[3], Q7LcdMuBit::HumidityChannel); }
    bool HasLight() const { return TestBit(status[3], Q7LcdMuBit::LightChannel); }
    quint8 Sensor() const { return intTemp.head.bytes[0]; }
    void SetSensor(quint8 bits) { intTemp.head.bytes[0] = bits; }
    bool RawData() const { return TestBit(intTemp.alarmStatus, Q7LcdMuBit::RawData); }
    bool WindowOn() const { return TestBit(status2, Q7LcdMuBit::ReassessmentEnable); }
    bool Wrapped() const { return TestBit(status2, Q7LcdMuBit::FlagLoop); }
    bool TripsMarked() const { return TestBit(status2, Q7LcdMuBit::HvtMode); }
    // Status bytes 8-11 as one number; bit 0 recording.
    quint32 StatusFlags() const { return GetU32LE(status.data()); }
    Q7LcdMuRecordLayout RecordLayout() const
    {
        const quint8 c = status[3];
        Q7LcdMuRecordLayout layout;
        layout.oneChannel = TestBit(c, Q7LcdMuBit::IntTempChannel) || TestBit(c, Q7LcdMuBit::ExtTempChannel)
            || TestBit(Sensor(), Q7LcdMuBit::SensorSts40Ext);
        layout.humidity = !layout.oneChannel && HasHumidity();
        layout.light = (layout.oneChannel || layout.humidity) && HasLight();
        layout.words = (layout.oneChannel ? 1 : layout.humidity ? 2 : 0) + (layout.light ? 1 : 0);
        return layout;
    }
    // 16-bit words the logger writes per sampling moment; 0 for a sector without channels.
    int WordsPerRecord() const { return RecordLayout().words; }
    // Byte offset of the first sample word in the logger's data file.
    qsizetype SampleOffset() const { return version >= LongHeadVersion ? HeadSize : OlderSampleOffset; }
    // A logger before 2.76 keeps its configuration in bytes 0-511 and records its samples from
    // byte 512, where a newer one keeps its humidity levels: it has none to set or to reach.
    bool KeepsHumidityLevels() const { return version >= LongHeadVersion; }
    // The humidity block with the levels and range the logger keeps: before 2.76 its bytes hold
    // samples, so no level and the whole range a configuration gives the channel.
    AlarmChannel HumidityLevels() const
    {
        AlarmChannel levels = intHum;
        if (!KeepsHumidityLevels()) {
            levels.ClearLevels();
            levels.rangeLow = 0;
            levels.rangeHigh = 100;
        }
        return levels;
    }
    // The light block with the scale the logger keeps: before 2.76 its bytes hold samples, so the
    // whole scale a configuration gives the channel.
    AlarmChannel LightScale() const
    {
        AlarmChannel scale = intLight;
        if (!KeepsHumidityLevels()) {
            scale.rangeLow = 0;
            scale.rangeHigh = 240;
        }
        return scale;
    }
    // The fields the Configure tab edits directly, under the names every family's sector gives
    // them.
    U16LE& TripNumber() { return currentTrip; }
    U16LE& RecordCount() { return nbRec; }
    U16LE& TripMax() { return maxTrip; }
    TextField<17>& ModelText() { return strDeviceName; }
    TextField<17>& SerialText() { return strDeviceSerial; }
    TextField<33>& DescriptionText() { return strDeviceDescription; }
    TextField<17>& PasswordText() { return strPassword; }
    quint16 Capacity() const { return memSize; }
    bool LoggerFileSize(qsizetype size) const
    {
        return IsLoggerFileSize(size, DataFileSize, SampleOffset(), 2 * qsizetype(memSize));
    }
    const DeviceTimeField& FirstSampleTime() const { return firstRecTime; }
    const DeviceTimeField& LastSampleTime() const { return lastRecTime; }
    DeviceTimeField& FirstSampleTime() { return firstRecTime; }
    DeviceTimeField& LastSampleTime() { return lastRecTime; }
    void ClearWindow()
    {
        SetBit(status2, Q7LcdMuBit::ReassessmentEnable, false);
        reassessmentStart = 0;
        reassessmentEnd = 0;
    }
};

static_assert(sizeof(Q7LcdMuConfig) == Q7LcdMuConfig::Size);
static_assert(offsetof(Q7LcdMuConfig, version) == 2);
static_assert(offsetof(Q7LcdMuConfig, currentTrip) == 4);
static_assert(offsetof(Q7LcdMuConfig, maxTrip) == 6);
static_assert(offsetof(Q7LcdMuConfig, status) == 8);
static_assert(offsetof(Q7LcdMuConfig, interval) == 12);
static_assert(offsetof(Q7LcdMuConfig, startDelay) == 16);
static_assert(offsetof(Q7LcdMuConfig, stopDelay) == 20);
static_assert(offsetof(Q7LcdMuConfig, startTime) == 24);
static_assert(offsetof(Q7LcdMuConfig, stopTime) == 32);
static_assert(offsetof(Q7LcdMuConfig, mktEnergy) == 40);
static_assert(offsetof(Q7LcdMuConfig, startTempDelay) == 44);
static_assert(offsetof(Q7LcdMuConfig, startTemp) == 46);
static_assert(offsetof(Q7LcdMuConfig, firstRecTime) == 48);
static_assert(offsetof(Q7LcdMuConfig, lastRecTime) == 56);
static_assert(offsetof(Q7LcdMuConfig, nbRec) == 64);
static_assert(offsetof(Q7LcdMuConfig, memSize) == 66);
static_assert(offsetof(Q7LcdMuConfig, intTemp) == 68);
static_assert(offsetof(Q7LcdMuConfig, intTemp) + offsetof(AlarmChannel, rangeLow) == 74);
static_assert(offsetof(Q7LcdMuConfig, intTemp) + offsetof(AlarmChannel, alarm) == 86);
static_assert(offsetof(Q7LcdMuConfig, intTemp) + offsetof(AlarmChannel, alarmDelay) == 94);
static_assert(offsetof(Q7LcdMuConfig, intTemp) + offsetof(AlarmChannel, alarmTotal) == 102);
static_assert(offsetof(Q7LcdMuConfig, intTemp) + offsetof(AlarmChannel, alarmEnable) == 118);
static_assert(offsetof(Q7LcdMuConfig, calibCoef) == 120);
static_assert(offsetof(Q7LcdMuConfig, lcdMode) == 148);
static_assert(offsetof(Q7LcdMuConfig, lcdOptions) == 149);
static_assert(offsetof(Q7LcdMuConfig, startButtonDelay) == 150);
static_assert(offsetof(Q7LcdMuConfig, language) == 151);
static_assert(offsetof(Q7LcdMuConfig, decimalSign) == 152);
static_assert(offsetof(Q7LcdMuConfig, calDate) == 153);
static_assert(offsetof(Q7LcdMuConfig, calDue) == 156);
static_assert(offsetof(Q7LcdMuConfig, csvSeparator) == 159);
static_assert(offsetof(Q7LcdMuConfig, pdfSize) == 160);
static_assert(offsetof(Q7LcdMuConfig, strDeviceName) == 164);
static_assert(offsetof(Q7LcdMuConfig, strDeviceSerial) == 181);
static_assert(offsetof(Q7LcdMuConfig, strDeviceDescription) == 198);
static_assert(offsetof(Q7LcdMuConfig, strPassword) == 231);
static_assert(offsetof(Q7LcdMuConfig, status2) == 248);
static_assert(offsetof(Q7LcdMuConfig, strName1) == 252);
static_assert(offsetof(Q7LcdMuConfig, confDate) == 263);
static_assert(offsetof(Q7LcdMuConfig, strName2) == 267);
static_assert(offsetof(Q7LcdMuConfig, reassessmentStart) == 282);
static_assert(offsetof(Q7LcdMuConfig, reassessmentEnd) == 284);
static_assert(offsetof(Q7LcdMuConfig, versionLetter) == 286);
static_assert(offsetof(Q7LcdMuConfig, gmtCode) == 287);
static_assert(offsetof(Q7LcdMuConfig, vBatt) == 288);
static_assert(offsetof(Q7LcdMuConfig, spare290) == 290);
static_assert(offsetof(Q7LcdMuConfig, bookmarkCount) == 291);
static_assert(offsetof(Q7LcdMuConfig, bookmarks) == 292);
static_assert(offsetof(Q7LcdMuConfig, param308) == 308);
static_assert(offsetof(Q7LcdMuConfig, pdf) == 310);
static_assert(offsetof(Q7LcdMuConfig, pdf) + offsetof(PdfFieldBlock, graphHeight) == 318);
static_assert(offsetof(Q7LcdMuConfig, pdf) + offsetof(PdfFieldBlock, fieldPos2) == 466);
static_assert(offsetof(Q7LcdMuConfig, intHum) == 512);
static_assert(offsetof(Q7LcdMuConfig, intHum) + offsetof(AlarmChannel, alarm) == 530);
static_assert(offsetof(Q7LcdMuConfig, intHum) + offsetof(AlarmChannel, alarmEnable) == 562);
static_assert(offsetof(Q7LcdMuConfig, humCalibCoef) == 564);
static_assert(offsetof(Q7LcdMuConfig, intLight) + offsetof(AlarmChannel, rangeLow) == 598);
static_assert(offsetof(Q7LcdMuConfig, intLight) + offsetof(AlarmChannel, rangeHigh) == 600);
static_assert(offsetof(Q7LcdMuConfig, pdf2) == 672);
static_assert(offsetof(Q7LcdMuConfig, pdf2) + offsetof(PdfFieldBlock, fieldPos) == 690);
static_assert(offsetof(Q7LcdMuConfig, pdf2) + offsetof(PdfFieldBlock, fieldLen2) == 869);
static_assert(offsetof(Q7LcdMuConfig, calTable) == 672);
static_assert(offsetof(Q7LcdMuConfig, nbReset) == 874);
static_assert(offsetof(Q7LcdMuConfig, RtdRef) == 876);
static_assert(offsetof(Q7LcdMuConfig, RtdCur) == 880);
static_assert(offsetof(Q7LcdMuConfig, recNbLoop) == 884);
static_assert(offsetof(Q7LcdMuConfig, rBatt) == 886);
static_assert(offsetof(Q7LcdMuConfig, battLevel) == 888);
static_assert(offsetof(Q7LcdMuConfig, nbLoop) == 890);

// The bit of a sample word that marks the first sample of a new trip.
constexpr quint16 kQ7LcdMuTripBit = 0x8000;
