// The q7Mu configuration on the main window's Configure tab: the sector shown in the tab's
// widgets, the tab written back into the sector, what the settings and the user add before a
// configuration is written, and the links to the logger's documents.
#include "cq7muconfigtab.h"
#include "configtabfields.h"
#include "formfill.h"

#include "ui_mainwindow.h"

#include "app/commandfile.h"
#include "app/devicetime.h"
#include "devices/driverdispatch.h"
#include "devices/q7mu/q7mudecode.h"

namespace {

// Versions keep the major number in the high byte and the minor in the low byte, so they compare
// as plain integers. GeneralToUi prints the low byte in decimal: 0x0113 reads 1.19 on the tab.
constexpr quint16 kMuCalibratedFirmware = 0x0113; // older firmware takes the default coefficients
constexpr quint16 kManualResetFirmware = 0x0302;
constexpr quint16 kSensorButtonFirmware = 0x0600;
constexpr quint16 kMuLowBattery = 280; // hundredths of a volt
// Whole degrees Celsius, for the models that are not high-temperature ones. Alarm levels, in
// contrast, are stored in hundredths.
constexpr qint16 kTemperatureLow = -40;
constexpr qint16 kTemperatureHigh = 80;

// Coefficients of the sensor polynomial for loggers whose firmware keeps none of its own.
constexpr float kQ7MuCoefficients[7] = {130.59874f,       -0.0281567499f,  2.82211136e-06f,
                                           -6.72904137e-12f, -2.9592126e-14f, 2.51239423e-18f,
                                           -6.67067723e-23f};

// Integer arithmetic is exact for both limits passed in: -40 stays -40, and 80 becomes 80 * 9 / 5
// + 32 = 176.
int ShownLimit(int celsius, bool celsiusUnit) { return celsiusUnit ? celsius : celsius * 9 / 5 + 32; }

// Spin box and slider get the same limits, so neither can stand at a value the other cannot show.
void SetRange(const AlarmWidgets& w, int low, int high)
{
    w.threshold->setRange(low, high);
    w.slider->setRange(low, high);
}

// A channel's four levels on its page; thresholds shown through shown().
template <class Shown>
void LevelsToUi(const std::array<AlarmWidgets, 4>& page, const AlarmChannel& channel, quint32 interval, Shown shown)
{
    // The level index selects both the widgets and the stored threshold, so the page array must
    // keep the channel's level order.
    for (int level = 0; level < AlarmLevelCount; ++level)
        AlarmLevelToUi(page[level], channel, level, shown(channel.alarm[level]), interval);
}

// The way back from LevelsToUi: stored() must undo what shown() did for the same page, or a
// configuration that is only shown and written back would change its thresholds.
template <class Stored>
void LevelsFromUi(const std::array<AlarmWidgets, 4>& page, AlarmChannel& channel, quint32 interval, Stored stored)
{
    for (int level = 0; level < AlarmLevelCount; ++level)
        AlarmLevelFromUi(page[level], channel, level, stored(page[level].threshold->value()), interval);
}

// The range is kept in whole degrees or percent, unlike the levels in hundredths; AlarmPagesToUi
// multiplies it by 100 before converting it for display.
void SetRange(AlarmChannel& channel, qint16 low, qint16 high)
{
    channel.rangeLow = low;
    channel.rangeHigh = high;
}

bool SensorBit(const AlarmChannel& channel, int bit) { return TestBit(Q7MuConfig::SensorFlags(channel), bit); }

// Characters 3 and 4 of a serial as one hexadecimal number, 0 when they are none.
int SerialBatch(const QString& serial)
{
    // A serial starting "1M85" gives 0x85, which is 133. A serial too short or without hexadecimal
    // digits there leaves ok false and counts as batch 0, the lowest.
    bool ok = false;
    const int batch = serial.mid(2, 2).toInt(&ok, 16);
    return ok ? batch : 0;
}

// Keeps the choice of a document apart from its address and link text, which UpdateCalCertLabel
// builds from this value.
enum class CalCertLink { Statement, ModelStatement, Report };

// Which document of the maker's site a logger links to, first match: the one-way model's own
// statement or, for its later batches, the logger's; the statement of a logger made after batch
// 0x85 of the "1M" series where the model and flag give one; the HT models' statement when the
// flag asks for it; else the latest calibration report.
CalCertLink CalCertLinkOf(const QString& model, const QString& serial, bool statement)
{
    // Batch 0x85 itself already counts as late: "1M85" gives Statement, "1M84" gives Report. A
    // serial outside the series gets Report whatever its batch.
    const int batch = SerialBatch(serial);
    const bool series = serial.startsWith(QLatin1String("1M"));
    const CalCertLink byBatch = series && batch >= 0x85 ? CalCertLink::Statement : CalCertLink::Report;
    // Within the series only batches 0x70 to 0x84 use the model's statement; earlier and later
    // ones have their own. An unreadable batch is 0 and so falls among the earlier ones, while
    // serials outside the series take the model's statement.
    if (model == QLatin1String("brek 1 way"))
        return series && (batch < 0x70 || batch > 0x84) ? CalCertLink::Statement : CalCertLink::ModelStatement;
    // The q7MuH needs no flag here. A q7Mu without the flag matches none of the tests below either
    // and ends at the report.
    if ((model == QLatin1String("q7Mu") && statement) || model == QLatin1String("q7MuH"))
        return byBatch;
    // This test must stand before the next one, which would also catch these models when the flag
    // is set but would then let the batch decide.
    if ((model.endsWith(QLatin1String("HT")) || model == QLatin1String("Ardor Plus")) && statement)
        return CalCertLink::Statement;
    // The plain q7 goes by batch even without the flag; other models reach this only with it.
    if (model == QLatin1String("q7") || statement)
        return byBatch;
    return CalCertLink::Report;
}

} // namespace

// The tab keeps references, not copies: each write to m_sector changes the driver's configuration
// at once, and the driver must outlive the tab.
Cq7MuConfigTab::Cq7MuConfigTab(Cq7Mu& driver)
    : m_driver(driver)
    , m_sector(driver.Quorv)
{
}

const AppSettings& Cq7MuConfigTab::Settings() const { return m_driver.Settings(); }

// Decided anew from the sector's device name on each call, so the answer can change within
// ConfigFromUi once the edited name is stored.
bool Cq7MuConfigTab::HighTemperature() const { return IsHighTemperatureModel(m_sector.deviceName.Text()); }

// The words of one sample as the logger counts its stop delay: the status byte's layout, then
// the sensors that HT and newer models report.
int Cq7MuConfigTab::StopDelayWords() const
{
    // One channel or an external channel gives 1 word, humidity 2, and otherwise the OneWord bit
    // itself counts as 0 or 1. The first match wins when several bits are set.
    const quint8 layout = m_sector.status[3];
    const int base = TestBit(layout, Q7MuBit::OneChannel) || TestBit(layout, Q7MuBit::ExternalChannel) ? 1
        : TestBit(layout, Q7MuBit::Humidity)                                                         ? 2
                                                                                                     : TestBit(layout, Q7MuBit::OneWord);
    int words = base;
    // An HT model adds its two sensors: with Sts40 set in both channels it counts 1 + 1 = 2. Newer
    // firmware ignores the layout byte and goes by the sensor flags alone, 2 for Sht40, else 1 or
    // 0 for Sts40.
    if (HighTemperature())
        words = (SensorBit(m_sector.intTemp, Q7MuBit::Sts40) ? 1 : base) + (SensorBit(m_sector.intHum, Q7MuBit::Sts40) ? 1 : 0);
    else if (m_sector.Major() >= Q7MuConfig::NewFormatsMajor)
        words = SensorBit(m_sector.intHum, Q7MuBit::Sht40) ? 2 : int(SensorBit(m_sector.intTemp, Q7MuBit::Sts40));
    // A layout the rule does not know counts the words the recording is decoded with.
    return words != 0 ? words : LayoutOf(m_sector).wordsPerSample;
}

// The order matters. AlarmPagesToUi sets the limits before AlarmsToUi sets values, since Qt clamps
// a value to the current range, and it clears the HT start delay before StartStopToUi shows it.
// ButtonsToUi reads the check boxes that StartStopToUi has filled.
void Cq7MuConfigTab::ConfigToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    const FormFill fill(form);
    const bool celsius = Settings().modeCelsius;
    AlarmPagesToUi(form);
    GeneralToUi(form, record);
    AlarmsToUi(form, celsius);
    // The same word count serves the longest duration and the stop delay, so the two agree on how
    // fast the memory fills.
    const int words = ConfiguredRecord(m_driver, record).m_wordsPerRecord;
    form->m_labelConfDurationMax->setText(m_driver.MaxDurationText(m_sector.interval, words));
    StartStopToUi(form, words, celsius);
    StatusToUi(form, record);
    CalibrationToUi(form);
    ButtonsToUi(form);
    UpdateQualityReportLabel(form, record);
    UpdateCalCertLabel(form, record);
}

// The alarm pages the model has, their titles, the limits of their levels and the sensor ranges.
void Cq7MuConfigTab::AlarmPagesToUi(Ui::MainWindow* form)
{
    const bool ht = HighTemperature();
    const bool celsius = Settings().modeCelsius;
    const quint8 layout = m_sector.status[3];
    const bool newer = !ht && m_sector.Major() >= Q7MuConfig::NewFormatsMajor;
    // UnlimitedTrips is a marker, not a number to compare with. ButtonsToUi sets this action again
    // at the end, then also asking for a start mode and enough battery.
    const bool tripsLeft = m_sector.tripMax == Q7MuConfig::UnlimitedTrips || m_sector.tripNumber < m_sector.tripMax;
    form->m_actionProgramLogger->setEnabled(tripsLeft);
    form->m_checkBoxConfLedOnDemand->setVisible(true);
    form->m_checkBoxConfStatementOfAccuracy->setVisible(true);
    // ConfigFromUi reads neither of these two boxes; the display setting comes from
    // ConfigFromSettings instead.
    form->m_checkBoxConfLcdAlwaysOn->setVisible(false);
    form->m_checkBoxConfLoopMode->setVisible(false);

    const auto intTemp = IntTempAlarms(form);
    const auto extTemp = ExtTempAlarms(form);
    for (int level = 0; level < AlarmLevelCount; ++level) {
        if (ht) {
            // The range is in whole degrees while TemperatureToTab takes hundredths, so 150 is
            // passed as 15000. The product has to fit a qint16, which allows limits up to 327
            // degrees.
            const int low = int(TemperatureToTab(qint16(m_sector.intTemp.rangeLow * 100), celsius));
            const int high = int(TemperatureToTab(qint16(m_sector.intTemp.rangeHigh * 100), celsius));
            SetRange(intTemp[level], low, high);
            // Both HT pages take the limits of the first channel; the second channel's own range
            // is not consulted.
            SetRange(extTemp[level], low, high);
        } else {
            SetRange(intTemp[level], ShownLimit(kTemperatureLow, celsius), ShownLimit(kTemperatureHigh, celsius));
        }
        SetRange(HumidityAlarms(form)[level], 0, 100);
    }

    // Pages are looked up by widget, so the code does not depend on the order of the tabs in the
    // form.
    QTabWidget* tabs = form->m_tabWidgetAlarm;
    const int intTempTab = tabs->indexOf(form->m_tabIntTemp);
    const int humTab = tabs->indexOf(form->m_tabIntHum);
    const int extTempTab = tabs->indexOf(form->m_tabExtTemp);
    // Newer firmware has the page enabled whatever the layout byte says, as do the HT models.
    tabs->setTabEnabled(intTempTab, TestBit(layout, Q7MuBit::OneChannel) || TestBit(layout, Q7MuBit::Humidity) || ht
                                        || m_sector.Major() >= Q7MuConfig::NewFormatsMajor);
    tabs->setTabEnabled(humTab, TestBit(layout, Q7MuBit::Humidity) && !ht);
    tabs->setTabEnabled(extTempTab, TestBit(layout, Q7MuBit::ExternalChannel)
                                        || m_sector.deviceName.Text().endsWith(QLatin1String("HT")));
    // The HT models measure with an external probe and the ambient air, start without a delay
    // and have none of the buttons' options.
    tabs->setTabVisible(humTab, !ht);
    // On HT models the meaning of the pages shifts: the internal page shows the intTemp channel,
    // measured by the external probe, and the external page shows the ambient values kept in
    // intHum.
    tabs->setTabText(intTempTab, ht ? tr("Ext. Temp.") : tr("Int. Temp."));
    tabs->setTabText(extTempTab, ht ? tr("Ambient Temp.") : tr("Ext. Temp."));
    form->m_checkBoxConfStartDelay->setEnabled(!ht);
    form->m_dateTimeEditConfStartDelay->setEnabled(!ht);
    // This changes the driver's sector although the tab is only being shown. StartStopToUi then
    // leaves the disabled box unchecked, and ConfigFromUi writes that same state back.
    if (ht)
        SetBit(m_sector.status[0], Q7MuBit::StartDelay, false);
    // For the other models StartStopToUi decides afterwards whether the manual restart and alarm
    // reset boxes stay visible.
    for (QWidget* option : std::initializer_list<QWidget*>{
             form->m_checkBoxConfManualRestartEnable, form->m_checkBoxConfStopButtonEnable,
             form->m_checkBoxConfLedOnDemand, form->m_checkBoxConfManualResetAlarms})
        option->setVisible(!ht);

    // Writes the fixed measuring range into the sector, to be stored with the next configuration.
    // A logger that matches none of the three cases keeps the range it came with.
    if (TestBit(layout, Q7MuBit::OneChannel)) {
        SetRange(m_sector.intTemp, kTemperatureLow, kTemperatureHigh);
    } else if (TestBit(layout, Q7MuBit::Humidity)) {
        SetRange(m_sector.intHum, 0, 100);
        SetRange(m_sector.intTemp, kTemperatureLow, kTemperatureHigh);
    } else if (newer) {
        SetRange(m_sector.intTemp, kTemperatureLow, kTemperatureHigh);
    }
}

// Besides filling the fields this labels the record with the logger's serial, as the two link
// methods also do.
void Cq7MuConfigTab::GeneralToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    // The sector's text fields hold 16, 16 and 32 characters.
    form->m_lineEditConfDeviceName->setMaxLength(16);
    form->m_lineEditConfDeviceSerial->setMaxLength(16);
    form->m_lineEditConfDeviceDescription->setMaxLength(32);
    form->m_lineEditConfPassword->setMaxLength(16);
    form->m_lineEditConfDeviceName->setText(m_sector.deviceName.Text());
    form->m_lineEditConfDeviceSerial->setText(m_sector.serial.Text());
    form->m_lineEditConfDeviceDescription->setText(m_sector.description.Text());
    // The minor number is printed in decimal with two digits: 0x0302 with the letter a reads
    // 3.02a.
    const quint16 version = m_sector.version;
    form->m_lineEditConfFirmwareVersion->setText(
        QString::asprintf("%d.%02d%c", version >> 8, version & 0xFF, m_sector.versionLetter));
    record.m_label = m_sector.serial.Text();
    form->m_lineEditConfCurrentTrip->setText(QString::number(m_sector.tripNumber));
    form->m_lineEditConfMaxTrip->setText(QString::number(m_sector.tripMax));
    // Cleared first because a sector without a password sets no text, and the one of the logger
    // shown before would stay in the field.
    form->m_lineEditConfPassword->clear();
    if (!m_sector.password.IsEmpty())
        form->m_lineEditConfPassword->setText(UnscrambleText(m_sector.password.Bytes()));
    form->m_lineEditAddEditText2Graph->setText(m_driver.m_graphNote);
}

// The intHum channel holds ambient temperature on HT models and humidity on the others, so the
// model decides both the page and the conversion. Humidity 5000 is shown as 50.0 percent in either
// temperature unit.
void Cq7MuConfigTab::AlarmsToUi(Ui::MainWindow* form, bool celsius)
{
    const quint32 interval = m_sector.interval;
    const auto temperature = [celsius](qint16 hundredths) { return TemperatureToTab(hundredths, celsius); };
    LevelsToUi(IntTempAlarms(form), m_sector.intTemp, interval, temperature);
    if (HighTemperature())
        LevelsToUi(ExtTempAlarms(form), m_sector.intHum, interval, temperature);
    else
        LevelsToUi(HumidityAlarms(form), m_sector.intHum, interval,
                   [](qint16 hundredths) { return hundredths / 100.0; });
}

void Cq7MuConfigTab::StartStopToUi(Ui::MainWindow* form, int words, bool celsius)
{
    // These are copies for reading. StartStopFromUi takes references to the same three bytes,
    // because there the bits are written.
    const quint8 modes = m_sector.status[0];
    const quint8 options = m_sector.status[1];
    const quint8 layout = m_sector.status[3];
    const bool ht = HighTemperature();
    form->m_checkBoxConfStartTime->setChecked(TestBit(modes, Q7MuBit::StartTime));
    form->m_checkBoxConfStartDelay->setChecked(TestBit(modes, Q7MuBit::StartDelay));
    form->m_checkBoxConfStartTemp->setChecked(TestBit(options, Q7MuBit::StartTemp));
    form->m_checkBoxConfStopTime->setChecked(TestBit(modes, Q7MuBit::StopTime));
    form->m_checkBoxConfStopDelay->setChecked(TestBit(modes, Q7MuBit::StopDelay));
    form->m_checkBoxConfStopButtonEnable->setChecked(TestBit(layout, Q7MuBit::StopButton));
    form->m_checkBoxConfLedOnDemand->setChecked(TestBit(layout, Q7MuBit::LedOnDemand));
    // The HT models are left out because AlarmPagesToUi has already hidden these boxes, and
    // setting the visibility here would bring them back.
    if (!ht) {
        // A restart needs a further trip, so a logger limited to one trip does not offer it.
        form->m_checkBoxConfManualRestartEnable->setVisible(m_sector.tripMax > 1);
        form->m_checkBoxConfManualResetAlarms->setVisible(m_sector.version >= kManualResetFirmware);
        form->m_checkBoxConfManualResetAlarms->setChecked(TestBit(options, Q7MuBit::ManualResetAlarms));
    }
    form->m_checkBoxConfManualRestartEnable->setChecked(TestBit(options, Q7MuBit::ManualRestart));
    form->m_checkBoxConfStatementOfAccuracy->setChecked(TestBit(m_sector.intTemp.alarmEnable, Q7MuBit::Statement));

    // A delay reaching past the last year the editor is given is dropped in the sector too, not
    // just on screen.
    if (DurationOf(m_sector.startDelay).date().year() > kLastStartDelayYear)
        m_sector.startDelay = 0;
    form->m_dateTimeEditConfStartDelay->setDateTime(DurationOf(m_sector.startDelay));
    // The sector counts the stop delay in sample words: 2880 words at 2 words per record and a 60
    // second interval are 60 * 2880 / 2 = 86400 seconds. The product is taken in 64 bits since 32
    // could overflow, and a count of 0 words would divide by zero.
    const qint64 stopSeconds = words == 0 ? 0 : qint64(m_sector.interval) * m_sector.stopDelay / words;
    form->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditorValue(stopSeconds));
    // Taken from the editor after it is set, so the driver keeps the text exactly as displayed.
    m_driver.m_stopDelayText = words == 0 ? QString() : form->m_dateTimeEditConfStopDelay->text();

    form->m_dateTimeEditConfInterval->setDateTime(DurationOf(m_sector.interval));
    form->m_dateTimeEditConfStartTime->setDateTime(m_sector.startTime.Get());
    form->m_dateTimeEditConfStopTime->setDateTime(m_sector.stopTime.Get());
    // Only the time of day is shown, so whole days are dropped: 1500 minutes leave 60 and read
    // 01:00.
    form->m_dateTimeEditConfStartTempDelay->setDateTime(
        QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(int(m_sector.startTempDelay % 1440) * 60)));
    // The lower limit needs no conversion because -40 is the same in Celsius and Fahrenheit; the
    // upper one is 80 or 176. The range must be set before the value, which would otherwise be
    // clamped to the old limits.
    form->m_spinBoxConfStartTemp->setRange(kTemperatureLow, ShownLimit(kTemperatureHigh, celsius));
    form->m_spinBoxConfStartTemp->setValue(TemperatureToTab(m_sector.startTemp, celsius));
    // Entry 0 stands for the set bit and entry 1 for the clear one. StartStopFromUi relies on the
    // same order of entries.
    form->m_comboBoxConfStartTemp->setCurrentIndex(TestBit(options, Q7MuBit::StartTempAbove) ? 0 : 1);
}

void Cq7MuConfigTab::StatusToUi(Ui::MainWindow* form, const LoggerRecord& record)
{
    const quint16 capacity = m_sector.capacity;
    const quint16 count = m_sector.recordCount;
    form->m_progressBarMem->setMaximum(capacity);
    // QProgressBar ignores a value above its maximum and would keep the old one, so a count beyond
    // the capacity is shown as a full bar.
    form->m_progressBarMem->setValue(qMin(count, capacity));
    QString memory = tr("Memory Used:");
    // Without a capacity the text has no figures, which also avoids dividing by zero. The
    // percentage is rounded down: 8191 of 16384 gives 49%.
    if (capacity != 0)
        memory += QString::asprintf(" %d%% %d/%d", count * 100 / capacity, count, capacity);
    form->m_progressBarMem->setFormat(memory);
    form->m_labelBatt->setVisible(true);
    form->m_labelBatt->setStyleSheet(BatteryPicture(m_sector.battery, {290, 280, 270, 260}));

    // HT models have the button with any firmware, others from 0x0600 on. The version is taken
    // from the record here, not from the sector.
    const bool sensor = HighTemperature() || record.m_firmwareVersion >= kSensorButtonFirmware;
    form->m_pushButtonSensor->setVisible(sensor);
    if (sensor)
        form->m_pushButtonSensor->setToolTip(m_driver.SensorText());

    ReassessmentWindowToUi(form, m_sector.WindowOn(), m_sector.reassessmentStart, m_sector.reassessmentStop,
                           m_driver.m_fullStart, record.m_interval);
}

// The calibration the logger holds, listed on the Calibration tab.
void Cq7MuConfigTab::CalibrationToUi(Ui::MainWindow* form)
{
    // The calibration flags share the alarmStatus byte with the alarm bits of their channel.
    // Either flag alone is enough to list the temperature coefficients.
    const bool temperature = TestBit(m_sector.intTemp.alarmStatus, Q7MuBit::Calibrated);
    const bool second = TestBit(m_sector.intHum.alarmStatus, Q7MuBit::Calibrated);
    if (!temperature && !second)
        return;
    QListWidget* info = form->m_listWidgetCalInfo;
    info->clear();
    const auto coefficients = [info](const CalibCoefficients& block) {
        for (int i = 0; i < 6; ++i)
            info->addItem(QString::asprintf("c%d=%13.12f", i, double(block[size_t(i)].Get())));
    };
    info->addItem(tr("Logger's content for Temperature:"));
    coefficients(m_sector.calibCoef);
    // The second block of coefficients changes its meaning with the model: a polynomial for the HT
    // models' ambient probe, else a straight line for humidity with the slope in element 1 and the
    // offset in element 0.
    if (HighTemperature()) {
        info->addItem(tr("Logger's content for Ambient:"));
        coefficients(m_sector.humCalibCoef);
    } else if (second) {
        info->addItem(tr("Logger's content for Humidity:"));
        info->addItem(QString::asprintf("y=%fx+%f", double(m_sector.humCalibCoef[1].Get()),
                                        double(m_sector.humCalibCoef[0].Get())));
    }
}

// The Configure and Start buttons: usable when a start mode is chosen, trips are left and the
// battery can carry a recording.
void Cq7MuConfigTab::ButtonsToUi(Ui::MainWindow* form)
{
    // Read from the check boxes rather than the sector, so StartStopToUi must have run before.
    const bool startChosen = form->m_checkBoxConfStartTime->isChecked() || form->m_checkBoxConfStartDelay->isChecked()
        || form->m_checkBoxConfStartTemp->isChecked();
    const double volts = m_sector.battery / 100.0;
    bool startCounts = startChosen;
    QString text;
    // The first obstacle found gives the text, so a logger without trips left says so even when
    // its battery is low too.
    if (m_sector.tripNumber >= m_sector.tripMax) {
        text = tr("No more trip available.");
        // A battery of 280 still passes, 279 does not; 275 reads 2.75V.
        startCounts = false;
    } else if (m_sector.battery < kMuLowBattery) {
        text = tr("Low Batt.") + QString::asprintf("%3.2fV", volts);
        startCounts = false;
    } else if (!HighTemperature() && m_sector.Major() < Q7MuConfig::NewFormatsMajor) {
        text = tr("Configure") + QString::asprintf(" %3.2fV", volts);
    } else {
        // Newer and HT loggers also report resistance and level: 295, 150 and 80 read "2.95V /
        // 1.50Ω = 80%". The text stays the same when no start mode is chosen; only the buttons are
        // disabled then.
        text = tr("Configure") + QString::asprintf(" %3.2fV / %3.2f", volts, m_sector.batteryResistance / 100.0)
            + QStringLiteral("Ω") + QString::asprintf(" = %d%%", int(m_sector.batteryLevel));
    }
    form->m_pushButtonConfigureLogger->setText(text);
    form->m_pushButtonConfigureLogger->setEnabled(startCounts);
    form->m_pushButtonStartStopLogger->setEnabled(startCounts);
    const bool tripsLeft = m_sector.tripMax == Q7MuConfig::UnlimitedTrips || m_sector.tripNumber < m_sector.tripMax;
    form->m_actionProgramLogger->setEnabled(startCounts && tripsLeft);
}

// Writes the tab straight into the driver's sector. Fields that have no widget here keep their
// values, so the sector should already hold the configuration of the logger being edited.
void Cq7MuConfigTab::ConfigFromUi(Ui::MainWindow* form, bool connected)
{
    Q_UNUSED(connected);
    const bool celsius = Settings().modeCelsius;
    // The name is stored before anything else because HighTemperature() reads it, and the alarm
    // pages and the stop delay words below follow the model just entered.
    m_sector.deviceName.SetText(form->m_lineEditConfDeviceName->text());
    m_sector.serial.SetText(form->m_lineEditConfDeviceSerial->text());
    m_sector.description.SetText(form->m_lineEditConfDeviceDescription->text());
    m_sector.unused332 = 0;
    SetBit(m_sector.intTemp.alarmEnable, Q7MuBit::NewConfig, true);
    // Read once and handed on, so the alarm times and the stop delay are worked out with the
    // interval being stored and not the previous one.
    const quint32 interval = quint32(DurationToSeconds(form->m_dateTimeEditConfInterval->dateTime()));
    m_sector.interval = interval;
    AlarmsFromUi(form, celsius, interval);
    StartStopFromUi(form, celsius, interval);
    CalibrationDatesFromUi(form, m_sector.calDate, m_sector.calDue);
    // Text that is not a number gives 0 for either trip field.
    m_sector.tripNumber = quint16(form->m_lineEditConfCurrentTrip->text().toUInt());
    m_sector.tripMax = quint16(form->m_lineEditConfMaxTrip->text().toUInt());
    // Cut to the length of the field before scrambling. An empty password is stored as no bytes at
    // all, which GeneralToUi recognises with IsEmpty().
    const QString password = form->m_lineEditConfPassword->text().left(16);
    m_sector.password.SetBytes(password.isEmpty() ? QByteArray() : ScrambleText(password));
}

// A logger with neither humidity nor an HT name leaves the levels of the second channel as they
// are.
void Cq7MuConfigTab::AlarmsFromUi(Ui::MainWindow* form, bool celsius, quint32 interval)
{
    const auto temperature = [celsius](double shown) { return TemperatureToSector(shown, celsius); };
    LevelsFromUi(IntTempAlarms(form), m_sector.intTemp, interval, temperature);
    // The second channel by the sector's own layout: humidity, else an HT model's ambient probe.
    if (m_sector.Layout(Q7MuBit::Humidity))
        LevelsFromUi(HumidityAlarms(form), m_sector.intHum, interval, HundredthsToSector);
    else if (HighTemperature())
        LevelsFromUi(ExtTempAlarms(form), m_sector.intHum, interval, temperature);
}

void Cq7MuConfigTab::StartStopFromUi(Ui::MainWindow* form, bool celsius, quint32 interval)
{
    m_sector.startDelay = quint32(DurationToSeconds(form->m_dateTimeEditConfStartDelay->dateTime()));
    // With an interval of 0 the words cannot be worked out, so the old stop delay and its text
    // remain.
    if (interval != 0) {
        m_driver.m_stopDelayText = form->m_dateTimeEditConfStopDelay->text();
        // The reverse of StartStopToUi: 2 words * 86400 s / 60 s = 2880. The fraction is dropped,
        // so with 1 word, 100 seconds at a 60 second interval are stored as 1 and come back as 60
        // seconds.
        m_sector.stopDelay = quint32(StopDelayWords() * StopDelayEditorSeconds(form->m_dateTimeEditConfStopDelay) / interval);
    }
    m_sector.startTime.Set(form->m_dateTimeEditConfStartTime->dateTime());
    m_sector.stopTime.Set(form->m_dateTimeEditConfStopTime->dateTime());

    // References, so each SetBit changes only its own bit in the sector and the other bits of the
    // byte survive.
    quint8& modes = m_sector.status[0];
    quint8& options = m_sector.status[1];
    quint8& layout = m_sector.status[3];
    SetBit(modes, Q7MuBit::StartDelay, form->m_checkBoxConfStartDelay->isChecked());
    SetBit(options, Q7MuBit::StartTemp, form->m_checkBoxConfStartTemp->isChecked());
    SetBit(modes, Q7MuBit::StopDelay, form->m_checkBoxConfStopDelay->isChecked());
    SetBit(modes, Q7MuBit::StartTime, form->m_checkBoxConfStartTime->isChecked());
    SetBit(modes, Q7MuBit::StopTime, form->m_checkBoxConfStopTime->isChecked());
    SetBit(layout, Q7MuBit::StopButton, form->m_checkBoxConfStopButtonEnable->isChecked());
    SetBit(layout, Q7MuBit::LedOnDemand, form->m_checkBoxConfLedOnDemand->isChecked());
    SetBit(options, Q7MuBit::ManualRestart, form->m_checkBoxConfManualRestartEnable->isChecked());
    SetBit(options, Q7MuBit::ManualResetAlarms, form->m_checkBoxConfManualResetAlarms->isChecked());
    // This bit lies in the alarmEnable byte of the temperature channel, where UpdateCalCertLabel
    // reads it to choose the document to link.
    StatementFromUi(form, m_sector.intTemp.alarmEnable, Q7MuBit::Statement);

    // The start-on-temperature delay is a time of day in minutes; whole days are dropped.
    const QTime delay = form->m_dateTimeEditConfStartTempDelay->time();
    // 01:30 is stored as 90. The largest result is 1439, for 23:59.
    m_sector.startTempDelay = quint16(delay.hour() * 60 + delay.minute());
    m_sector.startTemp = TemperatureToSector(form->m_spinBoxConfStartTemp->value(), celsius);
    SetBit(options, Q7MuBit::StartTempAbove, form->m_comboBoxConfStartTemp->currentIndex() == 0);
}

// Takes nothing from the tab's widgets: it resets the recording state and fills the fields that
// come from the settings, the driver and the current user.
void Cq7MuConfigTab::ConfigFromSettings(LoggerRecord& record)
{
    Q_UNUSED(record);
    Q7MuConfig& sector = m_sector;
    const AppSettings& settings = Settings();

    // A new recording: armed, nothing recorded, no statistics.
    quint8& modes = sector.status[0];
    SetBit(modes, Q7MuBit::Armed, true);
    SetBit(modes, Q7MuBit::Recording, false);
    SetBit(modes, Q7MuBit::KeepEndTime, false);
    SetBit(modes, Q7MuBit::InDelay, false);
    sector.status[2] = 0;
    sector.recordCount = 0;
    sector.bookmarkCount = 0;
    for (AlarmChannel* channel : {&sector.intTemp, &sector.intHum}) {
        // Only the four low bits are cleared; the upper four keep what the logger reported.
        channel->alarmStatus &= 0xF0;
        channel->maxValue = 0;
        channel->avgValue = 0;
        channel->minValue = 0;
    }

    sector.pdfSize = m_driver.m_pdfSize;
    SetBit(sector.status[1], Q7MuBit::Fahrenheit, !settings.modeCelsius);
    sector.csvSeparator = CsvSeparatorOf(settings);
    sector.decimalSign = DecimalSignOf(settings);
    sector.activationEnergy = float(settings.mktActivationEvergy);
    sector.language = quint8(settings.language);
    sector.startButtonDelay = quint8(settings.startButtonDelay);

    quint8& calibration = sector.intTemp.alarmStatus;
    const bool oldFirmware = sector.version < kMuCalibratedFirmware;
    // Firmware before 0x0113 is given the default polynomial and marked as calibrated, replacing
    // the coefficients in the sector. Later firmware keeps its own.
    if (oldFirmware) {
        for (int i = 0; i < 7; ++i)
            sector.calibCoef[i] = kQ7MuCoefficients[i];
        SetBit(calibration, Q7MuBit::Calibrated, true);
    }
    // With user accounts off, the name and date of the previous configuration stay in the sector.
    if (settings.modeUAEnable) {
        sector.configuredBy.SetText(ConfiguringUserInitials(m_driver).left(11));
        sector.configuredOn.Set(QDate::currentDate());
    }
    sector.resetCount = 0;

    // The calibration tools' modes: samples stored raw (older firmware then drops its default
    // coefficients) and the display kept on.
    SetBit(calibration, Q7MuBit::RawData, settings.calRawData);
    // Must come after the block that sets the bit for old firmware. The coefficients written there
    // remain in the sector; only the mark is removed.
    if (oldFirmware && settings.calRawData)
        SetBit(calibration, Q7MuBit::Calibrated, false);
    SetBit(sector.status[3], Q7MuBit::ForceLcdOn, settings.calForceLcdOn);
}

// Chooses the document by the name, serial and statement flag in the sector, so after an edit it
// shows the new choice only once these are stored there. The record is labelled with the serial on
// the way.
void Cq7MuConfigTab::UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    const QString serial = m_sector.serial.Text();
    const QString model = m_sector.deviceName.Text();
    record.m_label = serial;
    // The report is the default, so its case in the switch has nothing left to do.
    QString address = MakerAddress({"Quorv", "calCert", "CalCert_" + serial + "_Latest.pdf"});
    QString text = tr("Calibration Report");
    switch (CalCertLinkOf(model, serial, TestBit(m_sector.intTemp.alarmEnable, Q7MuBit::Statement))) {
    case CalCertLink::Statement:
        // Statements lie in a folder named after the year taken from the serial, padded to four
        // digits.
        address = MakerAddress({"Quorv", QString::number(SerialYear(serial, 2010)).rightJustified(4, '0'),
                                "QuorvStatementOfAccuracy_" + serial + ".pdf"});
        text = tr("Statement of Accuracy");
        break;
    case CalCertLink::ModelStatement:
        // One document serves the whole model, so this address holds no serial.
        address = MakerAddress({"Quorv", "calCert", "QuorvStatementOfAccuracyBrek1Way.pdf"});
        text = tr("Statement of Accuracy");
        break;
    case CalCertLink::Report:
        break;
    }
    ShowLinkLabel(form->m_labelCalCert, LinkHtml(address, text));
    // The dates are shown here as well, so a caller that refreshes only the link also refreshes
    // them.
    CalibrationDatesToUi(form, m_sector.calDate, m_sector.calDue);
}

void Cq7MuConfigTab::UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    const QString serial = m_sector.serial.Text();
    record.m_label = serial;
    ShowLinkLabel(form->m_labelQualityReport, QualityReportHtml(serial, tr("Quality Report")));
}
