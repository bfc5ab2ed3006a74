// The q7Lcd configuration on the main window's Configure tab: the sector shown in the tab's
// widgets, the tab written back into the sector, what the settings and the user add before a
// configuration is written, and the links to the logger's calibration documents.
#include "cq7lcdconfigtab.h"
#include "configtabfields.h"
#include "formfill.h"

#include "app/appsettings.h"
#include "app/commandfile.h"
#include "app/devicetime.h"
#include "devices/driverdispatch.h"

namespace {

constexpr quint16 kLcdCalibratedFirmware = 0x0102; // older firmware takes the default coefficients
// Compared with "greater than", so 4.02 itself does not get the menu button; 4.03 is the first
// that does.
constexpr quint16 kLcdMenuFirmware = 0x0402;
constexpr std::array<quint16, 4> kLcdBatterySteps = {290, 280, 270, 260};

// The device name serves as the model, and the match is case-sensitive and may be anywhere in it:
// q7LcdC matches, q7Lcd does not. Renaming a logger can therefore change its range.
bool WideRangeModel(const QString& model)
{
    return model.contains(QLatin1String("LcdC")) || model.contains(QLatin1String("PeloraC"));
}

} // namespace

// Both members are references into the driver: what is written to m_sector is in the driver's
// configuration at once, and the driver has to outlive this object.
Cq7LcdConfigTab::Cq7LcdConfigTab(Cq7Lcd& driver)
    : m_driver(driver)
    , m_sector(driver.Quorv)
{
}

const AppSettings& Cq7LcdConfigTab::Settings() const { return m_driver.Settings(); }

// The order matters: GeneralToUi sets the statement box that UpdateCalCertLabel reads, and
// StartStopToUi sets the start boxes that StatusToUi reads. The call also changes the sector, in
// the probe's range and an overlong start delay.
void Cq7LcdConfigTab::ConfigToUi(Ui::MainWindow* form, LoggerRecord& record)
{
    // Kept in a named variable so that it lasts until all the widgets below are filled.
    const FormFill fill(form);
    const bool celsius = Settings().modeCelsius;
    const QString model = m_sector.deviceName.Text();
    record.m_label = m_sector.serial.Text();
    // The range is stored in Celsius whatever the tab's unit; without the page bit the sector's
    // range stays as it was.
    if (TestBit(m_sector.status[3], Q7LcdBit::IntTempPage)) {
        m_sector.intTemp.rangeHigh = 80;
        m_sector.intTemp.rangeLow = WideRangeModel(model) ? -100 : -40;
    }
    GeneralToUi(form);
    AlarmsToUi(form, celsius, model);
    StartStopToUi(form, celsius);
    StatusToUi(form, record);
    UpdateQualityReportLabel(form, record);
    UpdateCalCertLabel(form, record);
}

void Cq7LcdConfigTab::GeneralToUi(Ui::MainWindow* form)
{
    // The sector's text fields hold 16, 16 and 32 characters.
    form->m_lineEditConfDeviceName->setMaxLength(16);
    form->m_lineEditConfDeviceSerial->setMaxLength(16);
    form->m_lineEditConfDeviceDescription->setMaxLength(32);
    form->m_lineEditConfPassword->setMaxLength(16);
    form->m_lineEditConfDeviceName->setText(m_sector.deviceName.Text());
    form->m_lineEditConfDeviceSerial->setText(m_sector.serial.Text());
    form->m_lineEditConfDeviceDescription->setText(m_sector.description.Text());
    // Major number in the high byte, minor in the low one, both printed in decimal: 0x0402 shows
    // as 4.02 and the letter.
    const quint16 version = m_sector.version;
    form->m_lineEditConfFirmwareVersion->setText(
        QString::asprintf("%d.%02d%c", version >> 8, version & 0xFF, m_sector.versionLetter));
    // Cleared first, so that a logger without a password does not show the previous one's.
    form->m_lineEditConfPassword->clear();
    if (!m_sector.password.IsEmpty())
        form->m_lineEditConfPassword->setText(UnscrambleText(m_sector.password.Bytes()));
    // Unlike the box logger's, these two numbers are read back by ConfigFromUi, so what stands in
    // the editors is what the sector gets.
    form->m_lineEditConfCurrentTrip->setText(QString::number(m_sector.tripNumber));
    form->m_lineEditConfMaxTrip->setText(QString::number(m_sector.tripMax));
    form->m_checkBoxConfStatementOfAccuracy->setVisible(true);
    // Must be set before UpdateCalCertLabel runs, as that method copies the box back into this
    // same bit and would otherwise store another logger's choice.
    form->m_checkBoxConfStatementOfAccuracy->setChecked(TestBit(m_sector.intTemp.alarmEnable, Q7LcdBit::Statement));
    CalibrationDatesToUi(form, m_sector.calDate, m_sector.calDue);
    form->m_lineEditAddEditText2Graph->setText(m_driver.m_graphNote);
}

void Cq7LcdConfigTab::AlarmsToUi(Ui::MainWindow* form, bool celsius, const QString& model)
{
    // The limits are in the tab's unit: -100 °C is -148 °F and 80 °C is 176 °F, while -40 is the
    // same in both and needs no second value.
    const int low = WideRangeModel(model) ? (celsius ? -100 : -148) : -40;
    const int high = celsius ? 80 : 176;
    const quint32 interval = m_sector.interval;
    const auto alarms = IntTempAlarms(form);
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const AlarmWidgets& w = alarms[level];
        // The range precedes the level, because Qt clamps a value to the range in force and a
        // level could be altered by the limits of the logger shown before.
        w.threshold->setRange(low, high);
        w.slider->setRange(low, high);
        AlarmLevelToUi(w, m_sector.intTemp, level, TemperatureToTab(m_sector.intTemp.alarm[level], celsius), interval);
    }
    const quint8 pages = m_sector.status[3];
    QTabWidget* tabs = form->m_tabWidgetAlarm;
    tabs->setTabEnabled(tabs->indexOf(form->m_tabIntTemp), TestBit(pages, Q7LcdBit::IntTempPage));
    tabs->setTabEnabled(tabs->indexOf(form->m_tabExtTemp), TestBit(pages, Q7LcdBit::ExtTempPage));
    tabs->setTabEnabled(tabs->indexOf(form->m_tabIntHum), TestBit(pages, Q7LcdBit::HumPage));
    tabs->setTabText(tabs->indexOf(form->m_tabIntTemp), QCoreApplication::translate("MainWindow", "Int. Temp."));
}

void Cq7LcdConfigTab::StartStopToUi(Ui::MainWindow* form, bool celsius)
{
    const quint8 modes = m_sector.status[0];
    form->m_dateTimeEditConfInterval->setDateTime(DurationOf(m_sector.interval));
    form->m_checkBoxConfStartDelay->setChecked(TestBit(modes, Q7LcdBit::StartDelay));
    // An overlong delay is set to 0 in the sector, not merely in the editor, and before the editor
    // reads it. The mode bit shown above is not touched.
    if (DurationOf(m_sector.startDelay).date().year() > kLastStartDelayYear)
        m_sector.startDelay = 0;
    form->m_dateTimeEditConfStartDelay->setDateTime(DurationOf(m_sector.startDelay));
    form->m_checkBoxConfStopDelay->setChecked(TestBit(modes, Q7LcdBit::StopDelay));
    // Samples times interval gives seconds, so 144 samples at 600 seconds are 86400, one day. The
    // 64-bit factor keeps a large product from wrapping.
    form->m_dateTimeEditConfStopDelay->setDateTime(
        StopDelayEditorValue(qint64(m_sector.interval) * m_sector.stopDelay));
    // Taken after the editor is set, since the driver keeps the duration in the editor's own
    // display format.
    m_driver.m_tripDurationText = form->m_dateTimeEditConfStopDelay->text();
    form->m_checkBoxConfStartTime->setChecked(TestBit(modes, Q7LcdBit::StartTime));
    form->m_dateTimeEditConfStartTime->setDateTime(m_sector.startTime.Get());
    form->m_checkBoxConfStopTime->setChecked(TestBit(modes, Q7LcdBit::StopTime));
    form->m_dateTimeEditConfStopTime->setDateTime(m_sector.stopTime.Get());

    const quint8 options = m_sector.status[1];
    form->m_checkBoxConfStartTemp->setChecked(TestBit(options, Q7LcdBit::StartTemp));
    form->m_comboBoxConfStartTemp->setCurrentIndex(TestBit(options, Q7LcdBit::StartTempAbove) ? 0 : 1);
    // Set before the value, which would otherwise be clamped to the old limits. The low end is -40
    // for the wide-range models too, unlike that of the alarm thresholds.
    form->m_spinBoxConfStartTemp->setRange(-40, celsius ? 80 : 176);
    form->m_spinBoxConfStartTemp->setValue(TemperatureToTab(m_sector.startTemp, celsius));
    // The editor shows a time of day, so whole days are dropped: 1500 minutes leave 60 and show as
    // 01:00.
    form->m_dateTimeEditConfStartTempDelay->setDateTime(
        QDateTime(QDate(2000, 1, 1), QTime(0, 0).addSecs(int(m_sector.startTempDelay % 1440) * 60)));
    form->m_checkBoxConfStopButtonEnable->setChecked(TestBit(m_sector.status[3], Q7LcdBit::StopButton));
}

void Cq7LcdConfigTab::StatusToUi(Ui::MainWindow* form, const LoggerRecord& record)
{
    // The words per record come from the record as ConfiguredRecord gives it, not directly from
    // the one passed in.
    form->m_labelConfDurationMax->setText(
        m_driver.MaxDurationText(m_sector.interval, ConfiguredRecord(m_driver, record).m_wordsPerRecord));
    const quint16 capacity = m_sector.capacity;
    const quint16 count = m_sector.recordCount;
    form->m_progressBarMem->setMaximum(capacity);
    // QProgressBar ignores values above its maximum, hence the limit; the text below uses the real
    // count.
    form->m_progressBarMem->setValue(qMin(count, capacity));
    QString memory = QCoreApplication::translate("MainWindow", "Memory Used:");
    if (capacity != 0)
        memory += QString::asprintf(" %d%% %d/%d", count * 100 / capacity, count, capacity);
    form->m_progressBarMem->setFormat(memory);
    // The box logger's tab hides this label in the same window, so it has to be shown again.
    form->m_labelBatt->setVisible(true);
    form->m_labelBatt->setStyleSheet(BatteryPicture(m_sector.battery, kLcdBatterySteps));

    ReassessmentWindowToUi(form, m_sector.WindowOn(), m_sector.reassessmentStart, m_sector.reassessmentStop,
                           m_driver.m_fullStart, record.m_interval);

    form->m_pushButtonConfLcdMenu->setVisible(m_sector.version > kLcdMenuFirmware);
    // The unlimited value switches the comparison off. Otherwise the current trip must be below
    // the maximum: 4 of 5 leaves a trip, 5 of 5 does not.
    const bool tripsLeft = m_sector.tripMax == Q7LcdConfig::UnlimitedTrips || m_sector.tripNumber < m_sector.tripMax;
    const bool startChosen = form->m_checkBoxConfStartTime->isChecked() || form->m_checkBoxConfStartDelay->isChecked()
        || form->m_checkBoxConfStartTemp->isChecked();
    // tr() first: a tr() after QCoreApplication::translate in one expression is filed by lupdate
    // under the wrong context.
    form->m_pushButtonConfigureLogger->setText(m_sector.tripNumber >= m_sector.tripMax
                                                   ? tr("No more trip available.")
                                                   : QCoreApplication::translate("MainWindow", "Configure"));
    // Configuring, starting and the menu action need both a start mode and a trip left; the start
    // boxes were filled by StartStopToUi.
    form->m_pushButtonConfigureLogger->setEnabled(startChosen && tripsLeft);
    form->m_pushButtonStartStopLogger->setEnabled(startChosen && tripsLeft);
    form->m_actionProgramLogger->setEnabled(startChosen && tripsLeft);
    // The casts give the list's elements one type; a range-for over a braced list of different
    // widget pointers would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(form->m_checkBoxConfStartDelay),
                            static_cast<QWidget*>(form->m_dateTimeEditConfStartDelay),
                            static_cast<QWidget*>(form->m_checkBoxConfManualRestartEnable),
                            static_cast<QWidget*>(form->m_checkBoxConfStopButtonEnable),
                            static_cast<QWidget*>(form->m_checkBoxConfLedOnDemand)})
        widget->setEnabled(true);
    form->m_checkBoxConfLoopMode->setVisible(false);
    form->m_checkBoxConfManualRestartEnable->setVisible(false);
    form->m_checkBoxConfManualResetAlarms->setVisible(false);
}

void Cq7LcdConfigTab::ConfigFromUi(Ui::MainWindow* form, bool connected)
{
    Q_UNUSED(connected);
    // Must be the unit the tab was filled in, because the widgets carry numbers without a unit.
    const bool celsius = Settings().modeCelsius;
    // The name comes from the editor, not the sector, so a name just typed decides about the
    // wide-range bit below.
    const QString model = form->m_lineEditConfDeviceName->text();
    m_sector.deviceName.SetText(model);
    m_sector.serial.SetText(form->m_lineEditConfDeviceSerial->text());
    m_sector.description.SetText(form->m_lineEditConfDeviceDescription->text());
    // Cut to 16 characters before scrambling; an empty text is stored as no bytes, in line with
    // the IsEmpty test in GeneralToUi.
    const QString password = form->m_lineEditConfPassword->text().left(16);
    m_sector.password.SetBytes(password.isEmpty() ? QByteArray() : ScrambleText(password));
    // Text that is not a number reads as 0, and only the low 16 bits of a larger number are kept,
    // so 65537 would become 1.
    m_sector.tripNumber = quint16(form->m_lineEditConfCurrentTrip->text().toUInt());
    m_sector.tripMax = quint16(form->m_lineEditConfMaxTrip->text().toUInt());
    StatementFromUi(form, m_sector.intTemp.alarmEnable, Q7LcdBit::Statement);
    CalibrationDatesFromUi(form, m_sector.calDate, m_sector.calDue);
    AlarmsFromUi(form, celsius);
    StartStopFromUi(form, celsius);

    quint8& options = m_sector.status[3];
    // The mask clears bits 1 to 4. The stop button and wide-range bits are set after it, so it
    // cannot take them away again. The cast is needed because ~0x1Eu is a full unsigned int.
    options = quint8((options | (1u << Q7LcdBit::IntTempPage)) & ~0x1Eu);
    SetBit(options, Q7LcdBit::StopButton, form->m_checkBoxConfStopButtonEnable->isChecked());
    if (WideRangeModel(model))
        SetBit(options, Q7LcdBit::WideRange, true);
    m_sector.unused290 = 0;
    m_sector.intTemp.head = 1;
    SetBit(m_sector.intTemp.alarmEnable, Q7LcdBit::NewConfig, true);
}

// The interval is read from the editor because the sector still holds the old one: ConfigFromUi
// calls this before StartStopFromUi stores the new value.
void Cq7LcdConfigTab::AlarmsFromUi(Ui::MainWindow* form, bool celsius)
{
    // The delays count samples; without an interval they cannot be converted and stay.
    const quint32 interval = DurationToSeconds(form->m_dateTimeEditConfInterval->dateTime());
    const auto alarms = IntTempAlarms(form);
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const AlarmWidgets& w = alarms[level];
        AlarmLevelFromUi(w, m_sector.intTemp, level, TemperatureToSector(w.threshold->value(), celsius), interval);
    }
}

void Cq7LcdConfigTab::StartStopFromUi(Ui::MainWindow* form, bool celsius)
{
    // Read from the same editor as in AlarmsFromUi, so alarm delays and stop delay are converted
    // with one interval. A 0 is stored as the interval but not used as a divisor.
    const quint32 interval = DurationToSeconds(form->m_dateTimeEditConfInterval->dateTime());
    m_sector.interval = interval;
    quint8& modes = m_sector.status[0];
    SetBit(modes, Q7LcdBit::StartDelay, form->m_checkBoxConfStartDelay->isChecked());
    m_sector.startDelay = quint32(DurationToSeconds(form->m_dateTimeEditConfStartDelay->dateTime()));
    SetBit(modes, Q7LcdBit::StopDelay, form->m_checkBoxConfStopDelay->isChecked());
    m_driver.m_tripDurationText = form->m_dateTimeEditConfStopDelay->text();
    // The division drops a partial sample: 1500 seconds at 600 are stored as 2 and come back as
    // 1200.
    if (interval != 0)
        m_sector.stopDelay = quint32(StopDelayEditorSeconds(form->m_dateTimeEditConfStopDelay) / interval);
    SetBit(modes, Q7LcdBit::StartTime, form->m_checkBoxConfStartTime->isChecked());
    // Start and stop moments go in as the editors give them, without the clearing of seconds that
    // the box logger does.
    m_sector.startTime.Set(form->m_dateTimeEditConfStartTime->dateTime());
    SetBit(modes, Q7LcdBit::StopTime, form->m_checkBoxConfStopTime->isChecked());
    m_sector.stopTime.Set(form->m_dateTimeEditConfStopTime->dateTime());

    quint8& options = m_sector.status[1];
    SetBit(options, Q7LcdBit::StartTemp, form->m_checkBoxConfStartTemp->isChecked());
    SetBit(options, Q7LcdBit::StartTempAbove, form->m_comboBoxConfStartTemp->currentIndex() == 0);
    m_sector.startTemp = TemperatureToSector(form->m_spinBoxConfStartTemp->value(), celsius);
    const QTime delay = form->m_dateTimeEditConfStartTempDelay->time();
    // Seconds are dropped; 01:30 is stored as 90, and 23:59 gives the largest value, 1439.
    m_sector.startTempDelay = quint16(delay.hour() * 60 + delay.minute());
}

void Cq7LcdConfigTab::ConfigFromSettings(LoggerRecord& record)
{
    Q_UNUSED(record);
    Q7LcdConfig& sector = m_sector;
    const AppSettings& settings = Settings();

    // A new recording: armed, nothing recorded, no statistics.
    quint8& modes = sector.status[0];
    // The start and stop mode bits in the same byte stay as ConfigFromUi left them.
    SetBit(modes, Q7LcdBit::Armed, true);
    SetBit(modes, Q7LcdBit::Recording, false);
    SetBit(modes, Q7LcdBit::Stopped, false);
    SetBit(modes, Q7LcdBit::InDelay, false);
    sector.status[2] = 0;
    sector.recordCount = 0;
    // Only the low four bits are cleared. This comes before the calibration bits are set further
    // down in the same byte, so none of those can be lost.
    sector.intTemp.alarmStatus &= 0xF0;
    sector.bookmarkCount = 0;
    sector.intTemp.maxValue = 0;
    sector.intTemp.avgValue = 0;
    sector.intTemp.minValue = 0;

    sector.pdfSize = m_driver.m_pdfSize;
    // The sector's bit has the opposite sense of the setting: set when the settings do not ask for
    // Celsius.
    SetBit(sector.status[1], Q7LcdBit::Fahrenheit, !settings.modeCelsius);
    sector.csvSeparator = CsvSeparatorOf(settings);
    sector.decimalSign = DecimalSignOf(settings);
    sector.activationEnergy = float(settings.mktActivationEvergy);
    sector.startButtonDelay = quint8(settings.startButtonDelay);
    sector.language = quint8(settings.language);

    quint8& calibration = sector.intTemp.alarmStatus;
    const quint16 version = sector.version;
    // Firmware before 1.02 gets all seven default coefficients together with the bit that marks
    // them.
    if (version < kLcdCalibratedFirmware) {
        for (int i = 0; i < 7; ++i)
            sector.calibCoef[i] = kDefaultCoefficients[i];
        SetBit(calibration, Q7LcdBit::DefaultCoefficients, true);
    } else if (TestBit(calibration, Q7LcdBit::DefaultCoefficients) && sector.calibCoef[0].Get() == kDefaultCoefficients[0]) {
        // For 1.02 and later the mark is removed if the first coefficient still equals the
        // default; the first one alone stands for the set. With another value there the mark
        // stays.
        SetBit(calibration, Q7LcdBit::DefaultCoefficients, false);
    }
    SetBit(calibration, Q7LcdBit::RawData, settings.calRawData);
    // For the older firmware this has the last word over the bit set above: with raw data chosen
    // the default mark is off, without it the mark is on, so the two bits are opposites.
    if (version < kLcdCalibratedFirmware)
        SetBit(calibration, Q7LcdBit::DefaultCoefficients, !settings.calRawData);
    SetBit(sector.status[3], Q7LcdBit::ForceLcdOn, settings.calForceLcdOn);
    sector.resetCount = 0;

    // Without this mode the sector keeps the name and date it already had. The initials are cut to
    // 10 characters.
    if (settings.modeUAEnable) {
        sector.configuredBy.SetText(ConfiguringUserInitials(m_driver).left(10));
        sector.configuredOn.Set(QDate::currentDate());
    }
}

// Works on the sector's serial and name, so a serial edited in the window must be in the sector
// before the call. The statement box is the other input; its state is stored and then decides
// which document is linked.
void Cq7LcdConfigTab::UpdateCalCertLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    const QString serial = m_sector.serial.Text();
    record.m_label = serial;
    const bool statement = form->m_checkBoxConfStatementOfAccuracy->isChecked();
    SetBit(m_sector.intTemp.alarmEnable, Q7LcdBit::Statement, statement);
    // Without the statement the logger links to the calibration report filed under its own serial.
    if (!statement) {
        ShowLinkLabel(form->m_labelCalCert,
                      LinkHtml(MakerAddress({"Quorv", "calCert", "CalCert_" + serial + "_Latest.pdf"}),
                               tr("Calibration Report")));
        return;
    }
    // The defaults lead to one statement shared by the loggers that the test below does not pick
    // out.
    QString folder = QStringLiteral("calCert");
    QString name = QStringLiteral("q7Lcd");
    const QString model = m_sector.deviceName.Text();
    bool ok = false;
    // The third and fourth characters are read as a hexadecimal number: LS87 gives 135 and passes
    // the test below, LS86 gives 134 and keeps the shared statement. Characters that are not
    // hexadecimal leave ok false.
    const int batch = serial.mid(2, 2).toInt(&ok, 16);
    // Later loggers have a statement of their own, filed by the year their serial gives.
    if ((model == "q7Lcd" || model == "q7LcdSu" || model == "Pelora") && serial.startsWith("LS") && ok && batch > 134) {
        // The folder is the year with at least four digits, padded with zeros on the left.
        folder = QString::number(SerialYear(serial, 2010)).rightJustified(4, '0');
        name = serial;
    }
    ShowLinkLabel(form->m_labelCalCert,
                  LinkHtml(MakerAddress({"Quorv", folder, "QuorvStatementOfAccuracy_" + name + ".pdf"}),
                           tr("Statement of Accuracy")));
}

// Uses the sector's serial, like UpdateCalCertLabel, so the sector must be up to date first; the
// record's label follows the same serial.
void Cq7LcdConfigTab::UpdateQualityReportLabel(Ui::MainWindow* form, LoggerRecord& record)
{
    const QString serial = m_sector.serial.Text();
    record.m_label = serial;
    ShowLinkLabel(form->m_labelQualityReport, QualityReportHtml(serial, tr("Quality Report")));
}
