#pragma once
// A saved file opened as File > Open opens it, into a record: the tests' shortcut past the window.

#include "devices/driverdispatch.h"

template <class Driver>
bool OpenSaved(Driver& driver, const QString& path, LoggerRecord& record)
{
    if (!driver.ReadSavedFile(path, false))
        return false;
    driver.FillRecord(record);
    driver.DecodeData(record, false);
    TakeDamage(driver, record);
    return true;
}
