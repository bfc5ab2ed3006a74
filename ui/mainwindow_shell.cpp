// The window frame: menus and actions of the window itself, the main tabs and the Help menu.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// Frame: window, tabs, logger tree, help
void MainWindow::on_m_actionAbout_triggered() {}
void MainWindow::on_m_actionQuit_triggered() { close(); }
void MainWindow::on_m_actionDebug_triggered() {}
void MainWindow::on_m_actionUserGuide_triggered() {}
void MainWindow::on_m_actionHelpPeloraRu_triggered() {}
void MainWindow::on_m_actionHelpPeloraRE_triggered() {}
void MainWindow::on_m_actionHelpPeloraRuTH_triggered() {}
void MainWindow::on_m_actionHelpPeloraMu_triggered() {}
void MainWindow::on_m_actionHelpPeloraMuTH_triggered() {}
void MainWindow::on_m_actionHelpPeloraSu_triggered() {}
void MainWindow::on_m_actionHelpUDek11_triggered() {}
void MainWindow::on_m_actionHelpUDek36_triggered() {}
void MainWindow::on_m_actionHelpProductionTab_triggered() {}
void MainWindow::on_m_actionHelp_q7LcdMuC_RTD_triggered() {}
void MainWindow::on_m_actionCheckForUpdates_triggered() {}
