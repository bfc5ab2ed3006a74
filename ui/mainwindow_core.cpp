// The window functions that the application core calls.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "devices/plausibility.h"
#include "export/recordfiles.h"
#include "useradmin/cuseradmin.h"

#include <QStatusBar>

#include <iterator>

void MainWindow::ShowStatusMessage(const QString& text, int seconds)
{
    statusBar()->showMessage(text, seconds * 1000);
}

// Only when the current record or its damage or missing readings are another than the ones shown
// last: any other message stays until the current record changes. Another record may have the
// same damage (a saved copy of the recording opened): it is said again once it is current.
void MainWindow::ShowDamage()
{
    const LoggerRecord* record = m_app->CurrentRecord();
    const QString damage = record ? RecordWarning(*record) : QString();
    const QObject* driver = record ? DriverObject(*record) : nullptr;
    if (damage == m_damageShown && (damage.isEmpty() || driver == m_damageRecord))
        return;
    if (!damage.isEmpty())
        ShowStatusMessage(damage, 0);
    else if (statusBar()->currentMessage() == m_damageLine)
        statusBar()->clearMessage();
    m_damageShown = damage;
    m_damageLine = damage;
    m_damageRecord = driver;
}

void MainWindow::OpenCommandLineFile(const QString& path) { OpenFiles(QStringList{path}); }

// The page chosen by the autoSetTab setting: 0 Configure, 1 Graph, 2 Data, 3 Production,
// 4 Calibration; any other value changes nothing. Every caller has the window's next refresh
// draw the new record: a Graph page coming into view would first replot its empty graph at the
// page's new size, so the graph waits hidden in its place until that drawing shows it, and the
// pages wait unpainted, so that the page and its graph are painted once, together.
void MainWindow::ShowStartTab(int autoSetTab)
{
    QWidget* const pages[] = {ui->m_configure, ui->m_graph, ui->m_table, ui->m_tabProduction, ui->m_tabCalibration};
    if (autoSetTab < 0 || autoSetTab >= int(std::size(pages)))
        return;
    QWidget* page = pages[autoSetTab];
    if (page == ui->m_graph && !page->isVisible()) {
        QCustomPlot* graph = ui->m_widgetGraph;
        QSizePolicy policy = graph->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        graph->setSizePolicy(policy);
        graph->hide();
        ui->m_tabWidget->setUpdatesEnabled(false);
    }
    ui->m_tabWidget->setCurrentWidget(page);
}
