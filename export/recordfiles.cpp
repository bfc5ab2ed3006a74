#include "recordfiles.h"

#include "devices/driverdispatch.h"
#include "devices/q8/cq8.h"
#include "app/language.h"
#include "dataview/configview.h"
#include "dataview/ctable.h"
#include "export/savenames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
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

constexpr const char* kLineTimeFormat = "dd/MM/yyyy hh:mm:ss";

// The logger's zone as its sector keeps it: hours, quarter hours, west of UTC, daylight saving.
QString ZoneText(quint8 code)
{
    return QString::asprintf("GMT%c%d:%02d%s", TestBit(code, 2) ? '-' : '+', code >> 4, (code & 3) * 15,
                             TestBit(code, 3) ? " DST" : "");
}

// A time since a start as the logger's clock read it: its date and time as they are, whatever the
// computer's zone makes of them (a time in the gap of its daylight saving included), in the
// logger's zone.
QString AsRecorded(const QDateTime& start, qint64 since, quint8 zone)
{
    return QDateTime(start.date(), start.time(), Qt::UTC).addSecs(since).toString(kLineTimeFormat) + " "
        + ZoneText(zone);
}

// The recording's start as its logger recorded it: two starts that the computer takes for one
// instant (a logger's clock turned back, a gap of daylight saving) stay apart.
QString StartAsRecorded(const LoggerRecord& record)
{
    const QDateTime& start = record.m_start;
    return start.date().toString(Qt::ISODate) + "T" + start.time().toString(Qt::ISODateWithMs) + "|"
        + ZoneText(ConfigView(record.m_type, FactsOf(record).config).TimeZone());
}

// A RecordingKey's family and serial: what comes before its start, and the zone after it that
// keys of the last version lack.
QString LoggerOfKey(const QString& key)
{
    qsizetype end = key.lastIndexOf('|');
    if (key.mid(end + 1).startsWith("GMT"))
        end = key.lastIndexOf('|', end - 1);
    return key.left(end);
}

// A RecordingKey's serial, which may hold "|" itself.
QString SerialOfKey(const QString& key)
{
    const QString logger = LoggerOfKey(key);
    return logger.mid(logger.indexOf('|') + 1);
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
    if (part.m_serial != whole.m_serial || StartAsRecorded(part) != StartAsRecorded(whole)
        || part.m_times.size() != whole.m_times.size() || part.m_values.size() != whole.m_values.size())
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

bool InBatch(const FileSet& set, const QString& base, const QStringList& batch)
{
    QStringList keys;
    for (const QString& extension : QStringList{set.dataExtension} + RecordingFileExtensions())
        keys << PathKey(set.folder + "/" + base + extension);
    return std::any_of(batch.begin(), batch.end(), [&](const QString& path) { return keys.contains(PathKey(path)); });
}

// The fields of a line of a text export as written: quoted where they hold the separator or a
// quote, an apostrophe before what a spreadsheet would take for a formula; the empty ones that
// line the columns up left out.
QStringList Fields(const QString& line, QChar separator)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    const auto take = [&] {
        field = field.trimmed();
        if (field.size() >= 2 && field.startsWith('\'') && QString("=+-@").contains(field[1]))
            field.remove(0, 1);
        if (!field.isEmpty())
            fields << field;
        field.clear();
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            field += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            take();
        else
            field += c;
    }
    take();
    return fields;
}

// Whether a file of the mark's recording, or of an earlier part of it, shows that first line and
// count of lines.
bool ShowsPartOf(const QString& firstLine, qsizetype lines, const RecordingMark& mark)
{
    return firstLine == mark.firstLine && lines > 0 && lines <= mark.lines;
}

// The logger that a text export's label rows name: the specification's rows come first as
// "Device Name:", "Serial Number:", in whichever of the program's languages the file was written,
// their values its model and serial. Any other rows (the automatic save's and the batch exports'
// statistics or alarms) name none, whatever their values.
struct NamedLogger
{
    QString model;
    QString serial;
};
std::optional<NamedLogger> LoggerNamedBy(const QStringList& labelRows, QChar separator)
{
    static const QList<QStringList> labels = [] {
        const char* context = "CTable";
        return QList<QStringList>{
            ExportTextsOfEveryLanguage(context, QT_TRANSLATE_NOOP("CTable", "Device Name:")),
            ExportTextsOfEveryLanguage(context, QT_TRANSLATE_NOOP("CTable", "Serial Number:"))};
    }();
    if (labelRows.size() < labels.size())
        return std::nullopt;
    QStringList values;
    for (qsizetype row = 0; row < labels.size(); ++row) {
        const QStringList fields = Fields(labelRows[row], separator);
        if (fields.isEmpty() || !labels[row].contains(fields.first()))
            return std::nullopt;
        values << (fields.size() >= 2 ? fields.last() : QString());
    }
    return NamedLogger{values[0], values[1]};
}

// Whether the file's name is one the set rule gives a set named by its serial: "<serial>_<trip>",
// with the moment where the automation adds it, numbered or not. A description's name shows no
// logger, not even one ending in a serial: a description may read so. Nor does the name of a
// serial that the name's "_" could stand for another (a serial "AB/1" is named as "AB_1" is).
bool NameNamesSerial(const QString& path, const QString& serial)
{
    if (serial.isEmpty() || serial.contains('_') || SanitizeFileName(serial) != serial)
        return false;
    const QRegularExpression named("^" + QRegularExpression::escape(serial)
                                   + "_[0-9]{4}(_[0-9]{8}_[0-9]{6})?(_[0-9]+)?$");
    return named.match(QFileInfo(path).completeBaseName()).hasMatch();
}

// The lines of a text export up to its first data line, and its last line; a file that is none
// gives no lines. Only its head and its tail are read, whatever its length and its lines'.
QStringList HeadAndLastLine(QFile& file)
{
    constexpr qsizetype kMostHeadLines = 64;
    constexpr qint64 kMostLineBytes = 4096;
    constexpr qint64 kTail = 4096;
    QStringList lines;
    while (lines.size() < kMostHeadLines && !file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine(kMostLineBytes)).trimmed();
        if (line.isEmpty())
            continue;
        lines << line;
        if (lines.size() >= 2 && lines[lines.size() - 2].startsWith('#'))
            break;
    }
    if (lines.size() < 2 || !lines[lines.size() - 2].startsWith('#') || !file.seek(qMax(file.pos(), file.size() - kTail)))
        return {};
    const QStringList tail = QString::fromLatin1(file.read(kTail)).split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts);
    return lines << (tail.isEmpty() ? lines.last() : tail.last());
}

// The seconds of a text line's elapsed time, "ddd hh:mm:ss".
std::optional<qint64> ElapsedSeconds(const QString& field)
{
    static const QRegularExpression form("^([0-9]+) ([0-9]{2}):([0-9]{2}):([0-9]{2})$");
    const QRegularExpressionMatch match = form.match(field);
    if (!match.hasMatch())
        return std::nullopt;
    return ((match.captured(1).toLongLong() * 24 + match.captured(2).toInt()) * 60 + match.captured(3).toInt()) * 60
        + match.captured(4).toInt();
}

// A text export's head and last line (HeadAndLastLine), and the separator and labels of its
// column line ("#", "Elapsed", "Date", "Time", then a column per channel).
struct TextHead
{
    QStringList lines;
    QChar separator;
    QStringList labels;

    qsizetype ColumnLine() const { return lines.size() - 3; }
    QStringList ValueLabels() const { return labels.mid(4); }
};

std::optional<TextHead> ReadTextHead(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    TextHead head{HeadAndLastLine(file), QChar(), {}};
    if (head.lines.size() < 3 || head.lines[head.ColumnLine()].size() < 2)
        return std::nullopt;
    const QString& columnLine = head.lines[head.ColumnLine()];
    head.separator = columnLine[1];
    head.labels = Fields(columnLine, head.separator);
    return head;
}

// A text of several recordings names each logger's serial in its columns: it is none of theirs.
bool OfSeveral(const TextHead& head, const QString& serial)
{
    const QStringList values = head.ValueLabels();
    return std::any_of(values.begin(), values.end(), [&](const QString& label) { return label.startsWith(serial); });
}

// A text export or CSV of one recording: its label rows, the column line, then its lines numbered
// from 1, each with its elapsed time, date and time. Its logger is the one its label rows name or,
// where they name none, its name does; its interval, the time its lines span over their count.
bool TextShows(const QString& path, const RecordingMark& mark, bool whole)
{
    const std::optional<TextHead> head = ReadTextHead(path);
    if (!head || OfSeveral(*head, mark.serial))
        return false;
    const QStringList& lines = head->lines;
    const qsizetype columns = head->ColumnLine();
    const QChar separator = head->separator;
    const std::optional<NamedLogger> named = LoggerNamedBy(lines.mid(1, columns - 1), separator);
    const bool logger =
        named ? named->model == mark.model && named->serial == mark.serial : NameNamesSerial(path, mark.serial);
    if (!logger || !whole)
        return logger;
    const QStringList first = Fields(lines[columns + 1], separator);
    const QStringList last = Fields(lines.last(), separator);
    bool numbered = false;
    const qsizetype count = last.value(0).toLongLong(&numbered);
    const std::optional<qint64> span = ElapsedSeconds(last.value(1));
    return numbered && span && first.size() >= 4 && first[0] == "1"
        && head->ValueLabels().size() == mark.valueColumns && *span == (count - 1) * qint64(mark.interval)
        && ShowsPartOf(first[2] + " " + first[3], count, mark);
}

// Whether the file is a text export or CSV of several recordings, one of them of serial.
bool TextOfSeveral(const QString& path, const QString& serial)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "txt" && suffix != "csv")
        return false;
    const std::optional<TextHead> head = ReadTextHead(path);
    return head && OfSeveral(*head, serial);
}

// A PDF literal string from its opening parenthesis: escapes and balanced parentheses as written.
QByteArray PdfLiteral(const QByteArray& bytes, qsizetype at)
{
    QByteArray text;
    int depth = 0;
    for (qsizetype i = at; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\\' && i + 1 < bytes.size()) {
            const char next = bytes[++i];
            if (next >= '0' && next <= '7') {
                int code = 0;
                for (int digits = 0; digits < 3 && i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '7'; ++digits)
                    code = code * 8 + (bytes[i++] - '0');
                --i;
                text += char(code);
            } else {
                static const QByteArray escaped = "nrtbf";
                static const QByteArray meant = "\n\r\t\b\f";
                const qsizetype k = escaped.indexOf(next);
                text += k >= 0 ? meant[k] : next;
            }
            continue;
        }
        if (c == '(' && depth++ == 0)
            continue;
        if (c == ')' && --depth == 0)
            break;
        text += c;
    }
    return text;
}

// The document subject of a trip report; empty where it has none.
QString ReportSubjectOf(const QString& path)
{
    // libharu makes the information dictionary with the document: it lies at the file's head.
    constexpr qint64 kHead = 16384;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(kHead);
    const QByteArray key = "/Subject";
    const qsizetype at = bytes.indexOf(key);
    if (at < 0)
        return QString();
    const qsizetype open = bytes.indexOf('(', at + key.size());
    if (open < 0 || !bytes.mid(at + key.size(), open - at - key.size()).trimmed().isEmpty())
        return QString();
    return QString::fromLatin1(PdfLiteral(bytes, open));
}

// Whether words are before, a count of lines, then after, with the count that of a recording of
// most lines or an earlier part of it.
bool CountBetween(const QString& words, const QString& before, const QString& after, qsizetype most)
{
    if (words.size() <= before.size() + after.size() || !words.startsWith(before) || !words.endsWith(after))
        return false;
    bool number = false;
    const qsizetype lines = words.mid(before.size(), words.size() - before.size() - after.size()).toLongLong(&number);
    return number && lines > 0 && lines <= most;
}

constexpr const char* kReportLead = "Trip report of ";
constexpr const char* kPictureLead = "Graph of ";

// What ReportSubject and PictureText say after their lead: the logger, then its recording's
// interval, before and after the count of lines.
QString LoggerWords(const RecordingMark& mark) { return QString("logger %1 (%2, every ").arg(mark.serial, mark.model); }
QString IntervalWords(const RecordingMark& mark) { return QString::number(mark.interval) + " s): "; }
QString StartWords(const RecordingMark& mark) { return " lines from " + mark.loggerClock; }
QString MarkWords(const char* lead, const RecordingMark& mark)
{
    return lead + LoggerWords(mark) + IntervalWords(mark) + QString::number(mark.lines) + StartWords(mark);
}

// Whether a report's subject or a picture's comment, lead then the mark's words, shows the
// recording or, not whole, its logger, whatever the interval it was configured with since.
bool WordsShow(const QString& words, const QString& lead, const RecordingMark& mark, bool whole)
{
    const QString logger = lead + LoggerWords(mark);
    return whole ? CountBetween(words, logger + IntervalWords(mark), StartWords(mark), mark.lines)
                 : words.startsWith(logger);
}

// A report of the last version names its logger by its serial alone and its first line as shown:
// "Trip report of logger <serial>: <lines> lines from <first line>".
bool EarlierSubjectShows(const QString& subject, const RecordingMark& mark, bool whole)
{
    const QString before = "Trip report of logger " + mark.serial + ": ";
    return whole ? CountBetween(subject, before, " lines from " + mark.firstLine, mark.lines)
                 : subject.startsWith(before);
}

bool Shows(const QString& path, const RecordingMark& mark, bool whole)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "pdf") {
        const QString subject = ReportSubjectOf(path);
        return WordsShow(subject, kReportLead, mark, whole) || EarlierSubjectShows(subject, mark, whole);
    }
    // Qt reads a JPEG's comment as its "Description".
    if (suffix == "jpg")
        return WordsShow(QImageReader(path).text("Description"), kPictureLead, mark, whole);
    return (suffix == "txt" || suffix == "csv") && TextShows(path, mark, whole);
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

QStringList SetFilesNamed(const FileSet& set, const QString& base)
{
    QStringList paths = FilesNamed(set.folder, base + set.dataExtension);
    for (const QString& extension : RecordingFileExtensions())
        paths << FilesNamed(set.folder, base + extension);
    return paths;
}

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
    return QString::number(record.m_type) + "|" + record.m_serial + "|" + StartAsRecorded(record);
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
    Check(store);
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
    Check(store);
}

void WrittenFilesRecord::Check(const QSettings& store) const
{
    m_fault = store.status() == QSettings::NoError ? QString() : store.fileName();
}

RecordingMark MarkOfTable(const LoggerRecord& record, const CTable& table)
{
    const ConfigView config(record.m_type, FactsOf(record).config);
    // The record's own lines, whether the Data tab shows them or not.
    DataRows rows;
    rows.Merge(table.m_loggerColumns, false, 0);
    // "#", "Elapsed" and "Time" before them.
    const qsizetype valueColumns = table.m_exportLabels.size() - 3;
    RecordingMark mark{config.Serial(), config.DeviceName(), config.U32(ConfigAt::Interval), QString(), QString(),
                       rows.size(), valueColumns};
    if (!rows.isEmpty()) {
        // The table dates the samples from the first one's time, or from 1970 where the computer's
        // zone cannot read it.
        const QDateTime start = config.Time(ConfigAt::FirstSample);
        const QDateTime first = rows.at(0).time;
        const qint64 since = first.toSecsSinceEpoch() - (start.isValid() ? start.toSecsSinceEpoch() : 0);
        mark.firstLine = first.toString(kLineTimeFormat);
        mark.loggerClock = AsRecorded(start, since, config.TimeZone());
    }
    return mark;
}

QString ReportSubject(const RecordingMark& mark) { return MarkWords(kReportLead, mark); }

QString PictureText(const RecordingMark& mark) { return MarkWords(kPictureLead, mark); }

bool ShowsRecording(const QString& path, const RecordingMark& mark) { return Shows(path, mark, true); }

bool ShowsLogger(const QString& path, const RecordingMark& mark) { return Shows(path, mark, false); }

KnownFiles::KnownFiles(WrittenFiles written, std::function<RecordingMark()> markOfRecording)
    : m_written(std::move(written)), m_markOfRecording(std::move(markOfRecording))
{
}

const RecordingMark& KnownFiles::Mark() const
{
    if (!m_mark)
        m_mark = m_markOfRecording ? m_markOfRecording() : RecordingMark();
    return *m_mark;
}

// An entry of the last version names the recording without the logger's zone; that version also
// recorded a text of several recordings as the current one's, which it is not.
bool KnownFiles::Holds(const QString& path, const QString& recording) const
{
    const auto written = m_written.constFind(PathKey(path));
    if (written != m_written.cend())
        return (*written == recording || *written == recording.left(recording.lastIndexOf('|')))
            && !TextOfSeveral(path, SerialOfKey(recording));
    return m_markOfRecording && ShowsRecording(path, Mark());
}

bool KnownFiles::OfLogger(const QString& path, const QString& recording) const
{
    const auto written = m_written.constFind(PathKey(path));
    if (written != m_written.cend())
        return LoggerOfKey(*written) == LoggerOfKey(recording);
    return m_markOfRecording && ShowsLogger(path, Mark());
}

const QStringList& RecordingFileExtensions()
{
    static const QStringList extensions = {".txt", ".csv", ".pdf", ".jpg"};
    return extensions;
}

bool MayTakeFileBase(const LoggerRecord& record, const FileSet& set, const QString& base, const KnownFiles& known,
                     const AppSettings& settings)
{
    const QStringList data = FilesNamed(set.folder, base + set.dataExtension);
    const QStringList beside = SetFilesNamed(set, base).mid(data.size());
    const QString recording = RecordingKey(record);
    return std::all_of(beside.begin(), beside.end(), [&](const QString& path) { return known.Holds(path, recording); })
        && std::all_of(data.begin(), data.end(), [&](const QString& path) { return IsDataFileOf(record, path, settings); });
}

QString RecordingFileBase(const LoggerRecord& record, const FileSet& set, const QString& base,
                          const KnownFiles& known, const QStringList& batch, const AppSettings& settings)
{
    return UntakenFileBase(base, [&](const QString& name) {
        return !InBatch(set, name, batch) && MayTakeFileBase(record, set, name, known, settings);
    });
}

QString DataFileBase(const LoggerRecord& record, const FileSet& set, const QString& base, const KnownFiles& known,
                     const AppSettings& settings)
{
    const QString numbered = RecordingFileBase(record, set, base, known, {}, settings);
    if (numbered == base || !SetFilesNamed(set, numbered).isEmpty())
        return numbered;
    const QStringList there = SetFilesNamed(set, base);
    const bool alone = there.size() == 1 && FilesNamed(set.folder, base + set.dataExtension) == there;
    return alone ? base : numbered;
}
