#pragma once
// What the logger tree shows of one record, by family, from its configuration sector: the
// model and serial, the LED strip of its alarm bits, and its child items, the channels that
// are ticked to be drawn or, for a multi-use display logger in the customer mode, its trips.
// The window turns this into tree items; a family needs only its row here.

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

struct LoggerRecord;

// One trip of a multi-use display logger as the tree shows it.
struct TreeTrip
{
    quint32 sampleCount = 0;
    quint16 alarmStatus = 0; // bits 8 to 11: the trip's alarm bits
};

// The trips a driver lists; a family that records trips provides an overload for its driver.
template <class Driver>
QList<TreeTrip> TreeTrips(const Driver&)
{
    return {};
}

struct LoggerTreeChild
{
    QString text;         // a channel's name (column 1) or a trip's number (column 0)
    bool isTrip = false;  // trips have no check box and show their LEDs in column 1
    bool checked = true;  // channels only
    bool hasLeds = false;
    quint8 ledBits = 0;   // alarm bits 0 to 3: EH, H, L, EL
    bool noReading = false; // a channel without any reading: no green LED
};

struct LoggerTreeItem
{
    QString model;   // column 0
    QString serial;  // column 1
    bool hasLeds = false; // column 2
    quint8 ledBits = 0;
    bool noReading = false; // one of its channels without any reading: no green LED
    QList<LoggerTreeChild> children;
};

// sector: the record's configuration sector (empty without a driver: the record's own model and
// serial stand then); trips: its driver's trips; hvtMode: the customer-mode setting.
LoggerTreeItem TreeItemOf(const LoggerRecord& record, const QByteArray& sector, const QList<TreeTrip>& trips,
                          bool hvtMode);
