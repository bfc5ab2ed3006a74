// A box logger through the real window, offscreen, against the logger double: found and decoded
// with both probes, what the Configure tab shows of it, the tab ↔ sector round trips in both
// units, what the settings add, and the configuration road: the data file, the prepared PDF and
// the commands of its "SYSTEM" folder, and every failed write reported as such.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "app/commandfile.h"
#include "devices/configtab/corikconfigtab.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

#include <functional>

namespace QUORV_TEST_UNIT {

namespace {

using namespace ORikBit;

// Start time for the recording built by LoggerFile: three samples, 60 seconds apart.
const QDateTime kStart(QDate(2026, 2, 1), QTime(6, 0));
constexpr quint16 kDoubleCheckOff = 1 << 14;
const QString kSerial = "OR2A000417";
const QString kLabel = "oRik"; // the box logger is labelled by its model text
// Both lists need the same length, because LoggerFile loops over this one and indexes kExternal
// with the same counter. That length must also match the sample count of 3 given to
// ORikRecordingSector.
const QList<double> kInternal = {4.0, 5.5, 3.25};
const QList<double> kExternal = {-18.0, -20.5, -17.25};

using SectorEdit = std::function<void(ORikConfig&)>;

// Builds the bytes of a data file: a recording sector with known alarm settings, followed by one
// pair of 14-bit words per sample, internal probe first. The edit runs after the defaults are set,
// so a test can override any of them.
QByteArray LoggerFile(const SectorEdit& edit = {})
{
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kStart, 60, 3);
    sector.tripNumber = 2;
    sector.tripMax = 10;
    sector.description.SetText("Box 7");
    // Levels are stored in hundredths of a degree Celsius, so 800 is 8.0 °C. Index 0 is the tab's
    // HH row, 2 its L row and 3 its LL row.
    sector.intTemp.alarm[0] = 800;
    // Delays and totals are counted in samples, not seconds: 2 samples at the 60 second interval
    // show as 120 seconds on the tab.
    sector.intTemp.alarmDelay[0] = 2;
    SetBit(sector.intTemp.alarmEnable, 0, true);
    // The external probe's own levels, which the tab must carry back unchanged.
    sector.extTemp.alarm[3] = -2500;
    sector.extTemp.alarmDelay[3] = 5;
    // 30 samples of 60 seconds, so the tab shows 1800 seconds; after a change to a 300 second
    // interval the same time is 6 samples.
    sector.extTemp.alarmTotal[3] = 30;
    SetBit(sector.extTemp.alarmEnable, 3, true);
    SetBit(sector.status[0], Stopped, true);
    SetBit(sector.status[0], StartDelay, true);
    // The default argument is an empty std::function, and calling that would throw
    // std::bad_function_call.
    if (edit)
        edit(sector);
    QList<std::pair<quint16, quint16>> records;
    for (int i = 0; i < kInternal.size(); ++i)
        records.append({LoggerDouble::Word14(kInternal[i]), LoggerDouble::Word14(kExternal[i])});
    return LoggerDouble::ORikDataFile(sector, records);
}

// Encodes a length of time as the date and time that the duration editors hold: whole days move
// the year on from 2000, the rest is the time of day. 300 seconds becomes 2000-01-01 00:05, and
// 90000 seconds (a day and an hour) becomes 2001-01-01 01:00. DurationEditToSeconds is the way
// back.
QDateTime Duration(qint64 seconds)
{
    return QDateTime(QDate(2000 + int(seconds / 86400), 1, 1), QTime(0, 0).addSecs(int(seconds % 86400)));
}

// The statistics lie in one flat array with four entries per channel, so a value is found at four
// times the channel plus the statistic's index.
double Stat(const LoggerRecord& r, LoggerRecord::Channel channel, LoggerRecord::StatIndex which)
{
    return r.m_stats[size_t(4 * channel + which)];
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so every case
// starts with a fresh window and fixed settings. The usual order in a test is to create the logger
// double, call Plug, change controls or settings, and then look at the sector, the tab or the
// drive.
class TstConfigureORik : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the window, as ui is: both pointers are valid only from init until cleanup
    // destroys the window.
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // Usable only after Plug has found the logger, since it indexes the list of loggers with the
    // current position. Driver and Sector build on it and share that condition.
    LoggerRecord& Record() { return m_app->m_loggers[m_app->m_current]; }
    CoRik& Driver() { return *Record().m_oRik; }
    // Returns a reference to the driver's own sector, so a test that keeps it sees what later
    // ConfigFromUi calls write.
    ORikConfig& Sector() { return Driver().Quorv; }
    QString Format() const { return m_window->m_progressBar->format(); }

    // Puts a data file on the double's drive, runs one scan and shows the result on the tab. The
    // file has to be written before the scan, and anything that affects how the tab is first
    // filled, such as the unit, has to be set before this call.
    void Plug(LoggerDouble& logger, const SectorEdit& edit = {})
    {
        logger.WriteDataFile(LoggerFile(edit));
        // Calls the slot by name in place of the timer that init stopped, so the scan happens
        // exactly here. invokeMethod returns false if no such slot exists, which fails the check.
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(Record().m_type, quint16(DeviceTypeORik));
        m_window->RefreshControls();
    }

    // Changes controls while the window's m_updating flag is raised, so that a test can set
    // several of them and then call ConfigFromUi itself. The flag is lowered at the end rather
    // than restored, so calls must not be nested.
    void SetQuietly(const std::function<void()>& fn)
    {
        m_window->m_updating = true;
        fn();
        m_window->m_updating = false;
    }

    // Stands in for the passing of seconds by calling ConfigurationDone directly, which lets the
    // tests cover the wait for "Ready" without real time going by.
    void Seconds(int count)
    {
        for (int i = 0; i < count; ++i)
            m_window->ConfigurationDone(false);
    }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        // With the timers stopped, time moves only when a test calls Plug or Seconds; a real tick
        // could otherwise scan the drive or change the progress text in the middle of a check.
        m_app->m_timer1Sec->stop();
        if (m_window->m_timer)
            m_window->m_timer->stop();
        if (m_window->m_timer1s)
            m_window->m_timer1s->stop();
        // Fixes the settings that the checks depend on, so that results do not vary with what is
        // stored on the machine. Tests that need another unit or separator change them afterwards.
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
        // The window goes first; the staging PDF is then removed even when a test stopped early,
        // so it cannot upset the next one.
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // Found on its drive, both probes decoded with their own statistics, and shown on the tab.
    void foundDecodedAndShown()
    {
        LoggerDouble logger("oRik");
        Plug(logger);
        const LoggerRecord& r = Record();
        QVERIFY(r.m_connected);
        QCOMPARE(r.m_values.size(), 2);
        QCOMPARE(r.m_values[0], kInternal);
        QCOMPARE(r.m_values[1], kExternal);
        QCOMPARE(Stat(r, LoggerRecord::ChannelA, LoggerRecord::StatMax), 5.5);
        QCOMPARE(Stat(r, LoggerRecord::ChannelA, LoggerRecord::StatMin), 3.25);
        // The external probe's series is the second one in m_values, but its statistics are kept
        // under channel C. With only negative samples, the maximum is the one nearest zero,
        // -17.25.
        QCOMPARE(Stat(r, LoggerRecord::ChannelC, LoggerRecord::StatMax), -17.25);
        QCOMPARE(Stat(r, LoggerRecord::ChannelC, LoggerRecord::StatMin), -20.5);

        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("oRik"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), kSerial);
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString("Box 7"));
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("2.05B"));
        // 3 of 16000 samples is about 0.02 %, which shows as 0 %.
        QCOMPARE(ui->m_progressBarMem->format(), QString("Memory Used: 0% 3/16000"));
        QVERIFY(ui->m_checkBoxConfAlarm_IT_HH->isChecked());
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->value(), 8.0);
        QCOMPARE(ui->m_horizontalSlider_IT_HH->value(), 8);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayIntTempHH->dateTime()), 120);
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->maximum(), 80.0);
        QTabWidget* tabs = ui->m_tabWidgetAlarm;
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(ui->m_tabIntTemp)));
        // The page is disabled although the file holds external samples; its controls are still
        // filled, as the checks at the end show.
        QVERIFY(!tabs->isTabEnabled(tabs->indexOf(ui->m_tabExtTemp)));
        QVERIFY(ui->m_checkBoxConfManualResetAlarms->isHidden());
        QVERIFY(ui->m_checkBoxConfStartDelay->isChecked());
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        // The disabled external page carries the logger's own levels.
        QVERIFY(ui->m_checkBoxConfAlarm_ET_LL->isChecked());
        QCOMPARE(ui->m_spinBoxConfAlarm_ET_LL->value(), -25.0);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmTotalExtTempLL->dateTime()), 1800);
    }

    // Tab → sector → tab: thresholds in both units with truncation toward zero, a delay of more
    // than a day, and the external probe's levels written back as the logger had them.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("hundredths");
        // 8.2 has no exact binary form, and 8.2 * 100 comes out just below 820 in double
        // arithmetic. Bare truncation would give 819, so this row guards the conversion against
        // losing a hundredth.
        QTest::newRow("8.2 °C is 820") << true << 8.2 << 820;
        // Toward zero means -1000; rounding down would give -1001.
        QTest::newRow("-10.005 °C truncates to -1000") << true << -10.005 << -1000;
        // (89.6 - 32) * 5 / 9 is 32.0 °C, stored as 3200: the sector holds Celsius whatever unit
        // is shown.
        QTest::newRow("89.6 °F is 3200") << false << 89.6 << 3200;
        QTest::newRow("-40 °F") << false << -40.0 << -4000;
        // 176 °F is 80 °C, the upper limit of the internal probe. A spin box clamps what it is
        // given, so this row also needs the limits to be in the shown unit.
        QTest::newRow("176 °F, the top of the range") << false << 176.0 << 8000;
    }
    void roundTrip()
    {
        QFETCH(bool, celsius);
        QFETCH(double, shown);
        QFETCH(int, hundredths);
        // Set before Plug, so that the tab is filled, and its limits set, in the unit under test.
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger("oRik");
        Plug(logger);
        SetQuietly([&] {
            ui->m_checkBoxConfAlarm_IT_L->setChecked(true);
            ui->m_spinBoxConfAlarm_IT_L->setValue(shown);
            ui->m_spinBoxConfStartTemp->setValue(shown);
            // Raises the interval from the recorded 60 seconds to 300, which makes every delay in
            // samples need converting.
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(300));
            ui->m_timeEditConfAlarmTotalIntTempL->setDateTime(Duration(86400 + 3600));
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QCOMPARE(int(Sector().intTemp.alarm[2]), hundredths);
        QCOMPARE(int(Sector().startTemp), hundredths);
        QVERIFY(TestBit(Sector().intTemp.alarmEnable, 2) && TestBit(Sector().intTemp.alarmEnable, NewConfig));
        // 90000 seconds at 300 seconds a sample is 300 samples.
        QCOMPARE(int(Sector().intTemp.alarmTotal[2]), (86400 + 3600) / 300);
        QCOMPARE(int(Sector().intTemp.head), 20);
        QCOMPARE(int(Sector().extTemp.head), 20);
        // The delays in samples follow the new interval; levels and enable bits stay the logger's.
        QCOMPARE(int(Sector().extTemp.alarm[3]), -2500);
        QCOMPARE(int(Sector().extTemp.alarmTotal[3]), 1800 / 300);
        QVERIFY(TestBit(Sector().extTemp.alarmEnable, 3) && TestBit(Sector().extTemp.alarmEnable, NewConfig));

        // Emptying the tab first makes sure that the values checked below come from the sector and
        // are not left over from the input.
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        // Worked out from the stored hundredths, not from the value typed in, because truncation
        // may have dropped a part: -10.005 comes back as -10.0, and 3200 as 89.6 °F.
        const double again = celsius ? hundredths / 100.0 : hundredths / 100.0 * 9 / 5 + 32;
        // The spin box rounds to its own number of decimals, so the expected value is rounded the
        // same way before comparing.
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_L->value(),
                 QString::number(again, 'f', ui->m_spinBoxConfAlarm_IT_L->decimals()).toDouble());
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmTotalIntTempL->dateTime()), 86400 + 3600);
        QCOMPARE(ui->m_spinBoxConfAlarm_ET_LL->value(), celsius ? -25.0 : -13.0);
    }

    // The other fields of the table, tab → sector → tab, and what the tab puts right on showing.
    void fieldsRoundTrip()
    {
        LoggerDouble logger("oRik");
        Plug(logger);
        // Relative to today, so the start time lies in the future whenever the test runs.
        const QDateTime start(QDate::currentDate().addDays(2), QTime(10, 30));
        SetQuietly([&] {
            ui->m_lineEditConfDeviceName->setText("uDek with a long model name");
            ui->m_checkBoxConfStartTime->setChecked(true);
            ui->m_checkBoxConfStartDelay->setChecked(false);
            ui->m_checkBoxConfStopDelay->setChecked(false);
            // The 17 extra seconds must be dropped: the sector and the tab are both expected to
            // hold 10:30:00.
            ui->m_dateTimeEditConfStartTime->setDateTime(start.addSecs(17));
            ui->m_checkBoxConfStopButtonEnable->setChecked(true);
            ui->m_checkBoxConfStartTemp->setChecked(true);
            ui->m_comboBoxConfStartTemp->setCurrentIndex(1);
            ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(2, 45));
            ui->m_lineEditConfPassword->setText("a password of 25 letters");
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        const ORikConfig& s = Sector();
        // The field keeps 16 characters, and the password below is cut at the same length.
        QCOMPARE(s.deviceName.Text(), QString("uDek with a long"));
        // 0x1E covers the start mode bits. The logger came with StartDelay set, so this also
        // proves that choosing a start time clears the earlier mode.
        QCOMPARE(int(s.status[0] & 0x1E), 1 << StartTime);
        QVERIFY(TestBit(s.status[1], StartTemp) && !TestBit(s.status[1], StartTempAbove));
        QVERIFY(TestBit(s.status[3], StopButton) && TestBit(s.status[3], IntTempPage));
        // Stored in minutes: 2 hours 45 minutes is 165.
        QCOMPARE(int(s.startTempDelay), 165);
        QCOMPARE(s.startTime.Get(), start);
        QCOMPARE(UnscrambleText(s.password.Bytes()), QString("a password of 25"));

        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QCOMPARE(ui->m_dateTimeEditConfStartTime->dateTime(), start);
        QCOMPARE(ui->m_comboBoxConfStartTemp->currentIndex(), 1);
        QCOMPARE(ui->m_dateTimeEditConfStartTempDelay->time(), QTime(2, 45));
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString("a password of 25"));
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());

        // No password: the first byte says so.
        SetQuietly([&] { ui->m_lineEditConfPassword->clear(); });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QCOMPARE(int(s.password.bytes[0]), 0);
    }

    // Showing puts right what the logger cannot mean: a start delay beyond 2099, the fixed
    // range of the internal probe; no capacity reads 0 %, no start mode disables Configure.
    void putRightOnShowing()
    {
        LoggerDouble logger("oRik");
        Plug(logger, [](ORikConfig& s) {
            // 3,153,600,000 seconds, nearly a hundred years. The product fits an unsigned 32-bit
            // number but not a signed one, hence the suffix.
            s.startDelay = 100 * 365 * 86400u;
            s.intTemp.rangeLow = -10;
            s.intTemp.rangeHigh = 30;
            // The percentage must not be worked out by dividing by this zero; the bar is expected
            // to read 0 % with "3/0".
            s.capacity = 0;
            s.status[0] = 0;
            SetBit(s.status[3], IntTempPage, true);
        });
        QCOMPARE(int(Sector().startDelay), 0);
        QCOMPARE(ui->m_dateTimeEditConfStartDelay->dateTime(), Duration(0));
        QCOMPARE(int(Sector().intTemp.rangeLow), -40);
        QCOMPARE(int(Sector().intTemp.rangeHigh), 80);
        QCOMPARE(ui->m_progressBarMem->format(), QString("Memory Used: 0% 3/0"));
        QVERIFY(!ui->m_pushButtonConfigureLogger->isEnabled());
    }

    // What the settings add before the sector is written.
    void fromSettings_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("sepIndex");
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("decIndex");
        QTest::addColumn<char>("decimal");
        // The rows cover known list positions as well as unknown ones: an unknown separator falls
        // back to ';' and an unknown decimal sign to '.'.
        QTest::newRow("°F, ';' and ','") << false << 1 << ';' << 1 << ',';
        QTest::newRow("°C, tab and '.'") << true << 0 << '\t' << 0 << '.';
        QTest::newRow("blank, unknown separator") << true << 3 << ' ' << 7 << '.';
        QTest::newRow("unknown separator is ';'") << true << 9 << ';' << 1 << ',';
    }
    void fromSettings()
    {
        QFETCH(bool, celsius);
        QFETCH(int, sepIndex);
        QFETCH(int, decIndex);
        LoggerDouble logger("oRik");
        // Fills the fields with leftovers of a finished recording, so that the zeros checked below
        // prove a reset and not merely an untouched field.
        Plug(logger, [](ORikConfig& s) {
            s.status[2] = 0xFF;
            s.bookmarkCount = 3;
            s.intTemp.alarmStatus = 0xCF;
            s.extTemp.alarmStatus = 0x0F;
            s.extTemp.mkt = 1234;
        });
        AppSettings& settings = m_app->m_settings;
        settings.modeCelsius = celsius;
        settings.csvSepIndex = sepIndex;
        settings.csvDecIndex = decIndex;
        // No PDF is prepared in this test, so the size is set by hand to check that it reaches the
        // sector.
        Driver().m_pdfSize = 4321;
        ConfigTab(Driver()).ConfigFromSettings(Record());
        const ORikConfig& s = Sector();
        QTEST(s.csvSeparator, "separator");
        QTEST(s.decimalSign, "decimal");
        QCOMPARE(TestBit(s.status[1], Fahrenheit), !celsius);
        // 0xE1 leaves out the start mode bits, which belong to the tab; of the others only bit 5
        // may be set.
        QCOMPARE(int(s.status[0] & 0xE1), 0x20);
        QCOMPARE(int(s.status[2]), 0);
        QCOMPARE(int(s.recordCount), 0);
        QCOMPARE(int(s.bookmarkCount), 0);
        // The low four bits are cleared and the top two kept, so 0xCF becomes 0xC0.
        QCOMPARE(int(s.intTemp.alarmStatus), 0xC0);
        QCOMPARE(int(s.extTemp.alarmStatus), 0);
        QCOMPARE(int(s.intTemp.maxValue), 0);
        QCOMPARE(int(s.extTemp.mkt), 0);
        QCOMPARE(quint32(s.pdfSize), 4321u);
        QCOMPARE(s.activationEnergy.Get(), 83.1447f);
    }

    // The drive gets the tab's sector with the settings, the PDF the sector describes, the clock
    // and the two commands that make the logger take them; nothing is read back, and "Ready"
    // comes four seconds after the last write.
    void configureWritesTheLogger()
    {
        LoggerDouble logger("oRik");
        Plug(logger);
        ui->m_lineEditConfDeviceDescription->setText("Shelf 3");
        // Has to exist before the click, because a modal question opened by the click would
        // otherwise wait for an answer.
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();

        const QByteArray written = logger.ReadFile("LOGGER.QRV");
        QCOMPARE(written.size(), 1024);
        const ORikConfig sector = LayoutFrom<ORikConfig>(written);
        QCOMPARE(sector.description.Text(), QString("Shelf 3"));
        QCOMPARE(int(sector.recordCount), 0);
        QVERIFY(TestBit(sector.status[0], Armed));
        QCOMPARE(int(sector.extTemp.alarm[3]), -2500);
        const QByteArray pdf = logger.ReadFile("LOGGER.PDF");
        QVERIFY(!pdf.isEmpty());
        // The size in the sector must match the file on the drive, since the sector's field
        // positions are offsets into that same PDF.
        QCOMPARE(quint32(pdf.size()), quint32(sector.pdfSize));
        // Comparing with a fixed run of blanks checks the length of the field as well as its
        // content: 12 bytes here, 18 in the next one.
        QCOMPARE(pdf.mid(sector.pdf.fieldPos[1], sector.pdf.fieldLen[1]), QByteArray(12, ' '));
        QCOMPARE(pdf.mid(sector.pdf.fieldPos2[2], sector.pdf.fieldLen2[2]), QByteArray(18, ' '));
        // The last command stands in the "SYSTEM" folder; the staging copy of the PDF is gone.
        QCOMPARE(logger.SystemCommandFile(), QByteArray("CMD.TXT.0B00\r\n"));
        QVERIFY(!QFile::exists(QDir::homePath() + "/temp.pdf"));
        QCOMPARE(Format(), "Configure Logger: " + kLabel);
        Seconds(4);
        QCOMPARE(Format(), "Ready, please disconnect logger: " + kLabel);
    }

    // A write the drive refuses stops the road: nothing after it reaches the drive, "Ready"
    // never comes, a command not written says why, and nothing staged is left behind.
    void failedWriteNeverReportsReady_data()
    {
        // The second column follows from the order of the writes: a command goes out before the
        // data file, and the data file before the PDF. Only a blocked PDF therefore leaves a new
        // sector on the drive. A reason is given just for the commands; for the two files it stays
        // empty.
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<bool>("sectorWritten");
        QTest::addColumn<QString>("reason");
        QTest::newRow("command file") << "SYSTEM/CMD.TXT" << false << "the command file ";
        QTest::newRow("no SYSTEM folder") << "SYSTEM" << false << "the logger's drive has no folder ";
        QTest::newRow("data file") << "LOGGER.QRV" << false << "";
        QTest::newRow("PDF") << "LOGGER.PDF" << true << "";
    }
    void failedWriteNeverReportsReady()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, sectorWritten);
        QFETCH(QString, reason);
        LoggerDouble logger("oRik");
        Plug(logger);
        // Kept to tell afterwards whether the data file was rewritten.
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        if (blocked == "SYSTEM") {
            QVERIFY(QDir(logger.FilePath(blocked)).removeRecursively());
        } else {
            // A folder in the file's place: the drive refuses the write.
            QFile::remove(logger.FilePath(blocked));
            QVERIFY(QDir().mkpath(logger.FilePath(blocked)));
        }
        ui->m_lineEditConfDeviceDescription->setText("Never ready");
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(Format(), "Configuration Failed, Logger: " + kLabel);
        const QString why = m_window->m_progressBar->toolTip();
        // Only the beginning of the reason is laid down by the row; a row without one requires the
        // tooltip to be empty.
        QVERIFY2(reason.isEmpty() ? why.isEmpty() : why.startsWith(reason), qPrintable(why));
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 "Configuration Failed, Logger: " + kLabel + (why.isEmpty() ? "" : ": " + why));
        // Left out when the data file itself is blocked, because a folder then stands in its place
        // and there is no content to compare.
        if (!blocked.startsWith("LOGGER.QRV"))
            QCOMPARE(logger.ReadFile("LOGGER.QRV") != before, sectorWritten);
        // Left out for the rows that block the command file or its folder, where there is no
        // command file to read.
        if (!blocked.startsWith("SYSTEM"))
            QVERIFY(!logger.SystemCommandFile().contains(".0B00"));
        for (const char* staging : {"temp.cmd", "temp.qrv", "tempcopy.pdf"})
            QVERIFY2(!QFile::exists(QDir::homePath() + "/" + staging), staging);
        // Well beyond the four seconds after which a successful run reports "Ready", so a late
        // change of the text would be caught.
        Seconds(10);
        QCOMPARE(Format(), "Configuration Failed, Logger: " + kLabel);
    }
};

// The .moc include after this is needed because a class with Q_OBJECT is declared in a .cpp file.
QUORV_TEST_WIDGETS_MAIN(TstConfigureORik)
#include "tst_configureorik.moc"
} // namespace QUORV_TEST_UNIT
