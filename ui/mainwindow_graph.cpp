// The Graph tab.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "calibration/ccalreport.h"
#include "dataview/cplot.h"
#include "dataview/ctable.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "devices/driverdispatch.h"
#include "export/recordfiles.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <tuple>

// The Graph tab hands the drawing to CPlot: a new plot object for every drawing of a selection,
// the same one for the display toggles, and the statistics table under the graph refilled after
// every drawing and whenever the statistics it shows changed.

namespace {

QPoint OutsideGraph() { return QPoint(0, 0); }

// The statistics version of no drawing: a table marked with it is filled at the next refill.
constexpr quint64 NoStatTableVersion = ~quint64(0);

// A data file the user saved or opened on this computer: a file on a logger's drive is never
// overwritten in the saved form, whatever road the recording came by, and a record never saved
// has none.
QString SavedFilePath(const LoggerRecord& record, const CMainApp& app)
{
    if (app.DataFileOnLoggerDrive(record) || record.m_dataPath.isEmpty())
        return QString();
    return record.m_dataPath;
}

// Why a graph text was not saved with the recording, and how it can be: Save As of a recording
// whose logger's drive is gone, or holds its data file no longer, starts in the save folder,
// where its other files go.
QString NotSavedText(const LoggerRecord& record, CMainApp& app)
{
    if (!app.DataFileOnLoggerDrive(record))
        return MainWindow::tr("Not saved (no data file yet, use Save As): ");
    if (record.m_connected || QFileInfo::exists(record.m_dataPath))
        return MainWindow::tr("Not saved (connected logger, use Save As): ");
    return MainWindow::tr("Not saved (data file on a logger's drive, use Save As into %1): ")
        .arg(QDir::toNativeSeparators(app.SaveFolderOf(&record)));
}

// The legend box stays as small as its entries, and inside the axis rectangle wherever the
// stored or dragged position puts its corner.
void FitLegend(QCustomPlot* graph)
{
    QCPLegend* legend = graph->legend;
    // A graph without curves shows no empty legend box; the next drawing shows it again.
    if (legend->itemCount() == 0)
        legend->setVisible(false);
    const QSize size = legend->minimumOuterSizeHint();
    legend->setMaximumSize(size);
    QCPLayoutInset* inset = graph->axisRect()->insetLayout();
    const QRect area = graph->axisRect()->rect();
    if (inset->insetPlacement(0) != QCPLayoutInset::ipFree || area.width() <= 0 || area.height() <= 0)
        return;
    QRectF place = inset->insetRect(0);
    place.moveLeft(std::clamp(place.left(), 0.0, std::max(0.0, 1.0 - double(size.width()) / area.width())));
    place.moveTop(std::clamp(place.top(), 0.0, std::max(0.0, 1.0 - double(size.height()) / area.height())));
    inset->setInsetRect(0, place);
}

// The legend where another graph has it: placed once from the settings, then where it was dragged.
void PlaceLegendAs(QCustomPlot* graph, const QCustomPlot* model)
{
    QCPLayoutInset* inset = graph->axisRect()->insetLayout();
    const QCPLayoutInset* shown = model->axisRect()->insetLayout();
    inset->setInsetPlacement(0, shown->insetPlacement(0));
    inset->setInsetAlignment(0, shown->insetAlignment(0));
    inset->setInsetRect(0, shown->insetRect(0));
}

} // namespace

void MainWindow::ConnectGraph()
{
    QCustomPlot* graph = ui->m_widgetGraph;
    connect(graph, &QCustomPlot::mousePress, this, &MainWindow::on_mousePressSignal);
    connect(graph, &QCustomPlot::mouseRelease, this, &MainWindow::on_mouseRelease);
    connect(graph, &QCustomPlot::beforeReplot, this, &MainWindow::on_beforeReplot);
    connect(graph, &QCustomPlot::afterLayout, this, &MainWindow::on_afterLayout);
    connect(graph, &QCustomPlot::mouseMove, this, &MainWindow::on_mouseMove);
    connect(graph, &QCustomPlot::mouseWheel, this, &MainWindow::on_mouseWheel);
    graph->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(graph, &QWidget::customContextMenuRequested, this, &MainWindow::on_contextMenuRequest);
    // The calibration report's graph: its own read-out, the same wheel zoom and reset zoom.
    QCustomPlot* calGraph = ui->m_widgetGraphCal;
    connect(calGraph, &QCustomPlot::mouseWheel, this, &MainWindow::on_mouseWheelCalReport);
    calGraph->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(calGraph, &QWidget::customContextMenuRequested, this, &MainWindow::on_contextMenuRequestCalReport);
}

LoggerRecord* MainWindow::CurrentGraphRecord()
{
    const int current = m_app->m_current;
    if (current < 0 || current >= m_app->m_loggers.size())
        return nullptr;
    return &m_app->m_loggers[current];
}

// Clears what the plot object placed, takes the read-out away and deletes it; the graph is
// replotted by whatever is drawn next, or, with nothing, here.
void MainWindow::DropPlot(bool drawnNext)
{
    if (!m_plot)
        return;
    m_plot->BuildGraph(nullptr, m_app->m_selection, ui->m_widgetGraph, m_app->m_settings, true, false);
    m_plot->ShowTooltip(OutsideGraph(), ui->m_widgetGraph, &m_app->m_loggers, &m_app->m_selection,
                        m_app->m_settings);
    delete m_plot;
    m_plot = nullptr;
    if (!drawnNext)
        CPlot::Replot(ui->m_widgetGraph);
}

void MainWindow::UpdateGraph()
{
    if (m_app->m_current == -1 || m_app->m_loggers.isEmpty()) {
        if (m_plot) {
            // Nothing of the last recording stays, its axes neither.
            CPlot::ClearAxes(ui->m_widgetGraph);
            DropPlot(false);
            RefillStatTable(true);
        }
        DropProductionGraph();
        return;
    }
    DrawSelection(m_app->m_selection, true);
    RunCalReport(false);
}

// The tree's trip choice goes to the first selected record, which shows that trip, before it
// is drawn.
void MainWindow::ShowSelection(const QList<qint32>& selection, bool resetRanges)
{
    if (selection.isEmpty())
        return;
    const qint32 first = selection.first();
    if (first >= 0 && first < m_app->m_loggers.size())
        ShowTrip(m_app->m_loggers[first], m_app->m_selectedTrip);
    DrawSelection(selection, resetRanges);
    ShowCalReportSelection();
}

// The graph is replotted once, with its statistics, at the size the statistics table, filled
// anew, leaves it: a table of another height resizes the graph, which replots it.
void MainWindow::DrawSelection(const QList<qint32>& selection, bool resetRanges)
{
    DropPlot(true);
    m_plot = new CPlot;
    m_plot->BuildGraph(&m_app->m_loggers, selection, ui->m_widgetGraph, m_app->m_settings, resetRanges,
                       ui->m_actionReassessment->isChecked());
    // Filled once for the new drawing: by the statistics of its window, or else here.
    m_statTableVersion = NoStatTableVersion;
    RefreshVisibleStatistics(false);
    RefillStatTable(false);
    QCustomPlot* graph = ui->m_widgetGraph;
    const QSize size = graph->size();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (graph->size() == size)
        CPlot::Replot(graph);
    DrawProductionGraph(selection, resetRanges);
}

// The toggles and reset zoom draw again on the same plot object, fitted to the data.
void MainWindow::RedrawGraph()
{
    m_plot->BuildGraph(&m_app->m_loggers, m_app->m_selection, ui->m_widgetGraph, m_app->m_settings, true,
                       ui->m_actionReassessment->isChecked());
    RefreshVisibleStatistics(false);
    CPlot::Replot(ui->m_widgetGraph);
    m_plot->ShowTooltip(m_mousePos, ui->m_widgetGraph, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
}

bool MainWindow::SaveGraphJpg(const QString& path, QString* error)
{
    if (m_app->m_loggers.isEmpty() || !m_plot) {
        if (error)
            *error = tr("no graph is drawn");
        return false;
    }
    return CPlot::SaveJpg(ui->m_widgetGraph, path, error);
}

// Drawn as the Graph tab draws the record selected alone, on a hidden graph of the tab's size
// with its legend where the tab has it, so that the tab keeps what it shows: the record keeps the
// statistics of the tab's window too.
bool MainWindow::SaveRecordGraphJpg(int index, const QString& path, QString* error)
{
    const QString mark = PictureText(RecordingMarkOf(index));
    LoggerRecord& record = m_app->m_loggers[index];
    const auto tabStatistics = std::make_pair(record.m_stats, record.m_statIndex);
    const QCustomPlot* shown = ui->m_widgetGraph;
    CPlot drawing;
    QCustomPlot graph(shown->parentWidget());
    graph.hide();
    graph.resize(shown->size());
    connect(&graph, &QCustomPlot::beforeReplot, &graph, [&graph] { FitLegend(&graph); });
    connect(&graph, &QCustomPlot::afterLayout, &graph, [&graph, &drawing] {
        drawing.KeepCalloutsClearOf(graph.legend->visible() ? graph.legend->outerRect() : QRect());
    });
    drawing.BuildGraph(&m_app->m_loggers, {index}, &graph, m_app->m_settings, true,
                       ui->m_actionReassessment->isChecked());
    PlaceLegendAs(&graph, shown);
    ShowRecordStatistics(drawing, graph, record, false);
    graph.replot();
    std::tie(record.m_stats, record.m_statIndex) = tabStatistics;
    return CPlot::SaveJpg(&graph, path, error, mark);
}

// The table shows what the records' statistics hold: it is refilled after a drawing and when a
// read-out or a zoom wrote new visible-window statistics, not on every mouse move.
void MainWindow::RefillStatTable(bool force)
{
    const quint64 version = m_plot ? m_plot->m_statisticsVersion : 0;
    if (!force && version == m_statTableVersion)
        return;
    m_statTableVersion = version;
    m_app->m_table->FillStatTable(ui->m_tableWidgetMultiStat, m_app->m_selection);
}

void MainWindow::ScreenShot()
{
    if (!CurrentGraphRecord() || !m_plot)
        return;
    CPlot::CopyToClipboard(ui->m_widgetGraph);
    ShowStatusMessage(tr("Copy Graph to Clipboard."), 10);
}

void MainWindow::AddEditText2Graph()
{
    if (!CurrentGraphRecord())
        return;
    m_textEditMode = !m_textEditMode;
    RefreshControls();
    if (m_textEditMode)
        ui->m_lineEditAddEditText2Graph->setFocus(Qt::OtherFocusReason);
}

// The text goes to every selected record; only records with a data file of their own on this
// computer are saved, each as a file save of the user's, and each outcome is reported.
void MainWindow::on_m_pushButtonAddEditText2Graph_clicked()
{
    m_textEditMode = false;
    if (CurrentGraphRecord()) {
        const QString text = ui->m_lineEditAddEditText2Graph->text();
        QStringList results;
        for (qint32 index : std::as_const(m_app->m_selection)) {
            if (index >= 0 && index < m_app->m_loggers.size())
                results << ApplyGraphText(m_app->m_loggers[index], text);
        }
        ShowStatusMessage(results.join("  "), 10);
    }
    RefreshControls();
    UpdateGraph();
}

QString MainWindow::ApplyGraphText(LoggerRecord& record, const QString& text)
{
    if (!SetGraphText(record, text))
        return tr("Not saved (no data file format for this logger): ") + record.m_serial;
    const QString path = SavedFilePath(record, *m_app);
    if (path.isEmpty())
        return NotSavedText(record, *m_app) + record.m_serial;
    const QString entry = "Save file: " + path;
    if (!Authorize(UserRecord::Viewer | UserRecord::Download, entry, entry))
        return tr("Not saved (access denied): ") + path;
    if (!SaveRecordFile(record, path))
        return tr("Save failed: ") + path;
    return tr("Saved:") + path;
}

// Annotation keys only; with no annotation selected the key is dropped.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (!m_textSelected || !m_plot)
        return;
    m_textSelected = m_plot->EditAnnotation(m_textSelected, ui->m_widgetGraph, event);
    if (m_plot->m_textCommitted)
        m_syncAnnotations = true;
}

void MainWindow::on_beforeReplot() { FitLegend(ui->m_widgetGraph); }

// Once the legend has its place for this drawing, the statistics callouts keep clear of it.
void MainWindow::on_afterLayout()
{
    QCPLegend* legend = ui->m_widgetGraph->legend;
    if (m_plot)
        m_plot->KeepCalloutsClearOf(legend->visible() ? legend->outerRect() : QRect());
}

// A graph's menu at the click; an entry whose checked state is -1 is no toggle.
void MainWindow::ShowGraphMenu(QCustomPlot* graph, const QPoint& pos, const QList<GraphMenuEntry>& entries)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const GraphMenuEntry& entry : entries) {
        QAction* action = menu->addAction(entry.text, this, entry.slot);
        if (entry.checked >= 0) {
            action->setCheckable(true);
            action->setChecked(entry.checked != 0);
        }
    }
    menu->popup(graph->mapToGlobal(pos));
}

void MainWindow::on_contextMenuRequest(const QPoint& pos)
{
    const LoggerRecord* record = CurrentGraphRecord();
    if (!record || !m_plot)
        return;
    const AppSettings& s = m_app->m_settings;
    QList<GraphMenuEntry> entries = {
        {tr("Zoom Fit to Screen"), &MainWindow::on_fitToScreen, s.zoomFitToScreen},
        {tr("Reset Zoom"), &MainWindow::on_resetZoom},
        {tr("Show Title"), &MainWindow::on_showTitle, s.showTitle},
        {tr("Show Statistics"), &MainWindow::on_showStatistics, s.showStatistics},
        {tr("Show Legends"), &MainWindow::on_showLegends, s.showLegends},
        {tr("Show Statistics Table"), &MainWindow::on_showStatisticsTable, s.showStatisticsTable},
        {tr("Capture Graph"), &MainWindow::ScreenShot},
    };
    if (!record->m_connected)
        entries.append({tr("Add / Edit Text"), &MainWindow::AddEditText2Graph, m_textEditMode});
    if (ui->m_actionReassessment->isChecked()) {
        entries.append({tr("Set Report Start"), &MainWindow::SetReassessmentStart});
        entries.append({tr("Set Report Stop"), &MainWindow::SetReassessmentStop});
    }
    if (record->m_type == DeviceTypeQ7LcdMu) {
        entries.append({tr("Set Graph's range to Temperature PDF"), &MainWindow::SetGraphTempRange2PDF});
        if (record->m_q7LcdMu && DocumentedSector(*record->m_q7LcdMu, *record).HasHumidity())
            entries.append({tr("Set Graph's range to Humidity PDF"), &MainWindow::SetGraphHumRange2PDF});
    }
    ShowGraphMenu(ui->m_widgetGraph, pos, entries);
}

void MainWindow::on_contextMenuRequestCalReport(const QPoint& pos)
{
    if (CurrentGraphRecord() && m_plot)
        ShowGraphMenu(ui->m_widgetGraphCal, pos, {{tr("Reset Zoom"), &MainWindow::on_resetZoom}});
}

// Inverts a display setting and draws again when there is a graph.
void MainWindow::ToggleDisplay(bool& setting, bool save)
{
    setting = !setting;
    if (m_plot)
        RedrawGraph();
    if (save)
        m_app->m_file->SaveSettings(m_app->m_settings);
}

// Effective at once, stored with the next save of the settings.
void MainWindow::on_fitToScreen()
{
    if (!m_plot)
        return;
    ToggleDisplay(m_app->m_settings.zoomFitToScreen, false);
    RefillStatTable(true);
}

void MainWindow::on_showTitle() { ToggleDisplay(m_app->m_settings.showTitle, true); }
void MainWindow::on_showStatistics() { ToggleDisplay(m_app->m_settings.showStatistics, true); }
void MainWindow::on_showLegends() { ToggleDisplay(m_app->m_settings.showLegends, true); }

void MainWindow::on_showStatisticsTable()
{
    ToggleDisplay(m_app->m_settings.showStatisticsTable, false);
    RefillStatTable(true);
    m_app->m_file->SaveSettings(m_app->m_settings);
    RefreshControls();
}

// Both graphs fit their data again: the main one, and the calibration report's while it is on.
void MainWindow::on_resetZoom()
{
    if (!m_plot)
        return;
    RedrawGraph();
    RefillStatTable(true);
    if (IsCalReportEnabled()) {
        const LoggerRecord* record = CurrentGraphRecord();
        m_app->m_calReport->PlotGraph(record, ui->m_widgetGraphCal, &m_app->m_settings);
        m_app->m_calReport->ShowCursorValues(m_mousePosCalReport, ui->m_widgetGraphCal, record);
    }
}

void MainWindow::on_mousePressSignal(QMouseEvent* event)
{
    QCustomPlot* graph = ui->m_widgetGraph;
    QCPLegend* legend = graph->legend;
    const QPointF at = event->position();
    if (legend->visible() && legend->selectTest(at, false) >= 0) {
        if (!m_draggingLegend)
            CPlot::EnableDragZoom(graph, false);
        m_draggingLegend = true;
        const QRect rect = graph->axisRect()->rect();
        const QRectF inset = graph->axisRect()->insetLayout()->insetRect(0);
        m_dragOffset = QPointF((at.x() - rect.left()) / rect.width() - inset.left(),
                               (at.y() - rect.top()) / rect.height() - inset.top());
    } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && m_plot) {
        m_plot->AddTextAnnotation(event->pos(), graph, m_app->m_settings);
        m_textSelected = true;
        CPlot::EnableDragZoom(graph, false);
    }
    if (m_plot)
        m_textSelected = m_plot->FindSelectedText(graph);
}

void MainWindow::on_mouseMove(QMouseEvent* event)
{
    QCustomPlot* graph = ui->m_widgetGraph;
    if (m_draggingLegend) {
        const QRect rect = graph->axisRect()->rect();
        QCPLayoutInset* inset = graph->axisRect()->insetLayout();
        QRectF& moved = m_app->m_settings.currentLegendPosition;
        moved = inset->insetRect(0);
        moved.moveTopLeft(QPointF((event->position().x() - rect.left()) / rect.width() - m_dragOffset.x(),
                                  (event->position().y() - rect.top()) / rect.height() - m_dragOffset.y()));
        inset->setInsetRect(0, moved);
        graph->replot(QCustomPlot::rpRefreshHint);
        return;
    }
    const LoggerRecord* record = CurrentGraphRecord();
    if (!record || !m_plot)
        return;
    const bool selected = m_plot->FindSelectedText(graph);
    if (m_textSelected && !selected)
        CPlot::EnableDragZoom(graph, true);
    m_textSelected = selected;
    if (!m_textSelected) {
        if (record->m_sampleCount == 0)
            return;
        m_plot->ShowTooltip(event->pos(), graph, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
        RefillStatTable(false);
        m_mousePos = event->pos();
        m_tooltipPending = true;
    } else if (event->buttons() & Qt::LeftButton) {
        if (m_plot->MoveSelectedText(event->pos(), graph))
            m_plot->ShowTooltip(OutsideGraph(), graph, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
    }
}

void MainWindow::on_mouseRelease(QMouseEvent*)
{
    if (m_draggingLegend)
        CPlot::EnableDragZoom(ui->m_widgetGraph, true);
    m_draggingLegend = false;
    if (m_plot)
        m_textSelected = m_plot->FindSelectedText(ui->m_widgetGraph);
    m_checkTextSelection = true;
}

// Only the selected axis zooms, on either graph.
void MainWindow::on_mouseWheel(QWheelEvent*) { ZoomSelectedAxis(ui->m_widgetGraph); }
void MainWindow::on_mouseWheelCalReport(QWheelEvent*) { ZoomSelectedAxis(ui->m_widgetGraphCal); }

void MainWindow::ZoomSelectedAxis(QCustomPlot* graph)
{
    if (m_plot)
        CPlot::SetWheelZoomAxes(graph);
}

// The graph's part of the 10 ms tick: statistics of a changed window, the read-out once the
// mouse has left the page, the annotation selection after a release, and the annotations into
// the record.
void MainWindow::GraphTimerWork()
{
    QCustomPlot* graph = ui->m_widgetGraph;
    if (m_plot && m_plot->m_statisticsPending) {
        m_plot->m_statisticsPending = false;
        RefreshVisibleStatistics(true);
    }
    if (m_tooltipPending && !ui->m_graph->underMouse()) {
        m_tooltipPending = false;
        if (!m_app->m_selection.isEmpty() && m_plot)
            m_plot->ShowTooltip(OutsideGraph(), graph, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
    }
    if (m_checkTextSelection && m_plot) {
        m_checkTextSelection = false;
        const bool selected = m_plot->FindSelectedText(graph);
        if (m_textSelected && !selected) {
            m_plot->ApplyPendingText(graph);
            CPlot::EnableDragZoom(graph, true);
            m_textSelected = false;
        } else {
            m_textSelected = selected;
            if (selected)
                m_plot->ShowTooltip(OutsideGraph(), graph, &m_app->m_loggers, &m_app->m_selection, m_app->m_settings);
        }
        m_syncAnnotations = true;
    }
    if (m_syncAnnotations) {
        m_syncAnnotations = false;
        LoggerRecord* record = CurrentGraphRecord();
        if (record && m_plot)
            StoreAnnotations(*record, m_plot->SavedAnnotations());
    }
}

// After a drawing, a zoom or a pan: the visible window's statistics into the selected records,
// the callouts of one record, and the table under the graph. A drawing needs it too: it may
// leave the axes where they were, and a record holds the figures it was read with until then.
void MainWindow::RefreshVisibleStatistics(bool replot)
{
    // The statistics of the axes' window are worked out here, once: the axis moves of the drawing
    // that asked for them ask for nothing more.
    if (m_plot)
        m_plot->m_statisticsPending = false;
    const AppSettings& s = m_app->m_settings;
    LoggerRecord* record = CurrentGraphRecord();
    const QList<qint32>& selection = m_app->m_selection;
    if (!record || selection.isEmpty() || (!s.showStatistics && !s.showStatisticsTable))
        return;
    QCustomPlot* graph = ui->m_widgetGraph;
    if (selection.size() == 1) {
        ShowRecordStatistics(*m_plot, *graph, *record, replot);
    } else if (selection.size() <= CPlot::MaxReadOutRecords) {
        for (qint32 index : selection) {
            if (index >= 0 && index < m_app->m_loggers.size())
                m_plot->ComputeVisibleStatistics(m_app->m_loggers[index], graph, s);
        }
    }
    RefillStatTable(false);
}

// A record drawn alone: the statistics of the axes' window into it and, when the settings show
// them, its callouts on the graph.
void MainWindow::ShowRecordStatistics(CPlot& drawing, QCustomPlot& graph, LoggerRecord& record, bool replot)
{
    const AppSettings& s = m_app->m_settings;
    if (!s.showStatistics && !s.showStatisticsTable)
        return;
    drawing.ComputeVisibleStatistics(record, &graph, s);
    if (!s.showStatistics)
        return;
    drawing.ShowStatistics(record, &graph, s, drawing.NearestChannel(), true);
    if (replot)
        graph.replot(QCustomPlot::rpQueuedReplot);
}
