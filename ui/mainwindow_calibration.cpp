// The Calibration tab's services to the application core.
#include "mainwindow.h"
#include "ui_mainwindow.h"

bool MainWindow::IsCalReportEnabled() const { return false; }

void MainWindow::GetCalibration() {}

void MainWindow::ClearCalibration() {}

void MainWindow::SetCalibration() {}

// Calibration
void MainWindow::on_m_actionCalibrationReport_triggered() {}
void MainWindow::on_m_actionGetCalibrationDates_triggered() {}
void MainWindow::on_m_actionSetAllCalibrationAdjust_triggered() {}
void MainWindow::on_m_actionResetAllCalibrationAdjust_triggered() {}
void MainWindow::on_m_actionSetAllFirstCalibration_triggered() {}
void MainWindow::on_m_actionResetAllFirstCalibration_triggered() {}
void MainWindow::on_m_actionSetAllAsFound_triggered() {}
void MainWindow::on_m_actionResetAllAsFound_triggered() {}
void MainWindow::on_m_actionSetAllAsLeft_triggered() {}
void MainWindow::on_m_actionResetAllAsLeft_triggered() {}
void MainWindow::on_m_actionGetCalibrationFromCloud_triggered() {}
void MainWindow::on_m_actionOpenCalibrationFile_triggered() {}
