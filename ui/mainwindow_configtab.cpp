// The Configure tab's editors: general fields, the alarm levels, the start and stop modes, the
// interval and the recording duration. The Configure-tab exchange of the current record's driver
// takes the tab into its configuration (ConfigFromUi); a few fields go into the sector directly
// as they change.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "cpass.h"
#include "layoutwatcher.h"

#include "app/cmainapp.h"
#include "app/commandfile.h"
#include "app/devicetime.h"
#include "app/version.h"
#include "devices/configtab/configtab.h"
#include "devices/configtab/configtabfields.h"
#include "devices/driverdispatch.h"
#include "useradmin/cuseradmin.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>

#include <functional>

namespace {

enum Channel { ChannelIT = 0, ChannelIH = 1, ChannelET = 2 };
enum Level { HH = 0, H = 1, L = 2, LL = 3 };
enum StartMode { StartDelay = 0, StartTime = 1, StartTemp = 2 };

constexpr int kNameWidth = 16;        // model, serial and password fields of the sector
constexpr int kDescriptionWidth = 32;
constexpr int kMaxTrips = 65535;
constexpr qint64 kMaxRecordingSecs = 31536000; // 365 days
constexpr int kSecondsPerDay = 86400;

// A level's widgets on a channel's page, in the form's order of channels and levels.
AlarmWidgets Widgets(Ui::MainWindow* form, int channel, int level)
{
    using Page = std::array<AlarmWidgets, AlarmLevelCount> (*)(Ui::MainWindow*);
    constexpr Page pages[3] = {IntTempAlarms, HumidityAlarms, ExtTempAlarms};
    return pages[channel](form)[size_t(level)];
}

int WholeValue(const QDoubleSpinBox* spin) { return int(spin->value()); }

// The recording-duration editor keeps its days (0 to 999) in the milliseconds.
qint64 StopDelaySeconds(const QDateTimeEdit* editor)
{
    const QTime t = editor->time();
    return qint64(t.msec()) * kSecondsPerDay + t.hour() * 3600 + t.minute() * 60 + t.second();
}

void SetStopDelay(QDateTimeEdit* editor, qint64 seconds)
{
    const int days = int(qMin<qint64>(seconds / kSecondsPerDay, 999));
    const int rest = int(seconds % kSecondsPerDay);
    editor->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(rest / 3600, rest / 60 % 60, rest % 60, days)));
}

bool HasConfigureDriver(quint16 type) { return DispatchType(type, [](auto) {}); }

// The settings an edit of some levels of a page can change, as AlarmSetting bits. A page's
// channel among those Reassess rewrites: the first for the internal temperature, else the second
// (the humidity, or an HT model's ambient probe on the external page; the box logger's external
// probe is no such channel).
quint32 PageSettings(int channel, std::initializer_list<int> levels, AlarmSetting setting)
{
    const size_t evaluated = channel == ChannelIT ? 0 : 1;
    quint32 bits = 0;
    for (int level : levels)
        bits |= AlarmSettingBit(evaluated, level, setting);
    return bits;
}

} // namespace

void MainWindow::SetUpConfigurePageFit()
{
    auto* watcher = new LayoutWatcher(this, [this] { FitConfigurePage(); });
    ui->m_scrollAreaConfigure->viewport()->installEventFilter(watcher);
    ui->m_scrollContentConfigure->installEventFilter(watcher);
}

// Where the page would scroll sideways (a 1280-pixel screen beside the dock), the start and
// stop check-box columns give up the width the form gives them beyond what their texts need,
// and take it back when there is room.
void MainWindow::FitConfigurePage()
{
    // The width the page lacks (positive) or could give back (negative), once the layouts have
    // taken in the last change.
    const auto excess = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return ui->m_scrollContentConfigure->minimumSizeHint().width() - ui->m_scrollAreaConfigure->viewport()->width();
    };
    const auto fitColumn = [&](std::initializer_list<QCheckBox*> boxes, int formWidth) {
        int current = 0;
        int needed = 0;
        for (const QCheckBox* box : boxes) {
            current = qMax(current, box->minimumWidth());
            needed = qMax(needed, box->sizeHint().width());
        }
        const int width = qMax(needed, qMin(formWidth, current - excess()));
        for (QCheckBox* box : boxes)
            box->setMinimumWidth(width);
    };
    fitColumn({ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStartTemp}, 210);
    fitColumn({ui->m_checkBoxConfStopDelay}, 150);
}

void MainWindow::ApplyConfigureTab()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (record.m_type == DeviceTypeQ8 && record.m_q8)
        ConfigTab(*record.m_q8).ConfigFromUi(ui, record);
    WithDriver(record, [&](auto& driver) { ConfigTab(driver).ConfigFromUi(ui, record.m_connected); });
}

// The tab taken for a document or an action on the current record: a level or time still being
// typed goes in as if its field had been left.
void MainWindow::TakeConfigureTab()
{
    FinishAlarmEdit();
    ApplyConfigureTab();
}

void MainWindow::FinishAlarmEdit()
{
    const QWidget* focus = QApplication::focusWidget();
    const auto holds = [focus](const QWidget* field) { return focus && (focus == field || field->isAncestorOf(focus)); };
    for (int channel = ChannelIT; channel <= ChannelET; ++channel) {
        for (int level = HH; level <= LL; ++level) {
            const AlarmWidgets w = Widgets(ui, channel, level);
            if (holds(w.threshold))
                AlarmSpinEdited(channel, level);
            else if (holds(w.delay) || holds(w.total))
                AlarmTimeEdited(channel, level);
        }
    }
}

// The same without q8 records, whose block keeps its own check boxes.
void MainWindow::ApplyConfigureCheckBoxes()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size()
        || m_app->m_loggers[m_app->m_current].m_type == DeviceTypeQ8)
        return;
    ApplyConfigureTab();
}

void MainWindow::ClearConfigureTab()
{
    // Emptying the editors is no user edit: their slots would copy the empty tab into the record.
    const bool updating = m_updating;
    m_updating = true;
    for (QLineEdit* edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfFirmwareVersion,
                            ui->m_lineEditConfDeviceSerial, ui->m_lineEditConfDeviceDescription})
        edit->clear();
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
    for (int channel = ChannelIT; channel <= ChannelET; ++channel) {
        for (int level = HH; level <= LL; ++level) {
            const AlarmWidgets w = Widgets(ui, channel, level);
            w.enable->setChecked(false);
            w.threshold->setValue(0);
            w.slider->setValue(int(w.threshold->value()));
            // Only the internal-temperature durations start again from zero.
            if (channel == ChannelIT) {
                w.delay->setDateTime(zero);
                w.total->setDateTime(zero);
            }
        }
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(zero);
    ui->m_dateTimeEditConfInterval->setDateTime(zero);
    SetStopDelay(ui->m_dateTimeEditConfStopDelay, 0);
    for (QCheckBox* box : {ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStartDelay,
                           ui->m_checkBoxConfStartTemp, ui->m_checkBoxConfStopDelay})
        box->setChecked(false);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));
    ui->m_labelConfDurationMax->clear();
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelProgressBar->clear();
    ui->m_lineEditConfCurrentTrip->clear();
    ui->m_lineEditConfMaxTrip->clear();
    ui->m_actionProgramLogger->setEnabled(false);
    ui->m_labelCalCert->hide();
    ui->m_labelQualityReport->hide();
    ui->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    ui->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
    ui->m_labelBatt->setStyleSheet(QString());
    ui->m_labelBatt->hide();
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_pushButtonStartStopLogger->setEnabled(true);
    ui->m_lineEditConfPassword->clear();
    ui->m_checkBoxConfStatementOfAccuracy->hide();
    m_progressBar->setStyleSheet(QString());
    m_progressBar->setValue(0);
    m_progressBar->setFormat(QString());
    m_updating = updating;
}

void MainWindow::SetConfPassword(const QString& text) { ui->m_lineEditConfPassword->setText(text); }

void MainWindow::SetConfSerial(const QString& text) { ui->m_lineEditConfDeviceSerial->setText(text); }

// General fields ---------------------------------------------------------------------------

void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString& text)
{
    if (m_updating || m_app->m_current < 0)
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    record.m_currentTrip = text.toUInt();
    WithDriver(record, [&](auto& driver) { driver.Quorv.TripNumber() = quint16(record.m_currentTrip); });
    RefreshControls();
}

void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString& text)
{
    if (m_updating || m_app->m_current < 0)
        return;
    if (text.toLongLong() > kMaxTrips)
        ui->m_lineEditConfMaxTrip->setText(QString::number(kMaxTrips));
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    record.m_maxTrip = ui->m_lineEditConfMaxTrip->text().toUInt();
    WithDriver(record, [&](auto& driver) { driver.Quorv.TripMax() = quint16(record.m_maxTrip); });
    RefreshControls();
}

void MainWindow::on_m_lineEditConfDeviceName_editingFinished()
{
    if (m_updating || m_app->m_current < 0)
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    const QString text = ui->m_lineEditConfDeviceName->text().left(kNameWidth);
    // The model typed is the next configuration's; a recording keeps its own.
    WithDriver(record, [&](auto& driver) {
        driver.Quorv.ModelText().SetText(text);
        if (!driver.m_recorded)
            record.m_deviceName = text;
    });
}

void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished()
{
    if (m_updating || m_app->m_current < 0)
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    const QString text = ui->m_lineEditConfDeviceSerial->text().left(kNameWidth);
    WithDriver(record, [&](auto& driver) {
        driver.Quorv.SerialText().SetText(text);
        record.m_serial = text;
        auto tab = ConfigTab(driver);
        tab.UpdateQualityReportLabel(ui, record);
        tab.UpdateCalCertLabel(ui, record);
    });
}

void MainWindow::on_m_lineEditConfDeviceDescription_textChanged(const QString& text)
{
    if (m_updating || m_app->m_current < 0)
        return;
    if (text.size() > kDescriptionWidth)
        ui->m_lineEditConfDeviceDescription->setText(text.left(kDescriptionWidth));
    const QString kept = ui->m_lineEditConfDeviceDescription->text();
    WithDriver(m_app->m_loggers[m_app->m_current], [&](auto& driver) { TakeDescriptionEdit(driver, kept); });
}

void MainWindow::on_m_lineEditConfDeviceDescription_editingFinished()
{
    const QString text = ui->m_lineEditConfDeviceDescription->text();
    if (text.size() > kDescriptionWidth)
        ui->m_lineEditConfDeviceDescription->setText(text.left(kDescriptionWidth));
}

void MainWindow::on_m_lineEditConfPassword_textChanged(const QString& text)
{
    if (text.size() > kNameWidth)
        ui->m_lineEditConfPassword->setText(text.left(kNameWidth));
    if (!m_updating && m_app->m_current >= 0)
        RefreshControls();
}

// The logger password is set or removed through the dialog; it reaches the sector scrambled.
void MainWindow::on_m_pushButtonConfPassword_clicked()
{
    CPass dialog(this, ui->m_lineEditConfPassword->text(), false);
    dialog.exec();
    if (!dialog.m_confirmed)
        return;
    QString password = dialog.m_newPassword;
    const QString unkept = TakeOutUnkept(password, nullptr, kLastPasswordCharacter);
    if (!unkept.isEmpty()) {
        QMessageBox::warning(this, ProgramTitle(),
                             tr("The logger cannot keep the characters %1 in its password: the password was not "
                                "changed.")
                                 .arg(unkept));
        return;
    }
    ui->m_lineEditConfPassword->setText(password);
    if (m_app->m_current < 0)
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    record.m_password = password;
    WithDriver(record, [&](auto& driver) {
        driver.Quorv.PasswordText().SetBytes(password.isEmpty() ? QByteArray() : ScrambleText(password));
    });
    RefreshControls();
}

// Unticked, the logger gets its calibration report instead of the statement of accuracy.
void MainWindow::on_m_checkBoxConfStatementOfAccuracy_clicked()
{
    if (m_updating || ui->m_checkBoxConfStatementOfAccuracy->isChecked())
        return;
    // The box logger keeps it as its calibrated bit.
    if (m_app->m_current >= 0)
        WithDriver(m_app->m_loggers[m_app->m_current], [](auto& driver) {
            if constexpr (std::is_same_v<std::decay_t<decltype(driver)>, CoRik>)
                SetBit(driver.Quorv.intTemp.alarmStatus, ORikBit::Calibrated, true);
            else
                SetBit(driver.Quorv.intTemp.alarmEnable, Q7LcdBit::Statement, false);
        });
    GetCalibration();
}

void MainWindow::on_m_checkBoxConfHVTEnable_clicked()
{
    if (m_updating)
        return;
    const bool on = ui->m_checkBoxConfHVTEnable->isChecked();
    ui->m_labelHVT->setVisible(on);
    if (on)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!on);
    ApplyConfigureCheckBoxes();
}

void MainWindow::on_m_checkBoxConfLcdAlwaysOn_clicked()
{
    if (!m_updating)
        ApplyConfigureCheckBoxes();
}
void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked() { on_m_checkBoxConfLcdAlwaysOn_clicked(); }
void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked() { on_m_checkBoxConfLcdAlwaysOn_clicked(); }
void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked() { on_m_checkBoxConfLcdAlwaysOn_clicked(); }

// Alarm levels -----------------------------------------------------------------------------

// HH needs H and LL needs L.
void MainWindow::AlarmPairClicked(int channel, bool upperPair)
{
    if (m_updating)
        return;
    const int innerLevel = upperPair ? H : L;
    const int outerLevel = upperPair ? HH : LL;
    const AlarmWidgets inner = Widgets(ui, channel, innerLevel);
    const AlarmWidgets outer = Widgets(ui, channel, outerLevel);
    if (!inner.enable->isChecked())
        outer.enable->setChecked(false);
    EditAlarms([this] { ApplyConfigureCheckBoxes(); }, PageSettings(channel, {innerLevel, outerLevel}, SettingEnable));
    RefreshControls();
}

// An edit the user makes on an alarm page, which edit takes into the configuration: of the
// settings reach names, those it changes evaluate the current recording (the others it changes,
// such as the times the tab rounds to its interval, are the next recording's), and every view
// shows the results on the window's next tick (a slider dragged along is drawn once a tick).
void MainWindow::EditAlarms(const std::function<void()>& edit, quint32 reach)
{
    LoggerRecord* record = m_app->CurrentRecord();
    if (!record) {
        edit();
        return;
    }
    TakeAlarmEdit(*record, edit, reach);
    m_evaluationPending = 1;
}

// The current recording as the Configure tab evaluates it, in every view: the tree's lights,
// the status box, the graph's alarm lines and statistics, and the Data tab.
void MainWindow::ShowTabEvaluation()
{
    m_updating = true;
    UpdateLoggerTree(m_app->m_current);
    UpdateStatusBox();
    m_updating = false;
    if (!m_app->m_selection.isEmpty())
        DrawSelection(m_app->m_selection, false);
    UpdateDataTable(m_app->m_current, false);
}

void MainWindow::AlarmSliderMoved(int channel, int level, int value)
{
    if (m_updating)
        return;
    EditAlarms(
        [&] {
            OrderAlarmLevels(channel, level, value);
            ApplyConfigureTab();
        },
        PageSettings(channel, {level}, SettingLevel));
}

// Keeps the enabled thresholds ordered HH > H > L > LL in whole units; HH and LL always stay
// beyond H and L.
void MainWindow::OrderAlarmLevels(int channel, int level, int value)
{
    const auto set = [&](int at, int v, bool slider) {
        const AlarmWidgets w = Widgets(ui, channel, at);
        w.threshold->setValue(v);
        if (slider) {
            m_updating = true;
            w.slider->setValue(v);
            m_updating = false;
        }
    };
    const AlarmWidgets w[4] = {Widgets(ui, channel, HH), Widgets(ui, channel, H), Widgets(ui, channel, L),
                               Widgets(ui, channel, LL)};
    switch (level) {
    case HH:
        set(HH, qMax(value, WholeValue(w[H].threshold) + 1), value <= WholeValue(w[H].threshold));
        break;
    case H:
        if (w[HH].enable->isChecked() && value >= WholeValue(w[HH].threshold))
            return set(H, WholeValue(w[HH].threshold) - 1, true);
        set(H, value, false);
        if (w[L].enable->isChecked() && value <= WholeValue(w[L].threshold))
            set(H, WholeValue(w[L].threshold) + 1, true);
        break;
    case L:
        if (w[H].enable->isChecked() && value >= WholeValue(w[H].threshold))
            return set(L, WholeValue(w[H].threshold) - 1, true);
        set(L, value, false);
        if (w[LL].enable->isChecked() && value <= WholeValue(w[LL].threshold))
            set(L, WholeValue(w[LL].threshold) + 1, true);
        break;
    case LL:
        set(LL, qMin(value, WholeValue(w[L].threshold) - 1), value >= WholeValue(w[L].threshold));
        break;
    }
}

// External temperature takes whole degrees through the slider's rule; the other channels keep
// their decimal and go into the configuration.
void MainWindow::AlarmSpinEdited(int channel, int level)
{
    if (m_updating)
        return;
    const AlarmWidgets w = Widgets(ui, channel, level);
    const int whole = WholeValue(w.threshold);
    m_updating = true;
    w.slider->setValue(whole);
    m_updating = false;
    if (channel == ChannelET) {
        AlarmSliderMoved(channel, level, whole);
        return;
    }
    EditAlarms([this] { ApplyConfigureTab(); }, PageSettings(channel, {level}, SettingLevel));
}

// A time edited reaches both times of its level: beside a delay set to 0 the tab sets the total
// itself, and the recording is evaluated with the times the tab shows.
void MainWindow::AlarmTimeEdited(int channel, int level)
{
    EditAlarms([this] { ClampAlarmTimes(); },
               PageSettings(channel, {level}, SettingDelay) | PageSettings(channel, {level}, SettingTotal));
}

// Both durations of every level become whole multiples of the interval, and no level keeps
// both at zero: the total time is then one interval.
void MainWindow::ClampAlarmTimes()
{
    const qint32 interval = DurationEditToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    for (int pass = 0; pass < 2; ++pass) {
        for (int channel = ChannelIT; channel <= ChannelET; ++channel) {
            for (int level = HH; level <= LL; ++level) {
                const AlarmWidgets w = Widgets(ui, channel, level);
                QDateTimeEdit* rounded = pass == 0 ? w.delay : w.total;
                QDateTime value = rounded->dateTime();
                if (RoundToInterval(value, interval))
                    rounded->setDateTime(value);
                if (DurationEditToSeconds(w.delay->dateTime()) == 0 && DurationEditToSeconds(w.total->dateTime()) == 0)
                    w.total->setDateTime(SecondsToDuration(interval));
            }
        }
    }
    ApplyConfigureTab();
}

void MainWindow::on_m_checkBoxConfAlarm_IT_HH_clicked() { AlarmPairClicked(ChannelIT, true); }
void MainWindow::on_m_checkBoxConfAlarm_IT_H_clicked() { AlarmPairClicked(ChannelIT, true); }
void MainWindow::on_m_checkBoxConfAlarm_IT_L_clicked() { AlarmPairClicked(ChannelIT, false); }
void MainWindow::on_m_checkBoxConfAlarm_IT_LL_clicked() { AlarmPairClicked(ChannelIT, false); }
void MainWindow::on_m_checkBoxConfAlarm_IH_HH_clicked() { AlarmPairClicked(ChannelIH, true); }
void MainWindow::on_m_checkBoxConfAlarm_IH_H_clicked() { AlarmPairClicked(ChannelIH, true); }
void MainWindow::on_m_checkBoxConfAlarm_IH_L_clicked() { AlarmPairClicked(ChannelIH, false); }
void MainWindow::on_m_checkBoxConfAlarm_IH_LL_clicked() { AlarmPairClicked(ChannelIH, false); }
void MainWindow::on_m_checkBoxConfAlarm_ET_HH_clicked() { AlarmPairClicked(ChannelET, true); }
void MainWindow::on_m_checkBoxConfAlarm_ET_H_clicked() { AlarmPairClicked(ChannelET, true); }
void MainWindow::on_m_checkBoxConfAlarm_ET_L_clicked() { AlarmPairClicked(ChannelET, false); }
void MainWindow::on_m_checkBoxConfAlarm_ET_LL_clicked() { AlarmPairClicked(ChannelET, false); }
void MainWindow::on_m_spinBoxConfAlarm_IT_HH_editingFinished() { AlarmSpinEdited(ChannelIT, HH); }
void MainWindow::on_m_spinBoxConfAlarm_IT_H_editingFinished() { AlarmSpinEdited(ChannelIT, H); }
void MainWindow::on_m_spinBoxConfAlarm_IT_L_editingFinished() { AlarmSpinEdited(ChannelIT, L); }
void MainWindow::on_m_spinBoxConfAlarm_IT_LL_editingFinished() { AlarmSpinEdited(ChannelIT, LL); }
void MainWindow::on_m_spinBoxConfAlarm_IH_HH_editingFinished() { AlarmSpinEdited(ChannelIH, HH); }
void MainWindow::on_m_spinBoxConfAlarm_IH_H_editingFinished() { AlarmSpinEdited(ChannelIH, H); }
void MainWindow::on_m_spinBoxConfAlarm_IH_L_editingFinished() { AlarmSpinEdited(ChannelIH, L); }
void MainWindow::on_m_spinBoxConfAlarm_IH_LL_editingFinished() { AlarmSpinEdited(ChannelIH, LL); }
void MainWindow::on_m_spinBoxConfAlarm_ET_HH_editingFinished() { AlarmSpinEdited(ChannelET, HH); }
void MainWindow::on_m_spinBoxConfAlarm_ET_H_editingFinished() { AlarmSpinEdited(ChannelET, H); }
void MainWindow::on_m_spinBoxConfAlarm_ET_L_editingFinished() { AlarmSpinEdited(ChannelET, L); }
void MainWindow::on_m_spinBoxConfAlarm_ET_LL_editingFinished() { AlarmSpinEdited(ChannelET, LL); }
void MainWindow::on_m_horizontalSlider_IT_HH_valueChanged(int value) { AlarmSliderMoved(ChannelIT, HH, value); }
void MainWindow::on_m_horizontalSlider_IT_H_valueChanged(int value) { AlarmSliderMoved(ChannelIT, H, value); }
void MainWindow::on_m_horizontalSlider_IT_L_valueChanged(int value) { AlarmSliderMoved(ChannelIT, L, value); }
void MainWindow::on_m_horizontalSlider_IT_LL_valueChanged(int value) { AlarmSliderMoved(ChannelIT, LL, value); }
void MainWindow::on_m_horizontalSlider_IH_HH_valueChanged(int value) { AlarmSliderMoved(ChannelIH, HH, value); }
void MainWindow::on_m_horizontalSlider_IH_H_valueChanged(int value) { AlarmSliderMoved(ChannelIH, H, value); }
void MainWindow::on_m_horizontalSlider_IH_L_valueChanged(int value) { AlarmSliderMoved(ChannelIH, L, value); }
void MainWindow::on_m_horizontalSlider_IH_LL_valueChanged(int value) { AlarmSliderMoved(ChannelIH, LL, value); }
void MainWindow::on_m_horizontalSlider_ET_HH_valueChanged(int value) { AlarmSliderMoved(ChannelET, HH, value); }
void MainWindow::on_m_horizontalSlider_ET_H_valueChanged(int value) { AlarmSliderMoved(ChannelET, H, value); }
void MainWindow::on_m_horizontalSlider_ET_L_valueChanged(int value) { AlarmSliderMoved(ChannelET, L, value); }
void MainWindow::on_m_horizontalSlider_ET_LL_valueChanged(int value) { AlarmSliderMoved(ChannelET, LL, value); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempHH_editingFinished() { AlarmTimeEdited(ChannelIT, HH); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempH_editingFinished() { AlarmTimeEdited(ChannelIT, H); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempL_editingFinished() { AlarmTimeEdited(ChannelIT, L); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempLL_editingFinished() { AlarmTimeEdited(ChannelIT, LL); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempHH_editingFinished() { AlarmTimeEdited(ChannelIT, HH); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempH_editingFinished() { AlarmTimeEdited(ChannelIT, H); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempL_editingFinished() { AlarmTimeEdited(ChannelIT, L); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempLL_editingFinished() { AlarmTimeEdited(ChannelIT, LL); }
void MainWindow::on_m_timeEditConfAlarmDelayHumHH_editingFinished() { AlarmTimeEdited(ChannelIH, HH); }
void MainWindow::on_m_timeEditConfAlarmDelayHumH_editingFinished() { AlarmTimeEdited(ChannelIH, H); }
void MainWindow::on_m_timeEditConfAlarmDelayHumL_editingFinished() { AlarmTimeEdited(ChannelIH, L); }
void MainWindow::on_m_timeEditConfAlarmDelayHumLL_editingFinished() { AlarmTimeEdited(ChannelIH, LL); }
void MainWindow::on_m_timeEditConfAlarmTotalHumHH_editingFinished() { AlarmTimeEdited(ChannelIH, HH); }
void MainWindow::on_m_timeEditConfAlarmTotalHumH_editingFinished() { AlarmTimeEdited(ChannelIH, H); }
void MainWindow::on_m_timeEditConfAlarmTotalHumL_editingFinished() { AlarmTimeEdited(ChannelIH, L); }
void MainWindow::on_m_timeEditConfAlarmTotalHumLL_editingFinished() { AlarmTimeEdited(ChannelIH, LL); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempHH_editingFinished() { AlarmTimeEdited(ChannelET, HH); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempH_editingFinished() { AlarmTimeEdited(ChannelET, H); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempL_editingFinished() { AlarmTimeEdited(ChannelET, L); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempLL_editingFinished() { AlarmTimeEdited(ChannelET, LL); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempHH_editingFinished() { AlarmTimeEdited(ChannelET, HH); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempH_editingFinished() { AlarmTimeEdited(ChannelET, H); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempL_editingFinished() { AlarmTimeEdited(ChannelET, L); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempLL_editingFinished() { AlarmTimeEdited(ChannelET, LL); }

// Start and stop ---------------------------------------------------------------------------

// At least one start mode stays ticked; several may be.
void MainWindow::StartModeClicked(int mode)
{
    if (m_updating || m_app->m_current < 0)
        return;
    QCheckBox* boxes[] = {ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStartTemp};
    if (!boxes[0]->isChecked() && !boxes[1]->isChecked() && !boxes[2]->isChecked()) {
        boxes[mode]->setChecked(true);
        return;
    }
    const bool on = boxes[mode]->isChecked();
    WithDriver(m_app->m_loggers[m_app->m_current], [&](auto& driver) {
        auto& status = driver.Quorv.status;
        if (mode == StartDelay)
            SetBit(status[0], Q7LcdBit::StartDelay, on);
        else if (mode == StartTemp)
            SetBit(status[1], Q7LcdBit::StartTemp, on);
        else {
            SetBit(status[0], Q7LcdBit::StartTime, on);
            if (on)
                driver.Quorv.startTime.Set(QDateTime::currentDateTime());
        }
    });
    // The new start time reaches the editor through the refresh before the tab is taken back.
    if (mode == StartTime)
        RefreshControls();
    ApplyConfigureTab();
    if (mode != StartTime)
        RefreshControls();
}

void MainWindow::on_m_checkBoxConfStartDelay_clicked() { StartModeClicked(StartDelay); }
void MainWindow::on_m_checkBoxConfStartTime_clicked() { StartModeClicked(StartTime); }
void MainWindow::on_m_checkBoxConfStartTemp_clicked() { StartModeClicked(StartTemp); }

// Exactly one stop mode: a stop time or a recording duration.
void MainWindow::StopModeClicked(bool stopTimeClicked)
{
    if (m_updating || m_app->m_current < 0)
        return;
    QCheckBox* other = stopTimeClicked ? ui->m_checkBoxConfStopDelay : ui->m_checkBoxConfStopTime;
    const bool both = ui->m_checkBoxConfStopTime->isChecked() && ui->m_checkBoxConfStopDelay->isChecked();
    const bool none = !ui->m_checkBoxConfStopTime->isChecked() && !ui->m_checkBoxConfStopDelay->isChecked();
    if (both)
        other->setChecked(false);
    else if (none)
        other->setChecked(true);
    ApplyConfigureTab();
    RefreshControls();
}

void MainWindow::on_m_checkBoxConfStopTime_clicked() { StopModeClicked(true); }
void MainWindow::on_m_checkBoxConfStopDelay_clicked() { StopModeClicked(false); }

// A start time in the past becomes a minute from now in the configuration; the stop time
// stays at least a minute after the start.
void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime& dateTime)
{
    if (m_updating || m_app->m_current < 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime start = dateTime < now ? now.addSecs(60) : dateTime;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (!WithDriver(record, [&](auto& driver) { driver.Quorv.startTime.Set(start); }))
        return;
    RefreshControls();
    if (start >= ui->m_dateTimeEditConfStopTime->dateTime()) {
        WithDriver(record, [&](auto& driver) { driver.Quorv.stopTime.Set(start.addSecs(60)); });
        RefreshControls();
    }
}

void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime& dateTime)
{
    if (m_updating || m_app->m_current < 0)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    const QDateTime stop = dateTime < now ? now.addSecs(60) : dateTime;
    if (!WithDriver(record, [&](auto& driver) { driver.Quorv.stopTime.Set(stop); }))
        return;
    RefreshControls();
    const QDateTime start = ui->m_dateTimeEditConfStartTime->dateTime();
    if (dateTime <= start) {
        WithDriver(record, [&](auto& driver) { driver.Quorv.stopTime.Set(start.addSecs(60)); });
        RefreshControls();
    }
}

// The interval runs from 5 s to one day.
void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime& dateTime)
{
    if (m_updating)
        return;
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0));
    const QDateTime oneDay(QDate(2001, 1, 1), QTime(0, 0));
    if (dateTime <= zero) {
        ui->m_dateTimeEditConfInterval->setDateTime(zero.addSecs(5));
        return;
    }
    if (dateTime > oneDay) {
        ui->m_dateTimeEditConfInterval->setDateTime(oneDay);
        return;
    }
    m_intervalEdited = true;
    if (m_app->m_current < 0 || m_app->m_loggers.isEmpty())
        return;
    LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (!IsQ7Type(record.m_type))
        return;
    WithDriver(record, [&](auto& driver) {
        if constexpr (DriverTraits<std::decay_t<decltype(driver)>>::Q7Family)
            ui->m_labelConfDurationMax->setText(driver.MaxDurationText(
                quint32(DurationToSeconds(dateTime)), ConfiguredRecord(driver, record).m_wordsPerRecord));
    });
    on_m_pushButtonConfMax_clicked();
    WithDriver(record, [&](auto& driver) { ConfigTab(driver).ConfigFromUi(ui, record.m_connected); });
}

void MainWindow::on_m_dateTimeEditConfInterval_editingFinished()
{
    if (!m_intervalEdited)
        return;
    m_intervalEdited = false;
    ClampAlarmTimes();
}

// The recording duration becomes a whole number of intervals.
void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished()
{
    QDateTime duration = SecondsToDuration(qint32(StopDelaySeconds(ui->m_dateTimeEditConfStopDelay)));
    if (RoundToInterval(duration, DurationEditToSeconds(ui->m_dateTimeEditConfInterval->dateTime())))
        SetStopDelay(ui->m_dateTimeEditConfStopDelay, DurationEditToSeconds(duration));
}

// The longest recording the memory holds at this interval, in records of the configuration shown,
// at most a year.
void MainWindow::on_m_pushButtonConfMax_clicked()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    const LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    if (!HasConfigureDriver(record.m_type))
        return;
    const qint64 interval = DurationToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    qint64 seconds = 0;
    WithDriver(record, [&](auto& driver) {
        const qint64 capacity = driver.Quorv.Capacity();
        const qint32 words = ConfiguredRecord(driver, record).m_wordsPerRecord;
        if (words != 0)
            seconds = interval * capacity / words;
    });
    seconds = qMin(seconds, kMaxRecordingSecs);
    SetStopDelay(ui->m_dateTimeEditConfStopDelay, seconds);
    m_updating = true;
    if (ui->m_checkBoxConfStartTime->isChecked())
        ui->m_dateTimeEditConfStopTime->setDateTime(ui->m_dateTimeEditConfStartTime->dateTime().addSecs(seconds));
    m_updating = false;
    ApplyConfigureCheckBoxes();
}

void MainWindow::on_m_pushButtonConfMaxUnder_clicked() { on_m_pushButtonConfMax_clicked(); }

// Parts of the tab that other features fill in.
// The icon beside the device name does nothing when clicked.
void MainWindow::on_m_pushButtonSensor_clicked() {}

// Templates: Logger > Load Template and the configuration profiles.

// The record that a driver object belongs to now: the list may have changed under a modal
// dialog, and a template must reach the logger it was chosen for or none.
LoggerRecord* MainWindow::RecordOfDriver(const QObject* driver)
{
    for (LoggerRecord& record : m_app->m_loggers) {
        bool same = false;
        WithDriver(record, [&](auto& candidate) { same = &candidate == driver; });
        if (same && driver)
            return &record;
    }
    return nullptr;
}

void MainWindow::WarnTemplateMismatch(quint16 recordType, quint8 fileType)
{
    QMessageBox::warning(this, ProgramTitle(),
                         tr("The selected template doesn't match the curent device: ")
                             + QString::asprintf("%02X - %02X", recordType, fileType));
}

// The template's configuration replaces the selected logger's in memory; the Configure button
// writes it. Only a file of the logger's own device type is taken.
void MainWindow::on_m_actionLoadTemplate_triggered()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size()
        || !Authorize(UserRecord::Configure, "Load Template"))
        return;
    QPointer<QObject> driver;
    WithDriver(m_app->m_loggers[m_app->m_current], [&](auto& d) { driver = &d; });
    const QString path = QFileDialog::getOpenFileName(this, tr("%1 File Open").arg(ProgramName),
                                                      m_app->GetSaveFolder(), QString("*") + ".qrv");
    if (path.isEmpty())
        return;
    const quint8 fileType = CMainApp::GetFileDeviceType(path);
    LoggerRecord* record = driver ? RecordOfDriver(driver) : nullptr;
    if (!record)
        return;
    if (fileType != record->m_type) {
        WarnTemplateMismatch(record->m_type, fileType);
        return;
    }
    WithDriver(*record, [&](auto& d) {
        LoadTemplateKeepingRecording(d, path);
        FillDocumentedRecord(d, *record);
        record->m_type = d.Quorv.type;
    });
    m_refreshPending = 1;
}

// "None", then each profile with its colour.
void MainWindow::FillProfileCombo()
{
    const bool updating = m_updating;
    m_updating = true;
    QComboBox* combo = ui->m_comboBoxConfProfile;
    combo->clear();
    combo->addItem(QIcon(), tr("None"));
    for (const LoggerProfile& profile : m_app->m_settings.profiles) {
        QPixmap picture(32, 32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(picture.rect(), profile.color);
        combo->addItem(QIcon(picture), profile.name);
    }
    combo->setCurrentIndex(0);
    m_updating = updating;
}

// "None" removes no profile already applied. A template of another device type is refused;
// the combo box then shows again what the logger carries.
void MainWindow::on_m_comboBoxConfProfile_currentIndexChanged(int index)
{
    const QList<LoggerProfile>& profiles = m_app->m_settings.profiles;
    if (m_updating || index <= 0 || index > profiles.size() || m_app->m_current < 0
        || m_app->m_current >= m_app->m_loggers.size())
        return;
    const LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    const LoggerProfile& profile = profiles[index - 1];
    if (profile.templateFile.isEmpty())
        return;
    const quint8 fileType = CMainApp::GetFileDeviceType(profile.templateFile);
    if (fileType != record.m_type) {
        WarnTemplateMismatch(record.m_type, fileType);
        FillProfileCombo();
    }
}
