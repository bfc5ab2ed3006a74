// Firmware upgrade of the current logger.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "cfirmware.h"
#include "useradmin/cuseradmin.h"

// Runs the modal firmware dialog for the current logger, once Authorize has passed for the Admin
// right.
void MainWindow::on_m_actionFirmware_triggered()
{
    CMainApp* app = m_app;
    if (app->m_current < 0 || app->m_current >= app->m_loggers.size())
        return;
    // A copy stays valid even if m_loggers changes while exec() runs its event loop.
    const LoggerRecord logger = app->m_loggers[app->m_current];
    if (!Authorize(UserRecord::Admin, "Firmware: " + logger.m_serial, "Firmware: " + logger.m_serial))
        return;
    CFirmware dialog(this, logger, app->m_firmwareFile);
    dialog.exec();
}
