#pragma once
// A selected record's configuration sector as the data table reads it: the bytes of any
// family, and where each family keeps the fields the table shows. Reads beyond the bytes held
// give 0, so a short or missing sector shows empty or zero values instead of reading out of
// bounds, and a record of one family is always read through its own family's offsets.

#include "devices/sharedlayouts.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// Offsets that every family shares.
namespace ConfigAt {
constexpr int VersionMajor = 2;
constexpr int VersionMinor = 3;
constexpr int TripNumber = 4;   // u16
constexpr int TripsAllowed = 6; // u16, 0xFFFF multiple trips
constexpr int State = 8;        // bit 0 recording, 3 start time set, 4 stop time set, 5 ready, 6 stopped, 7 in delay
constexpr int Unit = 9;         // bit 0 Fahrenheit
constexpr int Causes = 10;      // stop causes in bits 0-4, start causes in bits 5-7
constexpr int Channels = 11;    // bits 0-1 words-per-record rule, 2 humidity, 3 light
constexpr int Interval = 12;    // u32 seconds
constexpr int StartDelay = 16;  // u32 seconds
constexpr int RecordsToRecord = 20; // u32 (oRik)
constexpr int StartTime = 24;   // device date-time of the programmed start
constexpr int StopTime = 32;    // device date-time of the programmed stop
constexpr int FirstSample = 48; // device date-time of the first sample
constexpr int LastSample = 56;  // device date-time of the last sample
constexpr int Words = 64;       // u16 recorded 16-bit words
constexpr int Capacity = 66;    // u16 memory in words
constexpr int WordsRule = 68;   // bit 2 (q7Mu)
constexpr int FirstChannel = 68; // channel block of the first channel
constexpr int CalFlags = 118;   // bit 5 statement of accuracy (no due date shown)
constexpr int RawFlags = 119;   // bit 6 raw samples, bit 7 adjusted calibration
constexpr int ProbeFlags = 148; // q7Mu: bit 2 second probe fitted, bit 3 words-per-record rule
// oRik service data
constexpr int CalDate = 121;    // day, month, year - 2000
constexpr int CalDueORik = 124; // day, month, year - 2000
constexpr int SensorSerialHigh = 128; // u32
constexpr int SensorSerialLow = 132;  // u32
constexpr int Odometer = 592;   // u32 minutes
// Whole-recording statistics, hundredths: maximum, minimum, average, MKT; the second channel
// (q7Mu) has no MKT word here.
constexpr int FirstChannelStats[4] = {82, 78, 80, 84};
constexpr int SecondChannelStats[4] = {162, 158, 160, -1};
} // namespace ConfigAt

// Where one family keeps what the table reads; -1 where it has none.
struct FamilyLayout
{
    quint16 type;
    int nameBlock;     // model name +0 (17 bytes), serial +17 (17), description +34 (33)
    int versionLetter; // ASCII
    int timeZone;      // bits 7-4 hours, 3 daylight saving, 2 west, 1-0 quarter hours
    int battery;       // u16 hundredths of a volt
    int batteryResistance; // u16 hundredths of an ohm (the multi-use families)
    int bookmarkCount;
    int calDue;        // day, month, year - 2000
    int secondChannel; // channel block of the humidity or the second probe
    int lightChannel;  // channel block of the light sensor
};

class ConfigView
{
public:
    ConfigView() = default;
    ConfigView(quint16 type, QByteArray bytes);

    quint16 Type() const { return m_type; }
    bool IsEmpty() const { return m_bytes.isEmpty(); }

    quint8 Byte(int offset) const;
    bool Bit(int offset, int bit) const { return TestBit(Byte(offset), bit); }
    quint16 U16(int offset) const;
    qint16 S16(int offset) const { return qint16(U16(offset)); }
    quint32 U32(int offset) const;
    QDateTime Time(int offset) const; // invalid for erased or impossible bytes

    // Identity and status fields at the family's own offsets.
    QString DeviceName() const;
    QString Serial() const;
    QString Description() const;
    quint8 VersionLetter() const;
    quint8 TimeZone() const;
    quint16 Battery() const;
    quint16 BatteryResistance() const; // 0 for a family that measures none
    quint8 BookmarkCount() const;
    bool HasCalibrationDue() const;
    quint8 CalibrationDueYear() const; // year - 2000, 0 when the family keeps none
    QDate CalibrationDue() const;

    // Channel blocks (statistics, range, alarm levels); zeros for a block the family lacks.
    AlarmChannel FirstChannel() const { return ChannelAt(ConfigAt::FirstChannel); }
    AlarmChannel SecondChannel() const;
    AlarmChannel LightChannel() const;

private:
    int FieldOffset(int FamilyLayout::*field) const;
    AlarmChannel ChannelAt(int offset) const;
    QString TextAt(int offset, int size) const;

    quint16 m_type = 0;
    QByteArray m_bytes;
    const FamilyLayout* m_layout = nullptr;
};
