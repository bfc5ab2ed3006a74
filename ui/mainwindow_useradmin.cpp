// The File menu's user administration entries.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// User administration
void MainWindow::on_m_actionUserAdminBackup_triggered() {}
void MainWindow::on_m_actionUserAdminRestore_triggered() {}
void MainWindow::on_m_actionUserAdminLogout_triggered() {}
