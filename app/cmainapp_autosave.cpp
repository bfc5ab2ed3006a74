// Where a record's files are saved, and the saving that follows each download: the data file
// and the exports that the automation bits ask for, under names that the logger's own texts
// cannot lead out of the home path.
#include "cmainapp.h"

#include "version.h"

#include "export/recordfiles.h"
#include "export/savenames.h"
#include "dataview/configview.h"
#include "devices/driverdispatch.h"
#include "pdf/cpdf.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QTimer>
#include <QMessageBox>

#include <algorithm>

namespace {

constexpr int kStatusSeconds = 10;

// The automatic save's files in the order they are written: the bit of automtion and the
// extension.
struct AutoSaveStep
{
    quint16 bit;
    const char* extension;
};
constexpr AutoSaveStep kAutoSaveFiles[] = {
    {AppSettings::AutoSaveQrv, ".qrv"},
    {AppSettings::AutoSaveTxt, ".txt"},
    {AppSettings::AutoSaveCsv, ".csv"},
    {AppSettings::AutoSavePdf, ".pdf"},
    {AppSettings::AutoSaveJpg, ".jpg"},
};

} // namespace

QString CMainApp::GetSaveFolder()
{
    return SaveFolderOf(m_current >= 0 && m_current < m_loggers.size() ? &m_loggers[m_current] : nullptr);
}

QString CMainApp::SaveFolderOf(const LoggerRecord* record)
{
    const QString sub = SaveSubFolder(m_settings.subFolder, record, QDate::currentDate());
    QString folder = m_settings.HomePath;
    if (!sub.isEmpty())
        folder += "/" + sub;
    // Files are named by this folder: a home path typed with a trailing "/" names them alike.
    folder = QDir::cleanPath(folder);
    // One level only, where its parent is: the sub-folder, or without one the home path's last
    // level. A folder that could not be made stays missing, and the callers say so. A logger's
    // drive gains no folder either: the callers refuse to write there.
    if (!QFileInfo::exists(folder) && !m_loggerDrives.Hold(folder))
        QDir().mkdir(folder);
    return folder;
}

bool CMainApp::DataFileOnLoggerDrive(const LoggerRecord& record) const
{
    return record.m_connected || m_loggerDrives.Hold(record.m_dataPath);
}

QString CMainApp::FileBaseOf(const LoggerRecord& record, const QString& folder, const QString& fallback,
                             const KnownFiles& known, bool* renamed) const
{
    *renamed = false;
    const QString described = DescriptionFileBase(m_settings.subFolder, record.m_description);
    if (described.isEmpty())
        return fallback;
    if (MayTakeFileBase(record, {folder, ".qrv"}, described, known, m_settings))
        return described;
    const QString recording = RecordingKey(record);
    return UnsharedFileBase(folder, described, ConfigView(record.m_type, FactsOf(record).config).Serial(),
                            QStringList{".qrv"} + RecordingFileExtensions(),
                            [&](const QString& path) { return known.OfLogger(path, recording); }, renamed);
}

QString CMainApp::SetBaseOf(const LoggerRecord& record, const QString& folder, const QString& fallback,
                            const QStringList& batch, bool* renamed) const
{
    const KnownFiles known = KnownFilesIn(record, folder);
    return RecordingFileBase(record, {folder, ".qrv"}, FileBaseOf(record, folder, fallback, known, renamed), known,
                             batch, m_settings);
}

KnownFiles CMainApp::KnownFilesIn(const LoggerRecord& record, const QString& folder) const
{
    KnownFiles known(m_writtenFiles.In(folder), [this, driver = DriverObject(record)] {
        const qint32 index = IndexOfDriver(driver);
        return index < 0 ? RecordingMark() : m_parent->RecordingMarkOf(index);
    });
    TellWrittenFilesFault();
    return known;
}

QString CMainApp::TripFileBaseOf(const LoggerRecord& record) const
{
    const ConfigView sector(record.m_type, FactsOf(record).config);
    return SanitizeFileName(TripFileBase(sector.Serial(), sector.U16(ConfigAt::TripNumber),
                                         m_settings.automtion & AppSettings::AutoNameStamp,
                                         QDateTime::currentDateTime()));
}

void CMainApp::AuditFileWrite(const QString& path, const QString& error)
{
    if (!m_userAdmin->IsActive() || m_userAdmin->m_currentUser < 0)
        return;
    m_userAdmin->WriteAudit(error.isEmpty() ? "Save file: " + path : "Save file failed: " + path + " (" + error + ")");
}

void CMainApp::FileWrittenFor(const LoggerRecord& record, const QString& path)
{
    m_writtenFiles.Keep(path, RecordingKey(record));
    TellWrittenFilesFault();
}

// Told once a session, after the work at hand: a box opened amid the naming of a set would let
// further downloads in before it is written.
void CMainApp::TellWrittenFilesFault() const
{
    const QString store = m_writtenFiles.Fault();
    if (store.isEmpty() || m_writtenFilesFaultTold)
        return;
    m_writtenFilesFaultTold = true;
    QTimer::singleShot(0, m_parent, [parent = m_parent, store] {
        QMessageBox::warning(parent, ProgramTitle(),
                             tr("The record of who wrote each file, %1, cannot be read or written. Until it can, a "
                                "file counts as a recording's only where this session wrote it for that recording "
                                "or the file itself shows it; any other file is kept, and the recording's files "
                                "take a numbered name beside it.")
                                 .arg(QDir::toNativeSeparators(store)));
    });
}

// Each file is the record's alone, whatever the tree selects: the text exports its rows with the
// summary rows as their label lines, the report its trip report (opened only once written), the
// picture its own graph.
void CMainApp::AutoSaveFile(qint32 index, quint16 bit, const QString& path, QString* error)
{
    LoggerRecord& record = m_loggers[index];
    if (bit == AppSettings::AutoSaveJpg) {
        m_parent->SaveRecordGraphJpg(index, path, error);
    } else if (bit == AppSettings::AutoSavePdf) {
        if (m_parent->WriteTripReport(index, path, error) && (m_settings.automtion & AppSettings::AutoOpenPdf))
            CPdf::OpenPdf(path);
    } else if (bit != AppSettings::AutoSaveQrv)
        m_parent->ExportRecordText(index, path, error);
    else if (SaveRecordFile(record, path, error, false))
        record.m_savedSamples = record.m_sampleCount;
}

void CMainApp::AutoSave()
{
    // A message of a save opens an event loop in which further downloads are taken: they join
    // the queue that this loop works through.
    if (m_autoSaving)
        return;
    const QScopedValueRollback<bool> saving(m_autoSaving, true);
    while (!m_downloadsToSave.isEmpty())
        AutoSaveDownload(m_downloadsToSave.takeFirst());
}

// A download whose logger was unplugged meanwhile is saved from the record as it was read, lent
// to the list while its files are written.
void CMainApp::AutoSaveDownload(const Download& download)
{
    qint32 index = IndexOfDriver(download.driver);
    const bool lent = index < 0 && download.unplugged;
    if (lent) {
        m_loggers.append(*download.unplugged);
        index = qint32(m_loggers.size() - 1);
    }
    if (index < 0) {
        QMessageBox::warning(m_parent, ProgramTitle(),
                             tr("The logger %1 was closed before its automatic save: nothing of its recording "
                                "was saved.")
                                 .arg(download.serial));
        return;
    }
    const AutoSaveOutcome outcome = SaveDownload(index);
    if (lent)
        m_loggers.removeAt(index);
    TellAutoSave(outcome);
}

// The downloads go under the home path; a save folder that could not be made is reported once per
// download, and one on a logger's drive by the automatic save's refusal of each file. Nothing here
// opens a message: the list may hold a lent record.
CMainApp::AutoSaveOutcome CMainApp::SaveDownload(qint32 index)
{
    AutoSaveOutcome outcome;
    const QString folder = SaveFolderOf(&m_loggers[index]);
    if (!QDir(folder).exists() && !m_loggerDrives.Hold(folder)) {
        outcome.warning = tr("Nothing of the logger %1 was saved: this home path doesn't exist: %2")
                              .arg(m_loggers[index].m_serial, folder);
        return outcome;
    }
    const quint16 bits = m_settings.automtion;
    if (std::none_of(std::begin(kAutoSaveFiles), std::end(kAutoSaveFiles),
                     [bits](const AutoSaveStep& file) { return bits & file.bit; }))
        return outcome;
    LoggerRecord& record = m_loggers[index];
    if (!SavesDataFile(record))
        return outcome;
    const QString serial = ConfigView(record.m_type, FactsOf(record).config).Serial();
    // A refusal is told on the status line.
    if (!m_parent->Authorize(UserRecord::Viewer | UserRecord::Download, "Automatic save: " + serial))
        return outcome;

    // One name for the whole set, so that its files stay together: where a data file of that
    // name holds another recording, or files whose recording cannot be told take it, the set
    // is numbered; nobody is there to ask.
    const QString base = SetBaseOf(record, folder, TripFileBaseOf(record), {}, &outcome.renamed);
    for (const AutoSaveStep& file : kAutoSaveFiles) {
        if (!(bits & file.bit))
            continue;
        const QString path = folder + "/" + base + file.extension;
        QString error;
        if (m_loggerDrives.Hold(path))
            error = LoggerDrives::Refusal();
        else if (!IsWithinHome(path, m_settings.HomePath))
            error = tr("its name leads out of the home path");
        else
            AutoSaveFile(index, file.bit, path, &error);
        AuditFileWrite(path, error);
        if (!error.isEmpty()) {
            outcome.failures << path + ": " + error;
            continue;
        }
        FileWrittenFor(record, path);
        outcome.saved << path;
    }
    return outcome;
}

void CMainApp::TellAutoSave(const AutoSaveOutcome& outcome)
{
    if (!outcome.warning.isEmpty())
        QMessageBox::warning(m_parent, ProgramTitle(), outcome.warning);
    if (!outcome.saved.isEmpty())
        m_parent->ShowStatusMessage((outcome.renamed ? tr("Files saved under the logger's serial, another logger's "
                                                          "description names the same files:")
                                                     : tr("Files have successfully been saved:"))
                                        + outcome.saved.join(", "),
                                    kStatusSeconds);
    if (!outcome.failures.isEmpty())
        QMessageBox::warning(m_parent, ProgramTitle(),
                             tr("These files of the automatic save were not written:") + "\n"
                                 + outcome.failures.join('\n'));
}
