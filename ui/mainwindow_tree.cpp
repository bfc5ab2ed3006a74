// The logger dock: the tree of open records with their channels, its selection, clicks and
// context menu, and the status box's Refresh button.
#include "mainwindow.h"
#include "app/logcategories.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/ledpictures.h"
#include "devices/driverdispatch.h"
#include "devices/plausibility.h"
#include "export/loggertree.h"

#include <algorithm>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QMenu>
#include <QStyle>

namespace {

// Tree columns: model, serial, alarm LEDs of the record.
constexpr int ColumnCount = 7;
constexpr int ColumnWidths[] = {106, 80, 80};
constexpr QSize LedStripSize(75, 15);

QIcon LedIcon(const CMainApp& app, quint8 bits, bool noReading)
{
    return QIcon(LedPictures::Strip(app, bits, noReading, LedStripSize));
}

// High-temperature models draw one of their two probes at a time.
bool ShowsOneProbe(const QString& model) { return model.endsWith("HT") || model.endsWith("Ardor Plus"); }

// A q7LcdMu recording lists the trips of its last decoding of the whole memory.
QList<TreeTrip> TreeTrips(const Cq7LcdMu& driver)
{
    QList<TreeTrip> trips;
    for (const TripRecord& trip : driver.m_recording.trips)
        trips.append({quint32(qMax(0, trip.sampleCount)), trip.alarmStatus});
    return trips;
}

// The trips of the record's driver, for families that list them.
QList<TreeTrip> TripsOf(const LoggerRecord& record)
{
    QList<TreeTrip> trips;
    WithDriver(record, [&](const auto& driver) { trips = TreeTrips(driver); });
    return trips;
}

// A connected logger and a file of the same serial would read alike: a drive or a document
// before the model, and where the record comes from in the tool tip.
void ShowOrigin(QTreeWidgetItem& item, const LoggerRecord& record)
{
    const bool logger = record.m_connected;
    item.setIcon(0, QApplication::style()->standardIcon(logger ? QStyle::SP_DriveHDIcon : QStyle::SP_FileIcon));
    const QString path = QDir::toNativeSeparators(record.m_dataPath);
    QString origin;
    if (logger)
        origin = MainWindow::tr("Logger connected on %1").arg(QDir::toNativeSeparators(QFileInfo(record.m_dataPath).path()));
    else if (path.isEmpty())
        origin = MainWindow::tr("New file, not saved yet");
    else
        origin = MainWindow::tr("File %1").arg(path);
    for (int column : {0, 1})
        item.setToolTip(column, origin);
}

} // namespace

void MainWindow::UpdateLoggerTree(int current)
{
    if (m_treeFrozen)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    tree->clear();
    tree->setColumnCount(ColumnCount);
    tree->setIconSize(LedStripSize);
    for (int column = 0; column < int(std::size(ColumnWidths)); ++column)
        tree->setColumnWidth(column, ColumnWidths[column]);
    for (const LoggerRecord& record : m_app->m_loggers)
        tree->addTopLevelItem(MakeTreeItem(record));
    // The channel boxes stay in reach after every rebuild.
    tree->expandAll();
    // Models, serials and channel names show whole; a dock narrower than they are scrolls.
    for (int column : {0, 1}) {
        tree->resizeColumnToContents(column);
        tree->setColumnWidth(column, std::max(ColumnWidths[column], tree->columnWidth(column)));
    }

    // With several records selected the graph keeps them; the rebuilt tree shows no selection.
    // The calibration report works on the first record.
    if (current != -1 && m_app->m_selection.size() <= 1)
        tree->setCurrentItem(tree->topLevelItem(IsCalReportEnabled() ? 0 : current));
}

QTreeWidgetItem* MainWindow::MakeTreeItem(const LoggerRecord& record) const
{
    const bool hvtMode = m_app->m_settings.modeHVTEnable != 0;
    QTreeWidgetItem* item = MakeTreeItem(TreeItemOf(record, FactsOf(record).config, TripsOf(record), hvtMode));
    ShowOrigin(*item, record);
    // A damaged recording, or one missing readings, is marked where it is chosen, with what is wrong.
    const QString damage = RecordWarning(record);
    if (!damage.isEmpty()) {
        item->setIcon(0, style()->standardIcon(QStyle::SP_MessageBoxWarning));
        for (int column : {0, 1, 2})
            item->setToolTip(column, item->toolTip(column).isEmpty() ? damage : item->toolTip(column) + '\n' + damage);
    }
    return item;
}

QTreeWidgetItem* MainWindow::MakeTreeItem(const LoggerTreeItem& shown) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, shown.model);
    item->setText(1, shown.serial);
    if (shown.hasLeds)
        item->setIcon(2, LedIcon(*m_app, shown.ledBits, shown.noReading));
    for (const LoggerTreeChild& entry : shown.children) {
        auto* child = new QTreeWidgetItem(item);
        const int column = entry.isTrip ? 0 : 1;
        child->setText(column, entry.text);
        if (!entry.isTrip) {
            child->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            child->setCheckState(0, entry.checked ? Qt::Checked : Qt::Unchecked);
        }
        if (entry.hasLeds)
            child->setIcon(entry.isTrip ? 1 : 2, LedIcon(*m_app, entry.ledBits, entry.noReading));
    }
    return item;
}

// The tree's selection becomes the application's: each record once, whichever of its rows are
// selected (a batch and the graph take each recording once); the last selected record is current.
void MainWindow::TreeSelectionChanged()
{
    CMainApp& app = *m_app;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    app.m_selectedTrip = -1;
    app.m_current = -1;
    app.m_selection.clear();
    bool childSelected = false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        bool selected = item->isSelected();
        for (int j = 0; j < item->childCount(); ++j) {
            if (item->child(j)->isSelected()) {
                app.m_selectedTrip = j;
                selected = true;
                childSelected = true;
            }
        }
        if (selected) {
            app.m_selection.append(i);
            app.m_current = i;
        }
    }
    if (app.m_selection.isEmpty())
        DisableRecordViews();
    else
        ShowSelectedRecords(childSelected);
    qCDebug(lcUi, "TreeSelectionChanged: %d - %d", app.m_current, app.m_selectedTrip);
}

void MainWindow::DisableRecordViews()
{
    m_updating = true;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_groupBoxConfGeneral, ui->m_groupBoxConfAlarm,
                                                      ui->m_widgetGraph, ui->m_tableWidgetTable})
        w->setEnabled(false);
    m_updating = false;
}

// The refresh at the end must not rebuild the tree that is being read.
void MainWindow::ShowSelectedRecords(bool childSelected)
{
    m_treeFrozen = true;
    ShowSelection(m_app->m_selection, true);
    // A channel or trip picked in the tree refills the table even behind another tab.
    UpdateDataTable(m_app->m_current, childSelected);
    ui->m_treeWidgetLogger->setFocus();
    ui->m_widgetGraph->setEnabled(true);
    ui->m_tableWidgetTable->setEnabled(true);
    RefreshControls();
    m_treeFrozen = false;
}

// Ticks in column 0 choose the channels drawn; the record keeps them.
void MainWindow::on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem*, int column)
{
    if (m_updating || column != 0)
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    const int count = qMin(tree->topLevelItemCount(), int(m_app->m_loggers.size()));
    for (int i = 0; i < count; ++i) {
        LoggerRecord& record = m_app->m_loggers[i];
        QTreeWidgetItem* item = tree->topLevelItem(i);
        const int channels = qMin(item->childCount(), int(record.m_channelShown.size()));
        for (int j = 0; j < channels; ++j)
            TakeChannelTick(record, item, j);
    }
    ShowSelection(m_app->m_selection, true);
}

void MainWindow::TakeChannelTick(LoggerRecord& record, QTreeWidgetItem* item, int channel)
{
    const bool ticked = item->child(channel)->checkState(0) == Qt::Checked;
    bool& shown = record.m_channelShown[size_t(channel)];
    if (ShowsOneProbe(record.m_deviceName)) {
        // Ticking one of the two probes unticks the other; unticking changes nothing.
        if (!ticked || shown || channel > 1)
            return;
        const int other = channel == 0 ? 1 : 0;
        m_updating = true;
        shown = true;
        record.m_channelShown[size_t(other)] = false;
        if (other < item->childCount())
            item->child(other)->setCheckState(0, Qt::Unchecked);
        m_updating = false;
        return;
    }
    // The customer mode's trip view keeps the channels as configured.
    if (!ui->m_checkBoxConfHVTEnable->isChecked())
        shown = ticked;
}

void MainWindow::on_m_treeWidgetLogger_itemSelectionChanged()
{
    if (m_updating || m_app->m_loggers.isEmpty())
        return;
    TreeSelectionChanged();
}

// The right button opens the record menu; each entry keeps the state the refresh gave it.
void MainWindow::on_m_treeWidgetLogger_pressed(const QModelIndex&)
{
    if (QApplication::mouseButtons() != Qt::RightButton)
        return;
    QMenu menu(ui->m_treeWidgetLogger);
    menu.addActions({ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionCalibrationReport,
                     ui->m_actionSetAllCalibrationAdjust, ui->m_actionResetAllCalibrationAdjust,
                     ui->m_actionSetAllFirstCalibration, ui->m_actionResetAllFirstCalibration,
                     ui->m_actionSetAllAsFound, ui->m_actionResetAllAsFound, ui->m_actionSetAllAsLeft,
                     ui->m_actionResetAllAsLeft, ui->m_actionRecoverMode, ui->m_actionGetCalibrationFromCloud,
                     ui->m_actionOpenCalibrationFile});
    if (m_app->m_selection.size() > 1)
        menu.addActions({ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf});
    menu.exec(QCursor::pos());
}

// The logger's latest reply first, then the whole logger again from its drive.
void MainWindow::on_m_pushButtonRefreshQRV_clicked()
{
    if (ReadCurrentReply())
        UpdateStatusBox();
    m_app->ReloadLogger();
}
