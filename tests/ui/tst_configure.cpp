// The Configure tab and the configuration road through the real window, offscreen, against the
// logger double: what the tab shows of a plugged-in q7Lcd, what the Configure button writes to
// its drive, the read-back check, failed writes, and the tab's own rules.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "app/devicetime.h"
#include "devices/configtab/configtabfields.h"
#include "devices/configtab/cq7lcdconfigtab.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "modalanswerer.h"

#include <QCheckBox>
#include <algorithm>
#include <QDir>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstddef>
#include <functional>

namespace QUORV_TEST_UNIT {

namespace {

// Midnight on 1 January 2026, fixed so that the recordings and PDFs built from it do not depend on
// the day the tests run. The schedule tests take the current time instead, because their moments
// have to lie in the future or the past.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
// Bit 14 of the automtion setting, 16384. Set, configuring skips the read-back and the clock check
// and reports after a countdown; tests that want the double check store 0 instead.
constexpr quint16 kDoubleCheckOff = 1 << 14;
// LoggerFile does not set a serial, so this has to match the one the double's recording sector
// carries. The reports, messages and file names checked below are built with it.
const QString kSerial = "LS9A123456";

using SectorEdit = std::function<void(Q7LcdConfig&)>;

// Builds the complete data file of a q7Lcd that holds three samples at one-minute intervals. Many
// expectations below are worked out from the values set here, so changing one of them moves
// results in tests that do not mention it.
QByteArray LoggerFile(bool recording = false, const SectorEdit& edit = {})
{
    // The arguments are the model name, the start, 60 s between samples and 3 samples. The tab
    // shows them as an interval of 60 s and as the 3 in "3/32000".
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    // The high byte is the major version and the low byte the minor one, so 0x0201 with the letter
    // b is shown as "2.01b".
    sector.version = 0x0201;
    sector.versionLetter = 'b';
    // Samples the logger can hold. At 60 s each they last 32000 × 60 = 1920000 s, the 22 days 5 h
    // 20 min that maximumDuration expects.
    sector.capacity = 32000;
    // Lies between the picture steps at 280 and 290, so the tab shows battery picture 3.
    sector.battery = 285;
    sector.description.SetText("Fridge 4");
    // Levels are kept in hundredths of a degree, so this is 25.0 °C. Delay and total below are
    // counted in samples: at 60 s, 5 samples are shown as 300 s and 10 samples as 600 s.
    sector.intTemp.alarm[LevelH] = 2500;
    sector.intTemp.alarmDelay[LevelH] = 5;
    sector.intTemp.alarmTotal[LevelH] = 10;
    SetBit(sector.intTemp.alarmEnable, LevelH, true);
    // Bit 0 says recording and bit 6 takes the opposite value, so the two must be set together to
    // describe a consistent state. startStop depends on this pair to get the stop or the start
    // command.
    SetBit(sector.status[0], 0, recording);
    SetBit(sector.status[0], 6, !recording);
    SetBit(sector.status[0], 1, true); // manual start with delay
    SetBit(sector.status[0], 2, true); // recording duration
    // Also counted in samples, not seconds: 1440 samples of 60 s make 86400 s, shown as "001d
    // 00h00m00s".
    sector.stopDelay = 1440;
    // Runs after the defaults and before the file is built, so a test can override any value
    // above. An empty function, the default argument, is skipped.
    if (edit)
        edit(sector);
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

// Encodes a duration the way the tab's duration editors hold it: the whole days are added to the
// year 2000 and the rest is the time of day. 90000 s, one day and one hour, becomes 1 January
// 2001, 01:00. The recording duration editor is different and carries its days in the
// milliseconds, so tests that set it build the value by hand.
QDateTime Duration(qint64 seconds)
{
    return QDateTime(QDate(2000 + int(seconds / 86400), 1, 1), QTime(0, 0).addSecs(int(seconds % 86400)));
}

// Answers the message boxes the window opens with the chosen button and keeps their texts.
class BoxAnswerer : public QObject
{
public:
    // The answer applies to each box that opens during the object's life. Create it before the
    // click that opens a box, because the click does not return until the box is closed.
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        // A modal box runs an event loop of its own inside the click, and timers still fire there.
        // That is how the box gets answered while the test is blocked in the click.
        connect(&m_poll, &QTimer::timeout, this, [this] {
            // The cast gives null both when nothing modal is open and when the modal widget is not
            // a message box, so other dialogs are left alone.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Taken before the click, since the box may be gone once it has been answered.
            m_texts << box->text();
            QAbstractButton* button = box->button(m_answer);
            // A box without the chosen button is rejected instead. Leaving it open would keep its
            // event loop running and hang the test.
            button ? button->click() : box->reject();
        });
        m_poll.start(5);
    }
    // Texts in the order the boxes appeared, so a test can check the first question and the
    // message that follows it by index.
    QStringList m_texts;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
};

// Runs fn every few milliseconds, also inside the program's nested event loops, until it
// returns true.
class Saboteur : public QObject
{
public:
    // fn returns false while the moment it waits for has not come and true once it has acted,
    // which ends the polling. Its captures have to outlive this object, so the tests declare the
    // logger double before the Saboteur.
    explicit Saboteur(std::function<bool()> fn)
        : m_fn(std::move(fn))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (m_fn())
                m_poll.stop();
        });
        m_poll.start(2);
    }

private:
    std::function<bool()> m_fn;
    QTimer m_poll;
};

} // namespace

// Each test gets a new window from init, puts a logger double on it with Plug, works the Configure
// tab and then looks in one of two places: Driver().Quorv is the sector in memory, filled from the
// tab, while DriveSector reads what really reached the drive. The window's timers are stopped, so
// polling and countdowns advance only when a test calls them, apart from the polling helpers
// above.
class TstConfigure : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Taken from the window in init, together with ui. Neither may be used after cleanup has reset
    // the window.
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // The record selected now. m_current is -1 when no logger is left, so a test that unplugs the
    // logger must look at m_loggers itself, and one that adds records must mind which of them is
    // current.
    LoggerRecord& Record() { return m_app->m_loggers[m_app->m_current]; }
    // The sector in memory of the current record. A value found here shows that the tab was read,
    // not that anything was written to the logger.
    Cq7Lcd& Driver() { return *Record().m_q7Lcd; }
    // The progress bar's text is where the configuration reports its outcome, "Ready…",
    // "Verification Failed…" or "Configuration Failed…", so the tests read it as the result.
    QString Format() const { return m_window->m_progressBar->format(); }
    // Reads the file again at each call, so a copy taken before the Configure click does not
    // follow what the click writes.
    static Q7LcdConfig DriveSector(const LoggerDouble& logger)
    {
        return LayoutFrom<Q7LcdConfig>(logger.ReadFile("LOGGER.QRV"));
    }

    // Puts the files on the double's drive, runs one poll so that the application finds the
    // logger, and fills the tab from it. It expects exactly one record afterwards, so it serves
    // one logger in a test. A failed check here returns from this helper alone and the test goes
    // on, so the first failure in the log is the one to read.
    void Plug(LoggerDouble& logger, bool recording = false, const SectorEdit& edit = {})
    {
        logger.WriteDataFile(LoggerFile(recording, edit));
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->RefreshControls();
    }

    // The seconds the window's 1 s timer would give the countdown.
    void Seconds(int count)
    {
        // init has stopped the window's own one-second timer, so nothing else shortens the
        // countdown and the number of calls is the number of seconds.
        for (int i = 0; i < count; ++i)
            m_window->ConfigurationDone(false);
    }

    // Sets editors with m_updating raised, so that the window's slots do not react and correct the
    // values on the way; an interval of 0, for instance, stays 0 here but becomes 5 s when set
    // directly. The values reach the sector later, through ConfigFromUi or the Configure button.
    // The flag is lowered to false and not to its former value, so calls must not be nested.
    void SetQuietly(const std::function<void()>& fn)
    {
        m_window->m_updating = true;
        fn();
        m_window->m_updating = false;
    }

private slots:
    // Builds the window first and then sets the settings the expectations rest on. They are in
    // place before Plug runs the first poll and fills the tab, so a test that changes one of them
    // before Plug needs no extra refresh, while a change after it does.
    void init()
    {
        // Removed before the window is built, so that a value from the environment or from an
        // earlier test cannot reach it.
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        // The test plays the timers' part itself.
        m_app->m_timer1Sec->stop();
        if (m_window->m_timer)
            m_window->m_timer->stop();
        if (m_window->m_timer1s)
            m_window->m_timer1s->stop();
        AppSettings& s = m_app->m_settings;
        // The tests run without the read-back unless they ask for it, because the double check
        // needs a logger that answers commands.
        s.automtion = kDoubleCheckOff;
        s.modeUAEnable = 0;
        s.modeCelsius = true;
        s.mktActivationEvergy = 83.1447;
        s.timeZone = "Europe/Paris";
    }
    // The window goes first and the file after it. Removing temp.pdf takes away the link that
    // pdfStagingFileIsPrivate plants; QFile::remove deletes a link itself and not its target. Left
    // behind, it would fail configureWritesWhatWasEntered, which expects no such file.
    void cleanup()
    {
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // Alarm levels out of order or outside the sensor range are refused with a message before
    // anything reaches the logger.
    void alarmLevelsCheckedBeforeWriting_data()
    {
        // LoggerFile gives High as 25.0; the Low level of 20.0 named in the messages is what the
        // tab holds after plugging. The first two rows each break one neighbouring pair, 15.0
        // under 20.0 and 25.0 over 20.0, and the third goes past the sensor's limit.
        QTest::addColumn<QString>("level");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("High below Low") << "H" << 15.0 << "the High alarm level (15.0) must be above the Low alarm level (20.0)";
        QTest::newRow("Extra low above Low") << "LL" << 25.0 << "the Low alarm level (20.0) must be above the Extra low";
        QTest::newRow("beyond the sensor") << "HH" << 150.0 << "the Extra high alarm level (150.0) is outside the sensor range";
    }
    void alarmLevelsCheckedBeforeWriting()
    {
        QFETCH(QString, level);
        QFETCH(double, value);
        QFETCH(QString, message);
        LoggerDouble logger;
        Plug(logger);
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        // With all four levels on, both compared pairs take part whatever the plugged-in sector
        // had enabled.
        for (const char* l : {"HH", "H", "L", "LL"})
            m_window->findChild<QCheckBox*>(QString("m_checkBoxConfAlarm_IT_") + l)->setChecked(true);
        auto* spin = m_window->findChild<QDoubleSpinBox*>("m_spinBoxConfAlarm_IT_" + level);
        // An editor whose limits are wider than the sensor's, as a template may leave it.
        spin->setMaximum(200.0);
        // Without the wider maximum the spin box would cut 150.0 to its own limit and the check
        // for the sensor range would have nothing to refuse.
        spin->setValue(value);
        ModalAnswerer answers;
        ui->m_pushButtonConfigureLogger->click();
        // One box with the first problem is expected, not one box per level.
        QCOMPARE(answers.m_texts.size(), 1);
        QVERIFY2(answers.m_texts[0].startsWith("Nothing was written to the logger.\nInt. Temp.: ")
                     && answers.m_texts[0].contains(message),
                 qPrintable(answers.m_texts[0]));
        // The file is compared byte for byte and no command may have been sent, so the check has
        // to run before the first write of the configuration.
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
        QVERIFY(logger.Commands().isEmpty());
    }

    // A logger never given calibration dates (erased, zero, or the 01/01/2000 an empty date editor
    // wrote before): the tab shows them as not set and configuring gives the logger none. A
    // logger with dates shows and keeps them.
    void calibrationDatesNotSet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // The three bytes are day, month and year counted from 2000. The last row shows it: 0x0F,
        // 0x03, 0x1A are 15, 3 and 26, shown as 15/03/2026.
        QTest::newRow("erased") << QByteArray("\xFF\xFF\xFF") << "not set";
        QTest::newRow("zero") << QByteArray(3, '\0') << "not set";
        // The length is given because the text holds a zero byte; without it the array would end
        // after two bytes and the year would be missing.
        QTest::newRow("01/01/2000") << QByteArray("\x01\x01\x00", 3) << "not set";
        QTest::newRow("15/03/2026") << QByteArray("\x0F\x03\x1A") << "15/03/2026";
    }
    void calibrationDatesNotSet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const DayMonthYear date{quint8(bytes[0]), quint8(bytes[1]), quint8(bytes[2])};
        LoggerDouble logger;
        // Both dates get the same bytes, so one expected text and one expected value serve for the
        // two of them.
        Plug(logger, false, [&](Q7LcdConfig& s) {
            s.calDate = date;
            s.calDue = date;
        });
        QCOMPARE(ui->m_dateEditConfCalDate->text(), shown);
        QCOMPARE(ui->m_dateEditConfCalDue->text(), shown);
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        const Q7LcdConfig written = DriveSector(logger);
        // Proves that the sector was written. Without this check, dates left untouched by a
        // refused configuration would pass as kept.
        QCOMPARE(int(written.recordCount), 0);
        // The raw bytes are compared, so an erased date has to stay FF FF FF and a zero date 00 00
        // 00. Turning one form of "not set" into another, or into today's date, fails here.
        for (const DayMonthYear& field : {written.calDate, written.calDue})
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&field), 3), bytes);
    }

    // Configuring erases the logger's recording: it is saved first and the user is asked, told
    // where that copy is (the file File > Save wrote when it was saved before); "No" leaves the
    // drive as it was and says so.
    void erasingAsksWithTheSavedCopy_data()
    {
        // The case not saved before is tested with "No" alone; the saved case is tested with both
        // answers, since the copy must be the earlier file in either of them.
        QTest::addColumn<bool>("savedBefore");
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << false << int(QMessageBox::No);
        QTest::newRow("saved by File > Save, No") << true << int(QMessageBox::No);
        QTest::newRow("saved by File > Save, Yes") << true << int(QMessageBox::Yes);
    }
    void erasingAsksWithTheSavedCopy()
    {
        QFETCH(bool, savedBefore);
        QFETCH(int, answer);
        LoggerDouble logger;
        Plug(logger);
        const QByteArray data = logger.ReadFile("LOGGER.QRV");
        const QByteArray pdf = logger.ReadFile("LOGGER.PDF");
        QStatusBar* status = m_window->statusBar();
        QString before;
        if (savedBefore) {
            QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_actionSave_triggered"));
            QVERIFY(status->currentMessage().startsWith("Saved:"));
            // The rest of the message is the path of the saved file. It is cut off in the same way
            // as the path in the later message, so the two can be compared directly.
            before = status->currentMessage().mid(int(qstrlen("Saved:")));
        }
        // Started after the manual save, so it holds the messages of the configuration and not the
        // earlier "Saved:" one.
        QSignalSpy messages(status, &QStatusBar::messageChanged);
        // Braces are needed: with round brackets the line would declare a function that takes a
        // parameter named answer, and no box would be answered.
        ModalAnswerer answers{QMessageBox::StandardButton(answer)};
        ui->m_pushButtonConfigureLogger->click();

        const QString prefix = "Saved before configuring:";
        // The message is searched in the spy because later messages replace it in the status bar
        // before the click returns.
        const auto saving = std::find_if(messages.begin(), messages.end(), [&](const QList<QVariant>& m) {
            return m.first().toString().startsWith(prefix);
        });
        QVERIFY(saving != messages.end());
        const QString copy = saving->first().toString().mid(prefix.size());
        // The copy has to exist by the time the user is told about it. When the recording was
        // saved before, the comparison that follows demands the same path, so no second copy is
        // made.
        QVERIFY(QFile::exists(copy));
        if (savedBefore)
            QCOMPARE(copy, before);
        QCOMPARE(answers.m_texts.size(), 1);
        QVERIFY2(answers.m_texts[0].startsWith("The 3 samples of the logger " + kSerial + " are saved in " + copy + "."),
                 qPrintable(answers.m_texts[0]));
        // After "Yes" it is enough that the file changed; configureWritesWhatWasEntered checks the
        // contents. The checks below belong to "No".
        if (answer == QMessageBox::Yes) {
            QVERIFY(logger.ReadFile("LOGGER.QRV") != data);
            return;
        }
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), data);
        QCOMPARE(logger.ReadFile("LOGGER.PDF"), pdf);
        QVERIFY(!QFile::exists(logger.FilePath("CMD.TXT")));
        // The record must still show its three samples, since the recording is still on the drive.
        QCOMPARE(Record().m_sampleCount, 3);
        QCOMPARE(status->currentMessage(), "Nothing was written to the logger: " + kSerial);
    }

    // What a field cuts is said as the user types: the description counts up to its 32
    // characters and says so when it refuses more; its tooltip keeps the count.
    void limitsShownAsTyped()
    {
        LoggerDouble logger;
        Plug(logger);
        QStatusBar* status = m_window->statusBar();
        ui->m_lineEditConfDeviceDescription->clear();
        // 14 characters including the space, which is the count the note gives.
        QTest::keyClicks(ui->m_lineEditConfDeviceDescription, "Vaccine fridge");
        QCOMPARE(status->currentMessage(), QString("14 of at most 32 characters"));
        // 200 more keys are sent to a field with 14 characters. 18 of them fit, the others are
        // refused, and the note stays at 32 of 32.
        QTest::keyClicks(ui->m_lineEditConfDeviceDescription, QString(200, 'x'));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text().size(), 32);
        QCOMPARE(status->currentMessage(), QString("32 of at most 32 characters"));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->toolTip(), QString("32 of at most 32 characters"));
        // Pointed at later, the field names its maximum with the count it holds.
        ui->m_lineEditConfDeviceDescription->setText("Shelf");
        // The tooltip event is sent by hand because no mouse moves in the test. The count must
        // then be that of the present text, 5 for "Shelf", and not the 32 the earlier tooltip
        // named.
        QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), ui->m_lineEditConfDeviceDescription->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(ui->m_lineEditConfDeviceDescription, &hover);
        QCOMPARE(ui->m_lineEditConfDeviceDescription->toolTip(), QString("5 of at most 32 characters"));
    }

    // A level typed past its editor's range is not cut to another number ("150" became 15.0):
    // the field shows the bound it passed, which is what the logger gets, and says the range.
    void levelTypedPastItsRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written"); // hundredths of a degree
        QTest::newRow("150 above 80") << "150" << "80.0" << 8000;
        QTest::newRow("-50 below -40") << "-50" << "-40.0" << -4000;
        // The bound is already shown after "150"; the last 0 must not be added to it or start a
        // new number.
        QTest::newRow("1500, keys after the bound") << "1500" << "80.0" << 8000;
        QTest::newRow("within the range") << "65.5" << "65.5" << 6550;
    }
    void levelTypedPastItsRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, written);
        LoggerDouble logger;
        Plug(logger);
        QDoubleSpinBox* spin = ui->m_spinBoxConfAlarm_IT_H;
        spin->clear();
        // Real key events, one for each character, because the correction happens while typing.
        // setValue would bypass it and be cut by the spin box itself.
        QTest::keyClicks(spin, typed);
        QCOMPARE(spin->text(), shown);
        // For the row within the range, shown equals typed and no range note is asked for.
        if (shown != typed) {
            QCOMPARE(m_window->statusBar()->currentMessage(), QString("Allowed range: -40.0 to 80.0"));
            QCOMPARE(spin->toolTip(), QString("Allowed range: -40.0 to 80.0"));
        }
        // Return ends the editing, which is what hands the value to the sector in memory. Nothing
        // is written to the drive in this test.
        QTest::keyClick(spin, Qt::Key_Return);
        QCOMPARE(int(Driver().Quorv.intTemp.alarm[LevelH]), written);
    }

    // Checks the tab against the values LoggerFile puts in the sector, each converted to what the
    // user sees: 2500 hundredths become 25.0, 5 samples of 60 s become 300 s, and 1440 samples
    // become one day.
    void tabShowsTheLogger()
    {
        LoggerDouble logger;
        Plug(logger);
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QString("q7Lcd"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), kSerial);
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString("Fridge 4"));
        QCOMPARE(ui->m_lineEditConfFirmwareVersion->text(), QString("2.01b"));
        QCOMPARE(DurationEditToSeconds(ui->m_dateTimeEditConfInterval->dateTime()), 60);
        QVERIFY(ui->m_checkBoxConfAlarm_IT_H->isChecked());
        QVERIFY(!ui->m_checkBoxConfAlarm_IT_HH->isChecked());
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 25.0);
        QCOMPARE(ui->m_horizontalSlider_IT_H->value(), 25);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayIntTempH->dateTime()), 300);
        QCOMPARE(DurationEditToSeconds(ui->m_timeEditConfAlarmTotalIntTempH->dateTime()), 600);
        QVERIFY(ui->m_checkBoxConfStartDelay->isChecked());
        QVERIFY(ui->m_checkBoxConfStopDelay->isChecked());
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("001d 00h00m00s"));
        // 3 of 32000 samples are about 0.01 %, shown as 0 %.
        QCOMPARE(ui->m_progressBarMem->format(), QString("Memory Used: 0% 3/32000"));
        QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt3.png)"));
        QVERIFY(ui->m_labelQualityReport->text().contains("/Quorv/2019/QualityReport_LS9A123456.pdf"));
        QCOMPARE(Record().m_label, kSerial);
    }

    // The battery picture steps down at levels 290, 280, 270 and 260.
    void batteryPicture()
    {
        LoggerDouble logger;
        Plug(logger);
        // Each step is tested at its limit and one below it: 290 still gives picture 4 and 289
        // gives 3, down to 259, which gives 0.
        const struct
        {
            quint16 level;
            int picture;
        } steps[] = {{290, 4}, {289, 3}, {280, 3}, {279, 2}, {270, 2}, {269, 1}, {260, 1}, {259, 0}};
        for (const auto& step : steps) {
            // Sets the level in memory and fills the tab directly, so one plugged-in logger serves
            // for all the levels without another poll.
            Driver().Quorv.battery = step.level;
            ConfigTab(Driver()).ConfigToUi(ui, Record());
            QCOMPARE(ui->m_labelBatt->styleSheet(), QString("image: url(:/Pictures/batt%1.png)").arg(step.picture));
        }
    }

    // The LCD menu comes with firmware above 4.02.
    void lcdMenuButton()
    {
        LoggerDouble logger;
        Plug(logger);
        for (const quint16 version : {0x0402, 0x0403}) {
            Driver().Quorv.version = version;
            ConfigTab(Driver()).ConfigToUi(ui, Record());
            // isHidden tells whether the button itself was hidden. isVisible would be false for
            // both versions, because the window is not shown in this test.
            QCOMPARE(!ui->m_pushButtonConfLcdMenu->isHidden(), version == 0x0403);
        }
    }

    // A logger whose last allowed trip is used cannot be configured; an unlimited maximum never
    // stops it.
    void lastTrip_data()
    {
        QTest::addColumn<int>("trip");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        // The text and the state of the buttons are separate expectations. With both numbers at
        // 0xFFFF the text still says that no trip is left, yet the logger can be configured,
        // because that maximum means unlimited.
        QTest::newRow("one trip left") << 4 << 5 << "Configure" << true;
        QTest::newRow("last trip used") << 5 << 5 << "No more trip available." << false;
        QTest::newRow("unlimited, counter at its end") << 0xFFFF << 0xFFFF << "No more trip available." << true;
    }
    void lastTrip()
    {
        QFETCH(int, trip);
        QFETCH(int, maximum);
        LoggerDouble logger;
        // The counters are in the sector before the logger is plugged in, so the first filling of
        // the tab has to decide on the buttons.
        Plug(logger, false, [&](Q7LcdConfig& sector) {
            sector.tripNumber = quint16(trip);
            sector.tripMax = quint16(maximum);
        });
        QTEST(ui->m_pushButtonConfigureLogger->text(), "text");
        QTEST(ui->m_pushButtonConfigureLogger->isEnabled(), "allowed");
        QTEST(ui->m_pushButtonStartStopLogger->isEnabled(), "allowed");
        // The menu action starts the same work as the button, so it must be blocked along with it.
        QTEST(ui->m_actionProgramLogger->isEnabled(), "allowed");
    }

    // The threshold editors span the model's measuring range in the display unit; the start
    // temperature keeps the narrow range on every model.
    void thresholdRange_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("rangeLow"); // whole °C, into the sector
        // The limits are the same temperatures on both scales: -100 °C is -148 °F, 80 °C is 176
        // °F, and -40 is the same number on either scale.
        QTest::newRow("q7LcdC, °F") << "q7LcdC" << false << -148 << 176 << -100;
        QTest::newRow("PeloraC, °C") << "PeloraC" << true << -100 << 80 << -100;
        QTest::newRow("q7Lcd, °F") << "q7Lcd" << false << -40 << 176 << -40;
        QTest::newRow("q7Lcd, °C") << "q7Lcd" << true << -40 << 80 << -40;
    }
    void thresholdRange()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(int, low);
        QFETCH(int, high);
        // Set before plugging in, so that the editors get their limits in the right unit at the
        // first filling.
        m_app->m_settings.modeCelsius = celsius;
        LoggerDouble logger;
        Plug(logger, false, [&](Q7LcdConfig& sector) {
            // The model is recognised by the device name in the sector. The range is set to 0 so
            // that the value checked at the end must have been put there by the program and cannot
            // come from the double.
            sector.deviceName.SetText(model);
            sector.intTemp.rangeLow = 0;
        });
        for (QDoubleSpinBox* spin : {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                     ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL}) {
            QCOMPARE(spin->minimum(), double(low));
            QCOMPARE(spin->maximum(), double(high));
        }
        for (QSlider* slider : {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
                                ui->m_horizontalSlider_IT_LL}) {
            QCOMPARE(slider->minimum(), low);
            QCOMPARE(slider->maximum(), high);
        }
        // -40 holds for both units, since the two scales meet there; the maximum differs and
        // follows the row.
        QCOMPARE(ui->m_spinBoxConfStartTemp->minimum(), -40.0);
        QCOMPARE(ui->m_spinBoxConfStartTemp->maximum(), double(high));
        QTEST(int(Driver().Quorv.intTemp.rangeLow), "rangeLow");
    }

    // Double check off: the drive gets what was entered, the PDF beside the data file and the
    // set-clock command; "Ready" comes four seconds after the last write.
    void configureWritesWhatWasEntered()
    {
        LoggerDouble logger;
        Plug(logger);
        m_app->m_settings.GMT = 0x0129; // +2 h 15 min, summer time; only the low byte is the code
        ui->m_lineEditConfDeviceDescription->setText("Cold room 2");
        // Entered quietly so that no slot rounds or reorders a value while the other editors still
        // hold the old ones. The Configure button then reads the whole tab at once.
        SetQuietly([&] {
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(120));
            ui->m_checkBoxConfAlarm_IT_HH->setChecked(true);
            ui->m_spinBoxConfAlarm_IT_HH->setValue(30.5);
            ui->m_spinBoxConfAlarm_IT_H->setValue(25.3);
            ui->m_checkBoxConfAlarm_IT_L->setChecked(true);
            ui->m_spinBoxConfAlarm_IT_L->setValue(2.3);
            // With the interval of 120 s, 600 s become 5 samples. The Low total below, 2 days and
            // 1 hour or 176400 s, becomes 1470 samples.
            ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(Duration(600));
            ui->m_timeEditConfAlarmTotalIntTempL->setDateTime(Duration(2 * 86400 + 3600));
            ui->m_checkBoxConfStartTemp->setChecked(true);
            // The second entry means "at or below" and clears bit 3 of the second status byte; the
            // first entry, used in scheduleRoundTrip, sets it.
            ui->m_comboBoxConfStartTemp->setCurrentIndex(1);
            ui->m_spinBoxConfStartTemp->setValue(-5.5);
        });
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();

        const Q7LcdConfig sector = DriveSector(logger);
        // The file keeps its full size although no sample is left in it; an erased recording must
        // not shorten the file.
        QCOMPARE(logger.ReadFile("LOGGER.QRV").size(), LoggerDouble::DataFileSize);
        QCOMPARE(sector.description.Text(), QString("Cold room 2"));
        QCOMPARE(sector.serial.Text(), kSerial);
        QCOMPARE(quint32(sector.interval), 120u);
        QCOMPARE(int(sector.intTemp.alarm[LevelEH]), 3050);
        QCOMPARE(int(sector.intTemp.alarm[LevelH]), 2530);
        QCOMPARE(int(sector.intTemp.alarm[LevelL]), 230);
        // Bits 0 to 3 stand for HH, H, L and LL. The first three are on, which gives 1 + 2 + 4 =
        // 7.
        QCOMPARE(sector.intTemp.alarmEnable & 0x0F, 0x07);
        QCOMPARE(int(sector.intTemp.alarmDelay[LevelH]), 5);
        QCOMPARE(int(sector.intTemp.alarmTotal[LevelL]), (2 * 86400 + 3600) / 120);
        QVERIFY(TestBit(sector.status[1], 2));
        QVERIFY(!TestBit(sector.status[1], 3)); // at or below
        QCOMPARE(int(sector.startTemp), -550);
        QVERIFY(TestBit(sector.status[0], 5)); // armed
        QCOMPARE(int(sector.recordCount), 0);
        QCOMPARE(int(sector.gmtCode), 0x29);

        const QByteArray pdf = logger.ReadFile("LOGGER.PDF");
        QVERIFY(pdf.startsWith("%PDF"));
        // The sector states the length of the PDF beside it, so the PDF has to be finished before
        // the sector can be written with the right size.
        QCOMPARE(quint32(pdf.size()), quint32(sector.pdfSize));
        QVERIFY(logger.ReadFile("CMD.TXT").startsWith(".31"));
        // No PDF may be left in the home folder under this name.
        QVERIFY(!QFile::exists(QDir::homePath() + "/temp.pdf"));

        // The record shows what the drive holds at once: nothing recorded.
        QCOMPARE(Record().m_sampleCount, 0);
        // Three seconds must not be enough and the fourth must be, so both sides of the limit are
        // checked.
        Seconds(3);
        QVERIFY(!Format().startsWith("Ready"));
        Seconds(1);
        QCOMPARE(Format(), "Ready, please disconnect logger: " + kSerial);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(Record().m_sampleCount, 0);
        // The stopped logger's button read "Restart": it is read again five seconds later.
        QCOMPARE(m_app->m_reloadCountdown, 5);
    }

    // Byte 11 as the Configure button writes it: the internal page on, bits 1 to 4 cleared, the
    // stop button from its box, bit 6 kept, bit 7 off with the LCD not forced on; bit 3, the
    // wide range, set only on the C models.
    void optionsByte_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("before");
        QTest::addColumn<quint8>("written");
        // 0xDE has every bit set but 0 and 5. Bits 1 to 4 and 7 are cleared, bit 6 stays and bit 0
        // is turned on, which leaves 0x41. The C models add 0x08 for the wide range, giving 0x49.
        QTest::newRow("q7Lcd, every bit but the stop button") << "q7Lcd" << quint8(0xDE) << quint8(0x41);
        // Bit 5 is the stop button: 0x20 comes back as 0x21, the same bit with the internal page
        // added.
        QTest::newRow("q7Lcd, stop button") << "q7Lcd" << quint8(0x20) << quint8(0x21);
        QTest::newRow("q7LcdC, every bit but the stop button") << "q7LcdC" << quint8(0xDE) << quint8(0x49);
        QTest::newRow("PeloraC, stop button") << "PeloraC" << quint8(0x20) << quint8(0x29);
    }
    void optionsByte()
    {
        QFETCH(QString, model);
        QFETCH(quint8, before);
        LoggerDouble logger;
        Plug(logger, false, [&](Q7LcdConfig& sector) {
            sector.deviceName.SetText(model);
            // The status bytes start at byte 8 of the sector, so index 3 is byte 11.
            sector.status[3] = before;
        });
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        QTEST(quint8(DriveSector(logger).status[3]), "written");
    }

    // "Ready" belongs to the logger that was configured, whichever record is selected when the
    // countdown ends.
    void readyReportsTheConfiguredLogger()
    {
        LoggerDouble logger;
        Plug(logger);
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        // A record with seven samples is placed before the configured one and made current while
        // the countdown runs. Clearing the current record at the end, instead of the configured
        // one, would turn the 7 into 0.
        LoggerRecord opened;
        opened.m_label = "OPENED";
        opened.m_sampleCount = 7;
        m_app->m_loggers.prepend(opened);
        m_app->m_current = 0;
        Seconds(4);
        QCOMPARE(Format(), "Ready, please disconnect logger: " + kSerial);
        // The configured logger has moved to index 1. The records are read by index because
        // Record() would now give the opened one.
        QCOMPARE(m_app->m_loggers[0].m_sampleCount, 7);
        QCOMPARE(m_app->m_loggers[1].m_sampleCount, 0);
        // Reported once: the later countdown of the report itself changes nothing.
        m_window->m_progressBar->setValue(50);
        Seconds(10);
        QCOMPARE(m_window->m_progressBar->value(), 50);
    }

    // Double check on: a correct logger reports at once; a re-read that differs, a clock that is
    // off or missing fails, says which check or fields failed, and the turn-off is still sent.
    void verification_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("why");
        QTest::newRow("correct logger") << "" << "Ready, please disconnect logger: " << "";
        QTest::newRow("re-read differs") << "sector" << "Verification Failed, Logger: "
                                         << "the configuration read back differs in: alarm levels";
        QTest::newRow("clock off by 10 s") << "clock" << "Verification Failed, Logger: " << "clock";
        QTest::newRow("logger does not answer") << "silent" << "Verification Failed, Logger: " << "clock";
    }
    void verification()
    {
        QFETCH(QString, fault);
        QFETCH(QString, report);
        QFETCH(QString, why);
        m_app->m_settings.automtion = 0;
        LoggerDouble logger;
        Plug(logger);
        // In the silent row the double does not answer commands, so the clock cannot be read back
        // and the check must fail instead of waiting forever.
        if (fault != "silent")
            logger.StartAnswering(1);
        // Declared after the logger, which its function uses by reference, and so destroyed before
        // it.
        std::unique_ptr<Saboteur> saboteur;
        if (fault == "sector") {
            // The new description appearing on the drive is the sign that the sector has been
            // written. The change must come after that and before the read-back; an earlier change
            // would be overwritten by the write itself.
            saboteur = std::make_unique<Saboteur>([&] {
                QByteArray bytes = logger.ReadFile("LOGGER.QRV");
                const Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(bytes);
                if (sector.description.Text() != "Verified")
                    return false;
                // Flips one bit inside the alarm levels. Exclusive-or makes the byte differ
                // whatever was written, and the report has to name the field group in which the
                // difference lies.
                bytes[offsetof(Q7LcdConfig, intTemp) + offsetof(AlarmChannel, alarm) + 2] ^= 0x01;
                logger.WriteFile("LOGGER.QRV", bytes);
                return true;
            });
        } else if (fault == "clock") {
            saboteur = std::make_unique<Saboteur>([&] {
                // Waits until a command was received and the file no longer begins with a dot,
                // that is, until the answer has taken the command's place. The answer is then
                // replaced by one whose clock is 10 s ahead.
                if (logger.Commands().isEmpty() || logger.ReadFile("CMD.TXT").startsWith('.'))
                    return false;
                logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(23.45, logger.Clock().addSecs(10)));
                return true;
            });
        }
        // This text is what the sector saboteur waits for, so the two must stay the same.
        ui->m_lineEditConfDeviceDescription->setText("Verified");
        ui->m_checkBoxConfTurnOff->setChecked(true);
        QSignalSpy messages(m_window->statusBar(), &QStatusBar::messageChanged);
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        // Checked without a call of Seconds: with the double check on, the outcome is known when
        // the click returns and no countdown is needed.
        QCOMPARE(Format(), report + kSerial);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        if (!why.isEmpty()) {
            // The bar shows the short report. The reason has to be in its tooltip and in a status
            // message, where it follows the serial.
            const QString told = m_window->m_progressBar->toolTip();
            QVERIFY2(told.contains(why), qPrintable(told));
            const auto reported = std::any_of(messages.begin(), messages.end(), [&](const QList<QVariant>& m) {
                return m.first().toString().startsWith(report + kSerial + ": ") && m.first().toString().contains(why);
            });
            QVERIFY(reported);
        }
        // The turn-off is the last command either way.
        QTRY_VERIFY(logger.ReadFile("CMD.TXT") == ".04\r\n" || logger.Commands().value(logger.Commands().size() - 1)
                    == ".04");
        // Longer than the four-second countdown of the unchecked case, which must not replace a
        // failure with "Ready".
        Seconds(6);
        QCOMPARE(Format(), report + kSerial);
    }

    // The logger's PDF is staged in a file made for the configuration and gone after it: a
    // ~/temp.pdf planted as a link to another file is neither followed nor removed, and no
    // staging file is left behind.
    void pdfStagingFileIsPrivate()
    {
        m_app->m_settings.automtion = 0;
        LoggerDouble logger;
        Plug(logger);
        logger.StartAnswering(1);
        const QString victim = QuorvTest::HomeDir() + "/victim.txt";
        QVERIFY(QuorvTest::WriteTestFile(victim, "keep me"));
        const QString planted = QDir::homePath() + "/temp.pdf";
        // Creates a link named temp.pdf that leads to the other file. A program writing its PDF to
        // that name would overwrite the text "keep me" through the link.
        QVERIFY(QFile::link(victim, planted));
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(Format(), "Ready, please disconnect logger: " + kSerial);
        QVERIFY(logger.ReadFile("LOGGER.PDF").startsWith("%PDF"));
        QCOMPARE(QuorvTest::ReadTestFile(victim), QByteArray("keep me"));
        // The link itself has to survive as well, so the program may not delete temp.pdf when it
        // tidies up.
        QVERIFY(QFileInfo(planted).isSymLink());
        // Hidden files are included in the listing, so a staging file whose name matches would be
        // found even if it were hidden.
        QCOMPARE(QDir(QDir::tempPath()).entryList({"quorv-*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // Unplugged while the road waits for the read-back: the poll drops the record in the middle of
    // the configuration, which must neither crash nor write into another record.
    void unpluggedDuringVerification()
    {
        m_app->m_settings.automtion = 0;
        LoggerDouble logger;
        Plug(logger);
        logger.StartAnswering(1);
        // Acts once the new description is on the drive, which places the unplugging between the
        // write and the read-back. Running the poll from here makes the application drop the
        // record while the configuration is still on the call stack.
        Saboteur saboteur([&] {
            if (LayoutFrom<Q7LcdConfig>(logger.ReadFile("LOGGER.QRV")).description.Text() != "Unplugged")
                return false;
            logger.Unplug();
            // True when the poll could be called, which also stops the saboteur; a second round
            // would look for a file on a drive that is gone.
            return QMetaObject::invokeMethod(m_app, "Timer1Sec");
        });
        ui->m_lineEditConfDeviceDescription->setText("Unplugged");
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(m_app->m_loggers.size(), 0);
        QCOMPARE(m_app->m_current, -1);
        // The serial is still in the report although its record is gone, so the configuration has
        // to keep its own copy of what it reports and may not reach back into the record.
        QCOMPARE(Format(), QString("Verification Failed, Logger: ") + kSerial);
    }

    // A write that fails stops the road: nothing after it reaches the drive and "Ready" never
    // comes, with the double check on or off.
    void failedWriteNeverReportsReady_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<quint16>("automtion");
        // Three files and two settings give six rows. The columns are typed, so the numbers must
        // be quint16 exactly; a plain 0 would be an int and would not match.
        for (const char* file : {"CMD.TXT", "LOGGER.PDF", "LOGGER.QRV"}) {
            QTest::addRow("%s, no check", file) << QString(file) << kDoubleCheckOff;
            QTest::addRow("%s, double check", file) << QString(file) << quint16(0);
        }
    }
    void failedWriteNeverReportsReady()
    {
        QFETCH(QString, blocked);
        QFETCH(quint16, automtion);
        m_app->m_settings.automtion = automtion;
        LoggerDouble logger;
        Plug(logger);
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        // A folder in the file's place: the drive refuses the write.
        QFile::remove(logger.FilePath(blocked));
        // The folder can be made only after the file of that name is removed, since both cannot
        // exist at one path. Where the file is not there yet, the removal does nothing.
        QVERIFY(QDir().mkpath(logger.FilePath(blocked)));
        ui->m_lineEditConfDeviceDescription->setText("Never written");
        ui->m_checkBoxConfTurnOff->setChecked(true);
        ModalAnswerer answers(QMessageBox::Yes);
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(Format(), "Configuration Failed, Logger: " + kSerial);
        // A half-configured logger is not turned off.
        QVERIFY(!logger.ReadFile("CMD.TXT").startsWith(".04"));
        // With the command or the PDF blocked, the old sector must still be in place. The sector
        // is therefore the last of the three to be written, and a failure before it leaves the
        // recording on the drive.
        if (blocked != "LOGGER.QRV")
            QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
        // Well past the four seconds after which a successful configuration would report "Ready".
        Seconds(10);
        QCOMPARE(Format(), "Configuration Failed, Logger: " + kSerial);
        // The record still shows its samples; it may be emptied only when the configuration has
        // succeeded.
        QCOMPARE(Record().m_sampleCount, 3);
    }

    // Only a plugged-in logger is written; a record opened from a file is refused.
    void notConnectedRecordIsRefused()
    {
        LoggerDouble logger;
        Plug(logger);
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        // Only the mark in the record is changed and the double stays plugged in. A write that
        // ignored the mark would therefore reach the drive and be seen.
        Record().m_connected = 0;
        BoxAnswerer boxes;
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(boxes.m_texts, QStringList{"Only a connected logger can be configured: " + kSerial});
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
        QVERIFY(!QFile::exists(logger.FilePath("CMD.TXT")));
        Seconds(10);
        QVERIFY(!Format().startsWith("Ready"));
    }

    // A start time that passed while the tab was open is refused; so is an earlier stop time
    // chosen without a start time when the question is cancelled.
    void refusedBeforeWriting_data()
    {
        QTest::addColumn<bool>("startTime");
        QTest::addColumn<bool>("stopTime");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("start time past") << true << false << int(QMessageBox::Ok) << "The autostart timer is past.";
        // Both stop rows start with the same question. "OK" leads on to the second message, that
        // the stop time is past, while "Cancel" ends the attempt at the question.
        QTest::newRow("stop time past") << false << true << int(QMessageBox::Ok)
                                        << "Be aware that you have chosen Start option(s) that may occur after the "
                                           "Auto Stop Time is reached, which ends the recording.";
        QTest::newRow("question cancelled") << false << true << int(QMessageBox::Cancel)
                                            << "Be aware that you have chosen Start option(s) that may occur after "
                                               "the Auto Stop Time is reached, which ends the recording.";
    }
    void refusedBeforeWriting()
    {
        QFETCH(bool, startTime);
        QFETCH(bool, stopTime);
        QFETCH(int, answer);
        QFETCH(QString, text);
        LoggerDouble logger;
        Plug(logger);
        const QByteArray before = logger.ReadFile("LOGGER.QRV");
        const QDateTime past = QDateTime::currentDateTime().addSecs(-60);
        // The times lie in the past, so they are entered quietly to keep the slots from reacting
        // before the button is pressed. One of the two stop modes is ticked in each row.
        SetQuietly([&] {
            ui->m_checkBoxConfStartTime->setChecked(startTime);
            ui->m_dateTimeEditConfStartTime->setDateTime(past);
            ui->m_checkBoxConfStopTime->setChecked(stopTime);
            ui->m_checkBoxConfStopDelay->setChecked(!stopTime);
            ui->m_dateTimeEditConfStopTime->setDateTime(past);
        });
        // Braces again, so that this is an object and not the declaration of a function.
        BoxAnswerer boxes{QMessageBox::StandardButton(answer)};
        ui->m_pushButtonConfigureLogger->click();
        // value(0) gives an empty text when no box has opened, so the test fails with a comparison
        // instead of reading past the end of the list.
        QCOMPARE(boxes.m_texts.value(0), text);
        if (answer == QMessageBox::Ok && stopTime)
            QCOMPARE(boxes.m_texts.value(1), QString("The autostop timer is past."));
        QCOMPARE(logger.ReadFile("LOGGER.QRV"), before);
    }

    void startStop_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<QByteArray>("command");
        // The command follows from the recording bit in the plugged-in sector: a recording logger
        // is sent the stop, 00, and a stopped one the start, 01.
        QTest::newRow("recording: stop") << true << QByteArray(".0E00\r\n");
        QTest::newRow("stopped: start") << false << QByteArray(".0E01\r\n");
    }
    void startStop()
    {
        QFETCH(bool, recording);
        LoggerDouble logger;
        Plug(logger, recording);
        ui->m_pushButtonStartStopLogger->click();
        QTEST(logger.ReadFile("CMD.TXT"), "command");
        // The logger is read again after one second, so that the tab shows the state the command
        // has brought about.
        QCOMPARE(m_app->m_reloadCountdown, 1);
    }

    // Tab → sector → tab keeps every value's meaning.
    void thresholdRoundTrip_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("25.3 °C") << true << 25.3 << 2530;
        // In binary, 2.3 × 100 comes out slightly under 230, so cutting off the decimals would
        // store 229. The conversion has to round.
        QTest::newRow("2.3 °C, not 2.29") << true << 2.3 << 230;
        QTest::newRow("-39.9 °C") << true << -39.9 << -3990;
        // Fahrenheit values are stored as Celsius: (86.0 − 32) × 5 / 9 = 30.00, kept as 3000.
        QTest::newRow("86.0 °F") << false << 86.0 << 3000;
        QTest::newRow("-4.0 °F") << false << -4.0 << -2000;
        QTest::newRow("35.6 °F") << false << 35.6 << 200;
    }
    void thresholdRoundTrip()
    {
        QFETCH(bool, celsius);
        QFETCH(double, shown);
        QFETCH(int, hundredths);
        LoggerDouble logger;
        Plug(logger);
        m_app->m_settings.modeCelsius = celsius;
        // The unit was changed after plugging in, so the editors need this refresh before a value
        // is entered in the new unit.
        m_window->RefreshControls();
        SetQuietly([&] {
            ui->m_spinBoxConfAlarm_IT_L->setValue(shown);
            ui->m_spinBoxConfStartTemp->setValue(shown);
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QCOMPARE(int(Driver().Quorv.intTemp.alarm[LevelL]), hundredths);
        QCOMPARE(int(Driver().Quorv.startTemp), hundredths);
        // The tab is emptied first, so the values seen afterwards must come from the sector and
        // cannot be what was left in the editors.
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_L->value(), shown);
        QCOMPARE(ui->m_spinBoxConfStartTemp->value(), shown);
    }

    // Delays of a day and more survive the round trip (they are not cut to a time of day);
    // editing rounds both durations to the interval.
    void alarmDurationRoundTrip_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("delayShown");
        QTest::addColumn<int>("totalShown");
        // 90000 s are 25 hours. An editor read as a time of day would lose the day and give one
        // hour.
        QTest::newRow("25 h delay") << 60 << 90000 << 600 << 90000 << 600;
        QTest::newRow("3 days total") << 300 << 0 << 3 * 86400 << 0 << 3 * 86400;
        // 90 s are one and a half intervals of 60 s and are rounded up to two; 29 s, in the last
        // row, are under half an interval and become 0.
        QTest::newRow("90 s on 60 s: up to 120 s") << 60 << 90 << 600 << 120 << 600;
        // A total of 20 s would round to 0 samples. One interval is the least a total may be, so
        // 60 s are shown, while a delay of 0 is allowed.
        QTest::newRow("both zero: total one interval") << 60 << 0 << 20 << 0 << 60;
        QTest::newRow("29 s on 60 s: down to 0") << 60 << 29 << 600 << 0 << 600;
    }
    void alarmDurationRoundTrip()
    {
        QFETCH(int, interval);
        QFETCH(int, delay);
        QFETCH(int, total);
        LoggerDouble logger;
        Plug(logger);
        SetQuietly([&] {
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(interval));
            ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(Duration(delay));
            ui->m_timeEditConfAlarmTotalIntTempH->setDateTime(Duration(total));
        });
        // Does the rounding and has to store the result too: the tab is emptied right after it and
        // filled again from the sector, without a call of ConfigFromUi between.
        m_window->ClampAlarmTimes();
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QTEST(DurationEditToSeconds(ui->m_timeEditConfAlarmDelayIntTempH->dateTime()), "delayShown");
        QTEST(DurationEditToSeconds(ui->m_timeEditConfAlarmTotalIntTempH->dateTime()), "totalShown");
    }

    void startStopModes_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QList<bool>>("before"); // start delay, start time, start temp, stop time, duration
        QTest::addColumn<QList<bool>>("after");
        QTest::addColumn<quint8>("byte8");
        // Of the first status byte, bit 1 is the start delay, bit 2 the recording duration, bit 3
        // the start time and bit 4 the stop time. Delay and duration together are 0x06, and the
        // stop time in place of the duration gives 0x12.
        QTest::newRow("only start mode stays ticked") << "StartDelay" << QList<bool>{false, false, false, false, true}
                                                      << QList<bool>{true, false, false, false, true} << quint8(0x06);
        QTest::newRow("start time joins delay") << "StartTime" << QList<bool>{true, true, false, false, true}
                                                << QList<bool>{true, true, false, false, true} << quint8(0x0E);
        QTest::newRow("stop time unticks duration") << "StopTime" << QList<bool>{true, false, false, true, true}
                                                    << QList<bool>{true, false, false, true, false} << quint8(0x12);
        QTest::newRow("no stop mode: duration ticked") << "StopTime" << QList<bool>{true, false, false, false, false}
                                                       << QList<bool>{true, false, false, false, true} << quint8(0x06);
    }
    void startStopModes()
    {
        QFETCH(QString, clicked);
        QFETCH(QList<bool>, before);
        LoggerDouble logger;
        Plug(logger);
        // Same order as the lists in the rows; before, after and these boxes are matched by index.
        QCheckBox* boxes[] = {ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStartTemp,
                              ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStopDelay};
        SetQuietly([&] {
            // The rows give the state just after the click has changed the clicked box. The slot
            // is then called directly, since a real click would change the box once more.
            for (int i = 0; i < 5; ++i)
                boxes[i]->setChecked(before[i]);
            // Two days ahead, so that the row with a stop time is not refused as past when the
            // logger is configured below.
            ui->m_dateTimeEditConfStopTime->setDateTime(QDateTime::currentDateTime().addDays(2));
        });
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable("on_m_checkBoxConf" + clicked + "_clicked")));
        QList<bool> after;
        for (QCheckBox* box : boxes)
            after << box->isChecked();
        QTEST(after, "after");
        // The mask 0x1E keeps bits 1 to 4, the modes, and leaves out the recording, armed and
        // stopped bits, which configuring changes.
        QTEST(quint8(Driver().Quorv.status[0] & 0x1E), "byte8");
        // Reaches the logger as ticked and comes back to the tab so.
        ModalAnswerer answers(QMessageBox::Yes);
        m_window->ConfigureLogger(true);
        QTEST(quint8(DriveSector(logger).status[0] & 0x1E), "byte8");
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        after.clear();
        for (QCheckBox* box : boxes)
            after << box->isChecked();
        QTEST(after, "after");
    }

    // The schedule's editors: start delay, recording duration, start temperature with its
    // comparison and delay, start and stop moments.
    void scheduleRoundTrip()
    {
        LoggerDouble logger;
        Plug(logger);
        // Taken from the current date so that it stays in the future whenever the test runs; whole
        // minutes make the comparison after the round trip exact.
        const QDateTime start = QDateTime(QDate::currentDate().addDays(3), QTime(6, 30));
        SetQuietly([&] {
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(300));
            ui->m_dateTimeEditConfStartDelay->setDateTime(Duration(2 * 86400 + 5400));
            // The recording duration holds its days in the milliseconds of the time: 12 ms stand
            // for 12 days, and 3 hours are added to them.
            ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(3, 0, 0, 12)));
            ui->m_checkBoxConfStartTemp->setChecked(true);
            ui->m_comboBoxConfStartTemp->setCurrentIndex(0);
            ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(1, 30));
            ui->m_checkBoxConfStartTime->setChecked(true);
            ui->m_dateTimeEditConfStartTime->setDateTime(start);
            ui->m_dateTimeEditConfStopTime->setDateTime(start.addDays(7));
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        const Q7LcdConfig& sector = Driver().Quorv;
        // Three units side by side: the start delay is in seconds, the recording duration in
        // samples, here 1047600 s / 300 s = 3492, and the temperature delay in minutes, 1 h 30 min
        // being 90.
        QCOMPARE(quint32(sector.startDelay), quint32(2 * 86400 + 5400));
        QCOMPARE(quint32(sector.stopDelay), quint32((12 * 86400 + 3 * 3600) / 300));
        QCOMPARE(int(sector.startTempDelay), 90);
        QVERIFY(TestBit(sector.status[1], 3)); // at or above
        m_window->ClearConfigureTab();
        m_window->RefreshControls();
        QCOMPARE(DurationEditToSeconds(ui->m_dateTimeEditConfStartDelay->dateTime()), 2 * 86400 + 5400);
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("012d 03h00m00s"));
        QCOMPARE(ui->m_comboBoxConfStartTemp->currentIndex(), 0);
        QCOMPARE(ui->m_dateTimeEditConfStartTempDelay->time(), QTime(1, 30));
        QCOMPARE(ui->m_dateTimeEditConfStartTime->dateTime(), start);
        QCOMPARE(ui->m_dateTimeEditConfStopTime->dateTime(), start.addDays(7));
    }

    // A logger without a start mode cannot be configured: its grey button says why until one
    // is ticked.
    void greyConfigureButtonSaysWhy()
    {
        LoggerDouble logger;
        // All three start modes have to be cleared, because one that is left would enable the
        // button. Two are in the first status byte and the temperature start is in the second.
        Plug(logger, false, [](Q7LcdConfig& sector) {
            SetBit(sector.status[0], Q7LcdBit::StartDelay, false);
            SetBit(sector.status[0], Q7LcdBit::StartTime, false);
            SetBit(sector.status[1], Q7LcdBit::StartTemp, false);
        });
        QPushButton* button = ui->m_pushButtonConfigureLogger;
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QString("Tick a start mode (Auto Start Time, Manual Start with delay or Auto Start "
                                            "with Temp.) to configure the logger."));
        // click() is used because it also sends the clicked signal; setChecked alone would not run
        // the slot that enables the button again.
        ui->m_checkBoxConfStartDelay->click();
        QVERIFY(button->isEnabled());
        QVERIFY(button->toolTip().isEmpty());
    }

    // Fields without a slot of their own (the start-on-temperature editors) edited for one
    // logger stay with it when another record is shown, and the status bar says so; a tab left
    // as it was changes nothing and says nothing.
    void editsStayWithTheirLogger_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("edited") << true;
        QTest::newRow("not edited") << false;
    }
    void editsStayWithTheirLogger()
    {
        QFETCH(bool, edited);
        LoggerDouble logger;
        Plug(logger);
        // A copy of the whole sector, so that the unedited case can show that not a single byte
        // changed when the tab was left.
        const QByteArray before(reinterpret_cast<const char*>(BytesOf(Driver().Quorv)), sizeof(Q7LcdConfig));
        const double startTemp = ui->m_spinBoxConfStartTemp->value();
        if (edited) {
            // No slot stores these two editors at once. Their values are still on the tab alone
            // when the other record is shown, and the change of record has to save them.
            ui->m_spinBoxConfStartTemp->setValue(-12);
            ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 45));
        }
        Q7LcdConfig other = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
        other.serial.SetText("LS9A000777");
        const QString file = QDir::homePath() + "/other.qrv";
        QVERIFY(QuorvTest::WriteTestFile(
            file, BuildQ7LcdSavedFile(other, LoggerDouble::DataFile(other, QList<quint16>(3, LoggerDouble::Word14(5.0))),
                                      kStart, QString())));
        m_window->OpenFiles({file});
        // Plays the tick of the window's stopped timer, so that the opened record gets shown.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer"));
        QCOMPARE(m_app->m_loggers.size(), 2);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QString("LS9A000777"));

        // Read by index, because Driver() now gives the opened record. The logger edited before is
        // still the first one in the list.
        const Q7LcdConfig& kept = m_app->m_loggers[0].m_q7Lcd->Quorv;
        const QString message = m_window->statusBar()->currentMessage();
        if (edited) {
            // -12 °C in hundredths, and below it 45 minutes. They are kept in memory, and the
            // message says that the logger itself does not have them yet.
            QCOMPARE(int(kept.startTemp), -1200);
            QCOMPARE(int(kept.startTempDelay), 45);
            QCOMPARE(message, "The changes on the Configure tab were kept for " + kSerial
                                  + "; they reach the logger when it is configured.");
        } else {
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(BytesOf(kept)), sizeof kept), before);
            QVERIFY2(!message.contains("Configure tab"), qPrintable(message));
        }
        // Back on the logger, the tab shows what it holds.
        ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->topLevelItem(0));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), kSerial);
        QCOMPARE(ui->m_spinBoxConfStartTemp->value(), edited ? -12.0 : startTemp);
    }

    // Without an interval the durations cannot be counted in samples; the sector keeps them.
    void zeroIntervalKeepsTheDelays()
    {
        LoggerDouble logger;
        Plug(logger);
        SetQuietly([&] {
            // Has to be quiet, since an interval of 0 entered normally is raised to 5 s and the
            // case would not arise.
            ui->m_dateTimeEditConfInterval->setDateTime(Duration(0));
            ui->m_timeEditConfAlarmDelayIntTempH->setDateTime(Duration(900));
        });
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        // The 900 s on the tab cannot be divided by an interval of 0, so the 5 samples from
        // LoggerFile stay, and so do the 1440 of the recording duration.
        QCOMPARE(int(Driver().Quorv.intTemp.alarmDelay[LevelH]), 5);
        QCOMPARE(quint32(Driver().Quorv.stopDelay), 1440u);
    }

    // What the settings add just before the sector is written.
    void fromSettings_data()
    {
        QTest::addColumn<quint16>("version");
        QTest::addColumn<bool>("rawData");
        QTest::addColumn<float>("loggerCoefficient");
        QTest::addColumn<bool>("loggerBit7");
        QTest::addColumn<float>("firstCoefficient");
        QTest::addColumn<bool>("bit7");
        QTest::addColumn<int>("sepIndex");
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("decIndex");
        QTest::addColumn<char>("decimal");
        const float kDefault = 132.516479f;
        // Below version 0x0102 the logger's own coefficient of 1.5 is replaced by the default and
        // bit 7 is set, unless raw data is asked for. From 0x0102 on, the logger's own
        // coefficients are kept.
        QTest::newRow("old firmware: default coefficients")
            << quint16(0x0101) << false << 1.5f << false << kDefault << true << 2 << ',' << 1 << ',';
        QTest::newRow("old firmware, raw data")
            << quint16(0x0101) << true << 1.5f << false << kDefault << false << 0 << '\t' << 0 << '.';
        QTest::newRow("first calibrated firmware keeps its own")
            << quint16(0x0102) << false << 1.5f << false << 1.5f << false << 1 << ';' << 2 << '.';
        QTest::newRow("calibrated firmware keeps its own")
            << quint16(0x0200) << false << 1.5f << false << 1.5f << false << 3 << ' ' << 1 << ',';
        // Bit 7 together with default coefficients is contradictory on newer firmware, so the bit
        // is cleared; with coefficients of the logger's own, as in the next row, it stays.
        QTest::newRow("flag on default coefficients cleared")
            << quint16(0x0200) << false << kDefault << true << kDefault << false << 4 << ';' << -1 << '.';
        // An index of -1 means that nothing is chosen. It gives the semicolon and the point, as do
        // the indexes past the end in other rows, separator 4 and decimal 2.
        QTest::newRow("flag on own coefficients kept")
            << quint16(0x0200) << false << 1.5f << true << 1.5f << true << -1 << ';' << 0 << '.';
    }
    void fromSettings()
    {
        QFETCH(quint16, version);
        QFETCH(bool, rawData);
        QFETCH(float, loggerCoefficient);
        QFETCH(bool, loggerBit7);
        QFETCH(int, sepIndex);
        QFETCH(int, decIndex);
        LoggerDouble logger;
        // Plugged in as recording, so that the recording bit is set and its clearing can be seen
        // below.
        Plug(logger, true);
        AppSettings& s = m_app->m_settings;
        s.calRawData = rawData;
        s.modeCelsius = false;
        s.csvSepIndex = sepIndex;
        s.csvDecIndex = decIndex;
        // A reference into the current record's driver, so the checks after the call see the very
        // sector that ConfigFromSettings changes.
        Q7LcdConfig& sector = Driver().Quorv;
        sector.version = version;
        sector.calibCoef[0] = loggerCoefficient;
        SetBit(sector.intTemp.alarmStatus, 7, loggerBit7);
        // Not zero, so that the reset to 0 is the work of the call. The PDF size below is likewise
        // an odd value that must turn up in the sector.
        sector.bookmarkCount = 2;
        Driver().m_pdfSize = 1234;
        ConfigTab(Driver()).ConfigFromSettings(Record());
        QTEST(sector.calibCoef[0].Get(), "firstCoefficient");
        QTEST(TestBit(sector.intTemp.alarmStatus, 7), "bit7");
        QCOMPARE(TestBit(sector.intTemp.alarmStatus, 6), rawData);
        // The mask takes bits 0, 5, 6 and 7. Bit 5, armed, must be the one left, which gives 0x20.
        QCOMPARE(sector.status[0] & 0xE1, 0x20); // armed, not recording, stopped or in delay
        QCOMPARE(int(sector.recordCount), 0);
        QCOMPARE(int(sector.bookmarkCount), 0);
        QCOMPARE(quint32(sector.pdfSize), 1234u);
        QVERIFY(TestBit(sector.status[1], 0)); // Fahrenheit
        QTEST(sector.csvSeparator, "separator");
        QTEST(sector.decimalSign, "decimal");
    }

    void intervalLimits_data()
    {
        QTest::addColumn<int>("entered");
        QTest::addColumn<int>("kept");
        // The interval may run from 5 s to one day. The last row stands on the upper limit, to
        // show that the limit itself is allowed.
        QTest::newRow("0 s becomes 5 s") << 0 << 5;
        QTest::newRow("2 days become 1 day") << 2 * 86400 << 86400;
        QTest::newRow("1 day stays") << 86400 << 86400;
    }
    void intervalLimits()
    {
        QFETCH(int, entered);
        LoggerDouble logger;
        Plug(logger);
        // Set without SetQuietly, so the slot runs, corrects the editor and stores the corrected
        // interval in the sector.
        ui->m_dateTimeEditConfInterval->setDateTime(Duration(entered));
        QTEST(DurationEditToSeconds(ui->m_dateTimeEditConfInterval->dateTime()), "kept");
        QTEST(int(Driver().Quorv.interval), "kept");
    }

    void maximumDuration_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("wordsPerRecord"); // the record's: the q7Lcd configuration's is one
        QTest::addColumn<QString>("shown");
        // The first two rows expect the same result: 32000 × 60 s are 22 d 5 h 20 min. Dividing by
        // the record's two words would halve that. In the third row 32000 days are far more than a
        // year and are cut to 365.
        QTest::newRow("60 s, a record of 2 words") << 60 << 2 << "022d 05h20m00s";
        QTest::newRow("60 s, 1 word") << 60 << 1 << "022d 05h20m00s";
        QTest::newRow("1 day: capped at 365 days") << 86400 << 1 << "365d 00h00m00s";
    }
    void maximumDuration()
    {
        QFETCH(int, interval);
        QFETCH(int, wordsPerRecord);
        LoggerDouble logger;
        Plug(logger);
        Record().m_wordsPerRecord = wordsPerRecord;
        SetQuietly([&] { ui->m_dateTimeEditConfInterval->setDateTime(Duration(interval)); });
        ui->m_pushButtonConfMax->click();
        QTEST(ui->m_dateTimeEditConfStopDelay->text(), "shown");
    }

    void recordingDurationRoundsToInterval()
    {
        LoggerDouble logger;
        Plug(logger);
        SetQuietly([&] {
            // One minute and thirty seconds with 0 days, the days being in the milliseconds. One
            // and a half intervals of 60 s round up to 2 min, which is 2 samples in the sector.
            ui->m_dateTimeEditConfStopDelay->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 1, 30, 0)));
        });
        // Called by name because setting the value from code does not end an edit, and the
        // rounding takes place when the edit ends.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_dateTimeEditConfStopDelay_editingFinished"));
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->text(), QString("000d 00h02m00s"));
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        QCOMPARE(quint32(Driver().Quorv.stopDelay), 2u);
    }

    // Slider moves keep the enabled thresholds in order.
    void alarmOrder_data()
    {
        QTest::addColumn<QList<bool>>("enabled"); // HH, H, L, LL
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("moveTo");
        QTest::addColumn<int>("result");
        // H may not reach the enabled HH at 35, so a move to 36 stops one degree below it, at 34.
        QTest::newRow("H against enabled HH") << QList<bool>{true, true, false, false} << QList<int>{35, 30, 10, 0} << 1
                                              << 36 << 34;
        // HH keeps above H even when H is off: with H at 30, a move to 25 ends at 31. LL and L
        // behave in the same way in the last row, where 12 against 10 gives 9.
        QTest::newRow("HH above disabled H") << QList<bool>{true, false, false, false} << QList<int>{35, 30, 10, 0}
                                             << 0 << 25 << 31;
        // Between L and H the order holds only for enabled levels, so L may pass the disabled H at
        // 30 and stay at 40.
        QTest::newRow("L past disabled H") << QList<bool>{false, false, true, false} << QList<int>{35, 30, 10, 0} << 2
                                           << 40 << 40;
        QTest::newRow("LL below L") << QList<bool>{false, false, false, true} << QList<int>{35, 30, 10, 0} << 3 << 12
                                    << 9;
    }
    void alarmOrder()
    {
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<int>, values);
        QFETCH(int, level);
        QFETCH(int, moveTo);
        LoggerDouble logger;
        Plug(logger);
        QCheckBox* boxes[] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
                              ui->m_checkBoxConfAlarm_IT_LL};
        QDoubleSpinBox* spins[] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                   ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
        QSlider* sliders[] = {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
                              ui->m_horizontalSlider_IT_LL};
        // The start state is set quietly so that the levels do not push each other while they are
        // filled in one by one.
        SetQuietly([&] {
            for (int i = 0; i < 4; ++i) {
                boxes[i]->setChecked(enabled[i]);
                spins[i]->setValue(values[i]);
                sliders[i]->setValue(values[i]);
            }
        });
        // The one change that is not quiet. The slot corrects the level, and slider and spin box
        // have to show the same corrected number afterwards.
        sliders[level]->setValue(moveTo);
        QTEST(int(spins[level]->value()), "result");
        QTEST(sliders[level]->value(), "result");
    }

    // HH cannot be on without H, nor LL without L.
    void alarmPairs_data()
    {
        QTest::addColumn<QString>("untick");
        QTest::addColumn<QList<bool>>("after"); // HH, H, L, LL
        QTest::newRow("H off takes HH") << "H" << QList<bool>{false, false, true, true};
        QTest::newRow("L off takes LL") << "L" << QList<bool>{true, true, false, false};
        QTest::newRow("HH off alone") << "HH" << QList<bool>{false, true, true, true};
    }
    void alarmPairs()
    {
        QFETCH(QString, untick);
        LoggerDouble logger;
        Plug(logger);
        QCheckBox* boxes[] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
                              ui->m_checkBoxConfAlarm_IT_LL};
        // All four are ticked quietly, so that the click below is the one change the pairing rule
        // acts on.
        SetQuietly([&] {
            for (QCheckBox* box : boxes)
                box->setChecked(true);
        });
        m_window->findChild<QCheckBox*>("m_checkBoxConfAlarm_IT_" + untick)->click();
        QList<bool> after;
        for (QCheckBox* box : boxes)
            after << box->isChecked();
        QTEST(after, "after");
        // Bit n stands for level n in the order HH, H, L, LL. With H and HH off, the L and LL bits
        // give 4 + 8 = 0x0C.
        quint8 bits = 0;
        for (int level = 0; level < 4; ++level)
            bits |= after[level] ? 1 << level : 0;
        QCOMPARE(Driver().Quorv.intTemp.alarmEnable & 0x0F, int(bits));
    }

    // Typed decimals stay on the internal channel and go to the sector; the external channel
    // takes whole degrees.
    void spinBoxDecimals()
    {
        LoggerDouble logger;
        Plug(logger);
        ui->m_spinBoxConfAlarm_IT_H->setValue(25.5);
        // setValue does not send editingFinished, so the slot is called by name as if the user had
        // left the field.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_spinBoxConfAlarm_IT_H_editingFinished"));
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_H->value(), 25.5);
        // The slider holds whole degrees, so it shows 25 while the spin box keeps 25.5. The slider
        // must not feed its rounded value back.
        QCOMPARE(ui->m_horizontalSlider_IT_H->value(), 25);
        QCOMPARE(int(Driver().Quorv.intTemp.alarm[LevelH]), 2550);
        // Low is put well under the value tested, so that the order of the levels cannot be what
        // changes 25.5 to 25.0.
        SetQuietly([&] { ui->m_spinBoxConfAlarm_ET_L->setValue(-20); });
        ui->m_spinBoxConfAlarm_ET_H->setValue(25.5);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_spinBoxConfAlarm_ET_H_editingFinished"));
        QCOMPARE(ui->m_spinBoxConfAlarm_ET_H->value(), 25.0);
    }

    // The sector's text fields take 16, 16 and 32 characters; a longer entry never reaches the
    // next field.
    void textFieldsBounded()
    {
        LoggerDouble logger;
        Plug(logger);
        QCOMPARE(ui->m_lineEditConfDeviceName->maxLength(), 16);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->maxLength(), 16);
        ui->m_lineEditConfDeviceDescription->setText(QString(40, 'd'));
        QCOMPARE(ui->m_lineEditConfDeviceDescription->text(), QString(32, 'd'));
        // The password editor is read-only; only code fills it.
        ui->m_lineEditConfPassword->setMaxLength(32767);
        SetQuietly([&] { ui->m_lineEditConfPassword->setText(QString(20, 'p')); });
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString(16, 'p'));
        // 70000 does not fit the 16-bit field and would wrap round to 4464. It is held at the
        // largest value, 65535, on the tab and in the sector.
        ui->m_lineEditConfMaxTrip->setText("70000");
        QCOMPARE(ui->m_lineEditConfMaxTrip->text(), QString("65535"));
        QCOMPARE(int(Driver().Quorv.tripMax), 65535);

        ui->m_lineEditConfDeviceName->setMaxLength(32767); // as if the editor had no limit
        ui->m_lineEditConfDeviceName->setText(QString(20, 'n'));
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        // The copy into the sector cuts to the field's 16 characters by itself. The serial checked
        // next shows that the four characters too many did not run over into it.
        QCOMPARE(Driver().Quorv.deviceName.Text(), QString(16, 'n'));
        QCOMPARE(Driver().Quorv.serial.Text(), kSerial);
    }

    // The logger keeps its texts in Latin-1: what it cannot keep is taken out of the field as it is
    // typed or pasted, named at once and in every later note until the field is left, and never
    // reaches the configuration as "?". Latin-1's last character is kept.
    void textFieldsKeepWhatTheLoggerKeeps_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("named");
        // ü is in Latin-1 and stays. The three others are taken out, but the spaces around them
        // remain, so four spaces stand before the 7.
        QTest::newRow("description") << "m_lineEditConfDeviceDescription" << QString("Kühl ü ł ệ 中 7")
                                     << QString("Kühl ü    7") << QString("łệ中");
        QTest::newRow("serial") << "m_lineEditConfDeviceSerial" << QString("LS9A€12") << QString("LS9A12")
                                << QString("€");
        QTest::newRow("name, a character of two halves") << "m_lineEditConfDeviceName" << QString("q7Lcd😀")
                                                         << QString("q7Lcd") << QString("😀");
        QTest::newRow("Latin-1 only") << "m_lineEditConfDeviceDescription" << QString("Kühlraum ß 5°C")
                                      << QString("Kühlraum ß 5°C") << QString();
        QTest::newRow("Latin-1's last character") << "m_lineEditConfDeviceDescription" << QString("Käse ÿ")
                                                  << QString("Käse ÿ") << QString();
    }
    void textFieldsKeepWhatTheLoggerKeeps()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, named);
        LoggerDouble logger;
        Plug(logger);
        auto* edit = m_window->findChild<QLineEdit*>(field);
        edit->clear();
        QSignalSpy said(m_window->statusBar(), &QStatusBar::messageChanged);
        // Typed one character at a time as a keyboard sends it, whatever its script.
        for (int i = 0; i < typed.size(); ++i) {
            // A character outside the basic plane takes two QChars. Both are sent in one key
            // event, as a keyboard would send them, and the loop then steps over the second half.
            const int length = typed.at(i).isHighSurrogate() ? 2 : 1;
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed.mid(i, length));
            QApplication::sendEvent(edit, &key);
            i += length - 1;
        }
        QCOMPARE(edit->text(), kept);
        // Each character the logger cannot keep is named as it is typed, and the keys after it
        // keep naming it beside the length.
        QString refused;
        const QString before = "The logger cannot keep the characters ";
        for (const QList<QVariant>& message : said) {
            const QString text = message.first().toString();
            // Before the first refusal any note is allowed; after it each one has to begin with
            // the refused characters.
            QVERIFY2(text.startsWith(before) || refused.isEmpty(), qPrintable(text));
            if (text.startsWith(before))
                refused = text.mid(before.size()).section(';', 0, 0);
            // The list of refused characters grows in the order of typing, ł, then łệ, then łệ中,
            // so each stage must be a beginning of the full one.
            QVERIFY2(named.startsWith(refused), qPrintable(text));
        }
        QCOMPARE(refused, named);
        ConfigTab(Driver()).ConfigFromUi(ui, true);
        const Q7LcdConfig& sector = Driver().Quorv;
        // The object name of the field tells which sector text to compare with.
        const QString stored = field.endsWith("Description") ? sector.description.Text()
            : field.endsWith("Serial")                       ? sector.serial.Text()
                                                             : sector.deviceName.Text();
        QCOMPARE(stored, kept);
        // Left, the field forgets them: its next note is its length alone.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &left);
        QKeyEvent more(QEvent::KeyPress, 0, Qt::NoModifier, "x");
        QApplication::sendEvent(edit, &more);
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QString("%1 of at most %2 characters").arg(edit->text().size()).arg(edit->maxLength()));
    }

    // A logger password comes back whole only in ASCII: another is refused with its characters
    // named, and the password stays as it was.
    void passwordKeepsWhatTheLoggerKeeps()
    {
        LoggerDouble logger;
        Plug(logger);
        ModalAnswerer answers;
        // The password dialog is not a message box, so this function fills it in: it chooses the
        // password option, enters the same text twice and accepts.
        answers.m_other = [](QWidget* dialog) {
            dialog->findChild<QRadioButton*>("m_radioButtonPass")->click();
            // ü would be kept in the other text fields, as it is in Latin-1, but the password
            // takes ASCII alone. Both entries are equal, so a mismatch cannot be the reason for
            // the refusal.
            for (const char* entry : {"m_lineEditPass1", "m_lineEditPass2"})
                dialog->findChild<QLineEdit*>(entry)->setText("Kühl1");
            QMetaObject::invokeMethod(dialog, "on_m_buttonBox_accepted");
        };
        ui->m_pushButtonConfPassword->click();
        QCOMPARE(answers.m_texts,
                 QStringList{"The logger cannot keep the characters ü in its password: the password was not changed."});
        // The field and the sector are both checked, so a refused password may not be left in
        // either of them.
        QCOMPARE(ui->m_lineEditConfPassword->text(), QString());
        QVERIFY(Driver().Quorv.password.IsEmpty());
    }

    // A time is typed like any value: the minutes of a field clicked and 10 typed give ten minutes
    // (the alarm delay of 00d 00h40m00s, and the interval beside it).
    void timesTakeTypedDigits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("minuteAt"); // a character of the minutes in the field's text
        // In "00d 00h40m00s" the minutes are characters 7 and 8, so position 8 is between the 4
        // and the 0, inside the minutes section.
        QTest::newRow("alarm delay") << "m_timeEditConfAlarmDelayIntTempH" << 8;
        QTest::newRow("interval") << "m_dateTimeEditConfInterval" << 8;
    }
    void timesTakeTypedDigits()
    {
        QFETCH(QString, field);
        QFETCH(int, minuteAt);
        LoggerDouble logger;
        Plug(logger);
        auto* time = m_window->findChild<QDateTimeEdit*>(field);
        SetQuietly([&] { time->setDateTime(DurationOf(40 * 60)); });
        QCOMPARE(time->text(), QString("00d 00h40m00s"));
        // The window has to be shown here so that the editor is laid out and a position in the
        // text can be turned into a point to click.
        m_window->show();
        auto* text = time->findChild<QLineEdit*>();
        QPoint at;
        // Tries the pixels from the left until one belongs to the wanted character. A null point
        // means that none was found yet, and the check after the loop reports that instead of
        // clicking in the wrong place.
        for (int x = 0; x < text->width() && at.isNull(); ++x) {
            if (text->cursorPositionAt(QPoint(x, text->height() / 2)) == minuteAt)
                at = QPoint(x, text->height() / 2);
        }
        QVERIFY(!at.isNull());
        // The click selects the minutes section, so the digits that follow replace the 40 instead
        // of starting at the days.
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(time, "10");
        QTest::keyClick(time, Qt::Key_Return);
        QCOMPARE(time->text(), QString("00d 00h10m00s"));
        QCOMPARE(DurationEditToSeconds(time->dateTime()), 600);
    }

    // A serial from a drive is outside input: it cannot add markup or leave the maker's path.
    void documentLinksEscapeTheSerial()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile());
        QByteArray bytes = logger.ReadFile("LOGGER.QRV");
        Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(bytes);
        // 13 characters, so all of it fits the 16-character field. It holds a quote and angle
        // brackets that could end the link's attribute, and slashes, a question mark and a hash
        // that could change the path.
        sector.serial.SetText("X\"><b>/../?q#");
        logger.WriteDataFile(LoggerDouble::DataFile(sector, {}));
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        m_window->RefreshControls();
        for (QLabel* label : {ui->m_labelCalCert, ui->m_labelQualityReport}) {
            const QString html = label->text();
            QVERIFY2(!html.contains("\"><b>"), qPrintable(html));
            // The dots stay as they are, but with the slashes around them encoded they are part of
            // a file name and no longer a step up in the path.
            QVERIFY2(html.contains("X%22%3E%3Cb%3E%2F..%2F%3Fq%23"), qPrintable(html));
            QVERIFY(html.startsWith("<a href=\"https://quorv.com/Quorv/"));
        }
    }

    void statementLink_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("address");
        // Serials up to LS86 lead to one statement for the model, and from LS87 on each logger has
        // its own, in a folder named by year. The last two rows stand on the two sides of that
        // limit.
        QTest::newRow("later logger") << "LS9A123456" << "/Quorv/2019/QuorvStatementOfAccuracy_LS9A123456.pdf";
        QTest::newRow("earlier logger") << "LS80123456" << "/Quorv/calCert/QuorvStatementOfAccuracy_q7Lcd.pdf";
        QTest::newRow("last generic batch") << "LS86123456" << "/Quorv/calCert/QuorvStatementOfAccuracy_q7Lcd.pdf";
        QTest::newRow("first batch of its own") << "LS87123456" << "/Quorv/2018/QuorvStatementOfAccuracy_LS87123456.pdf";
    }
    void statementLink()
    {
        QFETCH(QString, serial);
        QFETCH(QString, address);
        LoggerDouble logger;
        Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(LoggerFile());
        sector.serial.SetText(serial);
        // Bit 5 of the alarm enable byte ticks the Statement of Accuracy box, and the link then
        // leads to the statement. The levels use bits 0 to 3 of the same byte.
        SetBit(sector.intTemp.alarmEnable, 5, true);
        logger.WriteDataFile(LoggerDouble::DataFile(sector, {}));
        // The sector is built here and not through Plug, so the poll and the refresh that Plug
        // would do are repeated by hand.
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        m_window->RefreshControls();
        QVERIFY(ui->m_checkBoxConfStatementOfAccuracy->isChecked());
        QVERIFY2(ui->m_labelCalCert->text().contains(address), qPrintable(ui->m_labelCalCert->text()));
    }
};

// The class uses Q_OBJECT inside a source file, so the moc file has to be included here, after the
// class. Without it the slots and the signal tables would be undefined when linking.
QUORV_TEST_WIDGETS_MAIN(TstConfigure)
#include "tst_configure.moc"
} // namespace QUORV_TEST_UNIT
