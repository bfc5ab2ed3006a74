// Reassessment: the evaluation of a recording restricted to a window of samples chosen on the
// graph or in the Graph tab's group, kept in each record's configuration and saved with its
// data file. Each record's window is written into its own configuration only; a record is
// shown on the Configure tab before that tab is taken into it.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "dataview/cplot.h"
#include "devices/driverdispatch.h"
#include "export/reassesswindow.h"
#include "export/recordfiles.h"
#include "useradmin/cuseradmin.h"
#include "ui/windowconstants.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace {


// edit(record, window) on the window of each selected record that has one, written back to that
// record's own configuration. The selection as it was when the command started.
template <class Edit>
void EditSelectedWindows(CMainApp& app, Edit&& edit)
{
    for (const qint32 index : QList<qint32>(app.m_selection)) {
        if (index < 0 || index >= app.m_loggers.size())
            continue;
        LoggerRecord& record = app.m_loggers[index];
        ReassessWindow window;
        if (!ReadWindow(record, &window))
            continue;
        edit(record, window);
        WriteWindow(record, window);
    }
}

} // namespace

// Reads the record's data file again, whole or with its window applied (then reassessed). A
// record without a readable data file (a logger on its drive, a new record, a file gone) keeps
// what it holds and is decoded whole from it: a window is never applied to samples not read again.
bool MainWindow::ReloadRecord(int index, bool whole)
{
    LoggerRecord& record = m_app->m_loggers[index];
    bool read = false;
    WithDriver(record, [&](auto& driver) {
        if (!record.m_dataPath.isEmpty()) {
            driver.m_dataPath = record.m_dataPath;
            read = driver.ReadSavedFile(record.m_dataPath, whole);
        }
        if (read) {
            driver.FillRecord(record);
            record.m_connected = 0;
            record.m_recoverMode = 0;
        }
        driver.DecodeData(record, read ? whole : true);
        if (read)
            TakeDamage(driver, record);
    });
    if (read && !whole)
        ReassessRecord(record);
    return read;
}

void MainWindow::RedrawSelection() { ShowSelection(m_app->m_selection, false); }

void MainWindow::on_m_actionReassessment_triggered()
{
    const int current = m_app->m_current;
    if (current < 0 || current >= m_app->m_loggers.size())
        return;
    QStringList notRead;
    if (ui->m_actionReassessment->isChecked()) {
        for (const qint32 index : QList<qint32>(m_app->m_selection)) {
            if (index >= 0 && index < m_app->m_loggers.size() && !ReloadRecord(index, true))
                notRead << m_app->m_loggers[index].m_serial;
        }
        RefreshControls();
        UpdateDataTable(current, false);
        ShowSelection(m_app->m_selection, true);
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
    } else {
        if (!ReloadRecord(current, false))
            notRead << m_app->m_loggers[current].m_serial;
        RefreshControls();
        FillDataTable();
        ShowSelection(m_app->m_selection, true);
    }
    if (!notRead.isEmpty())
        ShowStatusMessage(tr("Shown whole, no data file to read again: ") + notRead.join(", "), kStatusSeconds);
}

void MainWindow::on_m_checkBoxReassessmentStart_clicked() { ReassessBoxClicked(true); }
void MainWindow::on_m_checkBoxReassessmentStop_clicked() { ReassessBoxClicked(false); }

void MainWindow::ReassessBoxClicked(bool start)
{
    if (m_updating || m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    QCheckBox* box = start ? ui->m_checkBoxReassessmentStart : ui->m_checkBoxReassessmentStop;
    QDateTimeEdit* editor = start ? ui->m_dateTimeEditReassessmentStart : ui->m_dateTimeEditReassessmentStop;
    const bool checked = box->isChecked();
    editor->setEnabled(checked);
    const bool on = ui->m_checkBoxReassessmentStart->isChecked() || ui->m_checkBoxReassessmentStop->isChecked();
    EditSelectedWindows(*m_app, [&](const LoggerRecord& record, ReassessWindow& window) {
        quint16& edge = start ? window.start : window.stop;
        if (checked && !start && edge == 0)
            edge = LastSampleIndex(record);
        if (!checked)
            edge = 0;
        window.on = on;
        const QDateTime shown = checked   ? TimeOfIndex(record, edge)
            : start                       ? RecordingStart(record)
                                          : TimeOfIndex(record, LastSampleIndex(record));
        m_updating = true;
        editor->setDateTime(shown);
        m_updating = false;
    });
    if (!checked)
        RedrawSelection();
}

void MainWindow::on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime& dateTime)
{
    ReassessEditorChanged(true, dateTime);
}

void MainWindow::on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime& dateTime)
{
    ReassessEditorChanged(false, dateTime);
}

void MainWindow::ReassessEditorChanged(bool start, const QDateTime& dateTime)
{
    const QCheckBox* box = start ? ui->m_checkBoxReassessmentStart : ui->m_checkBoxReassessmentStop;
    if (m_updating || !box->isChecked() || m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    EditSelectedWindows(*m_app, [&](const LoggerRecord& record, ReassessWindow& window) {
        (start ? window.start : window.stop) = IndexOfTime(record, dateTime);
    });
    RedrawSelection();
}

void MainWindow::SetReassessmentStart() { SetReportEdge(true); }
void MainWindow::SetReassessmentStop() { SetReportEdge(false); }

// The sample under the mouse, on the graph's synchronised time base when it has one and the
// setting asks for it.
void MainWindow::SetReportEdge(bool start)
{
    if (!m_plot || m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    const bool sync = !m_plot->m_syncTimes.isEmpty() && (m_app->m_settings.dataStatus & AppSettings::DataSynchronised);
    QList<QDateTime> times;
    EditSelectedWindows(*m_app, [&](const LoggerRecord& record, ReassessWindow& window) {
        const int sample = sync ? m_plot->PixelToSampleIndexSync(m_mousePos.x(), ui->m_widgetGraph, record)
                                : m_plot->PixelToSampleIndex(m_mousePos.x(), ui->m_widgetGraph, record);
        const quint16 edge = quint16(qBound(0, sample, int(LastSampleIndex(record))));
        window.on = true;
        (start ? window.start : window.stop) = edge;
        times << TimeOfIndex(record, edge);
    });
    if (times.isEmpty())
        return;
    RedrawSelection();
    m_updating = true;
    (start ? ui->m_dateTimeEditReassessmentStart : ui->m_dateTimeEditReassessmentStop)->setDateTime(times.last());
    (start ? ui->m_checkBoxReassessmentStart : ui->m_checkBoxReassessmentStop)->setChecked(true);
    m_updating = false;
    RefreshControls();
}

// The current record's window to every record, by sample index, each limited to its own
// recording; then each is saved and reloaded with it.
void MainWindow::on_m_pushButtonReassessmentApplyToAll_clicked()
{
    const int current = m_app->m_current;
    if (current < 0 || current >= m_app->m_loggers.size() || !SavesDataFile(m_app->m_loggers[current]))
        return;
    ReassessWindow source;
    ReadWindow(m_app->m_loggers[current], &source);
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    {
        const QSignalBlocker blocker(tree);
        tree->clearSelection();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
    }
    TreeSelectionChanged();
    for (const qint32 index : QList<qint32>(m_app->m_selection)) {
        LoggerRecord& record = m_app->m_loggers[index];
        const quint16 last = LastSampleIndex(record);
        WriteWindow(record, {true, qMin(source.start, last), qMin(source.stop, last)});
    }
    on_m_pushButtonReassessmentUpdateData_clicked();
}

// Leaves the mode without reloading anything.
void MainWindow::on_m_pushButtonReassessmentOK_clicked()
{
    if (m_app->m_current < 0)
        return;
    ui->m_actionReassessment->setChecked(false);
    RefreshControls();
}

// Each selected record in turn becomes current (and so fills the Configure tab), is saved with
// its window as File > Save names it, read again from that file with the window applied,
// reassessed, and written again with the Configure tab. A record that could not be saved is
// not read again.
void MainWindow::on_m_pushButtonReassessmentUpdateData_clicked()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size()
        || !Authorize(UserRecord::Viewer | UserRecord::Download, "Save file"))
        return;
    const QList<qint32> selection = m_app->m_selection;
    const int n = int(selection.size());
    SetProgress(0, 0);
    for (int i = 0; i < n; ++i) {
        const qint32 index = selection[i];
        m_progressBar->setFormat(tr("Reassessment: %1/%2").arg(i).arg(n));
        if (index < 0 || index >= m_app->m_loggers.size() || !SavesDataFile(m_app->m_loggers[index]))
            continue;
        m_app->m_current = index;
        RefreshControls();
        if (ui->m_checkBoxReassessmentStart->isChecked() && !ui->m_checkBoxReassessmentStop->isChecked()) {
            ui->m_checkBoxReassessmentStop->setChecked(true);
            ReassessBoxClicked(false);
            m_app->m_current = index;
        }
        QString path, error;
        bool renamed = false;
        bool declined = false;
        if (!SaveRecord(true, &path, &error, &renamed, &declined)) {
            if (!declined)
                ReportNotSaved(path, error);
        } else {
            LoggerRecord& record = m_app->m_loggers[index];
            WithDriver(record, [&](auto& driver) {
                driver.m_dataPath = driver.m_savedPath;
                record.m_dataPath = driver.m_savedPath;
            });
            ui->m_actionReassessment->setChecked(false);
            ReloadRecord(index, false);
            RefreshControls();
            FillDataTable();
            ShowSelection(m_app->m_selection, true);
            TakeConfigureTab();
            QString second;
            const bool written = SaveRecordFile(m_app->m_loggers[index], path, &second, true);
            m_app->AuditFileWrite(path, second);
            if (written)
                ShowStatusMessage(tr("Saved:") + path, kStatusSeconds);
        }
        SetProgress(100 * (i + 1) / n, 10);
    }
    m_progressBar->setFormat(tr("Reassessment: %1/%2").arg(n).arg(n));
}
