// The Data tab: filling the data table for the selection, refilling it only when it shows, and
// the counter resets by double-click on their rows.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "dataview/ctable.h"
#include "devices/driverdispatch.h"
#include "devices/sectorbytes.h"
#include "useradmin/cuseradmin.h"

namespace {

// Counters at the offsets every family shares: trips used and trips allowed (0xFFFF multiple);
// the oRik's odometer in minutes.
constexpr int TripNumberAt = 4;
constexpr int TripsAllowedAt = 6;
constexpr int OdometerAt = 592;
constexpr quint16 MultipleTrips = 0xFFFF;

bool IsQ7Kind(quint16 type)
{
    return type == DeviceTypeQ7Lcd || type == DeviceTypeQ7LcdMu || type == DeviceTypeQ7Mu;
}

} // namespace

// The exports and the automatic save need the rows whatever tab shows.
void MainWindow::FillDataTable()
{
    CTable* table = m_app->m_table;
    table->FillHeader(m_app->m_selection);
    table->FillTable(m_app->m_selection);
    m_lastTableRecord = m_app->m_current;
    const bool current = m_app->m_current >= 0 && m_app->m_current < m_app->m_loggers.size();
    m_lastTableCount = current ? m_app->m_loggers[m_app->m_current].m_sampleCount : -1;
    m_lastTableSelection = m_app->m_selection;
    m_dataTableStale = false;
}

// A refill nobody would see waits until the Data tab is entered.
void MainWindow::UpdateDataTable(int recordIndex, bool forced)
{
    if (recordIndex == -1) {
        m_app->m_table->FillHeader(QList<int>());
        return;
    }
    if (!forced && ui->m_tabWidget->currentWidget() != ui->m_table) {
        m_dataTableStale = true;
        return;
    }
    FillDataTable();
}

// Entering the Data tab refills it when the selection, the current record or its samples
// changed since it was filled, or a refill waited meanwhile.
void MainWindow::on_m_tabWidget_currentChanged(int index)
{
    if (!m_app)
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    // Leaving the Template page lets go of its template, so the bench stops configuring loggers.
    if (index != -1 && ui->m_tabWidget->widget(index) != ui->m_tabTemplate && m_app->m_currentTemplateButton != -1
        && m_app->m_settings.modeTemplateEnable != 0)
        RefreshTemplateTab(-1);
    if (index == -1) {
        m_lastTableRecord = -1;
        m_lastTableCount = -1;
        return;
    }
    const int current = m_app->m_current;
    if (m_app->m_loggers.isEmpty() || ui->m_tabWidget->widget(index) != ui->m_table || current < 0
        || current >= m_app->m_loggers.size())
        return;
    const qint32 count = m_app->m_loggers[current].m_sampleCount;
    if (m_dataTableStale || current != m_lastTableRecord || count != m_lastTableCount
        || m_app->m_selection != m_lastTableSelection)
        UpdateDataTable(current, false);
    if (m_app->m_selection.size() == 1)
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->currentItem());
}

namespace {

// The counters a double-click on text resets in a record of type: trip number and trips
// remaining for the q7 families, the odometer for the oRik.
QStringList CountersIn(quint16 type, const QString& text)
{
    QStringList counters;
    if (IsQ7Kind(type)) {
        if (text.contains(MainWindow::tr("Trip Number:")))
            counters << "Trip Number";
        if (text.contains(MainWindow::tr("Trips Remaining:")))
            counters << "Trips Remaining";
    }
    if (type == DeviceTypeORik && text.contains(MainWindow::tr("Odometer")))
        counters << "Odometer";
    return counters;
}

} // namespace

// Double-clicking the label of a counter resets it in the current record's configuration.
// The Configure right is checked on this road too, and the reset goes to the audit trail.
void MainWindow::on_m_tableWidgetTable_doubleClicked(const QModelIndex& index)
{
    const int current = m_app->m_current;
    if (current < 0 || current >= m_app->m_loggers.size())
        return;
    LoggerRecord& record = m_app->m_loggers[current];
    const QStringList counters = CountersIn(record.m_type, index.data().toString());
    if (counters.isEmpty())
        return;
    const QString entry = "Reset " + counters.join(", ") + ": " + record.m_serial;
    if (!Authorize(UserRecord::Configure, entry, entry))
        return;
    ResetTableCounters(record, counters);
    UpdateDataTable(current, false);
    if (IsQ7Kind(record.m_type))
        RefreshControls();
}

void MainWindow::ResetTableCounters(LoggerRecord& record, const QStringList& counters)
{
    WithConfigBytes(record, [&](quint8* config, size_t size) {
        if (counters.contains("Trip Number") && size >= TripNumberAt + 2)
            SetU16LE(config + TripNumberAt, 0);
        // A multiple-trip logger gets one trip left; any other becomes a multiple-trip logger.
        if (counters.contains("Trips Remaining") && size >= TripsAllowedAt + 2) {
            if (GetU16LE(config + TripsAllowedAt) == MultipleTrips) {
                SetU16LE(config + TripNumberAt, 0);
                SetU16LE(config + TripsAllowedAt, 1);
            } else {
                SetU16LE(config + TripsAllowedAt, MultipleTrips);
            }
        }
        if (counters.contains("Odometer") && size >= OdometerAt + 4)
            SetU32LE(config + OdometerAt, 0);
    });
}
