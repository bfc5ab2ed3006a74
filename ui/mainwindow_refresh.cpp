// The one refresh that brings every action and widget in line with the open records, the
// current device type, the logged-in user's rights and the settings; and the dock layouts.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "devices/configtab/configtab.h"
#include "devices/configtab/configtabfields.h"
#include "devices/driverdispatch.h"
#include "export/recordfiles.h"
#include "useradmin/cuseradmin.h"

#include <QFile>

#include <cstring>
#include <utility>

namespace {

// The data file on the drive, as the record's driver knows it; empty for a type without one.
QString DriveDataPath(const LoggerRecord& record)
{
    QString path;
    WithDriver(record, [&](const auto& driver) { path = driver.m_dataPath; });
    return path;
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* w : widgets)
        w->setEnabled(enabled);
}

void SetEnabled(std::initializer_list<QAction*> actions, bool enabled)
{
    for (QAction* a : actions)
        a->setEnabled(enabled);
}

// Internal-temperature alarm-enable bits of a q8 block: bit 0 HH, 1 H, 2 L, 3 LL.
constexpr int Q8AlarmEnableByte = 168;

} // namespace

void MainWindow::RefreshControls()
{
    m_updating = true;
    UpdateLoggerTree(m_app->m_current);
    RefreshGeneralStates();
    RefreshRecordControls();
    RefreshAlarmEditors();
    RefreshUserAdminActions();
    RefreshRights();
    RefreshStartStopOptions();
    ExplainConfigureButton();
    RefreshViews();
    ShowMergeSettings();
    FillProfileCombo();
    RefreshProductionTab();
    UpdateStatusBox();
    ShowDamage();
    m_updating = false;
}

void MainWindow::RefreshGeneralStates()
{
    const AppSettings& s = m_app->m_settings;
    const bool records = !m_app->m_loggers.isEmpty();
    const LoggerRecord* current = m_app->CurrentRecord();
    SetEnabled({ui->m_groupBoxConfAlarm, ui->m_groupBoxConfGeneral, ui->m_groupBoxCalOffset, ui->m_groupBoxCalRtd},
               records);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_pushButtonCalDateUpdate, ui->m_comboBoxCalDateUpdate}) {
        w->setVisible(s.modeCalDateUpdateEnable != 0);
        w->setEnabled(!s.flagAutoUpgradeDisable);
    }
    const bool batch = m_app->m_selection.size() > 1;
    for (QAction* a : {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf})
        a->setVisible(batch);
    ui->m_actionSavePdfFile->setEnabled(true);
    ShowRecoverTable();
    ui->m_groupBoxRecoverMode->setVisible(current && current->m_recoverMode);
    if (current)
        ui->m_actionRecoverMode->setChecked(current->m_recoverMode);
    if (!records) {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
        m_textEditMode = false;
        ui->m_lineEditAddEditText2Graph->clear();
    }
}

// The Configure tab shows the current record through its driver; the model-specific widgets
// start hidden and the driver shows those its model has.
void MainWindow::RefreshRecordControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_checkBoxConfLedOnDemand, ui->m_pushButtonConfLcdMenu,
                                                      ui->m_checkBoxConfLcdAlwaysOn, ui->m_pushButtonSensor,
                                                      ui->m_checkBoxConfHVTEnable, ui->m_labelHVT})
        w->hide();
    ui->m_checkBoxConfTurnOff->show();

    LoggerRecord* current = m_app->CurrentRecord();
    ShowRecordOnConfigureTab(current);
    if (current && current->m_connected)
        m_textEditMode = false;

    ui->m_actionSave->setEnabled(current && !current->m_dataPath.isEmpty());
    ui->m_actionSave_As->setEnabled(current);

    const bool records = !m_app->m_loggers.isEmpty();
    ui->m_actionLoadTemplate->setEnabled(records);
    ui->m_actionCalibrationReport->setEnabled(records);
    ui->m_actionFirmware->setEnabled(false);
    ui->m_actionReassessment->setEnabled(false);
    ui->m_dateTimeEditReassessmentStart->setEnabled(ui->m_checkBoxReassessmentStart->isChecked());
    ui->m_dateTimeEditReassessmentStop->setEnabled(ui->m_checkBoxReassessmentStop->isChecked());
    ui->m_pushButtonReassessmentApplyToAll->setEnabled(m_app->m_selection.size() == 1);
    if (current)
        RefreshDeviceActions(*current);
}

// The driver of the record's type shows it. A q8 record the tab shows already keeps its block and
// takes the four internal-temperature alarm boxes into it; one the tab shows anew starts from an
// empty tab, since a q8 block holds no firmware, trips, battery or memory to replace those of the
// record shown before.
void MainWindow::ShowRecordOnConfigureTab(LoggerRecord* record)
{
    const bool shownAlready = record && m_configureTabDriver == DriverObject(*record);
    KeepConfigureTabEdits(record);
    // Every alarm page under its own title, whatever the record compared above hid or renamed:
    // the driver hides or renames only those of its model.
    QTabWidget* alarms = ui->m_tabWidgetAlarm;
    const std::pair<QWidget*, QString> pages[] = {
        {ui->m_tabIntTemp, tr("Int. Temp.")}, {ui->m_tabIntHum, tr("Int. Hum.")}, {ui->m_tabExtTemp, tr("Ext. Temp.")}};
    for (const auto& [page, title] : pages) {
        alarms->setTabVisible(alarms->indexOf(page), true);
        alarms->setTabText(alarms->indexOf(page), title);
    }
    if (record && record->m_type == DeviceTypeQ8 && record->m_q8 && !shownAlready) {
        ClearConfigureTab();
        ConfigTab(*record->m_q8).ConfigToUi(ui, *record);
        return;
    }
    if (record && record->m_type == DeviceTypeQ8 && record->m_q8Config.size() > Q8AlarmEnableByte) {
        quint8 bits = 0;
        const QCheckBox* boxes[] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H,
                                    ui->m_checkBoxConfAlarm_IT_L, ui->m_checkBoxConfAlarm_IT_LL};
        for (int bit = 0; bit < 4; ++bit)
            bits |= boxes[bit]->isChecked() ? 1 << bit : 0;
        char& enable = record->m_q8Config[Q8AlarmEnableByte];
        enable = char((quint8(enable) & 0xF0) | bits);
        return;
    }
    if (!record || !WithDriver(*record, [&](auto& driver) { ConfigTab(driver).ConfigToUi(ui, *record); }))
        ClearConfigureTab();
}

// The tab is about to show another record, or none. What was edited on it for the record it
// showed and is not yet in that record's configuration (fields without a slot of their own)
// goes there as Configure would take it, and the status bar says so. An edit is what the tab
// gives beyond what the same tab, filled again from the record, gives. Nothing reaches a logger.
void MainWindow::KeepConfigureTabEdits(const LoggerRecord* next)
{
    const QObject* shown = m_configureTabDriver;
    m_configureTabDriver = next ? DriverObject(*next) : nullptr;
    LoggerRecord* record = shown && shown != m_configureTabDriver ? RecordOfDriver(shown) : nullptr;
    if (!record)
        return;
    bool kept = false;
    WithDriver(*record, [&](auto& driver) {
        const auto stored = driver.Quorv;
        ConfigTab(driver).ConfigFromUi(ui, record->m_connected);
        const auto edited = driver.Quorv;
        driver.Quorv = stored;
        ConfigTab(driver).ConfigToUi(ui, *record);
        ConfigTab(driver).ConfigFromUi(ui, record->m_connected);
        kept = std::memcmp(BytesOf(edited), BytesOf(driver.Quorv), sizeof edited) != 0;
        driver.Quorv = kept ? edited : stored;
    });
    if (kept)
        ShowStatusMessage(tr("The changes on the Configure tab were kept for %1; they reach the logger when it is "
                             "configured.")
                              .arg(record->m_serial),
                          10);
}

void MainWindow::RefreshDeviceActions(const LoggerRecord& record)
{
    // The firmware version is the logger's: only an upgrade changes it, so it is shown, not edited.
    for (QLineEdit* edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial}) {
        edit->setReadOnly(false);
        edit->setFrame(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelConfCalDate, ui->m_labelConfCalDue,
                                                      ui->m_dateEditConfCalDate, ui->m_dateEditConfCalDue})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelConfOffsetTemp, ui->m_labelConfOffsetHum,
                                                      ui->m_spinBoxConfOffsetTemp, ui->m_spinBoxConfOffsetHum})
        w->hide();

    const quint16 type = record.m_type;
    const bool q7 = type == DeviceTypeQ7Mu || type == DeviceTypeQ7Lcd || type == DeviceTypeQ7LcdMu;
    if (!q7 && type != DeviceTypeORik)
        return;
    ui->m_actionFirmware->setEnabled(true);
    ui->m_actionReassessment->setEnabled(true);
    // Partner-brand loggers get no firmware upgrade.
    const QString drivePath = DriveDataPath(record);
    if (q7 && QFile::exists(drivePath) && drivePath.endsWith(".JRV"))
        ui->m_actionFirmware->setEnabled(false);
}

// Each level's box enables its threshold, slider and two delay editors.
void MainWindow::RefreshAlarmEditors()
{
    for (const auto& page : {IntTempAlarms(ui), HumidityAlarms(ui), ExtTempAlarms(ui)}) {
        for (const AlarmWidgets& w : page)
            SetEnabled({w.threshold, w.slider, w.delay, w.total}, w.enable->isChecked());
    }
}

void MainWindow::RefreshUserAdminActions()
{
    const CUserAdmin* users = m_app->m_userAdmin;
    ui->m_actionUserAdminLogout->setVisible(users->m_enabled);
    ui->m_actionUserAdminBackup->setVisible(users->m_enabled && users->IsAdmin());
    ui->m_actionUserAdminRestore->setVisible(users->m_enabled && users->IsAdmin());
    ui->m_actionUserAdminSwitchOff->setVisible(users->m_enabled && users->IsAdmin() && !users->IsForced());
}

// Only while a user is logged in; the slots check the same rights when they run.
void MainWindow::RefreshRights()
{
    const CUserAdmin* users = m_app->m_userAdmin;
    if (!users->m_enabled || users->m_currentUser < 0)
        return;
    SetEnabled({ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionProgramLogger,
                ui->m_actionOpen, ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile,
                ui->m_actionLoadTemplate, ui->m_actionPreferences},
               true);
    SetEnabled({ui->m_pushButtonConfigureLogger, ui->m_pushButtonStartStopLogger}, true);

    const bool admin = users->IsAdmin();
    const bool configure = users->CanConfigure();
    const bool download = users->CanDownload();
    const bool viewer = users->CanView();
    SetEnabled({ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile},
               admin || download || viewer);
    if (!configure) {
        SetEnabled({ui->m_actionProgramLogger, ui->m_actionLoadTemplate}, false);
        SetEnabled({ui->m_pushButtonConfigureLogger, ui->m_pushButtonStartStopLogger}, false);
    }
    if (!viewer)
        SetEnabled({ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles, ui->m_actionOpen}, false);
    if (!download && !viewer && configure)
        SetEnabled({ui->m_actionSave, ui->m_actionSave_As}, false);
    ui->m_actionPreferences->setEnabled(admin);
    if (!admin && viewer && !download && configure)
        SetEnabled({ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile}, false);
}

// The arrow picture names the ticked start boxes (H time, M delay, T temperature) and the one
// ticked stop box (H time, M duration).
void MainWindow::RefreshStartStopOptions()
{
    const bool st = ui->m_checkBoxConfStartTime->isChecked();
    const bool sd = ui->m_checkBoxConfStartDelay->isChecked();
    const bool stt = ui->m_checkBoxConfStartTemp->isChecked();
    const bool pt = ui->m_checkBoxConfStopTime->isChecked();
    const bool pd = ui->m_checkBoxConfStopDelay->isChecked();
    ui->m_dateTimeEditConfStartTime->setEnabled(st);
    ui->m_dateTimeEditConfStartDelay->setEnabled(sd);
    SetEnabled({ui->m_comboBoxConfStartTemp, ui->m_dateTimeEditConfStartTempDelay, ui->m_spinBoxConfStartTemp}, stt);
    ui->m_dateTimeEditConfStopTime->setEnabled(pt);
    ui->m_dateTimeEditConfStopDelay->setEnabled(pd);

    QLabel* arrow = ui->m_labelConfStartStopArrow;
    arrow->setScaledContents(true);
    if (!st && !sd)
        arrow->setStyleSheet(QString());
    if (pt == pd || (!st && !sd && !stt))
        return;
    QString start;
    if (st)
        start += 'H';
    if (sd)
        start += 'M';
    if (stt)
        start += 'T';
    arrow->setStyleSheet(QString("image: url(:/Pictures/confArrow_%1_%2.png)").arg(start, pt ? "H" : "M"));
}

// A logger is configured only with a start mode: the grey button says so while none is ticked.
void MainWindow::ExplainConfigureButton()
{
    const LoggerRecord* current = m_app->CurrentRecord();
    const QCheckBox* time = ui->m_checkBoxConfStartTime;
    const QCheckBox* delay = ui->m_checkBoxConfStartDelay;
    const QCheckBox* temperature = ui->m_checkBoxConfStartTemp;
    const bool waiting = current && current->m_type != DeviceTypeQ8 && !time->isChecked() && !delay->isChecked()
        && !temperature->isChecked();
    ui->m_pushButtonConfigureLogger->setToolTip(
        waiting ? tr("Tick a start mode (%1, %2 or %3) to configure the logger.")
                      .arg(time->text(), delay->text(), temperature->text())
                : QString());
}

void MainWindow::RefreshViews()
{
    ui->m_groupBoxReassessment->setVisible(ui->m_actionReassessment->isChecked());
    ui->m_groupBoxMultiStat->setVisible(m_app->m_settings.showStatisticsTable);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelAddEditText2Graph, ui->m_lineEditAddEditText2Graph,
                                                      ui->m_pushButtonAddEditText2Graph})
        w->setVisible(m_textEditMode);
    const AppSettings& s = m_app->m_settings;
    if (s.modeHVTEnable == 0 && s.modeProfilesEnable == 0) {
        ui->m_comboBoxConfProfile->hide();
        ui->m_labelConfProfile->hide();
    }
}

// The three dock layouts: 0 tree only, 1 tree and status box, 2 no dock. Kept in the settings.
void MainWindow::ApplyDockLayout()
{
    const qint32 state = m_app->m_settings.apparenceConfFrame;
    const char* picture = ":/Pictures/sidebar1.png";
    if (state == 0)
        picture = ":/Pictures/sidebar0.png";
    else if (state == 1)
        picture = ":/Pictures/sidebar2.png";
    ui->m_dockWidgetFile->setVisible(state == 0 || state == 1);
    ui->m_groupBoxStatus->setVisible(state == 1);
    QIcon icon;
    icon.addPixmap(QPixmap(picture), QIcon::Normal, QIcon::Off);
    ui->m_actionDeviceList->setIcon(icon);
}

void MainWindow::on_m_actionDeviceList_toggled(bool)
{
    qint32& state = m_app->m_settings.apparenceConfFrame;
    state = state + 1 > 2 ? 0 : state + 1;
    ApplyDockLayout();
    m_app->m_file->SaveSettings(m_app->m_settings);
}
