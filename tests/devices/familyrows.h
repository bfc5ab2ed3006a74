#pragma once
// A test table's column "type" (the device type, quint16) with one row per logger family, and
// the channels of the families' two-channel models.

#include "loggerdouble.h"

#include "app/loggerrecord.h"

#include <QTest>

inline void AddFamilyRows()
{
    QTest::addColumn<quint16>("type");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type;
}

// A channel of a two-channel model (q7LcdMuH, q7MuH, oRik): its series (0 the first) and how a
// note names it when it recorded no reading.
struct TwoChannelRow
{
    const char* name;
    quint16 type;
    int channel;
    const char* named;
};

inline QList<TwoChannelRow> TwoChannelRows()
{
    return {
        {"q7LcdMuH temperature", DeviceTypeQ7LcdMu, 0, "temperature"},
        {"q7LcdMuH humidity", DeviceTypeQ7LcdMu, 1, "humidity"},
        {"q7MuH temperature", DeviceTypeQ7Mu, 0, "temperature"},
        {"q7MuH humidity", DeviceTypeQ7Mu, 1, "humidity"},
        {"oRik internal probe", DeviceTypeORik, 0, "internal temperature"},
        {"oRik external probe", DeviceTypeORik, 1, "external temperature"},
    };
}
