#pragma once
// The saved-file steps that the families' driver classes share around their own file formats:
// the file's bytes taken into the driver's members, and the whole recording put back into the
// sector before it is saved. The templates work on any driver class with the shared member names
// (Quorv, m_recorded, m_raw, m_readTime, m_graphNote, m_fullCount, m_fullStart, m_fullEnd).
//
// A driver keeps two sectors: Quorv, the configuration that the Configure tab edits and a
// configuration writes to the logger, and m_recorded, the sector of the recording as it was read,
// which only recover mode and a reassessment change. A saved data file holds the recording's.

#include "app/atomicwrite.h"
#include "devices/plausibility.h"
#include "devices/sharedlayouts.h"
#include "platform/drivefile.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <optional>
#include <type_traits>

// The most a logger's data file can hold: the largest count a sector keeps, of the widest records,
// after the longest head. A saved file adds its trailer: the download time, the note and the
// graph's annotations.
constexpr qsizetype kLargestDataFile = 1024 + 4 * 65535;
constexpr qsizetype kLargestSavedFile = kLargestDataFile + (qsizetype(1) << 20);

// The bytes of the saved file at path; false when it cannot be read or is no regular file of a
// size a saved file can have (error receives why).
inline bool ReadSavedBytes(const QString& path, QByteArray* bytes, QString* error = nullptr)
{
    QString reason;
    const bool read = Platform::ReadRegularFile(path, bytes, kLargestSavedFile, &reason);
    if (error)
        *error = reason;
    return read;
}

// A logger's data file at path into the driver: read (past the cache unless told otherwise) when
// it is a regular file of a size a logger's memory can have, then checked. True when it can be
// taken, possibly damaged (fit.damage); m_readFault receives why it was not.
template <class Driver>
bool ReadLoggerFile(Driver& driver, const QString& path, QByteArray* bytes, RecordingFit* fit, bool pastCache = true)
{
    using Sector = typename Driver::LoggerConfig;
    driver.m_readFault.clear();
    driver.m_damage.clear();
    const bool read = pastCache ? Platform::ReadFileUncached(path, bytes, kLargestDataFile, &driver.m_readFault)
                                : Platform::ReadRegularFile(path, bytes, kLargestDataFile, &driver.m_readFault);
    if (!read)
        return false;
    *fit = CheckDataFile<Sector>(*bytes);
    driver.m_readFault = fit->refusal;
    driver.m_damage = fit->damage;
    return driver.m_readFault.isEmpty();
}

// A damaged recording is decoded as far as the file holds its samples.
template <class Sector>
void KeepUsableCount(Sector& sector, const RecordingFit& fit)
{
    if (!fit.damage.isEmpty())
        sector.RecordCount() = fit.usable;
}

// The configuration of a template file (a saved data file of the family), parsed by
// parse(bytes, false, &saved); false when it cannot be read or is no file of the family.
template <class Saved, class Parse>
bool ReadTemplateFile(const QString& path, Parse parse, Saved* saved)
{
    QByteArray bytes;
    return ReadSavedBytes(path, &bytes) && parse(bytes, false, saved)
        && SectorFault(saved->sector, bytes).isEmpty();
}

// A saved file of a damaged recording (fit: the check of its sector) made readable by the
// family's parser: its count becomes what the file holds and its window goes, since it counts in
// a recording that is not all there. What the count held beyond that goes: erased memory before
// the trailer, or the cut record at the end of a file that has lost its trailer. head: where the
// samples start; unit: the bytes of a count.
template <class Sector>
QByteArray ReadableSavedBytes(QByteArray bytes, const RecordingFit& fit, qsizetype head, qsizetype unit)
{
    if (fit.damage.isEmpty() || bytes.size() < Sector::Size)
        return bytes;
    Sector sector = LayoutFrom<Sector>(bytes);
    const qsizetype counted = std::min(bytes.size(), head + unit * qsizetype(sector.RecordCount()));
    const qsizetype held = std::min(counted, head + unit * qsizetype(fit.usable));
    sector.RecordCount() = fit.usable;
    sector.ClearWindow();
    bytes.replace(0, Sector::Size, LayoutBytes(sector));
    bytes.remove(held, counted - held);
    return bytes;
}

// A saved file of the driver's family read, made readable when damaged and parsed by
// parse(bytes), which returns the parsed sector (nullptr when the file does not parse); then
// refused when that sector is no recording of the family (m_readFault says why when the file is
// there) or taken, damaged or not (m_damage). bytes receives what was parsed.
template <class Sector, class Driver, class Parse>
bool ReadSavedRecording(Driver& driver, const QString& path, qsizetype head, qsizetype unit, Parse parse,
                        QByteArray* bytes)
{
    driver.m_readFault.clear();
    driver.m_damage.clear();
    QByteArray read;
    if (!ReadSavedBytes(path, &read, &driver.m_readFault))
        return false;
    if (read.size() < Sector::Size) {
        driver.m_readFault = TooShortFault(read.size(), Sector::Size);
        return false;
    }
    // The parser reads texts that are erased as empty; the names are judged after it.
    const RecordingFit fit = CheckRecording(LayoutFrom<Sector>(read), read, head);
    *bytes = ReadableSavedBytes<Sector>(read, fit, head, unit);
    const Sector* parsed = parse(*bytes);
    if (!parsed) {
        // A file that does not read as the family's is refused with what its sector shows.
        driver.m_readFault = fit.refusal;
        return false;
    }
    driver.m_readFault = CheckRecording(*parsed, read, head).refusal;
    if (!driver.m_readFault.isEmpty())
        return false;
    driver.m_damage = fit.damage;
    return true;
}

// A saved file's sector as the recording's; a file without samples (a template, a new logger's
// file) is a configuration, not a recording.
template <class Driver, class Sector>
void TakeSavedRecording(Driver& driver, const Sector& sector, quint16 fullCount)
{
    driver.m_recorded.reset();
    if (fullCount > 0)
        driver.m_recorded = sector;
}

// A parsed saved file (its sector, read time, note and the recording as stored) into the driver.
template <class Driver, class Saved>
void TakeSavedFile(Driver& driver, const Saved& saved, const QByteArray& bytes)
{
    driver.Quorv = saved.sector;
    TakeSavedRecording(driver, saved.sector, saved.fullCount);
    driver.m_raw = bytes;
    driver.m_readTime = saved.readTime;
    driver.m_graphNote = saved.note;
    driver.m_fullCount = saved.fullCount;
    driver.m_fullStart = saved.fullStart;
    driver.m_fullEnd = saved.fullEnd;
}

// The sector a saved data file holds: the recording's, or the configuration of a record that
// holds no recording (File > New, a template), with the Configure tab's edits.
template <class Driver>
auto SavedSector(const Driver& driver) -> std::decay_t<decltype(driver.Quorv)>
{
    return driver.m_recorded.value_or(driver.Quorv);
}

// A field of the configuration that the recording takes as well (a count taken from the memory,
// a start moved by recover mode or the production bench).
template <class Driver, class Field>
void KeepInRecording(Driver& driver, Field Driver::LoggerConfig::*field)
{
    if (driver.m_recorded)
        (*driver.m_recorded).*field = driver.Quorv.*field;
}

// What a reassessment rewrote in a channel: the last value, the extremes and average, the counts
// in alarm and the levels reached. The alarm levels themselves and the other flags stay.
inline void TakeReassessed(AlarmChannel& recorded, const AlarmChannel& reassessed)
{
    recorded.lastValue = reassessed.lastValue;
    recorded.minValue = reassessed.minValue;
    recorded.avgValue = reassessed.avgValue;
    recorded.maxValue = reassessed.maxValue;
    recorded.alarmCount = reassessed.alarmCount;
    recorded.alarmStatus = quint8((recorded.alarmStatus & 0xF0) | (reassessed.alarmStatus & 0x0F));
}

// The alarm levels, delays and enable bits of a channel, which recover mode's Reassess takes from
// the Configure tab into the recording it reassesses.
inline void TakeAlarmLevels(AlarmChannel& recorded, const AlarmChannel& configured)
{
    recorded.alarm = configured.alarm;
    recorded.alarmDelay = configured.alarmDelay;
    recorded.alarmTotal = configured.alarmTotal;
    recorded.alarmEnable = quint8((recorded.alarmEnable & 0xF0) | (configured.alarmEnable & 0x0F));
}

// take(recorded, configured) on each channel the driver's Reassess rewrites
// (Driver::ReassessedChannels): TakeReassessed after a reassessment, TakeAlarmLevels before one.
template <class Driver, class Take>
void TakeChannels(Driver& driver, Take take)
{
    if (!driver.m_recorded)
        return;
    for (const auto channel : Driver::ReassessedChannels)
        take((*driver.m_recorded).*channel, driver.Quorv.*channel);
}

// A file keeps the whole recording and the window both: a window that shortened the sector's
// count and times gives them back in the sector that is written. The driver's own sector keeps
// describing the window the record shows.
template <class Driver>
auto WholeRecordingSector(const Driver& driver) -> std::decay_t<decltype(driver.Quorv)>
{
    auto sector = SavedSector(driver);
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
