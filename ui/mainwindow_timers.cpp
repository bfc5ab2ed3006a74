// The window's two timers: the 10 ms tick that runs the work slots and the core defer to it,
// the 1 s tick with the start-up resize; and the progress bar that long operations report to.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "dataview/cplot.h"
#include "useradmin/cuseradmin.h"
#include "app/version.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QVariant>

namespace {

// The window is laid out again on its first two visible seconds, once the dock has its size.
int s_initialResizeTicks = 2;

// Takes a deferred-work flag: true once per request, however often it was raised.
template <class Flag>
bool Take(Flag& flag)
{
    if (!flag)
        return false;
    flag = 0;
    return true;
}

// The tree rebuilt for the records, then its selection shown, which refreshes the controls;
// a tree without a selection has them refreshed before the record views are disabled. A graph
// that the start page hid shows with what this drawing put on it, drawn once.
void RefreshTreeAndSelection(MainWindow& window)
{
    window.m_updating = true;
    window.UpdateLoggerTree(window.m_app->m_current);
    window.m_updating = false;
    if (window.ui->m_treeWidgetLogger->selectedItems().isEmpty())
        window.RefreshControls();
    window.TreeSelectionChanged();
    CPlot::ShowDrawnGraph(window.ui->m_widgetGraph);
    window.ui->m_tabWidget->setUpdatesEnabled(true);
}

} // namespace

// One step per flag, in this order: the refresh first, so that the alarm limits and the
// automatic save see the controls of the new record.
void MainWindow::Timer()
{
    // Nothing raises the logger-password request yet; taking it keeps a stale one from lingering.
    Take(m_askLoggerPassword);
    const bool refreshed = Take(m_refreshPending);
    if (refreshed)
        RefreshTreeAndSelection(*this);
    if (Take(m_maxDurationPending))
        on_m_pushButtonConfMax_clicked();
    if (Take(m_alarmDelayLimitsPending))
        ClampAlarmTimes();
    if (Take(m_evaluationPending))
        ShowTabEvaluation();
    if (Take(m_autoSavePending))
        m_app->AutoSave();
    GraphTimerWork();
    CalSequenceStep();
    LogoutWhenDue();
    // What the refresh and the steps after it changed is laid out, and the widgets they showed
    // are marked for painting, before the window paints: painted once, at its final geometry.
    if (refreshed) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }
}

// The logout that the inactivity countdown or the Logout action asked for: the records go
// before the next user can see them. It waits for an open dialog to close, since the dialog
// may hold one of the records.
void MainWindow::LogoutWhenDue()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (m_app->m_settings.modeUAEnable == 0 || !users->m_logoutPending || QApplication::activeModalWidget())
        return;
    if (users->m_logoutTimedOut)
        users->WriteAudit("Auto Logout");
    CloseAllRecords();
    users->m_currentUser = -1;
    users->m_logoutPending = false;
    users->m_logoutTimedOut = false;
    if (!Login())
        QCoreApplication::exit(0);
}

void MainWindow::Timer1s()
{
    if (s_initialResizeTicks != 0 && isVisible()) {
        --s_initialResizeTicks;
        ResizeToScreen();
    }
    ConfigurationDone(false);
    CalDatesCountdownStep();
    ShowTimeZoneNotice();
}

// Red while an operation runs, green when it is complete, plain when idle.
void MainWindow::SetProgress(int value, int countdown)
{
    const QString base = m_progressBar->property("defaultStyleSheet").toString();
    if (value == 100)
        m_progressBar->setStyleSheet(base + " QProgressBar::chunk { background: rgb(0,200,0); }");
    else if (value != 0 && value < 100)
        m_progressBar->setStyleSheet(base + " QProgressBar::chunk { background: red; }");
    else
        m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(value);
    if (countdown != 0)
        m_configCountdown = countdown;
    QCoreApplication::processEvents();
}
