#pragma once
// What the trip report frame shows of a configuration sector, read by each family from its own
// layout: a family's report fills one TripSector and the frame (CPdf::DrawTripReportPage)
// draws the specification, alarms and summary boxes, the indicator and the trend graph from it.
// Temperatures in hundredths of a degree Celsius, delays and counts in samples. The figures the
// data table shows too are written by TripFigures and BatteryText, so both tell one story.

#include "app/loggerrecord.h"
#include "dataview/tripfigures.h"
#include "devices/sharedlayouts.h"

#include <QDateTime>
#include <QString>
#include <array>

struct TripSector
{
    static constexpr quint16 UnlimitedTrips = 0xFFFF;

    QString deviceName;
    QString serial;
    QString description;
    QString deviceType; // the translated "Device Type:" text of the model
    quint8 versionMajor = 0;
    quint8 versionMinor = 0;
    char versionLetter = 0;
    quint16 tripNumber = 0;
    quint16 tripsAllowed = 0;
    QString tripDuration; // the recording's configured duration, for unlimited trips
    quint8 state = 0;     // 0 recording, 3 start time set, 4 stop time set, 5 ready, 6 stopped, 7 in delay
    quint8 causes = 0;    // stop causes in bits 0-4, start causes in bits 5-7
    quint32 interval = 0;  // seconds
    qint32 startDelay = 0; // seconds
    QDateTime startTime;
    QDateTime stopTime;
    QDateTime firstSample;
    QDateTime lastSample;
    quint16 family = DeviceTypeQ7Lcd; // the battery rule
    quint16 words = 0;      // recorded words of all channels
    int wordsPerRecord = 1; // 0: the channel bits give no record size
    quint16 capacity = 0;
    AlarmChannel channel{}; // range, statistics, thresholds, delays, counts, enable and reached bits
    qint64 noReading = 0;   // the page channel's samples without a reading
    bool statement = false; // statement of accuracy instead of a calibration certificate
    DayMonthYear calibrationDue{};
    QString configuredBy;   // initials, under user administration
    DayMonthYear configuredOn{}; // 0xFF bytes: never configured under user administration
    quint8 timeZone = 0;    // bits 4-7 hours, 3 daylight saving, 2 negative, 0-1 quarter hours
    quint16 battery = 0;    // hundredths of a volt
    quint16 batteryResistance = 0; // hundredths of an ohm, the multi-use families
    quint8 bookmarks = 0;

    // The pages of the multi-use families: a humidity channel's page, the page of each probe of
    // a two-probe model, and the rest of the first page's rows.
    enum class Page { Temperature, Humidity, TwoProbe };
    Page page = Page::Temperature;
    bool secondPage = false;   // unlimited trips read "Multiple" there
    QString f0; // the F0 row of a family that accumulates one, empty for the others

    // The page's channel counts.
    TripCounts Counts() const
    {
        return {words, wordsPerRecord, interval, channel.alarmCount[LevelH], channel.alarmCount[LevelL], noReading};
    }
};

// The time-zone byte as "GMT:+1", "GMT:-330", "GMT:+10 DST".
QString TimeZoneText(quint8 code);

// The recording duration a logger was configured with, as the Configure tab shows it ("022d
// 05h00m00s", days up to 999): stopDelay words of wordsPerRecord words a sample, every interval
// seconds. Empty when the record size is not known.
QString ConfiguredTripDuration(quint32 interval, quint32 stopDelay, int wordsPerRecord);

// The fields that every family's sector keeps under the same names.
template <class Config>
void FillTripSectorCommon(TripSector& s, const Config& c)
{
    s.versionMinor = quint8(c.version & 0xFF);
    s.versionLetter = c.versionLetter;
    s.state = c.status[0];
    s.causes = c.status[2];
    s.interval = c.interval;
    s.startDelay = qint32(quint32(c.startDelay));
    s.startTime = c.startTime.Get();
    s.stopTime = c.stopTime.Get();
    s.timeZone = c.gmtCode;
    s.bookmarks = c.bookmarkCount;
}
