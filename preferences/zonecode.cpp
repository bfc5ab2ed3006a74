/*
 * Packs a zone's UTC offset into one number and a text, with the daylight hour taken out: at -4 h
 * in daylight time, hours is -5, gmt 5 * 16 + 8 + 4 = 92 and the text "-5:00".
 */
#include "zonecode.h"

#include <cstdlib>

ZoneCode PackZoneCode(const QTimeZone& zone, const QDateTime& utc)
{
    const qint32 offset = zone.offsetFromUtc(utc);
    const bool daylight = zone.hasDaylightTime() && zone.isDaylightTime(utc);
    qint32 hours = offset / 3600;
    if (daylight)
        --hours;
    // Two's complement keeps the quarters of a negative remainder: -2 gives 2.
    const qint32 quarters = ((offset - hours * 3600) / 900) & 0x03;

    ZoneCode code;
    code.gmt = std::abs(hours) * 16 + quarters + (daylight ? ZoneCode::DaylightBit : 0)
        + (hours < 0 ? ZoneCode::WestBit : 0);
    code.offsetText = QString::asprintf("%c%d:%02d", code.gmt & ZoneCode::WestBit ? '-' : '+', code.gmt / 16,
                                        (code.gmt % 4) * 15);
    return code;
}
