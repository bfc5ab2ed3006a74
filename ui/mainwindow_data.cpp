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

// Double-clicking the label of a counter resets it in the current record's configuration.
// The configuration right is checked on this road too, and the reset goes to the audit trail.
void MainWindow::on_m_tableWidgetTable_doubleClicked(const QModelIndex& index)
{
    const int current = m_app->m_current;
    if (current < 0 || current >= m_app->m_loggers.size())
        return;
    const QString text = index.data().toString();
    const bool counter = text.contains(tr("Trip Number:")) || text.contains(tr("Trips Remaining:"))
        || text.contains(tr("Odometer"));
    if (!counter)
        return;
    if (!m_app->m_userAdmin->CanConfigure()) {
        ShowStatusMessage(tr("Resetting a counter needs the Configure right."), 4);
        return;
    }
    ResetTableCounter(m_app->m_loggers[current], text);
}

void MainWindow::ResetTableCounter(LoggerRecord& record, const QString& text)
{
    const quint16 type = record.m_type;
    QStringList done;
    WithConfigBytes(record, [&](quint8* config, size_t size) {
        if (IsQ7Kind(type) && size >= TripsAllowedAt + 2) {
            if (text.contains(tr("Trip Number:"))) {
                SetU16LE(config + TripNumberAt, 0);
                done << "Trip Number";
            }
            // A multiple-trip logger gets one trip left; any other becomes a multiple-trip logger.
            if (text.contains(tr("Trips Remaining:"))) {
                if (GetU16LE(config + TripsAllowedAt) == MultipleTrips) {
                    SetU16LE(config + TripNumberAt, 0);
                    SetU16LE(config + TripsAllowedAt, 1);
                } else {
                    SetU16LE(config + TripsAllowedAt, MultipleTrips);
                }
                done << "Trips Remaining";
            }
        }
        if (type == DeviceTypeORik && size >= OdometerAt + 4 && text.contains(tr("Odometer"))) {
            SetU32LE(config + OdometerAt, 0);
            done << "Odometer";
        }
    });
    if (done.isEmpty())
        return;
    if (m_app->m_userAdmin->m_currentUser >= 0)
        AddAuditMessage("Reset " + done.join(", ") + ": " + record.m_serial);
    UpdateDataTable(m_app->m_current, false);
    if (IsQ7Kind(type))
        RefreshControls();
}
