// The export commands: Save Text, Save Excel and Save PDF of the current recording (or of the
// selected ones where several are) into the save folder, and the batch exports of every selected
// recording beside its data file, or in its save folder when that file lies on a logger's drive.
// Every file is checked against the user's rights, audited after its outcome and, when it was not
// written (never onto a logger's drive), named to the user with its reason.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/version.h"
#include "dataview/configview.h"
#include "devices/driverdispatch.h"
#include "export/exportnames.h"
#include "export/recordfiles.h"
#include "export/savenames.h"
#include "pdf/cpdf.h"
#include "useradmin/cuseradmin.h"
#include "ui/windowconstants.h"

#include <QMessageBox>

namespace {

constexpr quint16 kExportRights = UserRecord::Viewer | UserRecord::Download;
constexpr quint16 kPdfOpenAfterSave = 1 << 1; // pdfstatus

QString TimeStamp() { return QDateTime::currentDateTime().toString("_yyyyMMdd_hhmmss"); }

QString SerialOf(const LoggerRecord& record) { return ConfigView(record.m_type, FactsOf(record).config).Serial(); }

} // namespace

void MainWindow::on_m_actionSaveTextFile_triggered() { SaveCurrentText(".txt"); }
void MainWindow::on_m_actionSaveExcelFile_triggered() { SaveCurrentText(".csv"); }
void MainWindow::on_m_actionSavePdfFile_triggered() { SavePdf(QString()); }

// A single recording's file in the save folder: serial and time stamp, or the description's part
// after "|" (with the serial added when another logger's file has that name), under the base of
// the recording's set there, numbered where a file of another recording has the name.
QString MainWindow::SingleExportPath(const LoggerRecord& record, const QString& defaultBase, const QString& extension)
{
    const QString folder = m_app->GetSaveFolder();
    bool renamed = false;
    return folder + "/" + m_app->SetBaseOf(record, folder, SanitizeFileName(defaultBase), {}, &renamed) + extension;
}

void MainWindow::SaveCurrentText(const QString& extension)
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    FinishAlarmEdit();
    const LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (!SavesDataFile(record))
        return;
    // A text of several recordings is none of the current one's set: named as the several-logger
    // report, and recorded as written for no recording.
    const bool several = m_app->m_selection.size() > 1;
    const QString path = several ? SeveralRecordingsPath(m_app->GetSaveFolder(), extension)
                                 : SingleExportPath(record, SerialOf(record) + TimeStamp(), extension);
    if (!Authorize(kExportRights, "Save file: " + path))
        return;
    QString error;
    if (m_app->m_loggerDrives.Hold(path))
        error = LoggerDrives::Refusal();
    else if (!IsWithinHome(path, m_app->m_settings.HomePath))
        error = tr("its name leads out of the home path");
    else
        ExportSelectionText(path, false, &error);
    if (FinishExport(path, error) && !several)
        m_app->FileWrittenFor(record, path);
}

// The audit entry after the outcome; "Saved:" on the status bar with the file and the dataset
// written beside it, if any, or a warning with the reason.
bool MainWindow::FinishExport(const QString& path, const QString& error, const QString& dataset)
{
    m_app->AuditFileWrite(path, error);
    if (!error.isEmpty()) {
        ReportNotSaved(path, error);
        return false;
    }
    ShowStatusMessage(tr("Saved:") + (dataset.isEmpty() ? path : path + ", " + dataset), kStatusSeconds);
    return true;
}

// The trip report of the current record, or with two or more q7LcdMu recordings selected while
// a q7LcdMu is current, the multi-logger report and its raw-data CSV (which refuses a selection
// holding other families). An empty path means the
// save folder; the production bench passes its own folder, and for a q7LcdMu a path ending in
// ".pdf" names the file itself.
void MainWindow::SavePdf(const QString& path)
{
    const int index = m_app->m_current;
    if (index < 0 || index >= m_app->m_loggers.size() || !SavesDataFile(m_app->m_loggers[index]))
        return;
    const bool lcdMu = m_app->m_loggers[index].m_type == DeviceTypeQ7LcdMu;
    if (lcdMu && m_app->m_selection.isEmpty())
        return;
    const bool multi = IsMultiSelectionReport();
    if (!multi)
        TakeConfigureTab();
    const LoggerRecord& record = m_app->m_loggers[index];
    const QString base = SerialOf(record) + TimeStamp();
    QString name;
    if (multi && !path.endsWith(".pdf"))
        name = SeveralRecordingsPath(path.isEmpty() ? m_app->GetSaveFolder() : path, ".pdf");
    else if (path.isEmpty())
        name = SingleExportPath(record, base, ".pdf");
    else if (lcdMu && path.endsWith(".pdf"))
        name = path;
    else
        name = path + "/" + SanitizeFileName(base) + ".pdf";
    if (!Authorize(kExportRights, "Save file: " + name))
        return;
    QString error;
    QString dataset;
    if (m_app->m_loggerDrives.Hold(name))
        error = LoggerDrives::Refusal();
    else if (path.isEmpty() && !IsWithinHome(name, m_app->m_settings.HomePath))
        error = tr("its name leads out of the home path");
    else if (multi)
        WriteMultiSelectionReport(name, &error, &dataset);
    else
        WriteTripReport(index, name, &error);
    if (!FinishExport(name, error, dataset))
        return;
    if (!multi)
        m_app->FileWrittenFor(record, name);
    if (m_app->m_settings.pdfstatus & kPdfOpenAfterSave)
        CPdf::OpenPdf(name);
}

void MainWindow::on_m_actionExportBatchText_triggered() { ExportBatch(".txt"); }
void MainWindow::on_m_actionExportBatchExcel_triggered() { ExportBatch(".csv"); }
void MainWindow::on_m_actionExportBatchPdf_triggered() { ExportBatch(".pdf"); }

// Each selected recording alone, into a file beside its data file or, lying on a logger's drive,
// in its save folder: the text exports with the summary rows as label lines, the PDF the record's own
// trip report. The selection and the Data tab are as before afterwards; files that were not
// written are named at the end. A level or time still being typed on the Configure tab goes in
// first, as if its field had been left.
void MainWindow::ExportBatch(const QString& extension)
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size()
        || !Authorize(kExportRights, "Export batch"))
        return;
    FinishAlarmEdit();
    const QList<qint32> selection = m_app->m_selection;
    QStringList failures;
    QStringList written;
    QStringList saved;
    for (const qint32 index : selection) {
        if (index < 0 || index >= m_app->m_loggers.size() || !SavesDataFile(m_app->m_loggers[index]))
            continue;
        const bool inSaveFolder = m_app->DataFileOnLoggerDrive(m_app->m_loggers[index]);
        const QString path = BatchExportPathOf(m_app->m_loggers[index], extension, written);
        m_app->m_selection = {index};
        QString error;
        if (path.isEmpty())
            error = tr("the recording has no data file to export beside; save it first");
        else if (m_app->m_loggerDrives.Hold(path))
            error = LoggerDrives::Refusal();
        else if (inSaveFolder && !IsWithinHome(path, m_app->m_settings.HomePath))
            error = tr("its name leads out of the home path");
        else if (extension == ".pdf")
            WriteTripReport(index, path, &error);
        else
            ExportSelectionText(path, true, &error);
        const QString shown = path.isEmpty() ? SerialOf(m_app->m_loggers[index]) : path;
        if (!path.isEmpty())
            m_app->AuditFileWrite(path, error);
        written << path;
        if (!error.isEmpty()) {
            failures << shown + ": " + error;
            continue;
        }
        m_app->FileWrittenFor(m_app->m_loggers[index], path);
        saved << path;
    }
    m_app->m_selection = selection;
    UpdateDataTable(m_app->m_current, false);
    if (!saved.isEmpty())
        ShowStatusMessage(tr("Saved:") + saved.join(", "), kStatusSeconds);
    if (!failures.isEmpty())
        QMessageBox::warning(this, ProgramTitle(), tr("These files were not written:") + "\n" + failures.join('\n'));
}

// A logger's drive takes no file of ours: its names match whatever their case, so a file beside
// the data file would be the logger's own PDF, which it fills in while it records, or the name
// its firmware upgrade uses. Such a recording's file goes to its save folder under the automatic
// save's name. Either name is numbered where a file of another recording has it or a file of
// this batch so far (written) took it.
QString MainWindow::BatchExportPathOf(const LoggerRecord& record, const QString& extension, const QStringList& written)
{
    if (m_app->DataFileOnLoggerDrive(record)) {
        const QString folder = m_app->SaveFolderOf(&record);
        bool renamed = false;
        return folder + "/" + m_app->SetBaseOf(record, folder, m_app->TripFileBaseOf(record), written, &renamed)
            + extension;
    }
    const QString stem = BatchExportPath(record.m_dataPath, QString());
    if (stem.isEmpty())
        return stem;
    const QString folder = stem.left(stem.lastIndexOf('/') + 1); // with its "/"
    const FileSet set{QFileInfo(record.m_dataPath).path(), record.m_dataPath.mid(stem.size())};
    return folder
        + RecordingFileBase(record, set, stem.mid(folder.size()), m_app->KnownFilesIn(record, set.folder), written,
                            m_app->m_settings)
        + extension;
}
