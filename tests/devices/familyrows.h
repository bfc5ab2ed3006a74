#pragma once
// A test table's column "type" (the device type, quint16) with one row per logger family.

#include "loggerdouble.h"

#include <QTest>

inline void AddFamilyRows()
{
    QTest::addColumn<quint16>("type");
    for (const LoggerDouble::Family& family : LoggerDouble::Families())
        QTest::newRow(family.name) << family.type;
}
