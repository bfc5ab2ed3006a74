// Controls of the Configure tab and the logger status box.
#include "mainwindow.h"
#include "ui_mainwindow.h"

// Enables and fills the controls for the current record; the Configure tab's controls
// arrive with the full form.
void MainWindow::RefreshControls() {}

// The live readings of the current q7 logger from its command file.
void MainWindow::ReadLoggerReply() {}

bool MainWindow::IsStatementOfAccuracyChecked() const { return false; }

// Configure tab: configuring, templates, general settings
void MainWindow::on_m_actionProgramLogger_triggered() {}
void MainWindow::on_m_actionLoadTemplate_triggered() {}
void MainWindow::on_m_lineEditConfDeviceName_editingFinished() {}
void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished() {}
void MainWindow::on_m_lineEditConfDeviceDescription_editingFinished() {}
void MainWindow::on_m_lineEditConfDeviceDescription_textChanged(const QString&) {}
void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString&) {}
void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString&) {}
void MainWindow::on_m_lineEditConfPassword_textChanged(const QString&) {}
void MainWindow::on_m_pushButtonConfPassword_clicked() {}
void MainWindow::on_m_pushButtonCalDateUpdate_clicked() {}
// The icon beside the device name does nothing when clicked.
void MainWindow::on_m_pushButtonSensor_clicked() {}
void MainWindow::on_m_comboBoxConfProfile_currentIndexChanged(int) {}

// Configure tab: alarm levels
void MainWindow::on_m_checkBoxConfAlarm_IT_HH_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IT_H_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IT_L_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IT_LL_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IH_HH_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IH_H_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IH_L_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_IH_LL_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_ET_HH_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_ET_H_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_ET_L_clicked() {}
void MainWindow::on_m_checkBoxConfAlarm_ET_LL_clicked() {}
void MainWindow::on_m_spinBoxConfAlarm_IT_HH_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IT_H_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IT_L_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IT_LL_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IH_HH_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IH_H_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IH_L_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_IH_LL_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_ET_HH_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_ET_H_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_ET_L_editingFinished() {}
void MainWindow::on_m_spinBoxConfAlarm_ET_LL_editingFinished() {}
void MainWindow::on_m_horizontalSlider_IT_HH_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IT_H_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IT_L_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IT_LL_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IH_HH_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IH_H_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IH_L_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_IH_LL_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_ET_HH_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_ET_H_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_ET_L_valueChanged(int) {}
void MainWindow::on_m_horizontalSlider_ET_LL_valueChanged(int) {}
void MainWindow::on_m_timeEditConfAlarmDelayIntTempHH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayIntTempH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayIntTempL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayIntTempLL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalIntTempHH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalIntTempH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalIntTempL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalIntTempLL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayHumHH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayHumH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayHumL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayHumLL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalHumHH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalHumH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalHumL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalHumLL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayExtTempHH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayExtTempH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayExtTempL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmDelayExtTempLL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalExtTempHH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalExtTempH_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalExtTempL_editingFinished() {}
void MainWindow::on_m_timeEditConfAlarmTotalExtTempLL_editingFinished() {}

// Configure tab: start, stop and recording
void MainWindow::on_m_checkBoxConfStartTime_clicked() {}
void MainWindow::on_m_checkBoxConfStartDelay_clicked() {}
void MainWindow::on_m_checkBoxConfStartTemp_clicked() {}
void MainWindow::on_m_checkBoxConfStopTime_clicked() {}
void MainWindow::on_m_checkBoxConfStopDelay_clicked() {}
void MainWindow::on_m_checkBoxConfLcdAlwaysOn_clicked() {}
void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked() {}
void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked() {}
void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked() {}
void MainWindow::on_m_checkBoxConfStatementOfAccuracy_clicked() {}
void MainWindow::on_m_checkBoxConfHVTEnable_clicked() {}
void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime&) {}
void MainWindow::on_m_dateTimeEditConfInterval_editingFinished() {}
void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime&) {}
void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime&) {}
void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished() {}
void MainWindow::on_m_pushButtonConfMax_clicked() {}
void MainWindow::on_m_pushButtonConfMaxUnder_clicked() {}
void MainWindow::on_m_pushButtonConfLcdMenu_clicked() {}
void MainWindow::on_m_pushButtonConfigureLogger_clicked() {}
void MainWindow::on_m_pushButtonStartStopLogger_clicked() {}
