// Firmware upgrade of loggers.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// Firmware upgrade
void MainWindow::on_m_actionFirmware_triggered() {}
