#pragma once
// The saved-file steps that the families' driver classes share around their own file formats:
// the file's bytes taken into the driver's members, and the whole recording put back into the
// sector before it is saved. The templates work on any driver class with the shared member names
// (Quorv, m_recorded, m_readRecording, m_raw, m_readTime, m_graphNote, m_trailerEdited,
// m_fullCount, m_fullStart, m_fullEnd).
//
// A driver keeps two sectors: Quorv, the configuration that the Configure tab edits and a
// configuration writes to the logger, and m_recorded, the sector of the recording as it was read,
// which only recover mode and a reassessment change. A saved data file holds the recording's,
// as read or evaluated by the tab (the alarm settings the user edited there and the description,
// and the results they give); every document of the record shows the latter. How the recording
// was made is never taken from the tab. m_alarmEdits names the alarm settings the user edited
// since the recording was read, with the times edited; m_readRecording keeps m_recorded as the
// read left it.

#include "app/atomicwrite.h"
#include "app/loggerrecord.h"
#include "devices/alarmedits.h"
#include "devices/plausibility.h"
#include "devices/savedfile.h"
#include "devices/sharedlayouts.h"
#include "platform/drivefile.h"

#include <QByteArray>
#include <QScopeGuard>
#include <QString>

#include <algorithm>
#include <cstring>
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

// A damaged recording is decoded as far as the file holds its samples. Gives the count the file
// says.
template <class Sector>
quint16 KeepUsableCount(Sector& sector, const RecordingFit& fit)
{
    const quint16 written = sector.RecordCount();
    if (!fit.damage.isEmpty())
        sector.RecordCount() = fit.usable;
    return written;
}

// The driver's sector, just read, as the recording's. A damaged recording keeps the count its
// file says, however few samples it holds, so that it is saved as it was read, also with a window
// (the whole recording's count); the driver's own sector counts the samples held.
template <class Driver>
void KeepRecordingAsRead(Driver& driver, quint16 writtenCount)
{
    driver.m_recorded = driver.Quorv;
    driver.m_alarmEdits = {};
    driver.m_trailerEdited = false;
    if (!driver.m_damage.isEmpty()) {
        driver.m_recorded->RecordCount() = writtenCount;
        driver.m_fullCount = writtenCount;
    }
    driver.m_readRecording = driver.m_recorded;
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
// the trailer, or the cut record at the end of a file that has lost its trailer. A file of a
// logger's data file's size keeps it, so that the parser still reads all after the samples as
// that logger's memory. head: where the samples start; unit: the bytes of a count.
template <class Sector>
QByteArray ReadableSavedBytes(QByteArray bytes, const RecordingFit& fit, qsizetype head, qsizetype unit)
{
    if (fit.damage.isEmpty() || bytes.size() < Sector::Size)
        return bytes;
    Sector sector = LayoutFrom<Sector>(bytes);
    const qsizetype counted = std::min(bytes.size(), head + unit * qsizetype(sector.RecordCount()));
    const qsizetype held = std::min(counted, head + unit * qsizetype(fit.usable));
    const bool loggerFileSize = sector.LoggerFileSize(bytes.size());
    sector.RecordCount() = fit.usable;
    sector.ClearWindow();
    bytes.replace(0, Sector::Size, LayoutBytes(sector));
    if (!loggerFileSize)
        bytes.remove(held, counted - held);
    return bytes;
}

// A saved file of the driver's family read, laid out by asSaved(bytes) as the family's saved copy
// holds it (a logger's own data file may keep its samples elsewhere), made readable when damaged
// and parsed by parse(bytes), which returns the parsed sector (nullptr when the file does not
// parse); then refused when that sector is no recording of the family (m_readFault says why when
// the file is there) or taken, damaged or not (m_damage). bytes receives the file as laid out,
// writtenCount the count the file's sector says: what the count held beyond the samples taken
// (erased memory) stays in the driver's copy, so that a save ends the samples where the read did.
template <class Sector, class Driver, class Parse, class Layout>
bool ReadSavedRecording(Driver& driver, const QString& path, qsizetype head, qsizetype unit, Parse parse,
                        Layout asSaved, QByteArray* bytes, quint16* writtenCount)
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
    read = asSaved(read);
    // The parser reads texts that are erased as empty; the names are judged after it.
    Sector written = LayoutFrom<Sector>(read);
    *writtenCount = written.RecordCount();
    const RecordingFit fit = CheckRecording(written, read, head);
    const Sector* parsed = parse(ReadableSavedBytes<Sector>(read, fit, head, unit));
    if (!parsed) {
        // A file that does not read as the family's is refused with what its sector shows, unless
        // the parser said why.
        if (driver.m_readFault.isEmpty())
            driver.m_readFault = fit.refusal;
        return false;
    }
    driver.m_readFault = CheckRecording(*parsed, read, head).refusal;
    if (!driver.m_readFault.isEmpty())
        return false;
    driver.m_damage = fit.damage;
    *bytes = read;
    return true;
}

// The same for a family whose files all keep their samples where its saved copy does.
template <class Sector, class Driver, class Parse>
bool ReadSavedRecording(Driver& driver, const QString& path, qsizetype head, qsizetype unit, Parse parse,
                        QByteArray* bytes, quint16* writtenCount)
{
    const auto asRead = [](const QByteArray& read) { return read; };
    return ReadSavedRecording<Sector>(driver, path, head, unit, parse, asRead, bytes, writtenCount);
}

// A parsed saved file (its sector, read time, note and the recording as stored) into the driver;
// its sector counts writtenCount. A file without samples is a recording of none, as a logger read
// with none is: its documents show its own settings, not the Configure tab's edits for the next
// configuration. Its samples end at its trailer, after the count its sector says, unless a
// logger's memory follows them.
template <class Driver, class Saved>
void TakeSavedFile(Driver& driver, const Saved& saved, const QByteArray& bytes, quint16 writtenCount)
{
    driver.Quorv = saved.sector;
    driver.m_fullCount = saved.fullCount;
    KeepRecordingAsRead(driver, writtenCount);
    driver.m_raw = bytes;
    driver.m_countBeforeTrailer = saved.loggerMemory ? -1 : writtenCount;
    driver.m_readTime = saved.readTime;
    driver.m_graphNote = saved.note;
    driver.m_fullStart = saved.fullStart;
    driver.m_fullEnd = saved.fullEnd;
}

// The sector a data file saved as read holds: the recording's, or the configuration of a record
// that holds no recording (File > New, a template), with the Configure tab's edits.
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

// Recover Mode's count from the samples (RecoverCount) into the configuration and the recording.
template <class Driver>
qint32 CountFromSamples(Driver& driver)
{
    const quint16 count = RecoverCount(driver.Quorv, driver.m_raw, driver.m_countBeforeTrailer).counted;
    driver.Quorv.RecordCount() = count;
    if (driver.m_recorded)
        driver.m_recorded->RecordCount() = count;
    return qint32(count);
}

// The alarm results of a channel: the counts in alarm and the levels reached.
inline void TakeAlarmResults(AlarmChannel& channel, const AlarmChannel& evaluated)
{
    channel.alarmCount = evaluated.alarmCount;
    channel.alarmStatus = quint8((channel.alarmStatus & 0xF0) | (evaluated.alarmStatus & 0x0F));
}

// What a reassessment rewrote in a channel: the last value, the extremes, average and MKT of the
// samples decoded, the counts in alarm and the levels reached. The alarm levels themselves and the
// other flags stay.
inline void TakeReassessed(AlarmChannel& recorded, const AlarmChannel& reassessed)
{
    recorded.lastValue = reassessed.lastValue;
    recorded.minValue = reassessed.minValue;
    recorded.avgValue = reassessed.avgValue;
    recorded.maxValue = reassessed.maxValue;
    recorded.mkt = reassessed.mkt;
    TakeAlarmResults(recorded, reassessed);
}

// What the driver's sector shown says of the part of its recording the record shows, taken into
// sector: the count, the first and last sample's times and each channel's figures and results.
template <class Driver, class Sector>
void TakeShownPart(Sector& sector, Sector shown)
{
    sector.RecordCount() = shown.RecordCount();
    sector.FirstSampleTime() = shown.FirstSampleTime();
    sector.LastSampleTime() = shown.LastSampleTime();
    for (const auto channel : Driver::ReassessedChannels)
        TakeReassessed(sector.*channel, shown.*channel);
}

// take(recorded, configured) on each channel the driver's Reassess rewrites
// (Driver::ReassessedChannels), after a reassessment.
template <class Driver, class Take>
void TakeChannels(Driver& driver, Take take)
{
    if (!driver.m_recorded)
        return;
    for (const auto channel : Driver::ReassessedChannels)
        take((*driver.m_recorded).*channel, driver.Quorv.*channel);
}

// A time (seconds) in samples of interval (seconds), rounded to the nearest. A time above 0 is one
// sample at least: a delay or total of 0 samples checks nothing.
inline quint16 SamplesOfTime(quint64 seconds, quint32 interval)
{
    const quint64 samples = qMax<quint64>((seconds + interval / 2) / interval, seconds != 0 ? 1 : 0);
    return quint16(qMin<quint64>(samples, 0xFFFF));
}

// The alarm settings that differ between two configurations of the driver's family; delays and
// totals compared as durations, each counted at its configuration's interval.
template <class Driver, class Sector>
quint32 AlarmSettingsChanged(const Sector& from, const Sector& to)
{
    static_assert(Driver::ReassessedChannels.size() * AlarmLevelCount * AlarmSettingCount <= 32);
    quint32 changed = 0;
    for (size_t c = 0; c < Driver::ReassessedChannels.size(); ++c) {
        const AlarmChannel& a = from.*Driver::ReassessedChannels[c];
        const AlarmChannel& b = to.*Driver::ReassessedChannels[c];
        const auto differ = [&](quint16 before, quint16 after) {
            return quint64(before) * from.interval != quint64(after) * to.interval;
        };
        for (int level = 0; level < AlarmLevelCount; ++level) {
            const size_t l = size_t(level);
            const bool differs[AlarmSettingCount] = {a.alarm[l] != b.alarm[l], a.LevelEnabled(level) != b.LevelEnabled(level),
                                                     differ(a.alarmDelay[l], b.alarmDelay[l]),
                                                     differ(a.alarmTotal[l], b.alarmTotal[l])};
            for (int setting = 0; setting < AlarmSettingCount; ++setting) {
                if (differs[setting])
                    changed |= AlarmSettingBit(c, level, AlarmSetting(setting));
            }
        }
    }
    return changed;
}

// The settings of reach that an edit of the configuration from before to after changed, taken
// into edits; each delay and total with the time it now gives at the configuration's interval.
// The times of a level the edit changed that were never edited take the times the tab shows.
template <class Driver, class Sector>
void TakeAlarmEdits(AlarmEdits& edits, const Sector& before, const Sector& after, quint32 reach)
{
    const quint32 changed = AlarmSettingsChanged<Driver>(before, after) & reach;
    edits.settings |= changed;
    for (size_t c = 0; c < Driver::ReassessedChannels.size(); ++c) {
        const AlarmChannel& channel = after.*Driver::ReassessedChannels[c];
        for (int level = 0; level < AlarmLevelCount; ++level) {
            if (!(changed & AlarmLevelBits(c, level)))
                continue;
            for (const AlarmSetting time : {SettingDelay, SettingTotal}) {
                const quint32 bit = AlarmSettingBit(c, level, time);
                if ((changed & bit) || !(edits.settings & bit))
                    edits.seconds[AlarmSettingIndex(c, level, time)] =
                        quint64(AlarmTime(channel, level, time)) * after.interval;
            }
        }
    }
}

// How the Configure tab evaluates a recording: the alarm settings the user edited on it (edits)
// of each channel Reassess rewrites, the times edited counted in the recording's samples, and the
// description typed. Nothing that tells how the recording was made, nor what the tab adjusts by
// itself or takes from a template for the next recording (the times it rounds to a new interval,
// a template's description). A recording without interval keeps its times.
template <class Driver, class Sector>
void TakeEvaluation(Sector& recording, const Sector& configured, const AlarmEdits& edits)
{
    for (size_t c = 0; c < Driver::ReassessedChannels.size(); ++c) {
        AlarmChannel& to = recording.*Driver::ReassessedChannels[c];
        const AlarmChannel& from = configured.*Driver::ReassessedChannels[c];
        const auto edited = [&](int level, AlarmSetting setting) {
            return edits.settings & AlarmSettingBit(c, level, setting);
        };
        for (int level = 0; level < AlarmLevelCount; ++level) {
            const size_t l = size_t(level);
            if (edited(level, SettingLevel))
                to.alarm[l] = from.alarm[l];
            if (edited(level, SettingEnable))
                SetBit(to.alarmEnable, level, from.LevelEnabled(level));
            if (recording.interval == 0)
                continue;
            const auto take = [&](AlarmSetting time) {
                AlarmTime(to, level, time) =
                    SamplesOfTime(edits.seconds[AlarmSettingIndex(c, level, time)], recording.interval);
            };
            for (const AlarmSetting time : {SettingDelay, SettingTotal}) {
                if (edited(level, time))
                    take(time);
            }
            // An edited level keeps the tab's rule that no level has both times at zero, which
            // could never be reached: it takes the times the tab showed at its last edit (a total
            // of one interval of the tab beside no delay), one sample at least.
            if ((edits.settings & AlarmLevelBits(c, level)) && to.LevelEnabled(level) && to.alarmDelay[l] == 0
                && to.alarmTotal[l] == 0) {
                take(SettingDelay);
                take(SettingTotal);
                if (to.alarmDelay[l] == 0)
                    to.alarmTotal[l] = qMax<quint16>(to.alarmTotal[l], 1);
            }
        }
    }
    if (edits.description)
        recording.DescriptionText().SetText(*edits.description);
}

// recording as the Configure tab evaluates it: the alarm settings and description edited there
// and, for each channel whose settings are not the recording's, the alarm results they give over
// the record's samples, as Reassess counts them. The figures (extremes, average) stay the
// recording's.
template <class Driver>
auto EvaluatedBy(const Driver& driver, std::decay_t<decltype(driver.Quorv)> recording, const LoggerRecord& record)
    -> std::decay_t<decltype(driver.Quorv)>
{
    const auto before = recording;
    TakeEvaluation<Driver>(recording, driver.Quorv, driver.m_alarmEdits);
    const auto changed = [&](auto channel) {
        return std::memcmp(&(before.*channel), &(recording.*channel), sizeof(AlarmChannel)) != 0;
    };
    const auto& channels = Driver::ReassessedChannels;
    if (std::none_of(channels.begin(), channels.end(), changed))
        return recording;
    auto reassessed = recording;
    driver.Reassess(reassessed, record);
    for (const auto channel : channels) {
        if (changed(channel))
            TakeAlarmResults(recording.*channel, reassessed.*channel);
    }
    return recording;
}

// Recover mode's Reassess: the recording takes the Configure tab's evaluation, and the
// configuration becomes the recording again, with the count recover mode gave it, so that the
// record is filled and decoded as recorded. The record is a file from then on: its configuration
// is sent to no logger.
template <class Driver>
void TakeEvaluationIntoRecording(Driver& driver)
{
    if (!driver.m_recorded)
        return;
    TakeEvaluation<Driver>(*driver.m_recorded, driver.Quorv, driver.m_alarmEdits);
    const quint16 count = driver.Quorv.RecordCount();
    driver.Quorv = *driver.m_recorded;
    driver.Quorv.RecordCount() = count;
    driver.m_alarmEdits = {};
}

// The sector of a data file saved with the Configure tab's evaluation (File > Save and Save As):
// the recording evaluated by the tab, or the configuration of a record that holds no recording.
// A file that counts no sample (a template, a new logger's file) is edited as a configuration:
// its documents show it as read, its copy takes every edit of the tab.
template <class Driver>
auto EvaluatedRecording(const Driver& driver, const LoggerRecord& record) -> std::decay_t<decltype(driver.Quorv)>
{
    if (!driver.m_recorded)
        return driver.Quorv;
    auto recording = *driver.m_recorded;
    if (!record.m_connected && recording.RecordCount() == 0 && driver.m_damage.isEmpty())
        return driver.Quorv;
    return EvaluatedBy(driver, recording, record);
}

// The sector with only the alarm levels its logger keeps: a q7LcdMu before 2.76 keeps none for
// humidity (HumidityLevels).
inline Q7LcdMuConfig LevelsKept(Q7LcdMuConfig sector)
{
    sector.intHum = sector.HumidityLevels();
    return sector;
}
template <class Sector>
Sector LevelsKept(Sector sector)
{
    return sector;
}

// The sector every document of the record shows (the Data tab and its exports, the reports): the
// recording evaluated by the Configure tab, with what the record shows of it, which a damaged
// file, a trip or a window shortens: the count, the first and last sample's times and each
// channel's figures and results; and only the alarm levels its logger keeps.
template <class Driver>
auto DocumentedSector(const Driver& driver, const LoggerRecord& record) -> std::decay_t<decltype(driver.Quorv)>
{
    if (!driver.m_recorded)
        return LevelsKept(driver.Quorv);
    auto recording = *driver.m_recorded;
    TakeShownPart<Driver>(recording, driver.Quorv);
    return LevelsKept(EvaluatedBy(driver, recording, record));
}

// fn() run while the sector every document of the record shows stands in for the driver's
// configuration, for the code that reads the recording's settings from the driver's sector:
// the configuration the Configure tab holds for the next recording (after Load Template, a
// template's) is no part of a document.
template <class Driver, class Fn>
decltype(auto) WithDocumentedSector(Driver& driver, const LoggerRecord& record, Fn&& fn)
{
    const auto configured = driver.Quorv;
    driver.Quorv = DocumentedSector(driver, record);
    const auto restore = qScopeGuard([&] { driver.Quorv = configured; });
    return fn();
}

// The description typed on the Configure tab: the next configuration's, and the recording's
// documents' from then on.
template <class Driver>
void TakeDescriptionEdit(Driver& driver, const QString& text)
{
    driver.Quorv.DescriptionText().SetText(text);
    driver.m_alarmEdits.description = text;
}

// Load Template: the template's configuration is the logger's next one, and the record goes on
// showing the part of its recording it showed.
template <class Driver>
void LoadTemplateKeepingRecording(Driver& driver, const QString& path)
{
    const auto shown = driver.Quorv;
    driver.LoadTemplate(path);
    if (driver.m_recorded)
        TakeShownPart<Driver>(driver.Quorv, shown);
}

// A file keeps the whole recording and the window both: a window that shortened the sector's
// count and times gives them back in the sector that is written. The driver's own sector keeps
// describing the window the record shows.
template <class Driver>
auto WholeRecordingSector(const Driver& driver, std::decay_t<decltype(driver.Quorv)> sector)
    -> std::decay_t<decltype(driver.Quorv)>
{
    if (!sector.WindowOn())
        return sector;
    sector.RecordCount() = driver.m_fullCount;
    if (driver.m_fullStart.isValid())
        sector.FirstSampleTime().Set(driver.m_fullStart);
    if (driver.m_fullEnd.isValid())
        sector.LastSampleTime().Set(driver.m_fullEnd);
    return sector;
}

// Recover Mode rebuilds the whole recording: a window shown goes, from the configuration and the
// recording both, which count and date the whole recording again, so that what is shown is what
// a save writes.
template <class Driver>
void TakeWholeRecording(Driver& driver)
{
    const auto whole = [&](auto& sector) {
        if (!sector.WindowOn())
            return;
        sector = WholeRecordingSector(driver, sector);
        sector.ClearWindow();
    };
    whole(driver.Quorv);
    if (driver.m_recorded)
        whole(*driver.m_recorded);
}

// A recording whose count runs past the samples it was read with (a cut file, a count past the
// memory) is saved with the whole records held and nothing after them, where a trailer would be
// read as samples, so that it opens again as the same damaged recording. A damaged recording,
// whatever its damage, keeps what it was read with, while nothing changed it since the read, byte
// for byte as the file or the logger had it, not as reading completed it (a graph height, erased
// texts, the window set aside): its sector and the bytes up to its samples (readHead), and a saved
// file's trailer as stored, whatever it holds, until the user edits the note or the annotations
// (m_trailerEdited). A configuration without recording is written whole. file: built from the
// written sector, its samples from head; rawHead: where they start in the driver's copy of what
// was read; unit: the bytes of one count.
template <class Driver, class Sector>
QByteArray EndAtHeldSamples(const Driver& driver, Sector written, QByteArray file, qsizetype head,
                            qsizetype rawHead, qsizetype unit, const QByteArray& readHead)
{
    if (!driver.m_recorded)
        return file;
    const qsizetype trailerAt = head + unit * qsizetype(written.RecordCount());
    const quint16 held = CheckRecording(written, driver.m_raw, rawHead).usable;
    const bool cut = held < written.RecordCount();
    if (cut)
        file.truncate(head + unit * qsizetype(held));
    const bool asRead = !driver.m_damage.isEmpty() && driver.m_readRecording
        && std::memcmp(BytesOf(written), BytesOf(*driver.m_readRecording), Sector::Size) == 0;
    if (!asRead || readHead.size() < Sector::Size || readHead.size() > head)
        return file;
    file.replace(0, readHead.size(), readHead);
    if (cut || driver.m_countBeforeTrailer < 0)
        return file;
    if (driver.m_trailerEdited)
        return file;
    return file.left(trailerAt) + driver.m_raw.mid(rawHead + unit * qsizetype(driver.m_countBeforeTrailer));
}

// The note or the annotations (field, of the driver) as the user edits them to value: a saved
// file's trailer is written anew from then on. An edit that changes nothing is none.
template <class Driver, class Value>
void EditTrailer(Driver& driver, Value& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    driver.m_trailerEdited = true;
}

// The saved file written whole or not at all; the reason of a failure stays in m_fileError.
template <class Driver>
bool WriteSavedFile(Driver& driver, const QString& path, const QByteArray& bytes)
{
    driver.m_fileError.clear();
    return WriteFileAtomic(path, bytes, &driver.m_fileError);
}
