// The q7LcdMu configuration on the main window's Configure tab: the sector shown in the tab's
// widgets with the model's limits and its status, the tab written back into the sector, what
// the settings and the user add before a configuration is written, and the links to the
// logger's calibration documents.
#include "cq7lcdmuconfigtab.h"
#include "app/logcategories.h"
#include "configtabfields.h"
#include "formfill.h"

#include "app/appsettings.h"
#include "app/cmainapp.h"
#include "app/commandfile.h"
#include "app/devicetime.h"
#include "devices/driverdispatch.h"
#include "devices/q7lcd/q7lcdsector.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"

#include <QDebug>
#include <QSignalBlocker>

namespace {

// The window sets the start modes and the statement bit directly, by the q7Lcd numbers.
static_assert(Q7LcdMuBit::StartDelay == Q7LcdBit::StartDelay && Q7LcdMuBit::StartTime == Q7LcdBit::StartTime
              && Q7LcdMuBit::StartTemp == Q7LcdBit::StartTemp && Q7LcdMuBit::Statement == Q7LcdBit::Statement);

constexpr quint32 kLongestInterval = 86400; // seconds
constexpr quint32 kFallbackInterval = 300;
// In decimal, 280 is 0x0118: high byte 1, low byte 24, so GeneralToUi prints this version as 1.24.
// The firmware constants below are written in hexadecimal, and 0x0507 prints as 5.07.
constexpr quint16 kLcdMenuVersion = 280;
constexpr quint16 kAlwaysOnFirmware = 0x0507;
constexpr quint16 kLoopModeFirmware = 0x0508;
constexpr quint16 kSensorFirmware = 0x0600;
constexpr int kRtdFirmwareMajor = 5;
constexpr int kBatteryReportMajor = 6; // from here the Configure button shows the resistance
// 270 is 2.70 V. StatusToUi refuses to configure below it, but only on firmware majors before
// kBatteryReportMajor.
constexpr quint16 kLcdMuLowBattery = 270;   // hundredths of a volt
constexpr std::array<quint16, 4> kLcdMuBatterySteps = {290, 270, 250, 230};
// A mask of two bits, so that one OR in OffsetsFromUi turns on the offset and the statement
// together and leaves the other enable bits alone.
constexpr quint8 kUserOffsetBits = (1u << Q7LcdMuBit::UserOffset) | (1u << Q7LcdMuBit::Statement);

// The comparison is case-sensitive, and one matching tail is enough. A short tail such as "E" also
// matches each longer name that ends in it.
bool EndsWithAny(const QString& name, std::initializer_list<const char*> tails)
{
    return std::any_of(tails.begin(), tails.end(), [&](const char* t) { return name.endsWith(QLatin1String(t)); });
}

bool ContainsAny(const QString& name, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const char* p) { return name.contains(QLatin1String(p)); });
}

// Both ends are inclusive, in whole °C, with low below high. LimitsToUi converts them when the tab
// shows Fahrenheit.
struct Limits
{
    int low;
    int high;
};

// The threshold limits of the model, in whole °C.
Limits TemperatureLimits(const QString& model)
{
    // The order matters from here on: the first match wins, and the special probe names are tested
    // before the general endings. A name that matches nothing gets -40 to 80.
    if (ContainsAny(model, {"LcdMuEL", "LcdMuEC"}))
        return {-90, 40};
    if (ContainsAny(model, {"LcdMuC", "Pelora-D"}))
        return {-200, 130};
    if (ContainsAny(model, {"brek TC", "brek TB"}))
        return {-200, 200};
    if (EndsWithAny(model, {"LcdMuE", "TE"}))
        return {-40, 130};
    return {-40, 80};
}

int InFahrenheit(int celsius)
{
    // Multiplying before dividing keeps integer arithmetic exact for multiples of 5, which all the
    // limits are: 80 gives 720 / 5 + 32 = 176, and -40 stays -40. Other values lose their
    // fraction.
    return celsius * 9 / 5 + 32;
}

// "001d 02h03m04s": three-digit days, hours, minutes, seconds.
QString DurationText(qint64 seconds)
{
    // Each unit is the remainder of the next larger one: 93784 seconds are 1 day, and the
    // remaining 7384 are 2 hours, 3 minutes and 4 seconds, giving "001d 02h03m04s".
    return QString::asprintf("%03dd %02dh%02dm%02ds", int(seconds / kSecondsPerDay), int(seconds % kSecondsPerDay / 3600),
                             int(seconds % 3600 / 60), int(seconds % 60));
}

CMainApp* AppOf(const Cq7LcdMu& driver)
{
    // Gives null when the driver's parent is not a CMainApp, so callers must test the result.
    return qobject_cast<CMainApp*>(driver.parent());
}

} // namespace

// The sector is held by reference, so each change made here lands directly in the driver's own
// configuration, and the driver must outlive this object.
Cq7LcdMuConfigTab::Cq7LcdMuConfigTab(Cq7LcdMu& driver)
    : m_driver(driver)
    , m_sector(driver.Quorv)
{
}

const AppSettings& Cq7LcdMuConfigTab::Settings() const { return m_driver.Settings(); }

// Showing the sector also corrects it: an interval that is too long, a start delay that is too
// late and the sensor ranges are changed in the driver's sector, not just on screen. The steps
// depend on one another, because later ones read widgets that earlier ones have set.
void Cq7LcdMuConfigTab::ConfigToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    const FormFill fill(form);
    const bool celsius = Settings().modeCelsius;
    const QString model = m_sector.strDeviceName.Text();
    for (QWidget* w : std::initializer_list<QWidget*>{form->m_labelPassword, form->m_lineEditConfPassword,
                                                      form->m_pushButtonConfPassword,
                                                      form->m_checkBoxConfStatementOfAccuracy})
        w->setVisible(true);
    // This must come before the maximum duration and the recording duration are worked out, since
    // both use the interval. Exactly 86400 seconds is still accepted; 86401 becomes 300.
    if (m_sector.interval > kLongestInterval)
        m_sector.interval = kFallbackInterval;
    // The menu button appears from 1.24 on, and for 1.01 as the single earlier exception.
    form->m_pushButtonConfLcdMenu->setVisible(m_sector.version >= kLcdMenuVersion || m_sector.version == 0x0101);
    form->m_checkBoxConfLcdAlwaysOn->setVisible(record.m_firmwareVersion >= kAlwaysOnFirmware);
    // The ranges must be set before AlarmsToUi fills in the thresholds: Qt sliders and spin boxes
    // clamp a value to the range they have at that moment, so a valid threshold could be cut to an
    // old model's limit.
    LimitsToUi(form, celsius, model);
    // The number of sample words in one record depends on the configuration. The same figure
    // serves the maximum duration here and the stop delay in StartStopToUi, so the two agree.
    const int words = ConfiguredRecord(m_driver, record).m_wordsPerRecord;
    form->m_labelConfDurationMax->setText(m_driver.MaxDurationText(m_sector.interval, words));

    form->m_checkBoxConfStartDelay->setEnabled(true);
    form->m_dateTimeEditConfStartDelay->setEnabled(true);
    // These start out hidden. StartStopToUi, called further down, shows the manual restart and HVT
    // widgets again when the sector or the settings call for them, so it has to run after this
    // loop.
    for (QWidget* w : std::initializer_list<QWidget*>{form->m_checkBoxConfManualRestartEnable,
                                                      form->m_checkBoxConfLedOnDemand, form->m_checkBoxConfHVTEnable,
                                                      form->m_labelHVT, form->m_checkBoxConfManualResetAlarms})
        w->setVisible(false);
    form->m_checkBoxConfStopButtonEnable->setVisible(true);
    form->m_checkBoxConfLoopMode->setVisible(m_sector.version >= kLoopModeFirmware);
    // Writes the model's ranges into the sector. ConfigFromSettings later takes its starting
    // minimum and maximum from them.
    NormaliseRanges(model);

    GeneralToUi(form, record);
    AlarmsToUi(form, celsius);
    // Has to run before StatusToUi, which reads the start check boxes, and before
    // UpdateCalCertLabel, which reads the statement check box and writes it back into the sector.
    // With old check marks those two would act on the previous logger's choices.
    StartStopToUi(form, words, celsius);
    StatusToUi(form, record);
    UpdateQualityReportLabel(form, record);
    UpdateCalCertLabel(form, record);
    CalibrationToUi(form);
    ReassessmentToUi(form, record);
}

// The threshold editors span the model's range in the display unit; the humidity ones 0-100 %.
void Cq7LcdMuConfigTab::LimitsToUi(Ui::MainWindow* form, bool celsius, const QString& model)
{
    const Limits limits = TemperatureLimits(model);
    const int low = celsius ? limits.low : InFahrenheit(limits.low);
    const int high = celsius ? limits.high : InFahrenheit(limits.high);
    // Slider and editor get the same range, so neither can hold a value the other would refuse.
    for (const AlarmWidgets& w : IntTempAlarms(form)) {
        w.slider->setRange(low, high);
        w.threshold->setRange(low, high);
    }
    for (const AlarmWidgets& w : HumidityAlarms(form)) {
        w.slider->setRange(0, 100);
        w.threshold->setRange(0, 100);
    }

    const quint8 channels = m_sector.status[3];
    // An external temperature comes either from its own channel or from the external STS40 sensor,
    // which is flagged in the sensor bits and not among the channels.
    const bool external =
        TestBit(channels, Q7LcdMuBit::ExtTempChannel) || TestBit(m_sector.Sensor(), Q7LcdMuBit::SensorSts40Ext);
    QTabWidget* tabs = form->m_tabWidgetAlarm;
    // The first page is also enabled for a logger with only a humidity channel or only the
    // external sensor. Pages are looked up by widget, so the code does not depend on their order
    // in the form.
    tabs->setTabEnabled(tabs->indexOf(form->m_tabIntTemp),
                        TestBit(channels, Q7LcdMuBit::IntTempChannel) || TestBit(channels, Q7LcdMuBit::HumidityChannel)
                            || TestBit(m_sector.Sensor(), Q7LcdMuBit::SensorSts40Ext));
    // A logger that keeps no humidity levels has none to show or set.
    tabs->setTabEnabled(tabs->indexOf(form->m_tabIntHum),
                        TestBit(channels, Q7LcdMuBit::HumidityChannel) && m_sector.KeepsHumidityLevels());
    tabs->setTabEnabled(tabs->indexOf(form->m_tabExtTemp), external);
    // Probe models show their probe on the first page, titled as the external temperature.
    const bool probeModel = EndsWithAny(model, {"E", "ET", "T1", "EL", "EC", "MuC", "-D", "brek TC", "brek TB"});
    // Hiding the page does not remove it, so indexOf still finds it when a model without a probe
    // is shown next.
    tabs->setTabVisible(tabs->indexOf(form->m_tabExtTemp), !probeModel);
    tabs->setTabText(tabs->indexOf(form->m_tabIntTemp), probeModel ? tr("Ext. Temp.") : tr("Int. Temp."));
}

// The sensor ranges of the model, in whole degrees or percent.
void Cq7LcdMuConfigTab::NormaliseRanges(const QString& model)
{
    // With neither an internal temperature channel nor the external sensor, only a humidity logger
    // gets ranges, fixed ones for both channels; for the rest the sector's ranges stay as they
    // are. In all other cases the temperature range follows the model name and the humidity range
    // is left alone.
    const bool internal = TestBit(m_sector.status[3], Q7LcdMuBit::IntTempChannel);
    if (!internal && !TestBit(m_sector.Sensor(), Q7LcdMuBit::SensorSts40Ext)) {
        if (m_sector.HasHumidity()) {
            m_sector.intTemp.rangeLow = -40;
            m_sector.intTemp.rangeHigh = 80;
            m_sector.intHum.rangeLow = 0;
            m_sector.intHum.rangeHigh = 100;
        }
        return;
    }
    Limits range{-40, EndsWithAny(model, {"LcdMuE", "RE", "TE"}) ? 130 : 80};
    if (model.contains(QLatin1String("LcdMuEL")))
        range = {-90, 40};
    else if (ContainsAny(model, {"LcdMuC", "Pelora-D"}))
        range = {-200, 130};
    else if (ContainsAny(model, {"brek TC", "brek TB"}))
        range = {-200, 200};
    m_sector.intTemp.rangeLow = qint16(range.low);
    m_sector.intTemp.rangeHigh = qint16(range.high);
}

void Cq7LcdMuConfigTab::GeneralToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    // The sector's text fields hold 16, 16 and 32 characters.
    form->m_lineEditConfDeviceName->setMaxLength(16);
    // Each maximum length is set before the text, because a line edit cuts its text to the limit
    // in force. The limits also keep the user from typing more than the sector field can hold.
    form->m_lineEditConfDeviceSerial->setMaxLength(16);
    form->m_lineEditConfDeviceDescription->setMaxLength(32);
    form->m_lineEditConfPassword->setMaxLength(16);
    form->m_lineEditConfDeviceName->setText(m_sector.strDeviceName.Text());
    form->m_lineEditConfDeviceSerial->setText(m_sector.strDeviceSerial.Text());
    form->m_lineEditConfDeviceDescription->setText(m_sector.strDeviceDescription.Text());
    const quint16 version = m_sector.version;
    // The high byte is the major number and the low byte is printed as two decimal digits,
    // followed by the letter: 0x0508 with letter b shows as 5.08b.
    form->m_lineEditConfFirmwareVersion->setText(
        QString::asprintf("%d.%02d%c", version >> 8, version & 0xFF, m_sector.versionLetter));
    record.m_label = m_sector.strDeviceSerial.Text();
    form->m_lineEditConfCurrentTrip->setText(QString::number(m_sector.currentTrip));
    form->m_lineEditConfMaxTrip->setText(QString::number(m_sector.maxTrip));
    // Cleared first, so that a logger without a password does not show the one of the logger
    // displayed before it.
    form->m_lineEditConfPassword->clear();
    if (!m_sector.strPassword.IsEmpty())
        form->m_lineEditConfPassword->setText(UnscrambleText(m_sector.strPassword.Bytes()));
    form->m_lineEditAddEditText2Graph->setText(m_driver.m_graphNote);
}

void Cq7LcdMuConfigTab::AlarmsToUi(Ui::MainWindow* form, bool celsius)
{
    // The interval goes along with each level because the alarm helpers need it in both
    // directions; AlarmsFromUi passes the interval taken from the tab in the same way.
    const quint32 interval = m_sector.interval;
    const auto temperature = IntTempAlarms(form);
    const auto humidity = HumidityAlarms(form);
    // Where the logger keeps no humidity levels, the bytes of the block are sample words.
    const AlarmChannel humidityLevels = m_sector.KeepsHumidityLevels() ? m_sector.intHum : AlarmChannel{};
    for (int level = 0; level < AlarmLevelCount; ++level) {
        AlarmLevelToUi(temperature[size_t(level)], m_sector.intTemp, level,
                       TemperatureToTab(m_sector.intTemp.alarm[size_t(level)], celsius), interval);
        // Humidity levels are stored in hundredths of a percent: 6550 shows as 65.5. Where the
        // logger keeps no levels, the substitute block above is shown in place of sample data.
        AlarmLevelToUi(humidity[size_t(level)], humidityLevels, level, humidityLevels.alarm[size_t(level)] / 100.0,
                       interval);
    }
}

void Cq7LcdMuConfigTab::StartStopToUi(Ui::MainWindow* form, int words, bool celsius)
{
    // The start and stop choices are spread over several bytes: time and delay are here, the start
    // temperature is in status[1], the stop button and manual restart are in status[3], and loop
    // mode is in status2. StartStopFromUi must write each one back to the same place.
    const quint8 modes = m_sector.status[0];
    form->m_checkBoxConfStartTime->setChecked(TestBit(modes, Q7LcdMuBit::StartTime));
    form->m_checkBoxConfStartDelay->setChecked(TestBit(modes, Q7LcdMuBit::StartDelay));
    form->m_checkBoxConfStartTemp->setChecked(TestBit(m_sector.status[1], Q7LcdMuBit::StartTemp));
    form->m_checkBoxConfStopTime->setChecked(TestBit(modes, Q7LcdMuBit::StopTime));
    form->m_checkBoxConfStopDelay->setChecked(TestBit(modes, Q7LcdMuBit::StopDelay));
    form->m_checkBoxConfLoopMode->setChecked(TestBit(m_sector.status2, Q7LcdMuBit::LoopMode));
    form->m_checkBoxConfStopButtonEnable->setChecked(TestBit(m_sector.status[3], Q7LcdMuBit::StopButton));
    // The stored bit means "not always on", so it is inverted here and again when the tab is
    // written back.
    form->m_checkBoxConfLcdAlwaysOn->setChecked(!TestBit(m_sector.lcdOptions, Q7LcdMuBit::DisplayNotAlwaysOn));
    form->m_checkBoxConfManualRestartEnable->setVisible(m_sector.maxTrip > 1);
    form->m_checkBoxConfManualRestartEnable->setChecked(TestBit(m_sector.status[3], Q7LcdMuBit::ManualRestart));
    form->m_checkBoxConfManualRestartEnable->setEnabled(true);
    form->m_checkBoxConfStatementOfAccuracy->setChecked(TestBit(m_sector.intTemp.alarmEnable, Q7LcdMuBit::Statement));
    // Marked trips rule out a manual restart: the box is unchecked and disabled below, after its
    // normal state has been set. The HVT box itself can be hidden by the settings while its label
    // still shows that trips are marked.
    const bool tripsMarked = m_sector.TripsMarked();
    form->m_checkBoxConfHVTEnable->setVisible(Settings().modeHVTEnable != 0);
    form->m_checkBoxConfHVTEnable->setChecked(tripsMarked);
    form->m_labelHVT->setVisible(tripsMarked);
    if (tripsMarked) {
        form->m_checkBoxConfManualRestartEnable->setChecked(false);
        form->m_checkBoxConfManualRestartEnable->setEnabled(false);
    }

    // A start delay beyond the last year the editor is meant to show is reset to 0 in the sector
    // itself, before the editor is filled from it.
    if (DurationOf(m_sector.startDelay).date().year() > kLastStartDelayYear)
        m_sector.startDelay = 0;
    form->m_dateTimeEditConfStartDelay->setDateTime(DurationOf(m_sector.startDelay));
    // The recording duration counts sample words of all channels.
    const qint64 seconds = words != 0 ? qint64(m_sector.interval) * m_sector.stopDelay / words : 0;
    m_driver.m_stopDelayText = words != 0 ? DurationText(seconds) : QString();
    form->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditorValue(seconds));

    form->m_dateTimeEditConfInterval->setDateTime(DurationOf(m_sector.interval));
    form->m_dateTimeEditConfStartTime->setDateTime(m_sector.startTime.Get());
    form->m_dateTimeEditConfStopTime->setDateTime(m_sector.stopTime.Get());
    // The delay is stored in minutes and the editor shows just a time of day, so whole days are
    // dropped: 1500 % 1440 = 60 shows as 01:00. The date is only a carrier.
    form->m_dateTimeEditConfStartTempDelay->setDateTime(
        QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(int(m_sector.startTempDelay % 1440) * 60)));
    // The upper limit of 176 °F is 80 °C, and -40 is the same in both units. The range is set
    // before the value, or the value could be clamped to the old unit's range.
    form->m_spinBoxConfStartTemp->setRange(-40, celsius ? 80 : 176);
    form->m_spinBoxConfStartTemp->setValue(TemperatureToTab(m_sector.startTemp, celsius));
    // The first entry stands for a start above the temperature; StartStopFromUi relies on the same
    // order of entries.
    form->m_comboBoxConfStartTemp->setCurrentIndex(TestBit(m_sector.status[1], Q7LcdMuBit::StartTempAbove) ? 0 : 1);
}

// Memory, trips, battery, sensors and the Configure button.
void Cq7LcdMuConfigTab::StatusToUi(Ui::MainWindow* form, const LoggerRecord& record)
{
    const quint16 capacity = m_sector.memSize;
    const quint16 count = m_sector.nbRec;
    form->m_progressBarMem->setMaximum(capacity);
    // A progress bar ignores a value above its maximum, so a count beyond the capacity is limited
    // to a full bar.
    form->m_progressBarMem->setValue(qMin(count, capacity));
    QString memory = QCoreApplication::translate("MainWindow", "Memory Used:");
    // The percentage is rounded down: 1000 of 8000 gives 12%. A capacity of 0 would divide by
    // zero, so the text then ends after the label.
    if (capacity != 0)
        memory += QString::asprintf(" %d%% %d/%d", count * 100 / capacity, count, capacity);
    form->m_progressBarMem->setFormat(memory);

    form->m_labelBatt->setVisible(true);
    form->m_labelBatt->setStyleSheet(BatteryPicture(m_sector.vBatt, kLcdMuBatterySteps));
    form->m_pushButtonSensor->setVisible(record.m_firmwareVersion >= kSensorFirmware);
    form->m_pushButtonSensor->setToolTip(m_driver.SensorText());

    // The start modes are read from the check boxes and not from the sector, so the buttons follow
    // what the tab shows. With no start mode chosen, the logger cannot be configured.
    const bool start = form->m_checkBoxConfStartTime->isChecked() || form->m_checkBoxConfStartDelay->isChecked()
        || form->m_checkBoxConfStartTemp->isChecked();
    const int major = m_sector.version >> 8;
    const double volts = m_sector.vBatt / 100.0;
    const QString configure = QCoreApplication::translate("MainWindow", "Configure");
    bool configurable = false;
    QString text = tr("No more trip available.");
    // Three conditions decide the button: a trip must be left, firmware before major 6 needs at
    // least 2.70 V, and a start mode must be chosen. At 265 an older logger reads "Low Batt.2.65V"
    // and the button stays off; at 270 it passes.
    if (m_sector.currentTrip < m_sector.maxTrip) {
        if (major < kBatteryReportMajor && m_sector.vBatt < kLcdMuLowBattery) {
            text = tr("Low Batt.") + QString::asprintf("%3.2fV", volts);
        } else if (major < kBatteryReportMajor) {
            text = configure + QString::asprintf(" %3.2fV", volts);
            configurable = start;
        } else {
            // From major 6 on, voltage, resistance and level are only reported; a low battery does
            // not disable the button here.
            text = configure
                + QString::asprintf(" %3.2fV / %3.2fΩ = %d%%", volts, m_sector.rBatt / 100.0, int(m_sector.battLevel));
            configurable = start;
        }
    }
    form->m_pushButtonConfigureLogger->setText(text);
    form->m_pushButtonConfigureLogger->setEnabled(configurable);
    form->m_pushButtonCalOffsetConf->setEnabled(configurable);
    // Depends only on a start mode being chosen, so neither the battery nor the trip count
    // disables it.
    form->m_pushButtonStartStopLogger->setEnabled(start);
    form->m_actionProgramLogger->setEnabled(
        configurable && (m_sector.maxTrip == Q7LcdMuConfig::UnlimitedTrips || m_sector.maxTrip > m_sector.currentTrip));
}

// The logger's stored calibration and its user offsets, the calibration table into the settings,
// and the RTD readings.
void Cq7LcdMuConfigTab::CalibrationToUi(Ui::MainWindow* form)
{
    // Setting the two boxes below must not run the slots that answer a user's click. The blockers
    // last until the method returns.
    const QSignalBlocker temperatureBox(form->m_checkBoxCalOffsetTempEnable);
    const QSignalBlocker humidityBox(form->m_checkBoxCalOffsetHumEnable);
    const bool temperatureStored = TestBit(m_sector.intTemp.alarmStatus, Q7LcdMuBit::CoefficientsValid);
    const bool humidityStored = TestBit(m_sector.intHum.alarmStatus, Q7LcdMuBit::CoefficientsValid);
    QListWidget* info = form->m_listWidgetCalInfo;
    if (temperatureStored || humidityStored) {
        info->clear();
        info->addItem(tr("Logger's content for Temperature:"));
        for (int i = 0; i < 6; ++i)
            info->addItem(QString::asprintf("c%d=%13.12f", i, double(m_sector.calibCoef[size_t(i)].Get())));
        if (humidityStored) {
            info->addItem(tr("Logger's content for Humidity:"));
            // Coefficient 1 is the slope and coefficient 0 the constant, the reverse of their
            // order in the array.
            info->addItem(QString::asprintf("y=%fx+%f", double(m_sector.humCalibCoef[1].Get()),
                                            double(m_sector.humCalibCoef[0].Get())));
        }
    }

    // Models without a second channel keep a table of calibration points where the others keep
    // their second page's PDF block, whose positions are no table.
    if (CMainApp* app = AppOf(m_driver)) {
        CalibrationPoints::CalTable& table = app->m_settings.calibration.calTable;
        // A count above 31 cannot be a real table and is treated as 0 points, which also keeps the
        // loop below within bounds. The point count is stored even when it is 0, so the settings
        // do not go on using another logger's table.
        const int count = m_sector.calTable.count;
        const int points = m_sector.HasHumidity() || m_sector.HasLight() || count > 31 ? 0 : count;
        table.calNbPoint = points;
        if (points >= 1) {
            for (int i = 0; i < points; ++i) {
                // References are stored in hundredths, so 2500 becomes 25.0; the logger's reading
                // is copied without scaling.
                table.calRef[size_t(i)] = m_sector.calTable.reference[size_t(i)] / 100.0;
                table.calLogg[size_t(i)] = m_sector.calTable.reading[size_t(i)];
            }
        }
    }

    // Coefficient 0 is the user's offset only while this bit is set. Otherwise it belongs to the
    // stored calibration and must not appear in the offset editor.
    const bool tempOffset = TestBit(m_sector.intTemp.alarmEnable, Q7LcdMuBit::UserOffset);
    form->m_checkBoxCalOffsetTempEnable->setChecked(tempOffset);
    form->m_spinBoxCalOffsetTemp->setEnabled(tempOffset);
    if (tempOffset)
        form->m_spinBoxCalOffsetTemp->setValue(m_sector.calibCoef[0].Get());
    const bool humidity = m_sector.HasHumidity();
    // The model is checked first because a logger without humidity may have anything in this
    // block.
    const bool humOffset = humidity && TestBit(m_sector.intHum.alarmEnable, Q7LcdMuBit::UserOffset);
    form->m_checkBoxCalOffsetHumEnable->setEnabled(humidity);
    form->m_checkBoxCalOffsetHumEnable->setChecked(humOffset);
    form->m_spinBoxCalOffsetHum->setEnabled(humOffset);
    if (humOffset)
        form->m_spinBoxCalOffsetHum->setValue(m_sector.humCalibCoef[0].Get());

    const bool rtd = (m_sector.version >> 8) >= kRtdFirmwareMajor;
    for (QWidget* w : std::initializer_list<QWidget*>{form->m_pushButtonCalRtdRefClear, form->m_pushButtonCalRtdCurClear,
                                                      form->m_lineEditCalRtdRef, form->m_lineEditCalRtdCur,
                                                      form->m_pushButtonCalRtdRefCalc, form->m_pushButtonCalRtdCurCalc})
        w->setEnabled(rtd);
    // A clear button stays down while the logger holds a value to clear.
    for (QPushButton* clear : {form->m_pushButtonCalRtdRefClear, form->m_pushButtonCalRtdCurClear})
        clear->setCheckable(true);
    // On firmware before major 5 the RTD values are not looked at: the buttons are up and the
    // fields empty.
    form->m_pushButtonCalRtdRefClear->setChecked(rtd && m_sector.RtdRef != 0);
    form->m_pushButtonCalRtdCurClear->setChecked(rtd && m_sector.RtdCur != 0);
    form->m_lineEditCalRtdRef->setText(rtd ? QString::number(quint32(m_sector.RtdRef)) : QString());
    form->m_lineEditCalRtdCur->setText(rtd ? QString::number(quint32(m_sector.RtdCur)) : QString());
}

void Cq7LcdMuConfigTab::ReassessmentToUi(Ui::MainWindow* form, const LoggerRecord& record)
{
    // Read once, so that the log line and the widgets report the same state.
    const bool window = m_sector.WindowOn();
    qCDebug(lcDevices, "====> Quorv.status2.bits.flagReassessmentEnable=%d Quorv.reassessmentStart=%d", int(window),
           int(m_sector.reassessmentStart));
    ReassessmentWindowToUi(form, window, m_sector.reassessmentStart, m_sector.reassessmentEnd, m_driver.m_fullStart,
                           record.m_interval);
}

// Writes to the driver's sector only. Fields with no widget in the tab, such as the record count,
// are left to ConfigFromSettings.
void Cq7LcdMuConfigTab::ConfigFromUi(Ui::MainWindow* form, bool connected)
{
    Q_UNUSED(connected);
    const bool celsius = Settings().modeCelsius;
    // The name is taken from the editor, so a name the user has just changed already decides the
    // external model bit below.
    const QString model = form->m_lineEditConfDeviceName->text();
    m_sector.strDeviceName.SetText(model);
    m_sector.strDeviceSerial.SetText(form->m_lineEditConfDeviceSerial->text());
    m_sector.strDeviceDescription.SetText(form->m_lineEditConfDeviceDescription->text());
    m_sector.spare290 = 0;
    if (EndsWithAny(model, {"E", "EC", "EL"}))
        SetBit(m_sector.status[1], Q7LcdMuBit::ExternalModel, true);
    SetBit(m_sector.intTemp.alarmEnable, Q7LcdMuBit::NewConfig, true);

    // Taken from the editor once and handed to both the alarms and the stop delay, so that the two
    // are converted with the new interval and not with the one still in the sector.
    const quint32 interval = quint32(DurationToSeconds(form->m_dateTimeEditConfInterval->dateTime()));
    AlarmsFromUi(form, celsius, interval);
    StartStopFromUi(form, celsius, interval);
    StatementFromUi(form, m_sector.intTemp.alarmEnable, Q7LcdMuBit::Statement);
    form->m_checkBoxConfManualResetAlarms->setVisible(false);
    CalibrationDatesFromUi(form, m_sector.calDate, m_sector.calDue);
    // Text that is not a number gives 0. With a maximum of 0 trips, StatusToUi then reports that
    // no trip is available.
    m_sector.currentTrip = quint16(form->m_lineEditConfCurrentTrip->text().toUInt());
    m_sector.maxTrip = quint16(form->m_lineEditConfMaxTrip->text().toUInt());

    // No password: only the first byte marks it; the scrambled bytes behind it stay.
    const QString password = form->m_lineEditConfPassword->text().left(16);
    if (password.isEmpty())
        m_sector.strPassword.bytes[0] = 0;
    else
        m_sector.strPassword.SetBytes(ScrambleText(password));
    // Comes after StatementFromUi because a temperature offset forces the statement bit on, and
    // that must be the last write to it.
    OffsetsFromUi(form);
}

void Cq7LcdMuConfigTab::AlarmsFromUi(Ui::MainWindow* form, bool celsius, quint32 interval)
{
    const auto temperature = IntTempAlarms(form);
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const AlarmWidgets& w = temperature[size_t(level)];
        // The threshold goes back through the inverse of the conversion used for showing it, so
        // the sector stays in its own unit whatever the tab displays.
        AlarmLevelFromUi(w, m_sector.intTemp, level, TemperatureToSector(w.threshold->value(), celsius), interval);
    }
    // Without this return, a logger that uses the humidity block for sample words would have them
    // overwritten by thresholds.
    if (!m_sector.HasHumidity() || !m_sector.KeepsHumidityLevels())
        return;
    const auto humidity = HumidityAlarms(form);
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const AlarmWidgets& w = humidity[size_t(level)];
        AlarmLevelFromUi(w, m_sector.intHum, level, HundredthsToSector(w.threshold->value()), interval);
    }
}

void Cq7LcdMuConfigTab::StartStopFromUi(Ui::MainWindow* form, bool celsius, quint32 interval)
{
    m_sector.interval = interval;
    m_sector.startDelay = quint32(DurationToSeconds(form->m_dateTimeEditConfStartDelay->dateTime()));
    // The logger stops after this many sample words of all channels.
    if (interval != 0) {
        // With an interval of 0 the division below is impossible, so the sector and the driver's
        // text keep their previous stop delay.
        const qint64 seconds = StopDelayEditorSeconds(form->m_dateTimeEditConfStopDelay);
        // The inverse of the sum in StartStopToUi: 86400 s * 2 words / 300 s = 576. Multiplying
        // first keeps precision; what is left of the division is dropped, so the stop can fall
        // slightly before the time entered.
        m_sector.stopDelay = quint32(seconds * m_sector.WordsPerRecord() / interval);
        m_driver.m_stopDelayText = DurationText(seconds);
    }
    m_sector.startTime.Set(form->m_dateTimeEditConfStartTime->dateTime());
    m_sector.stopTime.Set(form->m_dateTimeEditConfStopTime->dateTime());

    quint8& modes = m_sector.status[0];
    SetBit(modes, Q7LcdMuBit::StartDelay, form->m_checkBoxConfStartDelay->isChecked());
    SetBit(m_sector.status[1], Q7LcdMuBit::StartTemp, form->m_checkBoxConfStartTemp->isChecked());
    SetBit(modes, Q7LcdMuBit::StopDelay, form->m_checkBoxConfStopDelay->isChecked());
    SetBit(modes, Q7LcdMuBit::StartTime, form->m_checkBoxConfStartTime->isChecked());
    SetBit(modes, Q7LcdMuBit::StopTime, form->m_checkBoxConfStopTime->isChecked());
    SetBit(m_sector.status[3], Q7LcdMuBit::StopButton, form->m_checkBoxConfStopButtonEnable->isChecked());
    SetBit(m_sector.status2, Q7LcdMuBit::LoopMode, form->m_checkBoxConfLoopMode->isChecked());
    // Stored beside loop mode in status2. Showing the tab takes the box's state from
    // TripsMarked().
    SetBit(m_sector.status2, Q7LcdMuBit::HvtMode, form->m_checkBoxConfHVTEnable->isChecked());
    SetBit(m_sector.lcdOptions, Q7LcdMuBit::DisplayNotAlwaysOn, !form->m_checkBoxConfLcdAlwaysOn->isChecked());
    SetBit(m_sector.status[3], Q7LcdMuBit::ManualRestart, form->m_checkBoxConfManualRestartEnable->isChecked());

    const QTime delay = form->m_dateTimeEditConfStartTempDelay->time();
    // Whole minutes from 0 to 1439; seconds in the editor are dropped. 01:30 becomes 90.
    m_sector.startTempDelay = quint16(delay.hour() * 60 + delay.minute());
    m_sector.startTemp = TemperatureToSector(form->m_spinBoxConfStartTemp->value(), celsius);
    SetBit(m_sector.status[1], Q7LcdMuBit::StartTempAbove, form->m_comboBoxConfStartTemp->currentIndex() == 0);
}

// The user offsets beside the tab: a constant added to the readings, which also asks for a
// statement of accuracy. The humidity offset is taken whatever the model; the tab disables its
// box on models without humidity.
void Cq7LcdMuConfigTab::OffsetsFromUi(Ui::MainWindow* form)
{
    // An offset replaces the stored calibration: the constant goes into coefficient 0 and the loop
    // zeroes the others, so nothing of an earlier curve is left to act with it.
    if (form->m_checkBoxCalOffsetTempEnable->isChecked()) {
        SetBit(m_sector.intTemp.alarmStatus, Q7LcdMuBit::CoefficientsValid, true);
        m_sector.intTemp.alarmEnable |= kUserOffsetBits;
        m_sector.calibCoef[0] = float(form->m_spinBoxCalOffsetTemp->value());
        for (size_t i = 1; i < m_sector.calibCoef.size(); ++i)
            m_sector.calibCoef[i] = 0.0f;
    } else {
        // Only the offset bit is cleared. The coefficients, their valid bit and the statement bit
        // stay as they are, so a calibration stored in the logger survives.
        SetBit(m_sector.intTemp.alarmEnable, Q7LcdMuBit::UserOffset, false);
    }
    if (form->m_checkBoxCalOffsetHumEnable->isChecked()) {
        SetBit(m_sector.intHum.alarmStatus, Q7LcdMuBit::CoefficientsValid, true);
        m_sector.intHum.alarmEnable |= kUserOffsetBits;
        m_sector.humCalibCoef[0] = float(form->m_spinBoxCalOffsetHum->value());
        m_sector.humCalibCoef[1] = 0.0f;
    } else {
        SetBit(m_sector.intHum.alarmEnable, Q7LcdMuBit::UserOffset, false);
    }
}

// Prepares the sector for a new recording. It uses the sector's device name and ranges, so the tab
// should be written back and the ranges normalised before this runs.
void Cq7LcdMuConfigTab::ConfigFromSettings(LoggerRecord& record)
{
    Q_UNUSED(record);
    Q7LcdMuConfig& sector = m_sector;
    const AppSettings& settings = Settings();

    // A new recording: armed, nothing recorded, no statistics.
    quint8& modes = sector.status[0];
    SetBit(modes, Q7LcdMuBit::Armed, true);
    SetBit(modes, Q7LcdMuBit::Recording, false);
    SetBit(modes, Q7LcdMuBit::Stopped, false);
    SetBit(modes, Q7LcdMuBit::InDelay, false);
    sector.status[2] = 0;
    sector.nbRec = 0;
    sector.bookmarkCount = 0;
    // Clears the low four status bits and keeps the high four.
    sector.intTemp.alarmStatus &= 0xF0;
    sector.intTemp.avgValue = 0;
    // The extremes start crossed over, minimum at the top of the range and maximum at the bottom,
    // so any reading within the range can replace both. For -40 to 80 they start at 80 and -40.
    sector.intTemp.minValue = sector.intTemp.rangeHigh;
    sector.intTemp.maxValue = sector.intTemp.rangeLow;
    sector.intHum.alarmStatus &= 0xF0;
    sector.intHum.minValue = 0;
    sector.intHum.avgValue = 0;
    sector.intHum.maxValue = 0;
    ConfigureLight(sector);

    sector.pdfSize = m_driver.m_pdfSize;
    SetBit(sector.status[1], Q7LcdMuBit::Fahrenheit, !settings.modeCelsius);
    sector.csvSeparator = CsvSeparatorOf(settings);
    sector.decimalSign = DecimalSignOf(settings);
    sector.mktEnergy = float(settings.mktActivationEvergy);
    sector.language = quint8(settings.language);
    sector.startButtonDelay = quint8(settings.startButtonDelay);
    // A value already present is kept; only 0 is replaced by the default.
    if (sector.param308 == 0)
        sector.param308 = 3600;

    // Firmware 1.xx before 1.17, but 1.15, keeps no coefficients of its own.
    const int major = sector.version >> 8;
    const int minor = sector.version & 0xFF;
    quint8& calibration = sector.intTemp.alarmStatus;
    const bool early = major == 1 && minor < 0x17;
    if (early && minor != 0x0F) {
        for (size_t i = 0; i < sector.calibCoef.size(); ++i)
            sector.calibCoef[i] = kDefaultCoefficients[i];
        SetBit(calibration, Q7LcdMuBit::CoefficientsValid, true);
    } else if (major == 1 && !early && TestBit(calibration, Q7LcdMuBit::CoefficientsValid)
               && sector.calibCoef[0].Get() == kDefaultCoefficients[0]) {
        // On later 1.xx firmware a first coefficient equal to the default means that the default
        // set is stored and not a calibration of the logger's own, so it is no longer marked as
        // valid.
        SetBit(calibration, Q7LcdMuBit::CoefficientsValid, false);
    }
    SetBit(calibration, Q7LcdMuBit::RawData, settings.calRawData);
    // For early firmware this has the last word: whatever was set above, the coefficients are
    // valid exactly when raw data is not asked for.
    if (early)
        SetBit(calibration, Q7LcdMuBit::CoefficientsValid, !settings.calRawData);
    // Models with these endings get the bit even when the setting is off. The name comes from the
    // sector, so a name changed in the tab counts only after ConfigFromUi has stored it.
    const bool forcedOn = EndsWithAny(sector.strDeviceName.Text(), {"E", "ET", "T1", "C", "TB", "-D"});
    SetBit(sector.status[3], Q7LcdMuBit::ForceLcdOn, settings.calForceLcdOn || forcedOn);

    if (settings.modeUAEnable) {
        // At most 10 characters of the initials are kept. Without user administration, both the
        // initials and the configuration date stay as they were in the sector.
        sector.strName1.SetText(ConfiguringUserInitials(m_driver).left(10));
        sector.confDate.Set(QDate::currentDate());
    }
    sector.intLight.rangeLow = 0;
    sector.intLight.rangeHigh = 240;
    const bool beepFirmware = major >= 6 && minor >= 3;
    SetBit(sector.status2, Q7LcdMuBit::Status2Bit3, false);
    SetBit(sector.status2, Q7LcdMuBit::BeepOnAlarm, beepFirmware && TestBit(quint8(settings.loggerStatus), 1));
}

void Cq7LcdMuConfigTab::UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    const QString serial = m_sector.strDeviceSerial.Text();
    record.m_label = serial;
    const bool statement = form->m_checkBoxConfStatementOfAccuracy->isChecked();
    // The check box is copied into the sector here, so refreshing the label also changes the
    // configuration. The box must already show the right state when this is called.
    SetBit(m_sector.intTemp.alarmEnable, Q7LcdMuBit::Statement, statement);

    // Loggers made before a model's batch M got the model's statement; later ones their own,
    // filed by the year their serial gives.
    static const struct
    {
        // Compared with the whole device name, so "brek T" does not match "brek TE" and at most
        // one row applies. A renamed logger matches no row and keeps the calibration report link.
        const char* model;
        int firstOwnBatch;
        const char* generic;
    } kStatements[] = {
        {"brek T", 133, "QuorvStatementOfAccuracyBrekT.pdf"},
        {"brek T1", 133, "QuorvStatementOfAccuracyBrekT1.pdf"},
        {"brek TE", 133, "QuorvStatementOfAccuracyBrekTE.pdf"},
        {"brek TC", 133, "QuorvStatementOfAccuracyBrekT.pdf"},
        {"brek TB", 133, "QuorvStatementOfAccuracyBrekT1.pdf"},
        {"brek TH", 133, "QuorvStatementOfAccuracyBrekTH.pdf"},
        {"q7LcdMu", 136, "QuorvStatementOfAccuracy_q7LcdMu.pdf"},
        {"q7LcdMuH", 136, "QuorvStatementOfAccuracy_q7LcdMuH.pdf"},
        {"q7LcdMuE", 131, "QuorvStatementOfAccuracy_q7LcdMu.pdf"},
    };
    bool ok = false;
    // The third and fourth characters of the serial are read as hexadecimal: "85" is 133, the
    // first batch of the brek models with its own statement, while "84" is 132 and still gets the
    // general one.
    const int batch = serial.mid(2, 2).toInt(&ok, 16);
    const int year = SerialYear(serial, 2010);
    // The default link, which stays unless a statement is asked for and the model is in the table.
    QString html = LinkHtml(MakerAddress({"Quorv", "calCert", "CalCert_" + serial + "_Latest.pdf"}),
                            tr("Calibration Report"));
    for (const auto& row : kStatements) {
        if (!statement || m_sector.strDeviceName.Text() != QLatin1String(row.model))
            continue;
        // If the two characters are not hexadecimal, the batch counts as 0, which is below each
        // limit, so the model's general statement is linked.
        const QString address = (ok ? batch : 0) < row.firstOwnBatch
            ? MakerAddress({"Quorv", "calCert", QString::fromLatin1(row.generic)})
            : MakerAddress({"Quorv", QString::number(year), "QuorvStatementOfAccuracy_" + serial + ".pdf"});
        html = LinkHtml(address, tr("Statement of Accuracy"));
    }
    ShowLinkLabel(form->m_labelCalCert, html);
    // Shown on each refresh, whichever document the link points to.
    CalibrationDatesToUi(form, m_sector.calDate, m_sector.calDue);
}

void Cq7LcdMuConfigTab::UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    // The serial is taken from the sector, not from the editor, so the link follows a typed serial
    // only after the tab has been written back.
    const QString serial = m_sector.strDeviceSerial.Text();
    record.m_label = serial;
    ShowLinkLabel(form->m_labelQualityReport, QualityReportHtml(serial, tr("Quality Report")));
}
