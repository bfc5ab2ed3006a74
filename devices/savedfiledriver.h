#pragma once
// The saved-file steps that the families' driver classes share around their own file formats:
// the file's bytes taken into the driver's members, and the whole recording put back into the
// sector before it is saved. The templates work on any driver class with the shared member names
// (Quorv, m_raw, m_readTime, m_graphNote, m_fullCount, m_fullStart, m_fullEnd).

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QString>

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
// count and times gives them back before the sector is written.
template <class Driver>
void RestoreWholeRecording(Driver& driver)
{
    auto& sector = driver.Quorv;
    if (!sector.WindowOn())
        return;
    sector.recordCount = driver.m_fullCount;
    if (driver.m_fullStart.isValid())
        sector.firstSampleTime.Set(driver.m_fullStart);
    if (driver.m_fullEnd.isValid())
        sector.endTime.Set(driver.m_fullEnd);
}

// Writes bytes into an opened file; false when they did not all go.
inline bool WriteSavedBytes(QFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}
