// Opening, saving and closing data files: File > Open, files dropped on the window and the
// command line; Save and Save As; closing one record or all. Reading and writing go through the
// record's driver; names the logger supplies pass the sanitiser of export/savenames.h.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/atomicwrite.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "dataview/ctable.h"
#include "devices/configtab/configtab.h"
#include "devices/driverdispatch.h"
#include "devices/q8/cq8.h"
#include "export/recordfiles.h"
#include "export/savenames.h"
#include "export/tableexport.h"
#include "pdf/cpdf.h"
#include "useradmin/cuseradmin.h"
#include "ui/windowconstants.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>

namespace {


bool EndsWith(const QString& name, const char* suffix, Qt::CaseSensitivity cs)
{
    return name.endsWith(QLatin1String(suffix), cs);
}

// Fields that every opened file gets: not a logger on its drive, recover mode off, and a first
// calibration for the calibration report.
void MarkOpenedFile(LoggerRecord& record, const QString& path)
{
    record.m_connected = 0;
    record.m_dataPath = path;
    record.m_recoverMode = 0;
    record.m_calAdjust = 0;
    record.m_firstCal = 1;
    record.m_asFound = 0;
    record.m_asLeft = 0;
}

} // namespace

// Each readable file becomes a record at the end of the list, the last one current; the files
// that cannot be opened are named afterwards, each with its reason.
void MainWindow::OpenFiles(const QStringList& paths)
{
    if (paths.isEmpty() || !Authorize(UserRecord::Viewer, "Open files"))
        return;
    QStringList failures;
    for (const QString& path : paths) {
        QString reason;
        if (!path.isEmpty() && !OpenFile(path, &reason))
            failures << QDir::toNativeSeparators(path) + ": " + reason;
    }
    if (!failures.isEmpty())
        QMessageBox::warning(this, ProgramTitle(), tr("These files were not opened:") + "\n" + failures.join('\n'));
}

bool MainWindow::OpenFile(const QString& path, QString* reason)
{
    // Where a link on the way leads now is kept: the file, and the files beside it that a Save As
    // or an export may name through the same link, may lie on a logger's drive, judged so also
    // once the drive is unplugged and the link dangles.
    m_app->m_loggerDrives.SeenAs(path);
    // The folder as given: a ".." after a link there is applied after the link.
    if (const qsizetype slash = path.lastIndexOf('/'); slash > 0)
        m_app->m_loggerDrives.SeenAs(path.left(slash));
    const QString name = path.section('/', -1);
    // A FIFO or a device would hold the window until someone writes to it or forever.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        *reason = tr("it is not a regular file");
        return false;
    }
    if (EndsWith(name, ".hex", Qt::CaseInsensitive))
        return ImportHexDump(path, reason);
    if (!EndsWith(name, ".qrv", Qt::CaseInsensitive)) {
        *reason = tr("not a data file (.qrv)");
        return false;
    }
    if (info.isDir()) {
        *reason = tr("this is a folder");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    const QByteArray head = file.read(4);
    const qint64 size = file.size();
    file.close();
    const int type = m_app->m_file->GetFileType(path);
    if (type == DeviceTypeQ8 || CQ8::IsQ8File(head, size))
        return OpenQ8File(path, reason);

    LoggerRecord record;
    QString fault;
    if (!ReadRecordFile(quint16(type), path, ui->m_actionReassessment->isChecked(), m_app, m_app->m_settings,
                        &record, &fault)) {
        *reason = !fault.isEmpty()                             ? fault
            : DispatchType(quint16(type), [](auto) {}) ? tr("the file is damaged or cut short")
                                                       : tr("not a data file of a known logger");
        return false;
    }
    MarkOpenedFile(record, path);
    m_app->m_loggers.append(record);
    m_app->m_current = qint32(m_app->m_loggers.size() - 1);
    // Its damage is said by that refresh, after what showing it on the Configure tab says.
    m_refreshPending = 1;
    // The graph of the multi-use display loggers waits for the deferred refresh.
    if (record.m_type != DeviceTypeQ7LcdMu)
        UpdateGraph();
    UpdateDataTable(m_app->m_current, false);
    if ((m_app->m_settings.automtion & AppSettings::AutoShowStartTab) && !IsCalReportEnabled()
        && m_app->m_currentTemplateButton == -1 && !ui->m_checkBoxProdStressTestEnable->isChecked())
        ShowStartTab(m_app->m_settings.autoSetTab);
    return true;
}

// A q8 file replaces an open record of the same file; its block goes straight to the
// Configure tab.
bool MainWindow::OpenQ8File(const QString& path, QString* reason)
{
    auto* driver = new CQ8(m_app);
    LoggerRecord record;
    if (!driver->ReadSavedFile(path, record)) {
        delete driver;
        *reason = tr("the file cannot be read");
        return false;
    }
    record.m_type = DeviceTypeQ8;
    record.m_q8 = driver;
    MarkOpenedFile(record, path);
    QList<LoggerRecord>& loggers = m_app->m_loggers;
    qint32 index = 0;
    while (index < loggers.size() && !(loggers[index].m_type == DeviceTypeQ8 && loggers[index].m_dataPath == path))
        ++index;
    if (index < loggers.size())
        loggers[index] = record;
    else
        loggers.append(record);
    m_app->m_current = index;
    m_updating = true;
    ShowRecordOnConfigureTab(&loggers[index]);
    RefreshControls();
    UpdateLoggerTree(m_app->m_current);
    return true;
}

void MainWindow::on_m_actionOpen_triggered()
{
    const QString filter = QString("%1 (*%2);;hex (*.hex)").arg(ProgramName, ".qrv");
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("%1 File Open").arg(ProgramName),
                                                            m_app->GetSaveFolder(), filter);
    OpenFiles(paths);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Dropped files open in drop order while File > Open is allowed; a file dropped on one of the
// calibration report's reference-file edits becomes that reference instead (the temperature
// reference also names the loggers' folder), kept in the settings.
void MainWindow::dropEvent(QDropEvent* event)
{
    QStringList paths;
    const QWidget* target = childAt(event->position().toPoint());
    AppSettings& s = m_app->m_settings;
    for (const QUrl& url : event->mimeData()->urls()) {
        const QString path = url.toLocalFile();
        if (target == ui->m_lineEditCalReportRefFile) {
            s.calRepLoggerPath = path.left(qMax(0, path.lastIndexOf('/')));
            StoreCalReportPath(path, s.calRepRefFile);
        } else if (target == ui->m_lineEditCalReportRefFileHum) {
            StoreCalReportPath(path, s.calRepRefFileHum);
        } else {
            paths << path;
        }
    }
    event->acceptProposedAction();
    if (!paths.isEmpty() && ui->m_actionOpen->isEnabled())
        OpenFiles(paths);
}

void MainWindow::on_m_actionSave_triggered()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size()
        || !SavesDataFile(m_app->m_loggers[m_app->m_current]) || !Authorize(kSaveRights, "Save file"))
        return;
    QString path, error;
    bool renamed = false;
    bool declined = false;
    if (!SaveRecord(true, &path, &error, &renamed, &declined)) {
        // A No to replacing the file was the user's own answer: nothing more to tell.
        if (!declined)
            ReportNotSaved(path, error);
        return;
    }
    ShowStatusMessage((renamed ? tr("Saved under the logger's serial, another logger's description names the "
                                    "same file:")
                               : tr("Saved:"))
                          + path,
                      kStatusSeconds);
}

// The current record's data file, named by its serial and trip (or its description's part
// after "|"), in the save folder, where the automatic save puts the recording's set; when asked,
// the Configure tab is taken in first and the recording saved as the tab evaluates it, else as
// read. A file there that holds another recording is replaced only when the user says so. No
// other message: path, the reason of a failure, whether the serial had to be added and, when
// given, whether the user declined to replace a file are handed back.
bool MainWindow::SaveRecord(bool takeConfigureTab, QString* path, QString* error, bool* renamed, bool* declined)
{
    const int index = m_app->m_current;
    LoggerRecord& record = m_app->m_loggers[index];
    const AppSettings& s = m_app->m_settings;
    // The name is made before the tab is taken in, of what the record holds.
    *path = DataFilePathOf(record, m_app->TripFileBaseOf(record), renamed);
    if (takeConfigureTab)
        TakeConfigureTab();
    const QString refusal = m_app->m_loggerDrives.Hold(*path) ? LoggerDrives::Refusal()
        : !IsWithinHome(*path, s.HomePath)                      ? tr("its name leads out of the home path")
                                                                : QString();
    if (!refusal.isEmpty()) {
        *error = refusal;
        m_app->AuditFileWrite(*path, *error);
        return false;
    }
    if (!MayReplace(record, *path)) {
        *error = tr("the file there holds another recording, which was kept");
        m_app->AuditFileWrite(*path, *error);
        if (declined)
            *declined = true;
        return false;
    }
    return WriteDataFile(record, *path, error, takeConfigureTab);
}

QString MainWindow::DataFilePathOf(const LoggerRecord& record, const QString& fallback, bool* renamed)
{
    const QString folder = m_app->GetSaveFolder();
    const KnownFiles known = m_app->KnownFilesIn(record, folder);
    const QString base = m_app->FileBaseOf(record, folder, fallback, known, renamed);
    return folder + "/" + DataFileBase(record, {folder, ".qrv"}, base, known, m_app->m_settings) + ".qrv";
}

// A file that holds the record's recording, or an earlier part of it, is replaced without asking;
// any other, or one that cannot be read as a recording of the family, only on the user's word.
// Where no file is, nothing is replaced (a folder there fails the write).
bool MainWindow::MayReplace(const LoggerRecord& record, const QString& path)
{
    if (!QFileInfo(path).isFile() || HoldsPartOfRecording(record, path, m_app->m_settings))
        return true;
    const QString question = tr("The file %1 already exists. It holds another recording, not this one or an "
                                "earlier part of it, or none that can be read. Replace it?")
                                 .arg(QDir::toNativeSeparators(path));
    return QMessageBox::question(this, ProgramTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

bool MainWindow::WriteDataFile(LoggerRecord& record, const QString& path, QString* error, bool evaluated)
{
    const bool saved = SaveRecordFile(record, path, error, evaluated);
    m_app->AuditFileWrite(path, *error);
    if (saved)
        record.m_savedSamples = record.m_sampleCount;
    return saved;
}

// A missing folder is named as such; any other failure with the system's reason.
void MainWindow::ReportNotSaved(const QString& path, const QString& reason)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir() && !m_app->m_loggerDrives.Hold(folder))
        QMessageBox::warning(this, ProgramTitle(), tr("This home path doesn't exist: ") + folder);
    else
        QMessageBox::warning(this, ProgramTitle(), tr("The file was not saved: ") + path + "\n" + reason);
}

// The chosen name's ending decides what is written; the record is found again afterwards,
// since the logger list may change while the dialog is open.
void MainWindow::on_m_actionSave_As_triggered()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    const LoggerRecord& current = m_app->m_loggers[m_app->m_current];
    const QObject* driver = DriverObject(current);
    const AppSettings& s = m_app->m_settings;
    // The name File > Save would give, under the serial and the moment where no description names it.
    bool renamed = false;
    const QString proposed = DataFilePathOf(
        current, SanitizeFileName(StampedFileBase(ui->m_lineEditConfDeviceSerial->text(), QDateTime::currentDateTime())),
        &renamed);
    const QString filter =
        tr("%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)").arg(ProgramName, ".qrv");
    const QString path = QFileDialog::getSaveFileName(this, tr("%1 File Save As...").arg(ProgramName), proposed, filter);
    if (path.isEmpty())
        return;
    // The Configure tab shows the current record: another one current now is not saved.
    const int index = m_app->IndexOfDriver(driver);
    if (index < 0 || index != m_app->m_current) {
        QMessageBox::warning(this, ProgramTitle(), tr("The logger list changed meanwhile; nothing was saved."));
        return;
    }
    if (!SavesDataFile(m_app->m_loggers[index]) || !Authorize(kSaveRights, "Save file: " + path))
        return;
    // Chosen by hand or not, a logger's drive takes nothing of a recording.
    if (m_app->m_loggerDrives.Hold(path)) {
        m_app->AuditFileWrite(path, LoggerDrives::Refusal());
        ReportNotSaved(path, LoggerDrives::Refusal());
        return;
    }
    const bool oRik = m_app->m_loggers[index].m_type == DeviceTypeORik;
    const bool report = EndsWith(path, ".pdf", Qt::CaseSensitive);
    if (!oRik || report)
        TakeConfigureTab();
    LoggerRecord& record = m_app->m_loggers[index];
    QString error;
    if (EndsWith(path, ".qrv", Qt::CaseSensitive)) {
        if (!WriteDataFile(record, path, &error, true)) {
            ReportNotSaved(path, error);
            return;
        }
        ShowStatusMessage(tr("Saved:") + path, kStatusSeconds);
        // A record read from a logger keeps pointing at its drive.
        if (!record.m_connected)
            record.m_dataPath = path;
    } else if (EndsWith(path, ".txt", Qt::CaseSensitive) || EndsWith(path, ".csv", Qt::CaseSensitive) || report) {
        // Exports and reports are copies: the record keeps its data path. A text of several
        // recordings is written for none of them.
        const bool written = report ? WriteTripReport(index, path, &error) : ExportSelectionText(path, false, &error);
        m_app->AuditFileWrite(path, error);
        if (!written) {
            ReportNotSaved(path, error);
            return;
        }
        if (report || m_app->m_selection.size() <= 1)
            m_app->FileWrittenFor(record, path);
        ShowStatusMessage(tr("Saved:") + path, kStatusSeconds);
    } else {
        QMessageBox::warning(this, ProgramTitle(),
                             tr("Nothing was saved: the name must end in .qrv, .txt, .csv or .pdf.") + "\n" + path);
    }
}

// Label rows only of a section that this fill built: a section switched off keeps another
// selection's rows.
bool MainWindow::ExportSelectionText(const QString& path, bool summaryRows, QString* error)
{
    FillDataTable();
    const CTable& table = *m_app->m_table;
    const AppSettings& s = m_app->m_settings;
    const quint16 sections = summaryRows ? AppSettings::DataAlarms | AppSettings::DataStatistics
                                         : AppSettings::DataSpecification;
    QList<SectionRow> rows;
    if (s.dataStatus & sections)
        rows = summaryRows ? table.m_sectionRows : table.m_specRows;
    return ExportTableText(path, m_app->m_selection, table, rows, s.csvSepIndex, s.csvDecIndex, error);
}

// The Data tab is refilled for the selection afterwards, as after a trip report.
bool MainWindow::ExportRecordText(int index, const QString& path, QString* error)
{
    const QList<qint32> selection = m_app->m_selection;
    m_app->m_selection = {index};
    const bool written = ExportSelectionText(path, true, error);
    m_app->m_selection = selection;
    if (selection != QList<qint32>{index})
        UpdateDataTable(m_app->m_current, false);
    return written;
}

RecordingMark MainWindow::RecordingMarkOf(int index)
{
    CTable* table = m_app->m_table;
    table->FillHeader(QList<int>{index});
    table->FillTable(QList<int>{index});
    const RecordingMark mark = MarkOfTable(m_app->m_loggers[index], *table);
    if (m_app->m_selection != QList<int>{index})
        UpdateDataTable(m_app->m_current, false);
    return mark;
}

// The destination is tried first, so that a failure names its cause; the rows are this record's
// alone, whatever the Data tab shows, and that tab is refilled for its selection afterwards. The
// report keeps its recording's mark in its subject, for the set rule.
bool MainWindow::WriteTripReport(int index, const QString& path, QString* error)
{
    {
        AtomicFile probe(path);
        if (!probe.Open()) {
            *error = probe.Error();
            return false;
        }
    }
    CTable* table = m_app->m_table;
    table->FillHeader(QList<int>{index});
    table->FillTable(QList<int>{index});
    CPdf pdf(this, m_app->m_settings, m_app->m_textTable);
    pdf.m_subject = ReportSubject(MarkOfTable(m_app->m_loggers[index], *table));
    const bool saved = !table->m_loggerColumns.isEmpty()
        && pdf.CreateTripReport(&m_app->m_loggers[index], table->m_loggerColumns.first(), path);
    if (m_app->m_selection != QList<int>{index})
        UpdateDataTable(m_app->m_current, false);
    if (!saved)
        *error = !pdf.m_saveError.isEmpty() ? pdf.m_saveError : tr("no trip report can be written for this logger");
    return saved;
}

// Configuring erases the logger's memory: its samples are saved first, as File > Save names
// them (without the Configure tab's edits, which are not what they were recorded with), and
// the user confirms the erasing, told where that copy is or, when it could not be saved, why.
// The production bench configures new loggers and goes on as it always did.
bool MainWindow::SaveBeforeErasing()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size() || (m_app->m_settings.prodStatus & 1))
        return true;
    const LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (!record.m_connected || record.m_sampleCount <= 0)
        return true;
    const QString label = record.m_label.isEmpty() ? record.m_serial : record.m_label;
    const qint32 samples = record.m_sampleCount;
    QString path, error;
    bool renamed = false;
    bool saved = false;
    if (!m_app->m_userAdmin->HasRight(kSaveRights)) {
        error = tr("this user may not save files");
    } else if (SaveRecord(false, &path, &error, &renamed, nullptr)) {
        saved = true;
        ShowStatusMessage(tr("Saved before configuring:") + path, kStatusSeconds);
    }
    const QString question =
        saved ? tr("The %1 samples of the logger %2 are saved in %3. Configuring erases them from the logger. "
                   "Configure now?")
                    .arg(samples)
                    .arg(label, QDir::toNativeSeparators(path))
              : tr("The %1 samples of the logger %2 could not be saved (%3). Configuring erases them. Configure anyway?")
                    .arg(samples)
                    .arg(label, error);
    return QMessageBox::question(this, ProgramTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MainWindow::on_m_actionCloseCurrentFile_triggered()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size()
        || !Authorize(UserRecord::Viewer, "Close file"))
        return;
    m_app->m_loggers.removeAt(m_app->m_current);
    m_app->SelectFirstRecord();
    RefreshControls();
    UpdateGraph();
    UpdateDataTable(m_app->m_current, true);
}

// Closing needs the Viewer right, also when the action is reached some other way than its
// enabled menu entry.
void MainWindow::on_m_actionCloseAllFiles_triggered()
{
    if (Authorize(UserRecord::Viewer, "Close all files"))
        CloseAllRecords();
}

void MainWindow::CloseAllRecords()
{
    m_app->m_loggers.clear();
    m_app->m_current = -1;
    m_app->m_selection.clear();
    RefreshControls();
    UpdateGraph();
    UpdateDataTable(m_app->m_current, false);
}
