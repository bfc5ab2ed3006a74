// A q7LcdMu logger through the real window, offscreen, against the logger double: what the
// Configure tab and the status box show of it, the tab ↔ sector round trips for every model and
// unit, the boundaries of its limits, buttons and links, what the settings add, and the
// configuration road with its verification and two-page PDF.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "devices/configtab/cq7lcdmuconfigtab.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include <functional>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7LcdMuBit;

// Used twice by Plug, as the start of the recording in the data file and of the PDF, so that both
// tell of the same moment.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
// Bit 14 of the automation settings, 16384. init sets it for every test, so a configuration ends
// without the read-back; verification() puts 0 in its place to get the read-back.
constexpr quint16 kDoubleCheckOff = 1 << 14;
// LoggerFile sets no serial, so this must stay equal to the one LoggerDouble::RecordingSectorMu
// writes. Only calibrationLink overwrites it.
const QString kSerial = "LM9B000001";

using SectorEdit = std::function<void(Q7LcdMuConfig&)>;

// Builds the whole data file of a stopped logger holding three records. The edit runs after all
// defaults and before the words are made, so it can override any field, and the number of words
// per record follows the edited sector.
QByteArray LoggerFile(const QString& model, quint8 channels, const SectorEdit& edit = {})
{
    // One record a minute, three records. The delays set below are counted in this interval.
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 3);
    sector.versionLetter = 'A';
    sector.maxTrip = 10;
    sector.currentTrip = 2;
    // Hundredths: 300 is shown as 3.00 V, and the 595 of the next line as 5.95 Ω, the latter only
    // from firmware 6.00 on.
    sector.vBatt = 300;
    sector.rBatt = 595;
    sector.strDeviceDescription.SetText("Cold room 4");
    // Hundredths of a percent: 75.5 in the spin box, and 75 on the slider, which has whole steps
    // only.
    sector.intHum.alarm[LevelH] = 7550;
    // Counted in records, not in seconds: 3 × 60 s is the 180 s that tabShowsTheLogger expects.
    sector.intHum.alarmDelay[LevelH] = 3;
    SetBit(sector.intHum.alarmEnable, LevelH, true);
    SetBit(sector.status[0], Stopped, true);
    SetBit(sector.status[0], StartDelay, true);
    SetBit(sector.status[0], StopDelay, true);
    sector.stopDelay = 2880; // two words a moment: one day at one minute
    // The default argument is an empty std::function, and calling that would throw.
    if (edit)
        edit(sector);
    QList<quint16> words;
    // Temperatures 20, 21 and 22 °C, each followed by 60, 61 or 62 % if the sector records two
    // words at a time. A humidity logger thus holds 6 words, the "6/32000" of the memory bar.
    for (int r = 0; r < 3; ++r) {
        words << LoggerDouble::Word14(20.0 + r);
        if (sector.WordsPerRecord() == 2)
            words << LoggerDouble::HumidityWord(60.0 + r);
    }
    return LoggerDouble::DataFileMu(sector, words);
}

// Encodes a length of time the way the duration editors hold it: whole days as years after 2000,
// the rest as time of day. 90000 s is one day and one hour, so it becomes 1 January 2001, 01:00.
// DurationEditToSeconds is the way back. The stop delay editor does not use this form, see
// roundTrip().
QDateTime Duration(qint64 seconds)
{
    return QDateTime(QDate(2000 + int(seconds / 86400), 1, 1), QTime(0, 0).addSecs(int(seconds % 86400)));
}

} // namespace

// Each test, and each row of a data-driven test, gets a new window from init(). Plug() then puts a
// logger on the drive and has the program detect it; from there a test either edits the widgets
// and reads the sector, or edits the sector and reads the widgets. The timers are stopped, so
// nothing moves on unless the test calls for it.
class TstConfigureLcdMu : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // This pointer and ui are taken from the window in init(), so they belong to the window of the
    // current test and must not be kept beyond it.
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // Looks the current logger up at each call instead of keeping a reference. This and the two
    // accessors below need a detected logger, so call them only after Plug().
    LoggerRecord& Record() { return m_app->m_loggers[m_app->m_current]; }
    Cq7LcdMu& Driver() { return *Record().m_q7LcdMu; }
    // The driver's live sector, not a copy. Tests change it in place and then call Show() or
    // ConfigFromSettings() to see the effect without touching the drive.
    Q7LcdMuConfig& Sector() { return Driver().Quorv; }
    QString Format() const { return m_window->m_progressBar->format(); }

    // Writes the data file and the PDF, then runs one detection tick by name, since init() stopped
    // the timer that would do it. The defaults give a humidity logger: the channels byte ends up
    // in status[3], where 0x04 stands for humidity and 0x01 for temperature alone. Settings that
    // shape the tab, such as the unit, must be set before this call.
    void Plug(LoggerDouble& logger, const QString& model = "q7LcdMuH", quint8 channels = 0x04,
              const SectorEdit& edit = {})
    {
        logger.WriteDataFile(LoggerFile(model, channels, edit));
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(Record().m_type, quint16(DeviceTypeQ7LcdMu));
        // The window's own timers are stopped too, so the tab would not show the new logger
        // without this.
        m_window->RefreshControls();
    }

    // Only the step from sector to tab, for tests that have changed the sector in memory. Nothing
    // is read from the drive again.
    void Show() { ConfigTab(Driver()).ConfigToUi(ui, Record()); }

    // Runs fn with the window's m_updating flag raised. The flag is cleared afterwards whatever it
    // was before, so calls must not be nested: the inner one would lower it for the rest of the
    // outer one.
    void SetQuietly(const std::function<void()>& fn)
    {
        m_window->m_updating = true;
        fn();
        m_window->m_updating = false;
    }

    // Tab → sector, empty the tab, sector → tab.
    void RoundTrip()
    {
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        // The emptied tab is what gives the round trip its worth: a value that shows up again can
        // only have come from the sector, not from a widget left as it was.
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
    }

    // Stands in for the passing of that many seconds after a configuration, by making the calls
    // the stopped timer would make.
    void Seconds(int count)
    {
        for (int i = 0; i < count; ++i)
            m_window->ConfigurationDone(false);
    }

private slots:
    void init()
    {
        // Has to come before the window is built, so that a drive list left in the environment
        // does not reach it.
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        // From here on detection happens only when Plug() invokes the tick. A timer running on its
        // own could read the drive or refresh the tab in the middle of a test.
        m_app->m_timer1Sec->stop();
        if (m_window->m_timer)
            m_window->m_timer->stop();
        if (m_window->m_timer1s)
            m_window->m_timer1s->stop();
        // Set after the window is built, so that these values replace whatever it started with and
        // the results do not depend on the machine's own settings. A test that needs another value
        // sets it after this.
        AppSettings& s = m_app->m_settings;
        s.automtion = kDoubleCheckOff;
        s.modeUAEnable = 0;
        s.modeCelsius = true;
        s.mktActivationEvergy = 83.1447;
        s.timeZone = "Europe/Paris";
        s.language = 3;
    }
    void cleanup()
    {
        // The window goes before its PDF is removed. For tests that wrote no PDF the removal just
        // returns false, so no check is needed.
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    void tabShowsTheLogger()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger);
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("q7LcdMuH"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), kSerial);
        // The number comes from the sector's version word 0x0508, the letter from versionLetter,
        // set in LoggerFile.
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("5.08A"));
        QCOMPARE(Record().m_label, kSerial);
        QTabWidget* tabs = ui->m_tabWidgetAlarm;
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(ui->m_tabIntHum)));
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(ui->m_tabIntTemp)));
        QVERIFY(ui->m_checkBoxConfAlarm_IH_H->isChecked());
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_H->value(), 75.5);
        QCOMPARE(ui->m_horizontalSlider_IH_H->value(), 75);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayHumH->dateTime()), 180);
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_H->maximum(), 100.0);
        // 2880 words at two words a record are 1440 records, and at 60 s each that is 86400 s, one
        // day.
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("001d 00h00m00s"));
        QCOMPARE(Driver().m_stopDelayText, QString("001d 00h00m00s"));
        // Words are counted, not records: three records of two words. 6 of 32000 is about 0.02 %,
        // shown as 0.
        QCOMPARE(ui->m_progressBarMem->format(), QString("Memory Used: 0% 6/32000"));
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt4.png)"));
        QCOMPARE(ui->m_lineEditConfCurrentTrip->text(), QString("2"));
        // Voltage only, as this firmware is below 6.00. The row of 6.00 in boundaries_data() has
        // the resistance as well.
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), QString("Configure 3.00V"));
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        QVERIFY(!ui->m_checkBoxConfLoopMode->isHidden());
        QVERIFY(ui->m_checkBoxCalOffsetHumEnable->isEnabled());
        QVERIFY(ui->m_labelQualityReport->text().contains("/Quorv/2019/QualityReport_LM9B000001.pdf"));
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItem(0)->text(0), QString("q7LcdMuH"));
    }

    // The status box shows the humidity the logger answers with.
    void statusBoxHumidity()
    {
        LoggerDouble logger("q7LcdMu");
        logger.SetTemperature(21.25);
        logger.SetHumidity(48.5);
        Plug(logger);
        // The double is not answering here, so the reply is put into CMD.TXT by hand and then read
        // in the next line. That keeps the test free of waiting.
        logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(21.25, QDateTime::currentDateTime(), 48.5));
        m_window->ReadLoggerReply();
        QCOMPARE(ui->m_labelStatusCurrentT->text(), QString("+21.25°C"));
        QCOMPARE(ui->m_labelStatusCurrentH->text(), QString("48.50%"));
        QVERIFY(ui->m_labelStatusAlarmH->isEnabled());
    }

    // The threshold limits and the sensor ranges of every model, in both units.
    void modelLimits_data()
    {
        // low and high are the widget limits in the display unit, rangeLow and rangeHigh the
        // sector's ranges, which stay in °C whatever is displayed. For q7LcdMuEL, -90 °C × 9/5 +
        // 32 gives the -130 °F of the limit, while the range stays at -90.
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("rangeLow");
        QTest::addColumn<int>("rangeHigh");
        QTest::addColumn<bool>("probeTab"); // the first page titled external, the external page gone
        QTest::newRow("q7LcdMu °C") << "q7LcdMu" << quint8(0x01) << true << -40 << 80 << -40 << 80 << false;
        QTest::newRow("q7LcdMu °F") << "q7LcdMu" << quint8(0x01) << false << -40 << 176 << -40 << 80 << false;
        QTest::newRow("q7LcdMuE") << "q7LcdMuE" << quint8(0x01) << true << -40 << 130 << -40 << 130 << true;
        QTest::newRow("q7LcdMuEL °F") << "q7LcdMuEL" << quint8(0x01) << false << -130 << 104 << -90 << 40 << true;
        // Limits and ranges are chosen separately: this model has the widget limits of the EL but
        // the ranges -40 to 80 of the plain model. Pelora-RE below differs the other way, with
        // limits up to 80 and a range up to 130. Neither pair can be derived from the other.
        QTest::newRow("q7LcdMuEC") << "q7LcdMuEC" << quint8(0x01) << true << -90 << 40 << -40 << 80 << true;
        QTest::newRow("q7LcdMuC") << "q7LcdMuC" << quint8(0x01) << true << -200 << 130 << -200 << 130 << true;
        QTest::newRow("Pelora-D °F") << "Pelora-D" << quint8(0x01) << false << -328 << 266 << -200 << 130 << true;
        QTest::newRow("brek TC") << "brek TC" << quint8(0x01) << true << -200 << 200 << -200 << 200 << true;
        QTest::newRow("brek TE") << "brek TE" << quint8(0x01) << true << -40 << 130 << -40 << 130 << true;
        QTest::newRow("Pelora-R") << "Pelora-RE" << quint8(0x01) << true << -40 << 80 << -40 << 130 << true;
        QTest::newRow("humidity, ranges set") << "q7LcdMuH" << quint8(0x04) << true << -40 << 80 << -40 << 80 << false;
        // With no channel recorded the ranges are not set for the model, so the -12 and 34 planted
        // in modelLimits() must still be there. The widget limits follow the model all the same.
        QTest::newRow("no channel: ranges kept") << "q7LcdMu" << quint8(0x00) << true << -40 << 80 << -12 << 34 << false;
    }
    void modelLimits()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        QFETCH(bool, celsius);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, probeTab);
        // Before Plug(), because the tab is filled and its limits are set in there.
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger("q7LcdMu");
        Plug(logger, model, channels, [](Q7LcdMuConfig& s) {
            // Values that no model has. A row that finds its own ranges therefore shows that they
            // were written, not that they happened to be there.
            s.intTemp.rangeLow = -12;
            s.intTemp.rangeHigh = 34;
        });
        // The minimum is checked on a spin box and the maximum on a slider of another level, so
        // that both kinds of widget are covered.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->minimum(), double(low));
        QCOMPARE(ui->m_horizontalSlider_IT_LL->maximum(), high);
        QTEST(int(Sector().intTemp.rangeLow), "rangeLow");
        QTEST(int(Sector().intTemp.rangeHigh), "rangeHigh");
        QTabWidget* tabs = ui->m_tabWidgetAlarm;
        QCOMPARE(tabs->isTabVisible(tabs->indexOf(ui->m_tabExtTemp)), !probeTab);
        QCOMPARE(tabs->tabText(tabs->indexOf(ui->m_tabIntTemp)), probeTab ? QString("Ext. Temp.") : QString("Int. Temp."));
        // The start temperature does not follow the model: its upper limit is 80 °C, or 176 °F, in
        // every row, even where the thresholds go up to 200.
        QCOMPARE(ui->m_spinBoxConfStartTemp->maximum(), celsius ? 80.0 : 176.0);
    }

    // Tab → sector → tab for temperatures in both units (the q7Lcd's rounding: only the binary
    // error is dropped), humidity thresholds, delays of a day and more, and the stop delay in
    // words of all channels.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<double>("humidity");
        QTest::addColumn<int>("humidityHundredths");
        // In binary 8.2 × 100 comes out just below 820, and cutting it off would store 819. The
        // conversion has to absorb that error.
        QTest::newRow("8.2 °C is 820") << true << 8.2 << 820 << 45.5 << 4550;
        QTest::newRow("25.1 °C") << true << 25.1 << 2510 << 0.3 << 30;
        QTest::newRow("98.6 °F") << false << 98.6 << 3700 << 99.9 << 9990;
        QTest::newRow("-40 °F") << false << -40.0 << -4000 << 0.0 << 0;
        QTest::newRow("32 °F") << false << 32.0 << 0 << 12.3 << 1230;
        // (-39.8 - 32) × 5/9 is -39.888…, so -3988.8 hundredths. Cut toward zero this is -3988;
        // rounding to the nearest would give -3989 and fail the row.
        QTest::newRow("-39.8 °F truncates toward zero") << false << -39.8 << -3988 << 80.0 << 8000;
    }
    void roundTrip()
    {
        QFETCH(bool, celsius);
        QFETCH(double, shown);
        QFETCH(double, humidity);
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger("q7LcdMu");
        Plug(logger);
        SetQuietly([&] {
            ui->m_spinBoxConfAlarm_IT_L->setValue(shown);
            ui->m_spinBoxConfStartTemp->setValue(shown);
            ui->m_checkBoxConfAlarm_IH_LL->setChecked(true);
            ui->m_spinBoxConfAlarm_IH_LL->setValue(humidity);
            // The new interval is the divisor for every delay checked below: they are stored as
            // counts of 300 s records, no longer of 60 s.
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(300));
            ui->m_timeEditConfAlarmDelayHumLL->setDateTime(Duration(86400 + 3600));
            ui->m_timeEditConfAlarmTotalIntTempH->setDateTime(Duration(2 * 86400));
            // This editor carries the days in the milliseconds: 06:00:00.003 means 3 days and 6
            // hours. The date plays no part in the 3 days.
            ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(6, 0, 0, 3)));
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QTEST(int(Sector().intTemp.alarm[LevelL]), "hundredths");
        QTEST(int(Sector().startTemp), "hundredths");
        // The widgets' suffix LL is LevelEL in the sector, while L is LevelL.
        QTEST(int(Sector().intHum.alarm[LevelEL]), "humidityHundredths");
        QVERIFY(TestBit(Sector().intHum.alarmEnable, LevelEL));
        // 90000 s / 300 s is 300 records; the total of two days in the next line is 576.
        QCOMPARE(int(Sector().intHum.alarmDelay[LevelEL]), (86400 + 3600) / 300);
        QCOMPARE(int(Sector().intTemp.alarmTotal[LevelH]), 2 * 86400 / 300);
        // 280800 s / 300 s is 936 records, times the two words of a humidity logger: 1872. The
        // alarm delays above count records and have no such factor.
        QCOMPARE(quint32(Sector().stopDelay), quint32((3 * 86400 + 6 * 3600) * 2 / 300));
        QCOMPARE(Driver().m_stopDelayText, QString("003d 06h00m00s"));

        // The second half of RoundTrip(), written out because the sector had to be checked in
        // between.
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QFETCH(int, hundredths);
        // Shown again in the display unit, at the editor's precision.
        const double again = celsius ? hundredths / 100.0 : hundredths / 100.0 * 9 / 5 + 32;
        // What was stored may differ from what was typed, as in the -39.8 °F row, so the expected
        // value is worked out from the stored hundredths and rounded to the editor's own number of
        // decimals.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_L->value(),
                 QString::number(again, 'f', ui->m_spinBoxConfAlarm_IT_L->decimals()).toDouble());
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_LL->value(), humidity);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayHumLL->dateTime()), 86400 + 3600);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmTotalIntTempH->dateTime()), 2 * 86400);
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("003d 06h00m00s"));
    }

    // The fields of the table, tab → sector → tab: modes, loop mode, trips, display, dates, the
    // start on temperature, password and the user offsets.
    void fieldsRoundTrip()
    {
        m_app->m_settings.modeHVTEnable = 1;
        LoggerDouble logger("q7LcdMu");
        Plug(logger);
        // Counted from today, so that the start lies ahead whenever the test is run.
        const QDateTime start(QDate::currentDate().addDays(2), QTime(10, 30));
        SetQuietly([&] {
            ui->m_lineEditConfDeviceName->setText("q7LcdMuEL");
            ui->m_checkBoxConfStartTime->setChecked(true);
            ui->m_dateTimeEditConfStartTime->setDateTime(start);
            ui->m_checkBoxConfStopTime->setChecked(true);
            // LoggerFile turns the stop delay on. It is switched off here so that the stop time is
            // the only stop set from the tab.
            ui->m_checkBoxConfStopDelay->setChecked(false);
            ui->m_dateTimeEditConfStopTime->setDateTime(start.addDays(3));
            ui->m_checkBoxConfLoopMode->setChecked(true);
            ui->m_checkBoxConfLcdAlwaysOn->setChecked(false);
            ui->m_checkBoxConfManualRestartEnable->setChecked(true);
            ui->m_checkBoxConfStopButtonEnable->setChecked(false);
            ui->m_checkBoxConfStartTemp->setChecked(true);
            ui->m_comboBoxConfStartTemp->setCurrentIndex(0);
            ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(2, 45));
            ui->m_dateEditConfCalDate->setDate(QDate(2024, 6, 30));
            ui->m_dateEditConfCalDue->setDate(QDate(2025, 6, 30));
            ui->m_lineEditConfMaxTrip->setText("20");
            ui->m_lineEditConfPassword->setText("pw");
            ui->m_checkBoxCalOffsetTempEnable->setChecked(true);
            ui->m_spinBoxCalOffsetTemp->setValue(-0.25);
            ui->m_checkBoxCalOffsetHumEnable->setChecked(true);
            ui->m_spinBoxCalOffsetHum->setValue(1.5);
            // Cleared on purpose: the temperature offset has to set the statement bit in spite of
            // it, as checked below.
            ui->m_checkBoxConfStatementOfAccuracy->setChecked(false);
        });
        // Filled with a value that cannot be taken for an offset, so that the 0 found later in
        // calibCoef[6] must have been written by the conversion.
        for (F32LE& c : Sector().calibCoef)
            c = 9.0f;
        RoundTrip();
        // A reference to the live sector, so the checks after the second ConfigFromUi() at the end
        // see the new contents through it.
        const Q7LcdMuConfig& s = Sector();
        // Bits 1 to 4 are compared as a group: the start delay from LoggerFile is still set beside
        // the start and stop times chosen above, and the one remaining bit must be clear.
        QCOMPARE(int(s.status[0] & 0x1E), (1 << StartDelay) | (1 << StartTime) | (1 << StopTime));
        QVERIFY(TestBit(s.status[1], ExternalModel)); // "EL" ends no "E" but counts
        QVERIFY(TestBit(s.status[1], StartTemp) && TestBit(s.status[1], StartTempAbove));
        QVERIFY(TestBit(s.status2, LoopMode));
        // The sector's bit has the opposite sense of the check box: unchecked means set.
        QVERIFY(TestBit(s.lcdOptions, DisplayNotAlwaysOn));
        QVERIFY(TestBit(s.status[3], ManualRestart) && !TestBit(s.status[3], StopButton));
        // Stored in minutes: 2 h 45 min is 165.
        QCOMPARE(int(s.startTempDelay), 165);
        // The sector holds the year without its century, 2024 as 24.
        QCOMPARE(int(s.calDate.year), 24);
        QCOMPARE(int(s.maxTrip), 20);
        // The offset asks for a statement of accuracy; the higher coefficients go.
        QVERIFY(TestBit(s.intTemp.alarmEnable, UserOffset) && TestBit(s.intTemp.alarmEnable, Statement));
        QVERIFY(TestBit(s.intTemp.alarmStatus, CoefficientsValid));
        QCOMPARE(s.calibCoef[0].Get(), -0.25f);
        QCOMPARE(s.calibCoef[6].Get(), 0.0f);
        QCOMPARE(s.humCalibCoef[0].Get(), 1.5f);

        QCOMPARE(ui->m_dateTimeEditConfStartTime->dateTime(), start);
        QVERIFY(ui->m_checkBoxConfLoopMode->isChecked());
        QVERIFY(!ui->m_checkBoxConfLcdAlwaysOn->isChecked());
        QVERIFY(ui->m_checkBoxConfManualRestartEnable->isChecked());
        QCOMPARE(ui->m_comboBoxConfStartTemp->currentIndex(), 0);
        QCOMPARE(ui->m_dateTimeEditConfStartTempDelay->time(), QTime(2, 45));
        QCOMPARE(ui->m_dateEditConfCalDue->date(), QDate(2025, 6, 30));
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("pw"));
        QVERIFY(ui->m_checkBoxCalOffsetTempEnable->isChecked());
        QCOMPARE(ui->m_spinBoxCalOffsetTemp->value(), -0.25);
        QCOMPARE(ui->m_spinBoxCalOffsetHum->value(), 1.5);

        // No password: the first byte alone says so.
        const QByteArray scrambled = s.strPassword.Bytes();
        SetQuietly([&] { ui->m_lineEditConfPassword->clear(); });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QCOMPARE(int(s.strPassword.bytes[0]), 0);
        // The second byte is still the scrambled one: clearing the password zeroes the first byte
        // and does not wipe the field.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(s.strPassword.bytes.data()) + 1, 1), scrambled.mid(1, 1));
    }

    // Without humidity the humidity widgets leave the sector alone; the offset box is disabled.
    void humidityOnlyWithHumidity()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, "q7LcdMu", 0x01);
        // The raw bytes of the whole humidity channel are kept, so a change to any of its fields
        // would show, not only to the level edited below.
        const QByteArray before = LayoutBytes(Sector()).mid(offsetof(Q7LcdMuConfig, intHum), sizeof(AlarmChannel));
        SetQuietly([&] {
            ui->m_checkBoxConfAlarm_IH_HH->setChecked(true);
            ui->m_spinBoxConfAlarm_IH_HH->setValue(99.0);
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QCOMPARE(LayoutBytes(Sector()).mid(offsetof(Q7LcdMuConfig, intHum), sizeof(AlarmChannel)), before);
        QVERIFY(!ui->m_checkBoxCalOffsetHumEnable->isEnabled());
        QVERIFY(!ui->m_tabWidgetAlarm->isTabEnabled(ui->m_tabWidgetAlarm->indexOf(ui->m_tabIntHum)));
    }

    // Version, battery, trips and sector boundaries of what the tab shows.
    void boundaries_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::addColumn<quint16>("volts");
        QTest::addColumn<int>("trip");
        QTest::addColumn<int>("maxTrip");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("loopMode");
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<bool>("rtd");
        // volts is in hundredths. The rows sit on the edges of the battery pictures: below 2.30 V
        // picture 0, from 2.30 picture 1, from 2.50 picture 2, from 2.70 picture 3, and 3.00 V has
        // picture 4. The versions sit on the edges of the features: the RTD reference is there at
        // 5.07 but not before 5.00, the loop mode from 5.08, the sensor button at 6.00.
        QTest::newRow("5.07, 2.69 V: low battery") << quint16(0x0507) << quint16(269) << 2 << 10 << "Low Batt.2.69V"
                                                   << false << 2 << false << false << true;
        QTest::newRow("5.08, 2.70 V") << quint16(0x0508) << quint16(270) << 2 << 10 << "Configure 2.70V" << true << 3
                                      << true << false << true;
        // The same 2.69 V that blocks the 5.07 logger still allows configuring here; the button
        // then shows the resistance as well.
        QTest::newRow("6.00, 2.69 V: resistance shown") << quint16(0x0600) << quint16(269) << 2 << 10
                                                        << "Configure 2.69V / 5.95Ω = 69%" << true << 2 << true << true
                                                        << true;
        // The battery is good at 3.00 V, but currentTrip has reached maxTrip, and that alone
        // disables the button.
        QTest::newRow("last trip used") << quint16(0x0600) << quint16(300) << 10 << 10 << "No more trip available."
                                        << false << 4 << true << true << true;
        QTest::newRow("4.99: no RTD, 2.29 V") << quint16(0x04FF) << quint16(229) << 0 << 10 << "Low Batt.2.29V" << false
                                              << 0 << false << false << false;
        QTest::newRow("2.50 V") << quint16(0x0508) << quint16(250) << 0 << 10 << "Low Batt.2.50V" << false << 2 << true
                                << false << true;
        QTest::newRow("2.49 V") << quint16(0x0508) << quint16(249) << 0 << 10 << "Low Batt.2.49V" << false << 1 << true
                                << false << true;
        QTest::newRow("2.30 V") << quint16(0x0508) << quint16(230) << 0 << 10 << "Low Batt.2.30V" << false << 1 << true
                                << false << true;
        QTest::newRow("2.89 V") << quint16(0x0508) << quint16(289) << 0 << 10 << "Configure 2.89V" << true << 3 << true
                                << false << true;
    }
    void boundaries()
    {
        QFETCH(quint16, version);
        QFETCH(quint16, volts);
        QFETCH(int, trip);
        QFETCH(int, maxTrip);
        LoggerDouble logger("q7LcdMu");
        Plug(logger, "q7LcdMuH", 0x04, [&](Q7LcdMuConfig& s) {
            s.version = version;
            s.vBatt = volts;
            s.currentTrip = quint16(trip);
            s.maxTrip = quint16(maxTrip);
            // Present in every row, so the empty field expected of the old firmware shows that the
            // value is held back, not that there was none.
            s.RtdRef = 1234;
        });
        QTEST(ui->m_pushButtonConfigureLogger->text(), "button");
        QTEST(ui->m_pushButtonConfigureLogger->isEnabled(), "configure");
        QFETCH(int, picture);
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt%1.png)").arg(picture));
        QTEST(!ui->m_checkBoxConfLoopMode->isHidden(), "loopMode");
        QTEST(!ui->m_pushButtonSensor->isHidden(), "sensor");
        QTEST(ui->m_lineEditCalRtdRef->isEnabled(), "rtd");
        QFETCH(bool, rtd);
        QCOMPARE(ui->m_lineEditCalRtdRef->text(), rtd ? QString("1234") : QString());
        QCOMPARE(ui->m_pushButtonCalRtdRefClear->isChecked(), rtd);
    }

    // An interval over a day falls back to five minutes, a start delay of 100 days to none.
    void normalisedOnShow()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, "q7LcdMuH", 0x04, [](Q7LcdMuConfig& s) {
            // One second over the longest interval kept, which is exactly one day.
            s.interval = 86401;
            s.startDelay = 100 * 86400;
        });
        // The sector itself is corrected, not just what the tab displays, so a later configuration
        // works with these values.
        QCOMPARE(int(Sector().interval), 300);
        QCOMPARE(int(Sector().startDelay), 0);
        // The accepted side of both limits: a full day of interval and 99 days and one hour of
        // delay must pass through Show() unchanged.
        Sector().interval = 86400;
        Sector().startDelay = 99 * 86400 + 3600;
        Show();
        QCOMPARE(int(Sector().interval), 86400);
        QCOMPARE(DurationEditToSeconds(ui->m_dateTimeEditConfStartDelay->dateTime()), 99 * 86400 + 3600);
    }

    // The logger's own calibration in the Calibration tab's list, its table into the settings.
    void storedCalibration()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, "q7LcdMuEL", 0x01, [](Q7LcdMuConfig& s) {
            SetBit(s.intTemp.alarmStatus, CoefficientsValid, true);
            s.calibCoef[0] = 0.5f;
            s.calibCoef[1] = 1.0f;
            s.calTable.count = 2;
            // The reference is in hundredths of a degree and arrives in the settings as -20.5. The
            // reading is taken over as it is, 41000 as 41000.0.
            s.calTable.reference[0] = -2050;
            s.calTable.reading[0] = 41000;
            s.calTable.reference[1] = 3000;
            s.calTable.reading[1] = 52000;
        });
        QListWidget* info = ui->m_listWidgetCalInfo;
        QCOMPARE(info->count(), 7);
        QCOMPARE(info->item(0)->text(), QString("Logger's content for Temperature:"));
        QCOMPARE(info->item(1)->text(), QString("c0=0.500000000000"));
        // A reference into the settings, so each Show() below can be checked through it without
        // fetching the table again.
        const CalibrationPoints::CalTable& table = m_app->m_settings.calibration.calTable;
        QCOMPARE(table.calNbPoint, 2);
        QCOMPARE(table.calRef[0], -20.5);
        QCOMPARE(table.calLogg[1], 52000.0);

        // 31 points at most; a humidity logger's bytes there are PDF positions: no table.
        Sector().calTable.count = 31;
        Show();
        QCOMPARE(table.calNbPoint, 31);
        // One past the limit: the count is not cut down to 31, the table is dropped altogether.
        Sector().calTable.count = 32;
        Show();
        QCOMPARE(table.calNbPoint, 0);
        // Turns the logger into a humidity one. The count of 5 would be valid on its own, so the
        // empty table comes from the channel byte.
        Sector().status[3] = 0x04;
        Sector().calTable.count = 5;
        Show();
        QCOMPARE(table.calNbPoint, 0);
    }

    // What the settings add before the sector is written.
    void fromSettings_data()
    {
        // loggerC0 and loggerBit7 are what the logger holds beforehand, c0 and bit7 what must be
        // there afterwards. The two index columns are settings, the character beside each is what
        // the sector must get.
        QTest::addColumn<quint16>("version");
        QTest::addColumn<float>("loggerC0");
        QTest::addColumn<bool>("loggerBit7");
        QTest::addColumn<bool>("rawData");
        QTest::addColumn<float>("c0");
        QTest::addColumn<bool>("bit7");
        QTest::addColumn<int>("sepIndex");
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("decIndex");
        QTest::addColumn<char>("decimal");
        QTest::addColumn<bool>("beep");
        const float kDefault = 132.516479f;
        // The logger's own 1.5 is replaced by the default coefficient and its valid bit is set. In
        // the next row, with an older version, both are left as they were.
        QTest::newRow("1.16: defaults") << quint16(0x0116) << 1.5f << false << false << kDefault << true << 0 << '\t'
                                        << 1 << ',' << false;
        QTest::newRow("1.15: own coefficients, raw data") << quint16(0x010F) << 1.5f << false << true << 1.5f << false
                                                         << 2 << ',' << 0 << '.' << false;
        // The coefficient already is the default, so only the valid bit changes, from set to
        // clear. Decimal index 5 gives the point, as index 0 does.
        QTest::newRow("1.17 on the defaults: bit cleared") << quint16(0x0117) << kDefault << true << false << kDefault
                                                           << false << 3 << ' ' << 5 << '.' << false;
        // 132.5 is close to the default but not equal to it, so it counts as the logger's own and
        // the bit survives. Separator index 7 gives the semicolon, as index 1 does.
        QTest::newRow("1.32 on its own: bit kept") << quint16(0x0120) << 132.5f << true << false << 132.5f << true << 7
                                                   << ';' << 1 << ',' << false;
        QTest::newRow("6.02: no beep") << quint16(0x0602) << 1.5f << false << false << 1.5f << false << 1 << ';' << 0
                                       << '.' << false;
        QTest::newRow("6.03: beep") << quint16(0x0603) << 1.5f << false << false << 1.5f << false << 1 << ';' << 0 << '.'
                                    << true;
    }
    void fromSettings()
    {
        QFETCH(quint16, version);
        QFETCH(float, loggerC0);
        QFETCH(bool, loggerBit7);
        QFETCH(bool, rawData);
        QFETCH(int, sepIndex);
        QFETCH(int, decIndex);
        LoggerDouble logger("q7LcdMu");
        Plug(logger);
        AppSettings& settings = m_app->m_settings;
        settings.calRawData = rawData;
        settings.csvSepIndex = sepIndex;
        settings.csvDecIndex = decIndex;
        settings.loggerStatus = 0x02;
        settings.modeCelsius = false;
        Q7LcdMuConfig& s = Sector();
        // Written into the live sector after Plug(), so these values go straight into
        // ConfigFromSettings() without passing through the tab.
        s.version = version;
        s.calibCoef[0] = loggerC0;
        SetBit(s.intTemp.alarmStatus, CoefficientsValid, loggerBit7);
        // Zeroed so that the 3600 expected below must come from the call.
        s.param308 = 0;
        Driver().m_pdfSize = 4321;
        ConfigTab(Driver()).ConfigFromSettings(Record());
        QTEST(s.calibCoef[0].Get(), "c0");
        QTEST(TestBit(s.intTemp.alarmStatus, CoefficientsValid), "bit7");
        QCOMPARE(TestBit(s.intTemp.alarmStatus, RawData), rawData);
        QTEST(s.csvSeparator, "separator");
        QTEST(s.decimalSign, "decimal");
        QTEST(TestBit(s.status2, BeepOnAlarm), "beep");
        // The mask leaves out bits 1 to 4, the start and stop choices that fieldsRoundTrip()
        // compares with 0x1E. Those come from the tab, not from the settings.
        QCOMPARE(int(s.status[0] & 0xE1), 0x20);
        QVERIFY(TestBit(s.status[1], Fahrenheit));
        // LoggerFile left three records; a configured logger starts again from none.
        QCOMPARE(int(s.nbRec), 0);
        QCOMPARE(quint32(s.pdfSize), 4321u);
        QCOMPARE(int(s.param308), 3600);
        QCOMPARE(int(s.intLight.rangeHigh), 240);
        // The extremes start crossed, the minimum at the top of the range and the maximum at the
        // bottom, so that the first reading inside the range replaces both.
        QCOMPARE(int(s.intTemp.minValue), 80);
        QCOMPARE(int(s.intTemp.maxValue), -40);
    }

    // The program's configuration of a light model gives it its light bit, so that it records its
    // light series; other models keep their channels.
    void configuredLightModelRecordsLight_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<quint8>("configured");
        // The light bit is 0x08: 0x21 with it added is 0x29. The other channel bits have to stay.
        QTest::newRow("L without the light bit") << "q7LcdMuL" << quint8(0x21) << quint8(0x29);
        QTest::newRow("L with it") << "q7LcdMuL" << quint8(0x29) << quint8(0x29);
        // Ends in L like the light model but must not get the bit, so the choice cannot rest on
        // the last letter alone.
        QTest::newRow("EL") << "q7LcdMuEL" << quint8(0x21) << quint8(0x21);
        QTest::newRow("H") << "q7LcdMuH" << quint8(0x04) << quint8(0x04);
    }
    void configuredLightModelRecordsLight()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        LoggerDouble logger("q7LcdMu");
        Plug(logger, model, channels);
        ConfigTab(Driver()).ConfigFromSettings(Record());
        QTEST(quint8(Sector().status[3]), "configured");
    }

    // The statement's link by model and batch, else the certificate.
    void calibrationLink_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("address");
        // The batch is the two hexadecimal digits after the serial's two letters, BT8A0001 being
        // 0x8A. From a certain batch on the statement carries the serial, before it there is one
        // for the whole model: the change comes at 0x85 for brek T, 0x88 for q7LcdMuH and 0x83 for
        // q7LcdMuE.
        QTest::newRow("brek T, batch 0x8A") << "brek T" << "BT8A0001" << true << "/Quorv/2018/QuorvStatementOfAccuracy_BT8A0001.pdf";
        QTest::newRow("brek T, batch 0x84") << "brek T" << "BT840001" << true << "/Quorv/calCert/QuorvStatementOfAccuracyBrekT.pdf";
        QTest::newRow("brek T, batch 0x85") << "brek T" << "BT850001" << true << "/Quorv/2018/QuorvStatementOfAccuracy_BT850001.pdf";
        QTest::newRow("q7LcdMuH, batch 0x87") << "q7LcdMuH" << "LM870001" << true << "/Quorv/calCert/QuorvStatementOfAccuracy_q7LcdMuH.pdf";
        QTest::newRow("q7LcdMuH, batch 0x88") << "q7LcdMuH" << "LM880001" << true << "/Quorv/2018/QuorvStatementOfAccuracy_LM880001.pdf";
        QTest::newRow("q7LcdMuE, batch 0x82") << "q7LcdMuE" << "LM820001" << true << "/Quorv/calCert/QuorvStatementOfAccuracy_q7LcdMu.pdf";
        QTest::newRow("q7LcdMuE, batch 0x83") << "q7LcdMuE" << "LM830001" << true << "/Quorv/2018/QuorvStatementOfAccuracy_LM830001.pdf";
        QTest::newRow("statement clear") << "brek T" << "BT8A0001" << false << "/Quorv/calCert/CalCert_BT8A0001_Latest.pdf";
        // This model has no statement to link to, so the certificate is used even though the bit
        // is set.
        QTest::newRow("another model") << "q7LcdMuC" << "LM8A0001" << true << "/Quorv/calCert/CalCert_LM8A0001_Latest.pdf";
    }
    void calibrationLink()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, statement);
        QFETCH(QString, address);
        LoggerDouble logger("q7LcdMu");
        // Every model is plugged with the temperature channel alone, q7LcdMuH too, so the link has
        // to follow the model name and not the recorded channels.
        Plug(logger, model, 0x01, [&](Q7LcdMuConfig& s) {
            s.strDeviceSerial.SetText(serial);
            SetBit(s.intTemp.alarmEnable, Statement, statement);
        });
        QVERIFY2(ui->m_labelCalCert->text().contains(address), qPrintable(ui->m_labelCalCert->text()));
    }

    // Double check off: the drive gets the tab's sector with the settings, the two-page PDF the
    // sector describes and the clock; "Ready" four seconds after the last write.
    void configureWritesTheLogger()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger);
        m_app->m_settings.GMT = 0x10;
        SetQuietly([&] {
            ui->m_spinBoxConfAlarm_IH_L->setValue(22.5);
            ui->m_checkBoxConfAlarm_IH_L->setChecked(true);
        });
        ui->m_lineEditConfDeviceDescription->setText("Shelf 3");
        // Must exist before the click: a modal question holds click() up until someone answers it.
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();

        const QByteArray written = logger.ReadFile("LOGGER.QRV");
        QCOMPARE(written.size(), LoggerDouble::DataFileSize);
        const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(written);
        QCOMPARE(sector.strDeviceDescription.Text(), QString("Shelf 3"));
        QCOMPARE(int(sector.intHum.alarm[LevelL]), 2250);
        QCOMPARE(int(sector.gmtCode), 0x10);
        QCOMPARE(int(sector.nbRec), 0);
        QVERIFY(TestBit(sector.status[0], Armed));
        const QByteArray pdf = logger.ReadFile("LOGGER.PDF");
        // The size noted in the sector must match the file on the drive, as the field positions
        // checked next are offsets into that file.
        QCOMPARE(quint32(pdf.size()), quint32(sector.pdfSize));
        // Both pages' fields point into the PDF, blanked.
        QCOMPARE(pdf.mid(sector.pdf.fieldPos[1], sector.pdf.fieldLen[1]), QByteArray(12, ' '));
        QCOMPARE(pdf.mid(sector.pdf2.fieldPos[8], sector.pdf2.fieldLen[8]), QByteArray(12, ' '));
        // A field of the second page has to lie behind the first page's alrPos, otherwise both
        // pages would be pointing into the same part of the PDF.
        QVERIFY(sector.pdf2.fieldPos[8] > sector.pdf.alrPos);
        QVERIFY(logger.ReadFile("CMD.TXT").startsWith(".31"));
        Seconds(4);
        QCOMPARE(Format(), "Ready, please disconnect logger: " + kSerial);
    }

    // Double check on: a correct logger is ready at once; a humidity level changed on the drive
    // fails the read-back, and the turn-off still follows.
    void verification_data()
    {
        QTest::addColumn<bool>("sabotage");
        QTest::addColumn<QString>("report");
        QTest::newRow("correct logger") << false << "Ready, please disconnect logger: ";
        QTest::newRow("humidity level changed") << true << "Verification Failed, Logger: ";
    }
    void verification()
    {
        QFETCH(bool, sabotage);
        QFETCH(QString, report);
        // Clears the bit init() set, which turns the read-back on.
        m_app->m_settings.automtion = 0;
        LoggerDouble logger("q7LcdMu");
        logger.SetHumidity(50.0);
        Plug(logger);
        // The read-back needs a logger that replies, so the double has to be answering before the
        // configuration starts.
        logger.StartAnswering(1);
        QTimer saboteur;
        if (sabotage) {
            // Polls the drive every 2 ms while click() is still at work, which relies on the
            // configuration letting events run.
            connect(&saboteur, &QTimer::timeout, &saboteur, [&] {
                QByteArray bytes = logger.ReadFile("LOGGER.QRV");
                // LoggerFile wrote "Cold room 4", so the text "Verified" tells that the new sector
                // has reached the drive. A change made earlier would simply be overwritten by the
                // configuration.
                if (LayoutFrom<Q7LcdMuConfig>(bytes).strDeviceDescription.Text() != "Verified")
                    return;
                // Flips the lowest bit in the first byte of the humidity channel's alarmTotal, the
                // smallest difference the read-back can be asked to notice.
                bytes[offsetof(Q7LcdMuConfig, intHum) + offsetof(AlarmChannel, alarmTotal)] ^= 0x01;
                logger.WriteFile("LOGGER.QRV", bytes);
                // One change is enough, and a second one would flip the bit back.
                saboteur.stop();
            });
            saboteur.start(2);
        }
        ui->m_lineEditConfDeviceDescription->setText("Verified");
        ui->m_checkBoxConfTurnOff->setChecked(true);
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        // Checked without waiting: the configuration and its read-back have finished by the time
        // click() returns.
        QCOMPARE(Format(), report + kSerial);
        // The turn-off may already have been taken by the double, and is then its last command, or
        // may still lie in CMD.TXT. Both count. With no command taken yet, value(-1) gives an
        // empty entry instead of failing.
        QTRY_VERIFY(logger.Commands().value(logger.Commands().size() - 1) == ".04"
                    || logger.ReadFile("CMD.TXT") == ".04\r\n");
    }
};

QUORV_TEST_WIDGETS_MAIN(TstConfigureLcdMu)
#include "tst_configurelcdmu.moc"
} // namespace QUORV_TEST_UNIT
