#pragma once
// The packed UTC offset of the logger clocks' time zone, as the settings keep it in GMT: whole
// hours of the standard offset from bit 4 up, quarter hours in bits 0 and 1, bit 2 for a zone
// west of UTC, bit 3 while daylight time is in force.

#include <QDateTime>
#include <QString>
#include <QTimeZone>

struct ZoneCode
{
    static constexpr qint32 WestBit = 0x04;
    static constexpr qint32 DaylightBit = 0x08;

    qint32 gmt = 0;
    QString offsetText; // the standard offset, "+5:30" or "-5:00"
};

// The code of the zone at the moment utc.
ZoneCode PackZoneCode(const QTimeZone& zone, const QDateTime& utc);
