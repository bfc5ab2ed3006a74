// Recover mode: a recording whose configuration lost its record count or start time is decoded
// again with a count and start typed by hand or counted from the memory itself. Everything
// stays in memory, on the record and its driver's copy of the configuration; a typed count is
// limited to the samples the data holds. Counts are shown and typed in records, which the
// families that count words turn into the words of their records.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/version.h"
#include "devices/driverdispatch.h"
#include "devices/savedfiledriver.h"
#include "export/reassesswindow.h"
#include "export/recordfiles.h"
#include "export/recoverfields.h"
#include "ui/windowconstants.h"

#include <QMessageBox>
#include <QStatusBar>

namespace {

const char* const kTimeFormat = "dd/MM/yyyy hh:mm:ss";

// A cell's text; the item stays where there is one, so that an editor closing on it after its
// edit still belongs to the table.
void SetRecoverCell(QTableWidget* table, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = table->item(row, column)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setFont(QFont("Courier New", 9, QFont::Normal));
    table->setItem(row, column, item);
}

// The units of the record's count field in one record: the words of a record where the family
// counts words.
qint32 UnitsPerRecord(const LoggerRecord& record)
{
    return HasRecoverFields(record) ? qMax(1, record.m_wordsPerRecord) : 1;
}

// The records the record's count gives: its configuration's count, whatever trip is shown.
qint32 RecordsCounted(const LoggerRecord& record)
{
    return (HasRecoverFields(record) ? ConfigRecordCount(record) : record.m_sampleCount) / UnitsPerRecord(record);
}

// edit() on the whole recording of the record and its driver, taken back when the recording it
// makes could not be opened again once saved; gives the reason then.
template <class Edit>
QString EditRecoverable(LoggerRecord& record, Edit edit)
{
    const qint32 samples = record.m_sampleCount;
    const QDateTime start = record.m_start;
    QString refusal;
    const bool driven = WithDriver(record, [&](auto& driver) {
        const auto config = driver.Quorv;
        const auto recorded = driver.m_recorded;
        const QDateTime fullStart = driver.m_fullStart;
        TakeWholeRecording(driver);
        edit();
        refusal = RecoverRefusal(record);
        if (refusal.isEmpty())
            return;
        driver.Quorv = config;
        driver.m_recorded = recorded;
        driver.m_fullStart = fullStart;
        record.m_sampleCount = samples;
        record.m_start = start;
    });
    if (!driven)
        edit();
    return refusal;
}

// The samples the memory holds, counted into the configuration and the recording.
void CountFromMemory(LoggerRecord& record)
{
    WithDriver(record, [&](auto& driver) { driver.CountSamples(); });
}

} // namespace

void MainWindow::WarnNotRecoverable(const QString& refusal)
{
    QMessageBox::warning(this, ProgramTitle(),
                         tr("Recover Mode left the recording as it was: saved so, it could not be opened again (%1).")
                             .arg(refusal));
}

// The status line says why a count from the samples stopped before the end of the data held,
// which nothing on the screen shows: a memory's last two words, erased memory, a record holding a
// word never written, the configuration a logger records over. Said after the decode, with the
// warning of the recording as decoded, which would otherwise take its place at once.
void MainWindow::TellWhereCountStopped(const LoggerRecord& record)
{
    const RecoverExtent extent = RecoverExtentOf(record);
    const int records = extent.counted / UnitsPerRecord(record);
    QString told;
    switch (extent.end) {
    case RecoverEnd::Samples:
        return;
    case RecoverEnd::LastTwoWords:
        told = tr("Recover counted %1 records. The last two words of the data are never counted, so a "
                  "file cut short loses its last samples.")
                   .arg(records);
        break;
    case RecoverEnd::ErasedMemory:
        told = tr("Recover counted %1 records: record %2 is erased memory, so the count ends before it.")
                   .arg(records)
                   .arg(records + 1);
        break;
    case RecoverEnd::NoReading:
        told = tr("Recover counted %1 records: record %2 holds a word that was never written, so the count "
                  "ends before it.")
                   .arg(records)
                   .arg(records + 1);
        break;
    case RecoverEnd::Configuration:
        told = tr("Recover counted %1 records, where the logger says its samples end: the words after them are "
                  "its configuration, which it records over.")
                   .arg(records);
        break;
    case RecoverEnd::MaybeConfiguration:
        told = tr("Recover counted %1 records up to erased memory, but this logger records over its "
                  "configuration and no count it stored tells where its samples end: the last of them may be "
                  "words of its configuration. Type the number of records it recorded.")
                   .arg(records);
        break;
    }
    ShowDamage();
    if (m_damageShown.isEmpty()) {
        ShowStatusMessage(told, kStatusSeconds);
    } else {
        m_damageLine = told + ' ' + m_damageShown;
        ShowStatusMessage(m_damageLine, 0);
    }
}

// A count typed over Recover's own: the note of where Recover's count stopped no longer holds, and
// the status line keeps the recording's warning alone.
void MainWindow::DropRecoverNote()
{
    if (m_damageLine == m_damageShown || statusBar()->currentMessage() != m_damageLine)
        return;
    m_damageLine = m_damageShown;
    ShowStatusMessage(m_damageShown, 0);
}

void MainWindow::on_m_actionRecoverMode_triggered()
{
    const int index = m_app->m_current;
    if (index < 0 || index >= m_app->m_loggers.size())
        return;
    LoggerRecord& record = m_app->m_loggers[index];
    record.m_recoverMode = record.m_recoverMode ? 0 : 1;
    const QString undated = record.m_recoverMode ? FillRecoverTable(index) : QString();
    RefreshControls();
    if (!undated.isEmpty())
        QMessageBox::warning(this, ProgramTitle(),
                             tr("Recover Mode left the start empty: with the current date and time as its start, "
                                "the recording could not be opened again (%1).")
                                 .arg(undated));
}

// The start shown is the configuration's; an unreadable one becomes now, in the configuration
// too, and the recording is decoded again from it, so that table, view and sector agree, unless
// the recording dated so could not be opened again: it then stays undated, and the reason is
// given back.
QString MainWindow::FillRecoverTable(int index)
{
    if (index < 0 || index >= m_app->m_loggers.size())
        return QString();
    LoggerRecord& record = m_app->m_loggers[index];
    m_recoverTableFilling = true;
    QString refusal;
    if (HasRecoverFields(record)) {
        record.m_start = ConfigStartTime(record);
        if (!record.m_start.isValid()) {
            const QDateTime now = QDateTime::currentDateTime();
            refusal = EditRecoverable(record, [&] {
                record.m_start = now;
                SetConfigStartTime(record, now);
            });
            if (refusal.isEmpty())
                DecodeRecovered(index);
        }
    }
    ShowRecoverTable();
    return refusal;
}

// Called by every refresh, so that whichever road makes another record current (the tree, a
// logger plugged or gone, a file opened or closed) the table shows that record's own values. An
// editor opened on the values of the record shown before goes without being taken.
void MainWindow::ShowRecoverTable()
{
    const LoggerRecord* record = m_app->CurrentRecord();
    const QObject* driver = record && record->m_recoverMode ? DriverObject(*record) : nullptr;
    QTableWidget* table = ui->m_tableWidgetRecoverMode;
    if (driver != m_recoverTableDriver)
        table->reset();
    m_recoverTableDriver = driver;
    if (!driver)
        return;
    m_recoverTableFilling = true;
    const QDateTime start = HasRecoverFields(*record) ? ConfigStartTime(*record) : record->m_start;
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetRecoverCell(table, 0, 0, tr("Total Records:"));
    SetRecoverCell(table, 0, 1, QString::number(RecordsCounted(*record)));
    SetRecoverCell(table, 1, 0, tr("Started Time:"));
    SetRecoverCell(table, 1, 1, start.toString(kTimeFormat));
    m_recoverTableFilling = false;
}

void MainWindow::RecoverDecode()
{
    const int index = m_app->m_current;
    if (index < 0 || index >= m_app->m_loggers.size())
        return;
    DecodeRecovered(index);
    FillRecoverTable(index);
}

// The record at index decoded again from its configuration's count and start, and shown.
void MainWindow::DecodeRecovered(int index)
{
    LoggerRecord& record = m_app->m_loggers[index];
    if (!HasRecoverFields(record))
        return;
    // The recording is the user's to repair from here on: it counts what is decoded.
    record.m_damage.clear();
    m_refreshPending = 1;
    record.m_sampleCount = ConfigRecordCount(record);
    SetConfigRecordCount(record, quint16(record.m_sampleCount));
    WithDriver(record, [&](auto& driver) { driver.DecodeData(record, ui->m_actionReassessment->isChecked()); });
    ReassessRecord(record);
    ShowSelection(m_app->m_selection, true);
    UpdateDataTable(index, false);
}

// A count beyond the data is limited to it and said so; one that is no positive whole number,
// and a start that is no date and time, are refused and the table shows the values in force.
void MainWindow::on_m_tableWidgetRecoverMode_cellChanged(int row, int column)
{
    const int index = m_app->m_current;
    if (m_recoverTableFilling || column != 1 || index < 0 || index >= m_app->m_loggers.size())
        return;
    LoggerRecord& record = m_app->m_loggers[index];
    // Only the record whose values the table shows: the current one may have changed before a
    // refresh showed its own (a logger taken during the read's nested event loop).
    if (m_recoverTableDriver != DriverObject(record))
        return;
    const QTableWidgetItem* item = ui->m_tableWidgetRecoverMode->item(row, column);
    const QString text = item ? item->text() : QString();
    const bool fields = HasRecoverFields(record);
    if (row == 0) {
        const qint32 perRecord = UnitsPerRecord(record);
        quint16 records = 0;
        bool limited = false;
        const quint16 held = fields ? quint16(RecoverExtentOf(record).held / perRecord) : quint16(0xFFFF);
        if (!ParseRecoverCount(text, held, &records, &limited)) {
            FillRecoverTable(index);
            QMessageBox::warning(this, ProgramTitle(), tr("The number of records must be a whole number above 0: ") + text);
            return;
        }
        const quint16 count = quint16(records * perRecord);
        const QString refusal = EditRecoverable(record, [&] {
            record.m_sampleCount = count;
            SetConfigRecordCount(record, count);
        });
        if (!refusal.isEmpty()) {
            FillRecoverTable(index);
            WarnNotRecoverable(refusal);
            return;
        }
        DropRecoverNote();
        RecoverDecode();
        if (limited)
            ShowStatusMessage(tr("The memory holds no more than %1 records.").arg(held), 10);
    } else if (row == 1) {
        const QDateTime start = QDateTime::fromString(text, kTimeFormat);
        if (!start.isValid()) {
            FillRecoverTable(index);
            QMessageBox::warning(this, ProgramTitle(),
                                 tr("The start must be a date and time as dd/MM/yyyy hh:mm:ss: ") + text);
            return;
        }
        const QString refusal = EditRecoverable(record, [&] {
            record.m_start = start;
            SetConfigStartTime(record, start);
            CountFromMemory(record);
        });
        if (!refusal.isEmpty()) {
            FillRecoverTable(index);
            WarnNotRecoverable(refusal);
            return;
        }
        if (fields) {
            RecoverDecode();
            TellWhereCountStopped(record);
        }
        FillRecoverTable(index);
    }
}

void MainWindow::on_m_pushButtonRecoverMode_clicked()
{
    const int index = m_app->m_current;
    if (index < 0 || index >= m_app->m_loggers.size())
        return;
    LoggerRecord& record = m_app->m_loggers[index];
    const QString refusal = EditRecoverable(record, [&] { CountFromMemory(record); });
    if (!refusal.isEmpty()) {
        WarnNotRecoverable(refusal);
        return;
    }
    RecoverDecode();
    TellWhereCountStopped(record);
}

// The Configure tab's evaluation (alarm settings, description) applied to the recording, which is
// filled again and counts as an opened file from now on (which ends recover mode); how it was
// made stays as recorded, whatever the tab says for the next configuration. A logger's drive is
// held until it goes away, so that the same recording does not come back as a second record.
void MainWindow::on_m_pushButtonRecoverModeReassess_clicked()
{
    const int index = m_app->m_current;
    if (m_recoverTableFilling || index < 0 || index >= m_app->m_loggers.size())
        return;
    TakeConfigureTab();
    LoggerRecord& record = m_app->m_loggers[index];
    const QString dataPath = record.m_dataPath;
    if (record.m_connected)
        record.m_heldDrive = dataPath;
    WithDriver(record, [&](auto& driver) {
        TakeEvaluationIntoRecording(driver);
        driver.FillRecord(record);
    });
    record.m_dataPath = dataPath;
    record.m_recoverMode = 0;
    record.m_connected = 0;
    RecoverDecode();
    RefreshControls();
}
