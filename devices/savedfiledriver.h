#pragma once
// The saved-file steps that the families' driver classes share around their own file formats:
// the file's bytes taken into the driver's members, and the whole recording put back into the
// sector before it is saved. The templates work on any driver class with the shared member names
// (Quorv, m_raw, m_readTime, m_graphNote, m_fullCount, m_fullStart, m_fullEnd).

#include "app/atomicwrite.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QString>

#include <type_traits>

// The bytes of the file at path; false when it cannot be opened.
inline bool ReadSavedBytes(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// A parsed saved file (its sector, read time, note and the recording as stored) into the driver.
template <class Driver, class Saved>
void TakeSavedFile(Driver& driver, const Saved& saved, const QByteArray& bytes)
{
    driver.Quorv = saved.sector;
    driver.m_raw = bytes;
    driver.m_readTime = saved.readTime;
    driver.m_graphNote = saved.note;
    driver.m_fullCount = saved.fullCount;
    driver.m_fullStart = saved.fullStart;
    driver.m_fullEnd = saved.fullEnd;
}

// A file keeps the whole recording and the window both: a window that shortened the sector's
// count and times gives them back in the sector that is written. The driver's own sector keeps
// describing the window the record shows.
template <class Driver>
auto WholeRecordingSector(const Driver& driver) -> std::decay_t<decltype(driver.Quorv)>
{
    auto sector = driver.Quorv;
    if (!sector.WindowOn())
        return sector;
    sector.recordCount = driver.m_fullCount;
    if (driver.m_fullStart.isValid())
        sector.firstSampleTime.Set(driver.m_fullStart);
    if (driver.m_fullEnd.isValid())
        sector.endTime.Set(driver.m_fullEnd);
    return sector;
}

// The saved file written whole or not at all; the reason of a failure stays in m_fileError.
template <class Driver>
bool WriteSavedFile(Driver& driver, const QString& path, const QByteArray& bytes)
{
    driver.m_fileError.clear();
    return WriteFileAtomic(path, bytes, &driver.m_fileError);
}
