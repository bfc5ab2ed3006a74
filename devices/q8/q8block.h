#pragma once
// The 760-byte configuration block of a q8 logger, the second series: the whole content of a q8
// file and, held in the record, all that the program keeps of a q8. Numbers little-endian;
// bytes not named here are carried unchanged.

#include "devices/sectorbytes.h"

#include <QtEndian>

#include <cstring>

// A double as the q8 stores it: eight bytes, little-endian.
struct Q8Double
{
    std::array<quint8, 8> bytes;

    double Get() const
    {
        quint64 raw = qFromLittleEndian<quint64>(bytes.data());
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    void Set(double value)
    {
        quint64 raw;
        std::memcpy(&raw, &value, sizeof raw);
        qToLittleEndian(raw, bytes.data());
    }
};

// The q8's own date-time: year - 2000, 0, day, month, hour, day of week (1 Monday to
// 7 Sunday), second, minute, as plain numbers (not BCD), local time.
struct Q8Time
{
    std::array<quint8, 8> bytes;

    QDateTime Get() const;
    void Set(const QDateTime& dateTime);
};

namespace Q8Bit {
// modes, byte 12
constexpr int StartDelay = 1;
constexpr int StopDelay = 2;
constexpr int StartTime = 3;
constexpr int StopTime = 4;
// channels, byte 15
constexpr int IntTemp = 0;
constexpr int ExtTemp = 1;
constexpr int IntHum = 2;    // either this bit
constexpr int IntHumAlt = 3; // or this one
// intTempAlarmEnable, byte 168: bits 0-3 HH, H, L, LL
constexpr int Configured = 7;
} // namespace Q8Bit

struct Q8Config
{
    static constexpr int Size = 760;
    static constexpr std::array<quint8, 4> Mark = {0xA5, 0xA5, 0x20, 0x00};

    std::array<quint8, 4> mark;
    std::array<quint8, 8> unused4;
    quint8 modes;
    std::array<quint8, 2> unused13;
    quint8 channels;
    U32LE interval;   // seconds
    U32LE startDelay; // seconds
    U32LE stopDelay;  // seconds
    Q8Time startTime;
    Q8Time stopTime;
    std::array<quint8, 26> unused44;
    S16LE rangeLow;  // whole °C
    S16LE rangeHigh; // whole °C
    std::array<quint8, 14> unused74;
    std::array<Q8Double, 4> intTempAlarm;     // HH, H, L, LL: the tab's values x 100, no unit conversion
    std::array<U32LE, 4> intTempAlarmDelay;   // seconds, consecutive
    std::array<U32LE, 4> intTempAlarmTotal;   // seconds, cumulative
    std::array<quint8, 16> unused152;
    quint8 intTempAlarmEnable;
    quint8 unused169; // written 0 with the alarm bits
    std::array<quint8, 134> unused170;
    quint8 extTempAlarmEnable; // bits 0-3 HH, H, L, LL
    std::array<quint8, 135> unused305;
    quint8 intHumAlarmEnable; // bits 0-3 HH, H, L, LL
    std::array<quint8, 167> unused441;
    TextField<16> deviceName;
    TextField<16> serial;
    TextField<120> description;
};

static_assert(sizeof(Q8Config) == Q8Config::Size);
static_assert(offsetof(Q8Config, modes) == 12);
static_assert(offsetof(Q8Config, channels) == 15);
static_assert(offsetof(Q8Config, interval) == 16);
static_assert(offsetof(Q8Config, startDelay) == 20);
static_assert(offsetof(Q8Config, stopDelay) == 24);
static_assert(offsetof(Q8Config, startTime) == 28);
static_assert(offsetof(Q8Config, stopTime) == 36);
static_assert(offsetof(Q8Config, rangeLow) == 70);
static_assert(offsetof(Q8Config, rangeHigh) == 72);
static_assert(offsetof(Q8Config, intTempAlarm) == 88);
static_assert(offsetof(Q8Config, intTempAlarmDelay) == 120);
static_assert(offsetof(Q8Config, intTempAlarmTotal) == 136);
static_assert(offsetof(Q8Config, intTempAlarmEnable) == 168);
static_assert(offsetof(Q8Config, unused169) == 169);
static_assert(offsetof(Q8Config, extTempAlarmEnable) == 304);
static_assert(offsetof(Q8Config, intHumAlarmEnable) == 440);
static_assert(offsetof(Q8Config, deviceName) == 608);
static_assert(offsetof(Q8Config, serial) == 624);
static_assert(offsetof(Q8Config, description) == 640);
