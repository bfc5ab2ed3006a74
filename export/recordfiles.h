#pragma once
// What the file commands do with a record through its family's driver: reading a saved data
// file into a new record and writing the record's data file. A family added to the dispatch of devices/driverdispatch.h is
// saved here without further code.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CTable;
class QSettings;
class QObject;
struct AppSettings;
struct LoggerRecord;

// A saved data file of a driver family into a new record: a driver of the type (a child of
// parent) reads it, fills the record and decodes it, the whole recording or, with whole false,
// the reassessment window it holds. False when the type has no driver or the file does not
// read as one of its data files; the driver is deleted again then, record is untouched and
// fault receives why a file that read was refused (empty when it did not read).
bool ReadRecordFile(quint16 type, const QString& path, bool whole, QObject* parent, const AppSettings& settings,
                    LoggerRecord* record, QString* fault = nullptr);

// The record's driver object; null without one. Records keep their driver for as long as they
// are open, so it tells a record again after the list changed.
const QObject* DriverObject(const LoggerRecord& record);

// Whether the record's family writes data files.
bool SavesDataFile(const LoggerRecord& record);

// Writes the record's data file through its driver's SaveLoggerFile; false with the reason in
// error when it was not written. A recording is saved as read, or, with evaluated, as the
// Configure tab evaluates it (its alarm settings and description, and the results they give).
bool SaveRecordFile(const LoggerRecord& record, const QString& path, QString* error, bool evaluated);

// Whether the data file at path holds the recording that the record saves, or an earlier part of
// it: the same logger's recording from the same start, its samples the first of the record's (a
// trip saved again as it grew). Both are decoded whole as the family reads its saved files; a
// file that does not read so holds no part of it. What a save may replace without asking.
bool HoldsPartOfRecording(const LoggerRecord& record, const QString& path, const AppSettings& settings);

// Which recording a file written for the record holds: its family, serial and start as the
// logger's clock read it, in the logger's zone. A saved copy and the logger it came from, or the
// logger's recording as it grew, give the same key.
QString RecordingKey(const LoggerRecord& record);

// The files this program wrote, by PathKey, each with the RecordingKey it holds.
using WrittenFiles = QHash<QString, QString>;

// Who each file was written for, kept from one start of the program to the next in the user's
// configuration folder, so that a text or report left beside a data file that another recording
// took on the user's word stays its own recording's after a restart, and a program running
// beside another knows the other's files. A file counts as written for its recording while it is
// as it was written (its size and time). The session keeps its own files too, for when the store
// cannot be written.
class WrittenFilesRecord
{
public:
    // The files of folder written for a recording and still as written.
    WrittenFiles In(const QString& folder) const;
    // Records a file once written.
    void Keep(const QString& path, const QString& recording);
    // The store's file where it could not be read or written last, else empty.
    QString Fault() const { return m_fault; }

private:
    // The store's status after a read or a write.
    void Check(const QSettings& store) const;

    QHash<QString, QStringList> m_session; // PathKey -> path, recording, stamp
    mutable QString m_fault;
};

// What a text export, CSV, trip report or graph picture written for one recording shows of it: the
// logger's serial and model, the seconds between its lines, the time of its first line as the
// program shows it ("dd/MM/yyyy hh:mm:ss") and as the logger's clock read it, with the logger's
// zone (times that the computer's zone shows alike, a clock turned back or a gap of daylight
// saving, stay apart), its count of lines and, in a text, its count of value columns (one
// recording's channels; several recordings' texts have more, or name a serial in their columns).
struct RecordingMark
{
    QString serial;
    QString model;
    quint32 interval = 0;
    QString firstLine;
    QString loggerClock;
    qsizetype lines = 0;
    qsizetype valueColumns = 0;
};

// The mark of a recording by the table filled for it alone, as its texts and report show it.
RecordingMark MarkOfTable(const LoggerRecord& record, const CTable& table);

// The words a trip report keeps of its recording in its document subject, and a graph picture
// in its comment.
QString ReportSubject(const RecordingMark& mark);
QString PictureText(const RecordingMark& mark);

// Whether the text, CSV, report or picture at path shows the recording of mark or an earlier part
// of it: the same logger (serial and model), interval and first line, and no more lines. A text
// shows its model where its label rows are the specification's, its interval by the time its
// lines span; where its label rows name no logger, its name of serial and trip does. A report of
// the last version shows serial, first line as shown and lines only. A file of several recordings,
// or one written before that shows nothing, shows none.
bool ShowsRecording(const QString& path, const RecordingMark& mark);

// Whether the file at path shows the logger of mark as ShowsRecording tells it, whatever recording.
bool ShowsLogger(const QString& path, const RecordingMark& mark);

// Whose the files of a set are: the files written for each recording (WrittenFilesRecord::In), and
// the mark of the recording being named, made only when a file that nobody is known to have
// written has to be told by what it shows.
class KnownFiles
{
public:
    KnownFiles(WrittenFiles written, std::function<RecordingMark()> markOfRecording = {});

    // Whether the file is the recording's: written for it, or, where no recording is known to have
    // had it written, showing it (ShowsRecording).
    bool Holds(const QString& path, const QString& recording) const;
    // Whether the file is the logger's of the recording: written for one of its recordings, or,
    // where no recording is known to have had it written, showing the logger (ShowsLogger).
    bool OfLogger(const QString& path, const QString& recording) const;

private:
    const RecordingMark& Mark() const;

    WrittenFiles m_written;
    std::function<RecordingMark()> m_markOfRecording;
    mutable std::optional<RecordingMark> m_mark;
};

// The files written for a recording beside its data file: its text exports, its report and its
// graph picture. With the data file they are its set, which shares one base name.
const QStringList& RecordingFileExtensions();

// Where a set lies: its folder and its data file's extension (".qrv" in a save folder, the data
// file's own beside it).
struct FileSet
{
    QString folder;
    QString dataExtension;
};

// The files of the set named base in its folder, whatever their case: its data files first.
QStringList SetFilesNamed(const FileSet& set, const QString& base);

// The base under which the record's set replaces no file of another recording: base, or the first
// of base + "_2", "_3", ... whose names (compared by PathKey) are none of batch, the files of one
// batch so far, and where the data file holds the record's recording or an earlier part of it and
// every other file of the set there is the recording's (KnownFiles::Holds). A file written for
// another recording stays that one's whatever data file lies beside it (one replaced on the
// user's word); any other file whose recording neither the record nor the file tells counts as
// another's.
QString RecordingFileBase(const LoggerRecord& record, const FileSet& set, const QString& base,
                          const KnownFiles& known, const QStringList& batch, const AppSettings& settings);

// Whether the record's set may take base by that rule, with no batch.
bool MayTakeFileBase(const LoggerRecord& record, const FileSet& set, const QString& base, const KnownFiles& known,
                     const AppSettings& settings);

// Where a save on the user's word puts the record's data file: under RecordingFileBase's base, or
// under base itself where that base is numbered only because base's data file, alone of its set
// there, holds another recording, and no file of the set lies under the number yet. The user is
// asked about replacing that one file then; a file of another recording's set is never left
// beside a data file that is not its own.
QString DataFileBase(const LoggerRecord& record, const FileSet& set, const QString& base, const KnownFiles& known,
                     const AppSettings& settings);
