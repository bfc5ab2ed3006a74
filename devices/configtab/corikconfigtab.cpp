// The box logger's configuration on the main window's Configure tab: the sector shown in the
// tab's widgets, the tab written back into the sector and what the settings add before a
// configuration is written. Both probes' alarm levels travel through the tab; the external
// probe's page stays disabled, as the logger's model asks.
#include "corikconfigtab.h"
#include "configtabfields.h"
#include "formfill.h"

#include "app/appsettings.h"
#include "app/commandfile.h"
#include "app/devicetime.h"
#include "devices/q7lcd/q7lcdsector.h"

namespace {

// The window sets the start modes by the q7Lcd numbers.
static_assert(ORikBit::StartDelay == Q7LcdBit::StartDelay && ORikBit::StartTime == Q7LcdBit::StartTime
              && ORikBit::StartTemp == Q7LcdBit::StartTemp);

// The low limit goes to the widgets unconverted because -40 is the same temperature in Celsius and
// Fahrenheit; only the high limit has to be converted.
constexpr int kRangeLow = -40; // °C, both probes
constexpr int kRangeHigh = 80;
constexpr int kDeviceTimeSecond = 6; // the seconds byte of a device date-time

// A programmed start or stop moment, stored without its seconds.
void SetMoment(DeviceTimeField& field, const QDateTime& moment)
{
    // Set comes first and the seconds byte is cleared afterwards, so whatever seconds the editor's
    // moment carries do not stay in the field.
    field.Set(moment);
    field.bytes[kDeviceTimeSecond] = 0;
}

} // namespace

// The object holds references to the driver and to its sector, so writes to m_sector change the
// driver's own configuration at once, and the driver must outlive the object.
CoRikConfigTab::CoRikConfigTab(CoRik& driver)
    : m_driver(driver)
    , m_sector(driver.Quorv)
{
}

const AppSettings& CoRikConfigTab::Settings() const { return m_driver.Settings(); }

// Filling the tab also changes the sector: the probes' ranges here and an overlong start delay in
// StartStopToUi. StatusToUi has to follow StartStopToUi because it reads the start check boxes
// that one sets.
void CoRikConfigTab::ConfigToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    // Named so that it lives until the function returns; an unnamed temporary would be gone before
    // the first widget is filled.
    const FormFill fill(form);
    const bool celsius = Settings().modeCelsius;
    form->m_actionProgramLogger->setEnabled(true);
    ModelToUi(form);
    // The limits are stored in the sector in Celsius whatever unit the tab shows; a sector without
    // the page bit keeps the range it came with.
    if (TestBit(m_sector.status[3], ORikBit::IntTempPage)) {
        m_sector.intTemp.rangeLow = kRangeLow;
        m_sector.intTemp.rangeHigh = kRangeHigh;
    }
    // The external range depends on a bit of its own, not on the external page, which ModelToUi
    // disables in any case.
    if (TestBit(m_sector.status[3], ORikBit::ExtTempRange)) {
        m_sector.extTemp.rangeLow = kRangeLow;
        m_sector.extTemp.rangeHigh = kRangeHigh;
    }
    GeneralToUi(form);
    record.m_label = m_sector.deviceName.Text();
    AlarmsToUi(form, celsius);
    StartStopToUi(form, celsius);
    StatusToUi(form, record);
    form->m_lineEditAddEditText2Graph->setText(m_driver.m_graphNote);
}

// What the box logger has of the tab: its alarm pages, no display, loop, turn-off or LED
// options, no battery picture and no maximum duration.
void CoRikConfigTab::ModelToUi(Ui::MainWindow* form)
{
    const bool celsius = Settings().modeCelsius;
    // Multiplying before dividing keeps the integer arithmetic exact: 80 * 9 = 720, 720 / 5 = 144,
    // plus 32 gives 176. Written as 9 / 5 first, the factor would be 1.
    const int high = celsius ? kRangeHigh : kRangeHigh * 9 / 5 + 32;
    // The ranges are set before AlarmsToUi puts in the levels, since Qt clamps a value to the
    // range in force at that moment, which may be left over from another logger or unit.
    for (const auto& page : {IntTempAlarms(form), ExtTempAlarms(form)}) {
        for (const AlarmWidgets& w : page) {
            w.threshold->setRange(kRangeLow, high);
            w.slider->setRange(kRangeLow, high);
        }
    }
    const quint8 pages = m_sector.status[3];
    QTabWidget* tabs = form->m_tabWidgetAlarm;
    // Pages are found by their widget rather than by a fixed number, so the order of the tabs may
    // change. For a page that is not in the tab widget indexOf gives -1, which setTabEnabled
    // ignores.
    tabs->setTabEnabled(tabs->indexOf(form->m_tabIntTemp), TestBit(pages, ORikBit::IntTempPage));
    tabs->setTabEnabled(tabs->indexOf(form->m_tabIntHum),
                        TestBit(pages, ORikBit::HumPage) || TestBit(pages, ORikBit::HumPage2));
    tabs->setTabEnabled(tabs->indexOf(form->m_tabExtTemp), false);
    tabs->setTabText(tabs->indexOf(form->m_tabIntTemp), QCoreApplication::translate("MainWindow", "Int. Temp."));
    // The element type is spelled out because the list mixes check boxes and labels, from which no
    // common pointer type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{
             form->m_checkBoxConfManualResetAlarms, form->m_checkBoxConfLoopMode, form->m_checkBoxConfTurnOff,
             form->m_checkBoxConfManualRestartEnable, form->m_labelBatt, form->m_labelCalCert,
             form->m_labelQualityReport})
        w->setVisible(false);
    form->m_checkBoxConfStatementOfAccuracy->setVisible(true);
    // The q7Lcd tab writes its maximum duration into this same label, so a text left from such a
    // logger has to go.
    form->m_labelConfDurationMax->clear();
}

void CoRikConfigTab::GeneralToUi(Ui::MainWindow* form)
{
    // The sector's text fields hold 16, 16 and 32 characters.
    form->m_lineEditConfDeviceName->setMaxLength(16);
    // The limits are set before the texts, because QLineEdit cuts a text to the maximum length in
    // force.
    form->m_lineEditConfDeviceSerial->setMaxLength(16);
    form->m_lineEditConfDeviceDescription->setMaxLength(32);
    form->m_lineEditConfPassword->setMaxLength(16);
    form->m_lineEditConfDeviceName->setText(m_sector.deviceName.Text());
    form->m_lineEditConfDeviceSerial->setText(m_sector.serial.Text());
    form->m_lineEditConfDeviceDescription->setText(m_sector.description.Text());
    // The high byte is the major number and the low byte the minor one, printed in decimal with
    // two digits: 0x0105 becomes 1.05, followed by the letter.
    const quint16 version = m_sector.version;
    form->m_lineEditConfFirmwareVersion->setText(
        QString::asprintf("%d.%02d%c", version >> 8, version & 0xFF, m_sector.versionLetter));
    // Clearing first leaves the editor blank when the sector has no password, instead of showing
    // the one of the logger displayed before.
    form->m_lineEditConfPassword->clear();
    if (!m_sector.password.IsEmpty())
        form->m_lineEditConfPassword->setText(UnscrambleText(m_sector.password.Bytes()));
    form->m_lineEditConfCurrentTrip->setText(QString::number(m_sector.tripNumber));
    form->m_lineEditConfMaxTrip->setText(QString::number(m_sector.tripMax));
    // A calibrated logger links to its certificate instead of the statement of accuracy.
    form->m_checkBoxConfStatementOfAccuracy->setChecked(!TestBit(m_sector.intTemp.alarmStatus, ORikBit::Calibrated));
    // The dates and the trip numbers above are display only for this logger: ConfigFromUi reads
    // neither back, so the sector keeps its values.
    CalibrationDatesToUi(form, m_sector.calDate, m_sector.calDue);
}

// Both probes' levels: the external page is disabled for the box logger, but its widgets carry
// the logger's own levels, so that a configuration writes them back unchanged.
void CoRikConfigTab::AlarmsToUi(Ui::MainWindow* form, bool celsius)
{
    // The sector counts alarm delays in samples, so the interval goes along with each level for
    // the conversion to time.
    const quint32 interval = m_sector.interval;
    const struct
    {
        std::array<AlarmWidgets, AlarmLevelCount> widgets;
        const AlarmChannel& channel;
    } probes[] = {{IntTempAlarms(form), m_sector.intTemp}, {ExtTempAlarms(form), m_sector.extTemp}};
    for (const auto& probe : probes) {
        for (int level = 0; level < AlarmLevelCount; ++level) {
            AlarmLevelToUi(probe.widgets[size_t(level)], probe.channel, level,
                           TemperatureToTab(probe.channel.alarm[size_t(level)], celsius), interval);
        }
    }
}

void CoRikConfigTab::StartStopToUi(Ui::MainWindow* form, bool celsius)
{
    // The options are spread over three status bytes: times and delays in the first, the start
    // temperature in the second and the stop button in the fourth. StartStopFromUi must use the
    // same places.
    const quint8 modes = m_sector.status[0];
    form->m_checkBoxConfStartTime->setChecked(TestBit(modes, ORikBit::StartTime));
    form->m_checkBoxConfStartDelay->setChecked(TestBit(modes, ORikBit::StartDelay));
    form->m_checkBoxConfStopTime->setChecked(TestBit(modes, ORikBit::StopTime));
    form->m_checkBoxConfStopDelay->setChecked(TestBit(modes, ORikBit::StopDelay));
    form->m_checkBoxConfStartTemp->setChecked(TestBit(m_sector.status[1], ORikBit::StartTemp));
    form->m_checkBoxConfStopButtonEnable->setChecked(TestBit(m_sector.status[3], ORikBit::StopButton));

    // A delay past the last year allowed is set to 0 in the sector itself, before the editor reads
    // it. The start delay's mode bit is left alone, so its box can stay checked with a zero delay.
    if (DurationOf(m_sector.startDelay).date().year() > kLastStartDelayYear)
        m_sector.startDelay = 0;
    form->m_dateTimeEditConfStartDelay->setDateTime(DurationOf(m_sector.startDelay));
    // The stop delay is a number of samples: 288 samples at 300 seconds give 86400 seconds, one
    // day. The product is taken in 64 bits because two 32-bit factors can exceed 32 bits.
    form->m_dateTimeEditConfStopDelay->setDateTime(
        StopDelayEditorValue(qint64(m_sector.interval) * m_sector.stopDelay));
    form->m_dateTimeEditConfInterval->setDateTime(DurationOf(m_sector.interval));
    form->m_dateTimeEditConfStartTime->setDateTime(m_sector.startTime.Get());
    form->m_dateTimeEditConfStopTime->setDateTime(m_sector.stopTime.Get());

    // The stored minutes are signed and may exceed a day, while the editor shows a time of day. As
    // % keeps the sign in C++, a day is added and the remainder taken again: -30 minutes become
    // 84600 seconds, 23:30, and 1500 minutes become 01:00.
    const qint32 minutes = m_sector.startTempDelay;
    const int seconds = int((qint64(minutes) * 60 % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
    form->m_dateTimeEditConfStartTempDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(seconds)));
    form->m_spinBoxConfStartTemp->setRange(kRangeLow, celsius ? kRangeHigh : kRangeHigh * 9 / 5 + 32);
    form->m_spinBoxConfStartTemp->setValue(TemperatureToTab(m_sector.startTemp, celsius));
    // Entry 0 stands for the bit being set; StartStopFromUi tests for the same index, so the
    // entries' order matters.
    form->m_comboBoxConfStartTemp->setCurrentIndex(TestBit(m_sector.status[1], ORikBit::StartTempAbove) ? 0 : 1);
}

void CoRikConfigTab::StatusToUi(Ui::MainWindow* form, const LoggerRecord& record)
{
    const quint16 capacity = m_sector.capacity;
    const quint16 count = m_sector.recordCount;
    form->m_progressBarMem->setMaximum(capacity);
    // QProgressBar ignores a value above its maximum, so the count is limited to the capacity. The
    // text below still gives the real count.
    form->m_progressBarMem->setValue(qMin(count, capacity));
    // A capacity of 0 gives 0 percent instead of a division by zero. Otherwise the result is
    // rounded down: 1000 records of 6000 show 16.
    const int percent = capacity == 0 ? 0 : count * 100 / capacity;
    form->m_progressBarMem->setFormat(QCoreApplication::translate("MainWindow", "Memory Used:")
                                      + QString::asprintf(" %d%% %d/%d", percent, count, capacity));

    // Read from the widgets, which StartStopToUi has just filled. With none of the three start
    // modes chosen, both buttons stay disabled; the stop modes do not count.
    const bool startChosen = form->m_checkBoxConfStartTime->isChecked() || form->m_checkBoxConfStartDelay->isChecked()
        || form->m_checkBoxConfStartTemp->isChecked();
    form->m_pushButtonConfigureLogger->setText(QCoreApplication::translate("MainWindow", "Configure"));
    form->m_pushButtonConfigureLogger->setEnabled(startChosen);
    form->m_pushButtonStartStopLogger->setEnabled(startChosen);

    ReassessmentWindowToUi(form, m_sector.WindowOn(), m_sector.reassessmentStart, m_sector.reassessmentStop,
                           m_driver.m_fullStart, record.m_interval);
}

void CoRikConfigTab::ConfigFromUi(Ui::MainWindow* form, bool connected)
{
    Q_UNUSED(connected);
    // The widgets hold bare numbers, so this setting must still be the unit they were filled in,
    // or the levels would be converted wrongly.
    const bool celsius = Settings().modeCelsius;
    m_sector.deviceName.SetText(form->m_lineEditConfDeviceName->text());
    m_sector.serial.SetText(form->m_lineEditConfDeviceSerial->text());
    m_sector.description.SetText(form->m_lineEditConfDeviceDescription->text());
    // The mask 0xE1 clears bits 1 to 4 and keeps the rest, then the internal page's bit is set.
    // StartStopFromUi writes the stop button's bit into this byte later, so the mask cannot remove
    // it.
    m_sector.status[3] = quint8((m_sector.status[3] & 0xE1) | (1u << ORikBit::IntTempPage));
    // The delays count samples; without an interval they cannot be converted and stay.
    const quint32 interval = quint32(DurationToSeconds(form->m_dateTimeEditConfInterval->dateTime()));
    AlarmsFromUi(form, celsius, interval);
    StartStopFromUi(form, celsius, interval);
    // The text is cut to the editor's limit before scrambling. An empty password is stored as no
    // bytes at all, matching the IsEmpty test in GeneralToUi.
    const QString password = form->m_lineEditConfPassword->text().left(16);
    m_sector.password.SetBytes(password.isEmpty() ? QByteArray() : ScrambleText(password));
}

void CoRikConfigTab::AlarmsFromUi(Ui::MainWindow* form, bool celsius, quint32 interval)
{
    const struct
    {
        std::array<AlarmWidgets, AlarmLevelCount> widgets;
        // A reference, so the levels land in the sector; the const on the array and on the loop
        // variable does not extend to the channel referred to.
        AlarmChannel& channel;
    } probes[] = {{IntTempAlarms(form), m_sector.intTemp}, {ExtTempAlarms(form), m_sector.extTemp}};
    for (const auto& probe : probes) {
        probe.channel.head = ORikConfig::ChannelHead;
        SetBit(probe.channel.alarmEnable, ORikBit::NewConfig, true);
        for (int level = 0; level < AlarmLevelCount; ++level) {
            const AlarmWidgets& w = probe.widgets[size_t(level)];
            AlarmLevelFromUi(w, probe.channel, level, TemperatureToSector(w.threshold->value(), celsius), interval);
        }
    }
}

void CoRikConfigTab::StartStopFromUi(Ui::MainWindow* form, bool celsius, quint32 interval)
{
    m_sector.interval = interval;
    m_sector.startDelay = quint32(DurationToSeconds(form->m_dateTimeEditConfStartDelay->dateTime()));
    // Whole samples only: 1000 seconds at an interval of 300 are stored as 3 and shown as 900 next
    // time. An interval of 0 keeps the old count and avoids dividing by zero.
    if (interval != 0)
        m_sector.stopDelay = quint32(StopDelayEditorSeconds(form->m_dateTimeEditConfStopDelay) / interval);
    SetMoment(m_sector.startTime, form->m_dateTimeEditConfStartTime->dateTime());
    SetMoment(m_sector.stopTime, form->m_dateTimeEditConfStopTime->dateTime());

    // Only the four start and stop bits change here; the recording state in the same byte is reset
    // by ConfigFromSettings.
    quint8& modes = m_sector.status[0];
    SetBit(modes, ORikBit::StartTime, form->m_checkBoxConfStartTime->isChecked());
    SetBit(modes, ORikBit::StartDelay, form->m_checkBoxConfStartDelay->isChecked());
    SetBit(modes, ORikBit::StopTime, form->m_checkBoxConfStopTime->isChecked());
    SetBit(modes, ORikBit::StopDelay, form->m_checkBoxConfStopDelay->isChecked());
    SetBit(m_sector.status[1], ORikBit::StartTemp, form->m_checkBoxConfStartTemp->isChecked());
    SetBit(m_sector.status[3], ORikBit::StopButton, form->m_checkBoxConfStopButtonEnable->isChecked());

    QDateTime delay = form->m_dateTimeEditConfStartTempDelay->dateTime();
    delay.setDate(QDate(2000, 1, 1));
    // Only hours and minutes count, so 02:30 is stored as 150. The largest result, 23:59 or 1439,
    // fits the 16 bits.
    m_sector.startTempDelay = qint16(delay.time().hour() * 60 + delay.time().minute());
    m_sector.startTemp = TemperatureToSector(form->m_spinBoxConfStartTemp->value(), celsius);
    SetBit(m_sector.status[1], ORikBit::StartTempAbove, form->m_comboBoxConfStartTemp->currentIndex() == 0);
}

// A new recording: armed, nothing recorded, no statistics; then the unit, the export signs, the
// activation energy and the template's size.
void CoRikConfigTab::ConfigFromSettings(LoggerRecord& record)
{
    Q_UNUSED(record);
    const AppSettings& settings = Settings();
    quint8& modes = m_sector.status[0];
    SetBit(modes, ORikBit::Armed, true);
    SetBit(modes, ORikBit::Recording, false);
    SetBit(modes, ORikBit::Stopped, false);
    SetBit(modes, ORikBit::InDelay, false);
    m_sector.status[2] = 0;
    m_sector.recordCount = 0;
    for (AlarmChannel* channel : {&m_sector.intTemp, &m_sector.extTemp}) {
        // Clears the low four bits and keeps the high four, so 0xA3 becomes 0xA0.
        channel->alarmStatus &= 0xF0;
        channel->minValue = 0;
        channel->avgValue = 0;
        channel->maxValue = 0;
        channel->mkt = 0;
    }
    m_sector.bookmarkCount = 0;
    SetBit(m_sector.status[1], ORikBit::Fahrenheit, !settings.modeCelsius);
    m_sector.csvSeparator = CsvSeparatorOf(settings);
    m_sector.decimalSign = DecimalSignOf(settings);
    m_sector.activationEnergy = float(settings.mktActivationEvergy);
    // Taken from the driver as it stands, so the driver's size must be up to date before this
    // call.
    m_sector.pdfSize = m_driver.m_pdfSize;
}

// Hides the label again, as ModelToUi does, and leaves the record's label unchanged, whereas the
// q7Lcd version stores the serial there.
void CoRikConfigTab::UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    Q_UNUSED(record);
    form->m_labelCalCert->hide();
}

void CoRikConfigTab::UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    Q_UNUSED(record);
    form->m_labelQualityReport->hide();
}
