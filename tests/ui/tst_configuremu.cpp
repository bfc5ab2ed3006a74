// A q7Mu-family logger through the real window, offscreen, against the logger double: what is
// found and shown of it (tree, status box, Configure tab), the pages of each model with the HT
// renames, the tab ↔ sector round trips in both units, buttons, batteries and links, and the
// configuration road with its verification and logger-resident PDF.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "devices/configtab/cq7muconfigtab.h"
#include "devices/q7mu/q7mudecode.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTimer>

#include <functional>

namespace QUORV_TEST_UNIT {

namespace {

using namespace Q7MuBit;

// Recording start given to the double's sectors and its PDF. It is fixed, so the decoded data
// never depend on the day of the run.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
// Bit 14 of the automation setting. init sets it so that configuring skips the read-back;
// verification() clears the whole setting to switch the read-back on.
constexpr quint16 kDoubleCheckOff = 1 << 14;
// Serial that the double's q7Mu sectors carry by default. Only calibrationLink() writes other
// serials into the sector.
const QString kSerial = "1M9A123456";

using SectorEdit = std::function<void(Q7MuConfig&)>;

// A stopped recording of three samples of the model: "q7HT" with its ambient probe, "q7HT
// alone" without, else a new logger of the model.
Q7MuConfig Sector(const QString& model)
{
    // An HT recording with its ambient probe, renamed afterwards. Layout and name then disagree on
    // purpose, which shows what the window decides by the one and what by the other.
    if (model == QLatin1String("Ardor Plus")) {
        Q7MuConfig sector = LoggerDouble::Q7MuHtRecordingSector(kStart, 60, 3, true);
        sector.deviceName.SetText(model);
        return sector;
    }
    // The suffix "alone" exists only in these tests: it becomes the false probe argument, and the
    // model text itself is not passed on.
    if (model.startsWith(QLatin1String("q7HT")))
        return LoggerDouble::Q7MuHtRecordingSector(kStart, 60, 3, !model.endsWith(QLatin1String("alone")));
    return LoggerDouble::Q7MuRecordingSector(model, kStart, 60, 3);
}

// Builds the whole data file: common defaults first, then the row's edit, then the sample words in
// whatever layout the edited sector has. Three samples are written, at 20, 21 and 22 °C, with a
// second channel of 60, 61, 62 % or 5, 6, 7 °C where the layout has one.
QByteArray LoggerFile(const QString& model, const SectorEdit& edit = {})
{
    Q7MuConfig sector = Sector(model);
    sector.tripMax = 10;
    sector.tripNumber = 2;
    // Hundredths of a volt: 300 is shown as 3.00V.
    sector.battery = 300;
    sector.description.SetText("Cold room 4");
    // Hundredths of a percent: 7550 is the 75.5 that loggerShown() expects in the spin box.
    sector.intHum.alarm[LevelH] = 7550;
    // Alarm delays count samples, so 3 at the 60 s interval come out as 180 seconds in the tab.
    sector.intHum.alarmDelay[LevelH] = 3;
    SetBit(sector.intHum.alarmEnable, LevelH, true);
    // The stop delay counts stored words, not samples: a q7MuH with two words per sample gets 1440
    // * 2 = 2880, a one-channel q7Mu 1440. Both mean one day.
    sector.stopDelay = 1440 * LayoutOf(sector).wordsPerSample; // one day at one minute
    if (edit)
        edit(sector);
    // Taken only after the edit, because the edit may change fields that the layout depends on.
    // The words below must match the sector as it is written.
    const Q7MuLayout layout = LayoutOf(sector);
    QList<quint16> words;
    for (int r = 0; r < 3; ++r) {
        words << (layout.format == Q7MuFormat::C ? LoggerDouble::Word15(20.0 + r) : LoggerDouble::Word14(20.0 + r));
        if (layout.wordsPerSample == 2)
            words << (layout.secondIsTemperature ? LoggerDouble::Word15(5.0 + r) : LoggerDouble::HumidityWord(60.0 + r));
    }
    // Counts words too: three samples of two channels give 6, the figure in the memory bar of
    // loggerShown(); one channel gives 3.
    sector.recordCount = quint16(words.size());
    return LoggerDouble::Q7MuDataFile(sector, words);
}

// Packs a duration into a date as the duration edits hold it: whole days become years after 2000,
// the rest is the time of day. 90000 s is one day and one hour, so 2001-01-01 01:00.
// DurationEditToSeconds() goes the other way.
QDateTime Duration(qint64 seconds)
{
    return QDateTime(QDate(2000 + int(seconds / 86400), 1, 1), QTime(0, 0).addSecs(int(seconds % 86400)));
}

} // namespace

// Drives one real main window per test. Qt Test runs init() and cleanup() around every test
// function and every data row, so no row sees the loggers or settings of another. A test makes a
// double, calls Plug() to have it found, then either reads the widgets or changes them and looks
// at the sector or the drive.
class TstConfigureMu : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Both pointers are borrowed from m_window: init() sets them, and they must not be used after
    // cleanup() has destroyed the window.
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // Needs a logger in the list, so it and the two helpers below may be called only after Plug().
    LoggerRecord& Record() { return m_app->m_loggers[m_app->m_current]; }
    Cq7Mu& Driver() { return *Record().m_q7Mu; }
    // The driver's live sector, by reference, so a test sees at once what ConfigFromUi() wrote.
    // Inside the class this name hides the free Sector(model), which LoggerFile() uses.
    Q7MuConfig& Sector() { return Driver().Quorv; }
    QString Format() const { return m_window->m_progressBar->format(); }

    // Puts a data file and a PDF on the double, runs one device scan and refreshes the window. The
    // checks insist on exactly one logger of the q7Mu type, which Record() and Driver() rely on.
    void Plug(LoggerDouble& logger, const QString& model = "q7MuH", const SectorEdit& edit = {})
    {
        logger.WriteDataFile(LoggerFile(model, edit));
        logger.WritePdf(kStart);
        // The timers are stopped, so the scan is started by hand. Sender and receiver share a
        // thread, so the call is direct and the scan is over when it returns; a missing slot makes
        // it return false.
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(Record().m_type, quint16(DeviceTypeQ7Mu));
        m_window->RefreshControls();
    }

    // Runs fn with the window's updating flag raised, as when the window fills the tab itself. The
    // flag is cleared afterwards, not restored, so calls must not be nested.
    void SetQuietly(const std::function<void()>& fn)
    {
        m_window->m_updating = true;
        fn();
        m_window->m_updating = false;
    }

    // Pages are looked up by widget, so the tests do not depend on the order of the tabs.
    bool TabEnabled(QWidget* page) const { return ui->m_tabWidgetAlarm->isTabEnabled(ui->m_tabWidgetAlarm->indexOf(page)); }
    bool TabVisible(QWidget* page) const { return ui->m_tabWidgetAlarm->isTabVisible(ui->m_tabWidgetAlarm->indexOf(page)); }
    QString TabText(QWidget* page) const { return ui->m_tabWidgetAlarm->tabText(ui->m_tabWidgetAlarm->indexOf(page)); }

private slots:
    void init()
    {
        // Must come before the window is made, so that a value inherited from the environment is
        // gone when the application object starts.
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        // With this and the window's own timers stopped, nothing is scanned or refreshed behind a
        // test's back; each test triggers the steps it needs.
        m_app->m_timer1Sec->stop();
        if (m_window->m_timer)
            m_window->m_timer->stop();
        if (m_window->m_timer1s)
            m_window->m_timer1s->stop();
        // Every setting the expected texts rest on is set here, whatever the application loaded at
        // its start. Tests that need Fahrenheit or the double check override it before they plug
        // or configure.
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
        // The window goes first, so nothing of it is still running when the file is removed. Qt
        // Test calls this after a failed test as well.
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // Found, decoded and shown: the tab's fields, the statistics, the tree's channels.
    void loggerShown()
    {
        LoggerDouble logger("q7Mu");
        Plug(logger);
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("q7MuH"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), kSerial);
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("1.01A"));
        QCOMPARE(Record().m_label, kSerial);
        // Channel 0 is the temperature and channel 1 the humidity, in the order LoggerFile() wrote
        // them.
        QCOMPARE(Record().m_values.value(0), QList<double>({20.0, 21.0, 22.0}));
        QCOMPARE(Record().m_values.value(1), QList<double>({60.0, 61.0, 62.0}));
        QVERIFY(ui->m_checkBoxConfAlarm_IH_H->isChecked());
        QCOMPARE(ui->m_spinBoxConfAlarm_IH_H->value(), 75.5);
        // The slider holds whole numbers only, so 75.5 in the spin box stands at 75 here.
        QCOMPARE(ui->m_horizontalSlider_IH_H->value(), 75);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayHumH->dateTime()), 180);
        // 2880 words, two per sample, are 1440 samples of 60 s, which is one day.
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("001d 00h00m00s"));
        QCOMPARE(Driver().m_stopDelayText, QString("001d 00h00m00s"));
        // 6 words of 12792 are about 0.05 %, shown as 0%.
        QCOMPARE(ui->m_progressBarMem->format(), QString("Memory Used: 0% 6/12792"));
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt4.png)"));
        QCOMPARE(ui->m_pushButtonConfigureLogger->text(), QString("Configure 3.00V"));
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        // isHidden() reads the widget's own hidden flag. isVisible() would also depend on the
        // window being on screen, and init() never shows it.
        QVERIFY(ui->m_checkBoxConfLcdAlwaysOn->isHidden());
        // The year in the path goes with the serial: "1M9" leads to 2019. calibrationLink_data()
        // has the same for 2011, 2018 and 2020.
        QVERIFY(ui->m_labelQualityReport->text().contains("/Quorv/2019/QualityReport_" + kSerial + ".pdf"));
        QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(item);
        QCOMPARE(item->text(0), QString("q7MuH"));
        QCOMPARE(item->childCount(), 2);
    }

    // The status box shows the humidity the logger answers with.
    void statusBoxHumidity()
    {
        LoggerDouble logger("q7Mu");
        Plug(logger);
        logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(21.25, QDateTime::currentDateTime(), 48.5));
        // Called directly because the timers that would otherwise drive the window are stopped.
        m_window->ReadLoggerReply();
        QCOMPARE(ui->m_labelStatusCurrentT->text(), QString("+21.25°C"));
        QCOMPARE(ui->m_labelStatusCurrentH->text(), QString("48.50%"));
    }

    // The alarm pages of each model: which are usable, their titles, the HT models' limits from
    // the probe's range, and what an HT model takes away (start delay, the buttons' options).
    void modelPages_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("intTemp");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("extTemp");
        // The limit follows the unit: 80 °C is 80 * 9 / 5 + 32 = 176 °F, and the probe's 125 °C is
        // 257 °F.
        QTest::addColumn<int>("high"); // of the first page's thresholds
        QTest::addColumn<int>("channels"); // in the tree
        QTest::newRow("q7Mu") << "q7Mu" << true << true << false << false << 80 << 1;
        QTest::newRow("q7MuH °F") << "q7MuH" << false << true << true << false << 176 << 2;
        QTest::newRow("q7MuV5") << "q7MuV5" << true << true << false << false << 80 << 1;
        QTest::newRow("q7HT") << "q7HT" << true << true << false << true << 125 << 2;
        QTest::newRow("q7HT °F") << "q7HT" << false << true << false << true << 257 << 2;
        // Without the ambient probe the tree loses a channel, but the ambient page stays enabled.
        QTest::newRow("q7HT, probe alone") << "q7HT alone" << true << true << false << true << 125 << 1;
        // The sector's HT layout gives the limit of 125 and two channels, while the name alone
        // leaves the ambient page disabled.
        QTest::newRow("Ardor Plus: HT, no ambient page by name") << "Ardor Plus" << true << true << false << false
                                                                 << 125 << 2;
    }
    void modelPages()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(int, high);
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger(model.startsWith("q7HT") ? "q7HT" : "q7Mu");
        // The bit is set for every model, so that finding it clear on an HT model later proves it
        // was removed on the way in.
        Plug(logger, model, [](Q7MuConfig& s) { SetBit(s.status[0], StartDelay, true); });
        const bool ht = model.startsWith("q7HT") || model == "Ardor Plus";
        QTEST(TabEnabled(ui->m_tabIntTemp), "intTemp");
        QTEST(TabEnabled(ui->m_tabIntHum), "humidity");
        QTEST(TabEnabled(ui->m_tabExtTemp), "extTemp");
        QCOMPARE(TabVisible(ui->m_tabIntHum), !ht);
        QCOMPARE(TabText(ui->m_tabIntTemp), ht ? QString("Ext. Temp.") : QString("Int. Temp."));
        QCOMPARE(TabText(ui->m_tabExtTemp), ht ? QString("Ambient Temp.") : QString("Ext. Temp."));
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->maximum(), double(high));
        QCOMPARE(ui->m_horizontalSlider_IT_LL->maximum(), high);
        if (ht)
            QCOMPARE(ui->m_horizontalSlider_ET_H->maximum(), high);
        // An HT model starts without a delay, whatever its sector said.
        QCOMPARE(TestBit(Sector().status[0], StartDelay), !ht);
        // The checkbox has to agree with the sector: where the delay bit was taken away, it cannot
        // be switched on again in the tab.
        QCOMPARE(ui->m_checkBoxConfStartDelay->isEnabled(), !ht);
        QCOMPARE(ui->m_checkBoxConfStopButtonEnable->isHidden(), ht);
        QCOMPARE(ui->m_checkBoxConfLedOnDemand->isHidden(), ht);
        QCOMPARE(ui->m_pushButtonSensor->isHidden(), !ht);
        QTEST(ui->m_treeWidgetLogger->topLevelItem(0)->childCount(), "channels");
    }

    // Tab → sector → tab: thresholds in both units (an HT model's ambient page converted like the
    // first, humidity never), delays in samples, the stop delay in the words of all channels.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<double>("second"); // humidity, or the ambient threshold shown
        // -1 marks a model without a second channel: its field in the sector must then keep the
        // value it had.
        QTest::addColumn<int>("secondHundredths");
        QTest::addColumn<int>("words");
        QTest::newRow("q7MuH, 25 °C") << "q7MuH" << true << 25.0 << 2500 << 45.5 << 4550 << 2;
        QTest::newRow("q7MuH, 77 °F is 25 °C, humidity as is") << "q7MuH" << false << 77.0 << 2500 << 99.9 << 9990 << 2;
        // (-39.8 - 32) * 5 / 9 is -39.888..., stored as -3988; rounding would give -3989. On the
        // way back -39.88 °C is -39.784 °F, which shows as -39.8 again.
        QTest::newRow("q7MuH, -39.8 °F truncates toward zero") << "q7MuH" << false << -39.8 << -3988 << 0.3 << 30 << 2;
        // In binary floating point 8.2 * 100 falls just short of 820, so bare truncation would
        // store 819. The conversion has to cut real fractions, as in the row above, and still get
        // this one right.
        QTest::newRow("q7Mu, 8.2 °C is 820") << "q7Mu" << true << 8.2 << 820 << 0.0 << -1 << 1;
        QTest::newRow("q7HT, 120.5 °C, ambient 25 °C") << "q7HT" << true << 120.5 << 12050 << 25.0 << 2500 << 2;
        QTest::newRow("q7HT, 212 °F, ambient 77 °F") << "q7HT" << false << 212.0 << 10000 << 77.0 << 2500 << 2;
        // The ambient box's 0.0 reaches the sector as 0, although only one word per sample is
        // recorded.
        QTest::newRow("q7HT, probe alone: one word, the ambient page still read") << "q7HT alone" << true << 100.0 << 10000 << 0.0 << 0 << 1;
    }
    void roundTrip()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(double, shown);
        QFETCH(double, second);
        QFETCH(int, secondHundredths);
        QFETCH(int, words);
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger(model.startsWith("q7HT") ? "q7HT" : "q7Mu");
        Plug(logger, model);
        const bool ht = model.startsWith("q7HT");
        // intHum is the sector's second channel for both families: humidity on a q7MuH, the
        // ambient temperature on a q7HT. That is why the ET box is checked against it below.
        const qint16 secondBefore = Sector().intHum.alarm[LevelL];
        SetQuietly([&] {
            ui->m_spinBoxConfAlarm_IT_L->setValue(shown);
            ui->m_checkBoxConfAlarm_IT_L->setChecked(true);
            (ht ? ui->m_spinBoxConfAlarm_ET_L : ui->m_spinBoxConfAlarm_IH_L)->setValue(second);
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(600));
            // 90000 s at the new interval of 600 s are 150 samples, not the count the old 60 s
            // interval would give.
            ui->m_timeEditConfAlarmDelayIntTempL->setDateTime(Duration(86400 + 3600));
            // 30 s divided by 600 s leaves 0 samples.
            ui->m_timeEditConfAlarmTotalIntTempL->setDateTime(Duration(30)); // less than a sample
            // This edit counts days differently from the others: the one millisecond stands for
            // one day, as the expected 86400 / 600 = 144 samples show. That is 144 words with one
            // channel and 288 with two.
            ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 1)));
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QTEST(int(Sector().intTemp.alarm[LevelL]), "hundredths");
        QVERIFY(TestBit(Sector().intTemp.alarmEnable, LevelL));
        QCOMPARE(int(Sector().intHum.alarm[LevelL]), secondHundredths < 0 ? int(secondBefore) : secondHundredths);
        QCOMPARE(int(Sector().intTemp.alarmDelay[LevelL]), (86400 + 3600) / 600);
        QCOMPARE(int(Sector().intTemp.alarmTotal[LevelL]), 0);
        QCOMPARE(quint32(Sector().stopDelay), quint32(words * 86400 / 600));
        QCOMPARE(Driver().m_stopDelayText, QString("001d 00h00m00s"));

        // The tab is emptied first, so that the values compared below can only have come back from
        // the sector and not be left over from the input.
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QFETCH(int, hundredths);
        // Worked out from the stored hundredths, not from the number typed, because storing may
        // have cut it.
        const double again = celsius ? hundredths / 100.0 : hundredths / 100.0 * 9 / 5 + 32;
        // The expected value is rounded to the box's own number of decimals, as the box does with
        // what it is given.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_L->value(),
                 QString::number(again, 'f', ui->m_spinBoxConfAlarm_IT_L->decimals()).toDouble());
        if (secondHundredths >= 0)
            QCOMPARE((ht ? ui->m_spinBoxConfAlarm_ET_L : ui->m_spinBoxConfAlarm_IH_L)->value(), second);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayIntTempL->dateTime()), 86400 + 3600);
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("001d 00h00m00s"));
    }

    // The other fields, tab → sector → tab: modes, options, trips, dates, start on temperature,
    // password; the name block never runs over its fields.
    void fieldsRoundTrip()
    {
        LoggerDouble logger("q7Mu");
        Plug(logger);
        // Two days ahead at a fixed hour, so the start lies in the future whenever the test runs.
        const QDateTime start(QDate::currentDate().addDays(2), QTime(10, 30));
        SetQuietly([&] {
            // 40 characters for a field of 32: the text must be cut there and not run into the
            // field behind it.
            ui->m_lineEditConfDeviceDescription->setText(QString(40, 'd'));
            ui->m_checkBoxConfStartTime->setChecked(true);
            ui->m_dateTimeEditConfStartTime->setDateTime(start);
            ui->m_checkBoxConfStopTime->setChecked(true);
            ui->m_dateTimeEditConfStopTime->setDateTime(start.addDays(3));
            ui->m_checkBoxConfStopButtonEnable->setChecked(false);
            ui->m_checkBoxConfLedOnDemand->setChecked(true);
            ui->m_checkBoxConfManualRestartEnable->setChecked(true);
            ui->m_checkBoxConfStartTemp->setChecked(true);
            ui->m_comboBoxConfStartTemp->setCurrentIndex(1);
            ui->m_spinBoxConfStartTemp->setValue(-5.5);
            ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(2, 45));
            ui->m_dateEditConfCalDate->setDate(QDate(2024, 6, 30));
            ui->m_dateEditConfCalDue->setDate(QDate(2025, 6, 30));
            ui->m_lineEditConfMaxTrip->setText("20");
            ui->m_lineEditConfCurrentTrip->setText("three");
            ui->m_lineEditConfPassword->setText("pw");
            ui->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        const Q7MuConfig& s = Sector();
        QCOMPARE(s.description.Text(), QString(32, 'd'));
        // The mask keeps bits 1 to 4, so other status bits do not matter here. The two delay bits
        // were already in the plugged sector and must survive the switching on of both times.
        QCOMPARE(int(s.status[0] & 0x1E), (1 << StartDelay) | (1 << StopDelay) | (1 << StartTime) | (1 << StopTime));
        // Index 1 of the combo box is the choice that leaves StartTempAbove clear.
        QVERIFY(TestBit(s.status[1], StartTemp) && !TestBit(s.status[1], StartTempAbove));
        QVERIFY(TestBit(s.status[1], ManualRestart));
        QVERIFY(!TestBit(s.status[3], StopButton) && TestBit(s.status[3], LedOnDemand));
        // The enable word of the first channel also carries flags that are no alarm levels, the
        // statement and the new configuration among them.
        QVERIFY(TestBit(s.intTemp.alarmEnable, Statement) && TestBit(s.intTemp.alarmEnable, NewConfig));
        QCOMPARE(int(s.startTemp), -550);
        // The delay is kept in minutes: 2 * 60 + 45 = 165.
        QCOMPARE(int(s.startTempDelay), 165);
        // Only the last two digits of the year are stored.
        QCOMPARE(int(s.calDate.year), 24);
        QCOMPARE(int(s.tripMax), 20);
        QCOMPARE(int(s.tripNumber), 0); // no number
        // This asks only that the stored bytes differ from the typed ones; that the tab can get
        // the password back is checked below.
        QVERIFY(s.password.Bytes() != QByteArray("pw"));

        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QCOMPARE(ui->m_dateTimeEditConfStartTime->dateTime(), start);
        QVERIFY(ui->m_checkBoxConfLedOnDemand->isChecked());
        QVERIFY(ui->m_checkBoxConfManualRestartEnable->isChecked());
        QCOMPARE(ui->m_comboBoxConfStartTemp->currentIndex(), 1);
        QCOMPARE(ui->m_spinBoxConfStartTemp->value(), -5.5);
        QCOMPARE(ui->m_dateTimeEditConfStartTempDelay->time(), QTime(2, 45));
        QCOMPARE(ui->m_dateEditConfCalDue->date(), QDate(2025, 6, 30));
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("pw"));
        QCOMPARE(ui->m_lineEditConfMaxTrip->text(), QString("20"));
    }

    // Trips, battery and firmware: the Configure button's text and who may start.
    void buttons_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("version");
        QTest::addColumn<quint16>("volts");
        QTest::addColumn<int>("trip");
        QTest::addColumn<int>("maxTrip");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<int>("picture");
        // With the next row this pins the limit: 279 hundredths of a volt block the configuration,
        // 280 allow it.
        QTest::newRow("2.79 V: low battery") << "q7Mu" << quint16(0x0101) << quint16(279) << 2 << 10 << "Low Batt.2.79V"
                                             << false << 2;
        QTest::newRow("2.80 V") << "q7Mu" << quint16(0x0101) << quint16(280) << 2 << 10 << "Configure 2.80V" << true << 3;
        // A trip number equal to the maximum already counts as used up.
        QTest::newRow("last trip used") << "q7Mu" << quint16(0x0101) << quint16(300) << 10 << 10
                                        << "No more trip available." << false << 4;
        QTest::newRow("unlimited trips") << "q7Mu" << quint16(0x0101) << quint16(300) << 900 << 0xFFFF
                                         << "Configure 3.00V" << true << 4;
        QTest::newRow("6.01: resistance shown") << "q7Mu" << quint16(0x0601) << quint16(290) << 2 << 10
                                                << "Configure 2.90V / 5.95Ω = 90%" << true << 4;
        // The same resistance text as in the row above, but at firmware 5.01: here the HT model
        // brings it, not the version.
        QTest::newRow("HT: resistance shown") << "q7HT" << quint16(0x0501) << quint16(285) << 2 << 10
                                              << "Configure 2.85V / 5.95Ω = 85%" << true << 3;
        QTest::newRow("2.59 V") << "q7Mu" << quint16(0x0101) << quint16(259) << 2 << 10 << "Low Batt.2.59V" << false << 0;
    }
    void buttons()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QFETCH(quint16, volts);
        QFETCH(int, trip);
        QFETCH(int, maxTrip);
        LoggerDouble logger(model == "q7HT" ? "q7HT" : "q7Mu");
        Plug(logger, model, [&](Q7MuConfig& s) {
            s.version = version;
            s.battery = volts;
            s.batteryResistance = 595;
            s.tripNumber = quint16(trip);
            s.tripMax = quint16(maxTrip);
            // The start delay is swapped for a start time because an HT model loses its delay when
            // it is read. All rows then keep a start condition.
            SetBit(s.status[0], StartDelay, false);
            SetBit(s.status[0], StartTime, true);
        });
        QTEST(ui->m_pushButtonConfigureLogger->text(), "button");
        QTEST(ui->m_pushButtonConfigureLogger->isEnabled(), "configure");
        // The start/stop button is held to the same column: battery and trips block both buttons
        // together.
        QTEST(ui->m_pushButtonStartStopLogger->isEnabled(), "configure");
        QFETCH(int, picture);
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt%1.png)").arg(picture));
    }

    // The statement's link by model, batch and flag, else the certificate.
    void calibrationLink_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("address");
        const QString report = "/Quorv/calCert/CalCert_%1_Latest.pdf";
        const QString own = "/Quorv/2018/QuorvStatementOfAccuracy_%1.pdf";
        // A q7MuH gets its own statement even with the flag clear; the q7Mu of the next two rows
        // gets it only with the flag set.
        QTest::newRow("q7MuH 1M85, flag clear") << "q7MuH" << "1M850001" << false << own.arg("1M850001");
        QTest::newRow("q7Mu 1M85, flag clear") << "q7Mu" << "1M850001" << false << report.arg("1M850001");
        QTest::newRow("q7Mu 1M85, flag set") << "q7Mu" << "1M850001" << true << own.arg("1M850001");
        // The flag alone is not enough: with a serial of batch 1M84 the link stays on the
        // certificate.
        QTest::newRow("q7Mu 1M84, flag set") << "q7Mu" << "1M840001" << true << report.arg("1M840001");
        QTest::newRow("q7 1MA0: year 2020") << "q7" << "1MA00001" << false
                                            << "/Quorv/2020/QuorvStatementOfAccuracy_1MA00001.pdf";
        // This batch shares one document for the model, so its address holds no serial.
        QTest::newRow("brek 1 way 1M80") << "brek 1 way" << "1M800001" << false
                                         << "/Quorv/calCert/QuorvStatementOfAccuracyBrek1Way.pdf";
        QTest::newRow("brek 1 way 1M85") << "brek 1 way" << "1M850001" << false << own.arg("1M850001");
        QTest::newRow("q7HT, flag set") << "q7HT" << "HT110001" << true
                                        << "/Quorv/2011/QuorvStatementOfAccuracy_HT110001.pdf";
        QTest::newRow("q7HT, flag clear") << "q7HT" << "HT110001" << false << report.arg("HT110001");
    }
    void calibrationLink()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, statement);
        QFETCH(QString, address);
        LoggerDouble logger(model == "q7HT" ? "q7HT" : "q7Mu");
        // The other names are written over a plain q7Mu sector, so only name, serial and flag
        // differ between those rows, not the layout.
        Plug(logger, model == "q7HT" ? model : "q7Mu", [&](Q7MuConfig& s) {
            s.deviceName.SetText(model);
            s.serial.SetText(serial);
            SetBit(s.intTemp.alarmEnable, Statement, statement);
        });
        QVERIFY2(ui->m_labelCalCert->text().contains(address), qPrintable(ui->m_labelCalCert->text()));
    }

    // Double check off: the drive gets the tab's sector with the settings, the logger's PDF
    // that the sector describes, and the clock; "Ready" four seconds after the last write.
    void configureWritesTheLogger_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("secondPage");
        QTest::newRow("q7MuH") << "q7MuH" << 65520 << true;
        QTest::newRow("q7MuV5: the larger memory") << "q7MuV5" << 135168 << false;
        QTest::newRow("q7HT") << "q7HT" << 135168 << true;
    }
    void configureWritesTheLogger()
    {
        QFETCH(QString, model);
        QFETCH(bool, secondPage);
        LoggerDouble logger(model == "q7HT" ? "q7HT" : "q7Mu");
        // An HT model starts on temperature: it has no start delay.
        Plug(logger, model, [](Q7MuConfig& s) { SetBit(s.status[1], StartTemp, true); });
        // Set only after plugging, so the code found in the written sector must have been put
        // there by the configuration.
        m_app->m_settings.GMT = 0x10;
        SetQuietly([&] {
            ui->m_spinBoxConfAlarm_IT_L->setValue(2.5);
            ui->m_checkBoxConfAlarm_IT_L->setChecked(true);
        });
        ui->m_lineEditConfDeviceDescription->setText("Shelf 3");
        // Has to exist before the click: click() returns only when its handler is done, and a
        // message box opened in it would wait for an answer.
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();

        // Read back from the drive, so the checks below see what was really written and not the
        // driver's copy in memory.
        const QByteArray written = logger.ReadFile("LOGGER.QRV");
        QTEST(int(written.size()), "size");
        const Q7MuConfig sector = LayoutFrom<Q7MuConfig>(written);
        QCOMPARE(sector.description.Text(), QString("Shelf 3"));
        QCOMPARE(int(sector.intTemp.alarm[LevelL]), 250);
        QCOMPARE(int(sector.gmtCode), 0x10);
        // The three samples of the plugged recording no longer count once the logger is armed
        // anew.
        QCOMPARE(int(sector.recordCount), 0);
        QVERIFY(TestBit(sector.status[0], Armed));
        const QByteArray pdf = logger.ReadFile("LOGGER.PDF");
        QCOMPARE(quint32(pdf.size()), quint32(sector.pdfSize));
        // Position and length come from the written sector. The field must hold nothing but
        // blanks, so a position that is off by one would hit other PDF text.
        QCOMPARE(pdf.mid(sector.pdf.fieldPos[1], sector.pdf.fieldLen[1]), QByteArray(sector.pdf.fieldLen[1], ' '));
        if (secondPage) {
            QCOMPARE(pdf.mid(sector.pdf2.fieldPos[8], sector.pdf2.fieldLen[8]), QByteArray(sector.pdf2.fieldLen[8], ' '));
            // The second page's field must lie behind the first page's graph in the file.
            QVERIFY(sector.pdf2.fieldPos[8] > sector.pdf.graphEndPos);
        }
        QVERIFY(logger.ReadFile("CMD.TXT").startsWith(".31"));
        // Four calls stand in for four ticks of the stopped one-second timer.
        for (int i = 0; i < 4; ++i)
            m_window->ConfigurationDone(false);
        QCOMPARE(Format(), "Ready, please disconnect logger: " + kSerial);
    }

    // Double check on: a correct logger is ready at once; a humidity level changed on the drive
    // fails the read-back.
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
        // Clears the bit init() set, so the configuration reads the logger back.
        m_app->m_settings.automtion = 0;
        LoggerDouble logger("q7Mu");
        logger.SetHumidity(50.0);
        Plug(logger);
        // The double must answer by itself from here on, because the click below does not return
        // until the check is over.
        logger.StartAnswering(1);
        QTimer saboteur;
        if (sabotage) {
            // Fires only while the click's handler lets events run, that is, in the middle of the
            // configuration.
            connect(&saboteur, &QTimer::timeout, &saboteur, [&] {
                QByteArray bytes = logger.ReadFile("LOGGER.QRV");
                // Until the new sector is on the drive the description is still "Cold room 4".
                // Changing the file earlier would be undone by the write.
                if (LayoutFrom<Q7MuConfig>(bytes).description.Text() != "Verified")
                    return;
                // Flips the lowest bit of the first byte of the humidity channel's alarm totals.
                // XOR changes the value whatever it was, and the rest of the sector stays as
                // written.
                bytes[offsetof(Q7MuConfig, intHum) + offsetof(AlarmChannel, alarmTotal)] ^= 0x01;
                logger.WriteFile("LOGGER.QRV", bytes);
                // One change is enough; a second flip would restore the byte.
                saboteur.stop();
            });
            saboteur.start(2);
        }
        ui->m_lineEditConfDeviceDescription->setText("Verified");
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        // The bar is compared right after the click, without the ticks that
        // configureWritesTheLogger() needs.
        QCOMPARE(Format(), report + kSerial);
    }
};

QUORV_TEST_WIDGETS_MAIN(TstConfigureMu)
#include "tst_configuremu.moc"
} // namespace QUORV_TEST_UNIT
