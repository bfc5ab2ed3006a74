#include "recordfiles.h"

#include "devices/driverdispatch.h"
#include "devices/q8/cq8.h"
#include "export/savenames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// Who wrote each file: this session's own record, and the user's store that earlier starts and
// other programs of the user wrote. An entry holds the file's path, its recording and the file's
// stamp as written.
constexpr const char* kWrittenGroup = "WrittenFiles";
// The store keeps the latest files: the oldest go once it holds more, and count as another
// recording's from then on, which numbers a set rather than replace a file.
constexpr qsizetype kMostKept = 4000;
constexpr qsizetype kKeptAfterPruning = 3000;

QSettings WrittenFilesStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quorv", "QuorvManagerFiles");
}

QString StoreKey(const QString& pathKey) { return QString::fromLatin1(pathKey.toUtf8().toHex()); }
QString PathKeyOfStoreKey(const QString& key) { return QString::fromUtf8(QByteArray::fromHex(key.toLatin1())); }

// The file as it was written: a file replaced since, by whatever, is no longer known.
QString FileStamp(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    return QString::number(file.size()) + "@" + QString::number(file.lastModified().toMSecsSinceEpoch());
}

qint64 StampTime(const QStringList& entry) { return entry.value(2).section('@', 1).toLongLong(); }

// Whether the key names a file of the folder whose files' keys start with prefix.
bool InFolder(const QString& pathKey, const QString& prefix)
{
    return pathKey.startsWith(prefix) && !pathKey.mid(prefix.size()).contains('/');
}

// Whether the entry's file is there and as it was written.
bool AsWritten(const QStringList& entry) { return entry.size() == 3 && FileStamp(entry[0]) == entry[2]; }

// Whether the entry can never hold again: its file gone from a folder that is there, or changed.
bool Dead(const QStringList& entry)
{
    return entry.size() != 3 || (QFileInfo(entry[0]).dir().exists() && !AsWritten(entry));
}

// A store grown past its bound drops the entries that can never hold again, then the oldest.
void PruneOldest(QSettings& store)
{
    const QStringList keys = store.childKeys();
    if (keys.size() <= kMostKept)
        return;
    QList<std::pair<qint64, QString>> byAge;
    for (const QString& key : keys) {
        const QStringList entry = store.value(key).toStringList();
        if (Dead(entry))
            store.remove(key);
        else
            byAge.append({StampTime(entry), key});
    }
    std::sort(byAge.begin(), byAge.end());
    for (qsizetype i = 0; i < byAge.size() - kKeptAfterPruning; ++i)
        store.remove(byAge[i].second);
}

// The samples a decoded record holds: as many as it counts, in records of its words. A single
// sample is drawn as a line, its point twice; the drawn point is no sample.
QList<double> SamplesHeld(const QList<double>& series, const LoggerRecord& record)
{
    const qsizetype counted = record.m_sampleCount / qMax(1, record.m_wordsPerRecord);
    return series.first(qBound(qsizetype(0), counted, series.size()));
}

// A sample that the part holds without a reading (NaN) may read in the whole: the words written
// since can give the recording a form that reads it (a BrekT logger's 15-bit form reads -0.01 °C
// under its trip mark, which its 14-bit form reads as nothing).
bool StartsWith(const QList<double>& whole, const QList<double>& part)
{
    const auto same = [](double inPart, double inWhole) { return inPart == inWhole || std::isnan(inPart); };
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin(), same);
}

// Each channel's samples of part, times and values, are the first of whole's.
bool IsPartOf(const LoggerRecord& part, const LoggerRecord& whole)
{
    if (part.m_serial != whole.m_serial || part.m_start != whole.m_start || part.m_times.size() != whole.m_times.size()
        || part.m_values.size() != whole.m_values.size())
        return false;
    const auto startsWith = [&](const QList<double>& wholeSeries, const QList<double>& partSeries) {
        return StartsWith(SamplesHeld(wholeSeries, whole), SamplesHeld(partSeries, part));
    };
    for (qsizetype channel = 0; channel < part.m_times.size(); ++channel) {
        if (!startsWith(whole.m_times[channel], part.m_times[channel]))
            return false;
    }
    for (qsizetype channel = 0; channel < part.m_values.size(); ++channel) {
        if (!startsWith(whole.m_values[channel], part.m_values[channel]))
            return false;
    }
    return true;
}

// A BrekT logger's form follows from the words it has written (q7lcdmudecode.h): words written
// since an earlier download may change it, and the grown recording's form decides how the earlier
// part reads.
void ReadInFormOf(LoggerRecord& part, const LoggerRecord& whole)
{
    Cq7LcdMu* driver = part.m_q7LcdMu;
    const Cq7LcdMu* grown = whole.m_q7LcdMu;
    if (!driver || !grown)
        return;
    DecodeQ7LcdMuData(driver->Quorv, driver->m_raw, true, driver->Settings(), part, driver->m_recording,
                      Q7LcdMuRecordFormOf(grown->Quorv, grown->m_raw));
}

// The record's own data file, or one that holds its recording or an earlier part of it.
bool IsDataFileOf(const LoggerRecord& record, const QString& path, const AppSettings& settings)
{
    return (!record.m_dataPath.isEmpty() && PathKey(path) == PathKey(record.m_dataPath))
        || HoldsPartOfRecording(record, path, settings);
}

// The files of the set named base in its folder, whatever their case: its data files first.
QStringList SetFilesNamed(const FileSet& set, const QString& base)
{
    QStringList paths = FilesNamed(set.folder, base + set.dataExtension);
    for (const QString& extension : RecordingFileExtensions())
        paths << FilesNamed(set.folder, base + extension);
    return paths;
}

bool InBatch(const FileSet& set, const QString& base, const QStringList& batch)
{
    QStringList keys;
    for (const QString& extension : QStringList{set.dataExtension} + RecordingFileExtensions())
        keys << PathKey(set.folder + "/" + base + extension);
    return std::any_of(batch.begin(), batch.end(), [&](const QString& path) { return keys.contains(PathKey(path)); });
}

template <class Driver>
bool ReadWith(const QString& path, bool whole, QObject* parent, const AppSettings& settings, LoggerRecord* record,
              QString* fault)
{
    auto* driver = new Driver(parent, settings);
    if (!driver->ReadSavedFile(path, whole)) {
        if (fault)
            *fault = driver->m_readFault;
        delete driver;
        return false;
    }
    LoggerRecord fresh;
    fresh.*DriverTraits<Driver>::Slot = driver;
    driver->FillRecord(fresh);
    driver->DecodeData(fresh, whole);
    TakeDamage(*driver, fresh);
    *record = fresh;
    return true;
}

} // namespace

bool ReadRecordFile(quint16 type, const QString& path, bool whole, QObject* parent, const AppSettings& settings,
                    LoggerRecord* record, QString* fault)
{
    bool read = false;
    DispatchType(type, [&](auto tag) {
        read = ReadWith<typename decltype(tag)::Type>(path, whole, parent, settings, record, fault);
    });
    return read;
}

const QObject* DriverObject(const LoggerRecord& record)
{
    if (record.m_q8)
        return record.m_q8;
    const QObject* object = nullptr;
    WithDriver(record, [&](const auto& driver) { object = &driver; });
    return object;
}

bool SavesDataFile(const LoggerRecord& record)
{
    return WithDriver(record, [](const auto&) {});
}

bool SaveRecordFile(const LoggerRecord& record, const QString& path, QString* error, bool evaluated)
{
    bool saved = false;
    if (!WithDriver(record, [&](auto& driver) {
            saved = driver.SaveLoggerFile(path, evaluated ? EvaluatedRecording(driver, record) : SavedSector(driver));
            *error = driver.m_fileError;
        }))
        *error = QCoreApplication::translate("CMainApp", "This record has no data file to save.");
    return saved;
}

// The record's file is written to a private folder first and read back, so that both sides are
// what the family's reader makes of a file: the record may show a window or a trip of it.
bool HoldsPartOfRecording(const LoggerRecord& record, const QString& path, const AppSettings& settings)
{
    const QTemporaryDir staging;
    const QString staged = staging.path() + "/recording.qrv";
    QString error;
    QObject readers; // parent of the drivers of both reads, which go with it
    LoggerRecord kept;
    LoggerRecord saved;
    if (!staging.isValid() || !SaveRecordFile(record, staged, &error, false)
        || !ReadRecordFile(record.m_type, path, true, &readers, settings, &kept)
        || !ReadRecordFile(record.m_type, staged, true, &readers, settings, &saved))
        return false;
    ReadInFormOf(kept, saved);
    return IsPartOf(kept, saved);
}

QString RecordingKey(const LoggerRecord& record)
{
    return QString::number(record.m_type) + "|" + record.m_serial + "|" + record.m_start.toString(Qt::ISODateWithMs);
}

WrittenFiles WrittenFilesRecord::In(const QString& folder) const
{
    const QString prefix = PathKey(folder + "/x").chopped(1);
    QList<std::pair<QString, QStringList>> entries;
    QSettings store = WrittenFilesStore();
    store.beginGroup(kWrittenGroup);
    for (const QString& key : store.childKeys()) {
        const QString pathKey = PathKeyOfStoreKey(key);
        if (InFolder(pathKey, prefix))
            entries.append({pathKey, store.value(key).toStringList()});
    }
    // This session's own come last and count where the store could not keep them.
    for (auto own = m_session.cbegin(); own != m_session.cend(); ++own) {
        if (InFolder(own.key(), prefix))
            entries.append({own.key(), own.value()});
    }
    // Keys compare without case; the folder itself is the one asked for, in its own case.
    const QString here = QFileInfo(folder).canonicalFilePath();
    WrittenFiles written;
    for (const auto& [pathKey, entry] : entries) {
        if (AsWritten(entry) && QFileInfo(entry[0]).dir().canonicalPath() == here)
            written.insert(pathKey, entry[1]);
    }
    return written;
}

void WrittenFilesRecord::Keep(const QString& path, const QString& recording)
{
    const QString pathKey = PathKey(path);
    const QStringList entry{path, recording, FileStamp(path)};
    m_session.insert(pathKey, entry);
    QSettings store = WrittenFilesStore();
    store.beginGroup(kWrittenGroup);
    store.setValue(StoreKey(pathKey), entry);
    PruneOldest(store);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError)
        qWarning().noquote() << "Who wrote" << path << "is known to this session only: the store"
                             << store.fileName() << "could not be written.";
}

const QStringList& RecordingFileExtensions()
{
    static const QStringList extensions = {".txt", ".csv", ".pdf", ".jpg"};
    return extensions;
}

bool MayTakeFileBase(const LoggerRecord& record, const FileSet& set, const QString& base, const WrittenFiles& session,
                     const AppSettings& settings)
{
    const QStringList data = FilesNamed(set.folder, base + set.dataExtension);
    const QStringList beside = SetFilesNamed(set, base).mid(data.size());
    const QString recording = RecordingKey(record);
    const auto writtenFor = [&](const QString& path) { return session.value(PathKey(path)); };
    if (data.isEmpty())
        return std::all_of(beside.begin(), beside.end(), [&](const QString& path) { return writtenFor(path) == recording; });
    const auto another = [&](const QString& path) {
        const QString written = writtenFor(path);
        return !written.isEmpty() && written != recording;
    };
    return std::all_of(data.begin(), data.end(), [&](const QString& path) { return IsDataFileOf(record, path, settings); })
        && std::none_of(beside.begin(), beside.end(), another);
}

QString RecordingFileBase(const LoggerRecord& record, const FileSet& set, const QString& base,
                          const WrittenFiles& session, const QStringList& batch, const AppSettings& settings)
{
    return UntakenFileBase(base, [&](const QString& name) {
        return !InBatch(set, name, batch) && MayTakeFileBase(record, set, name, session, settings);
    });
}

QString DataFileBase(const LoggerRecord& record, const FileSet& set, const QString& base, const WrittenFiles& session,
                     const AppSettings& settings)
{
    const QString numbered = RecordingFileBase(record, set, base, session, {}, settings);
    if (numbered == base || !SetFilesNamed(set, numbered).isEmpty())
        return numbered;
    const QStringList there = SetFilesNamed(set, base);
    const bool alone = there.size() == 1 && FilesNamed(set.folder, base + set.dataExtension) == there;
    return alone ? base : numbered;
}
