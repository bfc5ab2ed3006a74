// Opening the preferences dialog.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// Preferences
void MainWindow::on_m_actionPreferences_triggered() {}
