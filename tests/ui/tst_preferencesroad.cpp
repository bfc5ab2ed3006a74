// What the preferences change in the rest of the program, through the real window offscreen and
// the logger double: the time zone in the next set-clock line, the unit in every open record,
// the save folder of the next download, the rights, Load Template and the profile combo box of
// the Configure tab, the time-zone notice, the About box, the timed message and the help
// documents. Pictures of the small dialogs when QUORV_FORM_SHOTS names a folder.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "modalanswerer.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "devices/driverdispatch.h"
#include "devices/q7lcd/cq7lcd.h"
#include "preferences/csettings.h"
#include "ui/cabout.h"
#include "ui/citaliantimezone.h"
#include "ui/cmessage.h"
#include "ui/mainwindow.h"
#include "ui_cabout.h"
#include "ui_csettings.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// Start of the recording in the data file and of the PDF that Plug() writes, so that both belong
// to the same recording.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
// init() assigns this to automtion as a whole, so bit 14 is set and all the other bits start at 0.
// Tests that click an automation check box rely on it being off at first.
constexpr quint16 kDoubleCheckOff = 1 << 14;

// Three samples at an interval of 60. The first value can be changed so that a test can tell two
// recordings apart, such as 25.0 in an opened file and 20.0 in the plugged logger.
QByteArray LoggerFile(double firstCelsius = 20.0)
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(firstCelsius), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

// Answers whatever the window opens modally: the preferences dialog gets `edit` and then OK or
// Cancel, the time-zone notice its picture button or Cancel, message boxes OK, file dialogs a
// path or a cancel. It counts what it saw.
class Operator : public ModalAnswerer
{
public:
    // The handler captures this, so an Operator must stay where it was built and outlive the modal
    // windows it answers. The edit runs before the button is clicked, so that OK or Cancel applies
    // to the edited dialog.
    Operator()
    {
        m_other = [this](QWidget* modal) {
            if (auto* settings = qobject_cast<CSettings*>(modal)) {
                ++m_preferences;
                if (m_edit)
                    m_edit(*settings);
                settings->ui->m_buttonBox->button(m_ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            } else if (auto* notice = qobject_cast<CItalianTimeZone*>(modal)) {
                ++m_notices;
                // Accepting the notice leads on to the preferences dialog, which this same handler
                // then counts and closes. Declining opens nothing further.
                m_acceptNotice ? notice->findChild<QPushButton*>("m_pushButtonSettings")->click() : notice->reject();
            }
        };
    }
    // Left empty, the preferences dialog is closed with nothing changed.
    std::function<void(CSettings&)> m_edit;
    bool m_ok = true;
    bool m_acceptNotice = true;
    int m_preferences = 0;
    int m_notices = 0;
};

// The hour and minute of a set-clock line ".31HHMMSS..." (hexadecimal pairs).
QTime SetClockTime(const QByteArray& line)
{
    // Anything that is not a complete set-clock line gives an invalid QTime, which the caller
    // checks with isValid(). For example ".310E1E00" gives 0x0E = 14 and 0x1E = 30, so 14:30; the
    // seconds are left out.
    if (!line.startsWith(".31") || line.size() < 9)
        return QTime();
    return QTime(line.mid(3, 2).toInt(nullptr, 16), line.mid(5, 2).toInt(nullptr, 16));
}

// QDesktopServices calls its handler as a slot looked up by name, so this has to be a QObject and
// the slot name must match the string given to setUrlHandler().
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> m_urls;
public slots:
    void Open(const QUrl& url) { m_urls << url; }
};

} // namespace

// Each test gets a new main window with its timers stopped, so time moves only through the ticks
// the test calls. CoreTick() drives the application object, which finds, drops and reads loggers;
// WindowTick() drives the window's own refresh and saving. Modal windows are answered by an
// Operator that must exist before the action is triggered.
class TstPreferencesRoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // This and ui are borrowed from m_window and set again by init(). They dangle once cleanup()
    // has destroyed the window.
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // Needs a current logger, that is m_current must be a valid index. The reference must not be
    // kept across a tick, because a tick can remove or append records.
    LoggerRecord& Record() { return m_app->m_loggers[m_app->m_current]; }
    // The slot is called by name, and invokeMethod() returns false if there is no such slot. A
    // failed QVERIFY in a helper leaves only the helper; the test function goes on.
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }

    // The files must be in place before the tick, since the tick is what finds the logger and
    // reads it. The window timers are stopped, so the controls have to be refreshed by hand.
    void Plug(LoggerDouble& logger, double firstCelsius = 20.0)
    {
        logger.WriteDataFile(LoggerFile(firstCelsius));
        logger.WritePdf(kStart);
        CoreTick();
        QVERIFY(!m_app->m_loggers.isEmpty());
        m_window->RefreshControls();
    }

    // trigger() returns once the modal dialog has been closed by the Operator. The count is the
    // Operator's total, so each Operator is good for one run of this helper.
    void RunPreferences(Operator& op)
    {
        ui->m_actionPreferences->trigger();
        QCOMPARE(op.m_preferences, 1);
    }

    // Every cell text of the Data tab, one a line.
    QString TableText() const
    {
        const QAbstractItemModel* model = ui->m_tableWidgetTable->model();
        // The text starts with a line break and each cell ends with one, so a search for
        // "\n20.00\n" finds a whole cell only and not the end of "120.00".
        QString text = "\n";
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QString cell = model->index(row, column).data().toString();
                if (!cell.isEmpty())
                    text += cell + "\n";
            }
        }
        return text;
    }

    // Reads the stored settings through a new QSettings object and not the application's copy in
    // memory, so the checks show that a value was really written.
    QVariant Stored(const QString& key) const
    {
        return QSettings("Quorv", "QuorvManagerAdmin").value("Settings/" + key);
    }

private slots:
    // The stored settings and the local folder are put in order before the window is built,
    // because its construction already depends on them. The settings in memory are set afterwards,
    // so that tests do not depend on what an earlier one stored.
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        // Stored on by an earlier test, user administration would make the window ask for a login.
        QSettings("Quorv", "QuorvManagerAdmin").setValue("Settings/modeUAEnable", 0);
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        // Without this the window's own timers could add ticks between the counted ones, and tests
        // that expect a certain state after one tick would become unsteady.
        StopWindowTimers(*m_window);
        AppSettings& s = m_app->m_settings;
        s.automtion = kDoubleCheckOff;
        // An earlier test may have stored user administration on.
        s.modeUAEnable = 0;
        m_app->m_userAdmin->m_enabled = false;
        s.modeCelsius = true;
        // Must differ from the zone that timeZoneReachesTheSetClockLine() chooses, or that test
        // would show no change.
        s.timeZone = "Europe/Paris";
        s.HomePath = QuorvTest::HomeDir();
    }
    void cleanup()
    {
        m_window.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // The zone chosen in the dialog is the logger clock's at the next configuration.
    void timeZoneReachesTheSetClockLine()
    {
        LoggerDouble logger;
        Plug(logger);
        Operator op;
        op.m_edit = [](CSettings& dialog) {
            QComboBox* zones = dialog.ui->m_comboBoxTimeZone;
            zones->setCurrentIndex(zones->findText("Asia/Tokyo"));
        };
        RunPreferences(op);
        QCOMPARE(Stored("timeZone").toString(), QString("Asia/Tokyo"));
        // The zone is kept twice, by name and as a code. The code is what the logger's
        // configuration sector must carry at the end of this test.
        QCOMPARE(Stored("GMT").toInt(), 0x90);

        op.m_button = QMessageBox::Yes; // the erasing of the samples is confirmed
        ui->m_pushButtonConfigureLogger->click();
        // Tokyo has no summer time, so nine hours from UTC holds on every date.
        const QDateTime tokyo = QDateTime::currentDateTimeUtc().addSecs(9 * 3600);
        const QTime clock = SetClockTime(logger.ReadFile("CMD.TXT"));
        QVERIFY2(clock.isValid(), logger.ReadFile("CMD.TXT").constData());
        // Both times are cut to the minute. If the minute changes between writing the line and
        // taking the time, 14:30 against 14:31 gives 60 seconds, which is still accepted.
        QVERIFY(qAbs(clock.secsTo(QTime(tokyo.time().hour(), tokyo.time().minute()))) <= 60);
        QCOMPARE(int(LayoutFrom<Q7LcdConfig>(logger.ReadFile("LOGGER.QRV")).gmtCode), 0x90);
    }

    // The logger options of the General and Calibration pages reach the next configuration.
    void loggerOptionsReachTheConfiguration()
    {
        LoggerDouble logger;
        Plug(logger);
        Operator op;
        op.m_edit = [](CSettings& dialog) {
            // Typed with a decimal comma; the sector must hold 91.25. The fraction .25 is exact in
            // a float, so the stored value can be compared directly.
            FinishEditing(dialog.ui->m_lineEditSettingsMktActivationEnergy, "91,25");
            dialog.ui->m_comboBoxStartButtonDelay->setCurrentIndex(7);
            dialog.ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(2);
            dialog.ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(1);
            dialog.ui->m_comboBoxTemperatureUnit->setCurrentIndex(1);
            // click() toggles the box, so this and the next line expect both boxes to be off when
            // the dialog opens. The same holds for the check boxes in the saving test.
            dialog.ui->m_checkBoxRawData->click();
            dialog.ui->m_checkBoxForceLcdOn->click();
        };
        RunPreferences(op);
        CoreTick(); // the logger, read again in °F
        CoreTick();
        m_window->RefreshControls();
        op.m_button = QMessageBox::Yes; // the erasing of the samples is confirmed
        ui->m_pushButtonConfigureLogger->click();
        // Read back from the logger's drive and not from the application's memory, so the test
        // covers the whole way to the device.
        const Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(logger.ReadFile("LOGGER.QRV"));
        QCOMPARE(sector.activationEnergy.Get(), 91.25f);
        QCOMPARE(int(sector.startButtonDelay), 7);
        QCOMPARE(sector.csvSeparator, ',');
        QCOMPARE(sector.decimalSign, ',');
        QVERIFY(TestBit(sector.status[1], Q7LcdBit::Fahrenheit));
        QVERIFY(TestBit(sector.intTemp.alarmStatus, Q7LcdBit::RawData));
        QVERIFY(TestBit(sector.status[3], Q7LcdBit::ForceLcdOn));
    }

    // Opened files are decoded again in the new unit at once; the connected logger is read
    // again from its drive.
    void unitChangeShowsEveryRecordAgain()
    {
        LoggerDouble logger;
        Plug(logger);
        QTemporaryDir folder;
        // The second record comes from a plain file outside the logger's drive, with 25.0 as its
        // first value to keep it apart from the plugged logger's 20.0.
        QVERIFY(QuorvTest::WriteTestFile(folder.filePath("FILE.QRV"), LoggerFile(25.0)));
        auto* driver = new Cq7Lcd(m_app, m_app->m_settings);
        driver->m_dataPath = folder.filePath("FILE.QRV");
        LoggerRecord file;
        QVERIFY(ReadDriveIntoRecord(*driver, file));
        // The driver and the connection state are set before the append, because the list stores a
        // copy of the record. With m_connected at 0 the record counts as an opened file, which is
        // decoded again at once and not read from a drive.
        file.m_q7Lcd = driver;
        file.m_connected = 0;
        m_app->m_loggers.append(file);
        QCOMPARE(m_app->m_loggers[1].m_values[0][0], 25.0);

        Operator op;
        op.m_edit = [](CSettings& dialog) { dialog.ui->m_comboBoxTemperatureUnit->setCurrentIndex(1); };
        RunPreferences(op);
        QCOMPARE(Stored("modeCelsius").toBool(), false);
        // 25.0 × 1.8 + 32 = 77.0, already there without a tick. The connected logger at index 0 is
        // only locked at this point and waits for the next tick.
        QCOMPARE(m_app->m_loggers[1].m_values[0][0], 77.0);
        QCOMPARE(m_app->m_loggers[0].m_locked, quint8(1));

        CoreTick(); // the locked logger is dropped
        QCOMPARE(m_app->m_loggers.size(), 1);
        CoreTick(); // and read again from its drive
        QCOMPARE(m_app->m_loggers.size(), 2);
        // The logger read again is appended, so it now stands behind the opened file, which moved
        // to index 0. Its 20.0 has become 20.0 × 1.8 + 32 = 68.0.
        QCOMPARE(m_app->m_loggers.last().m_values[0][0], 68.0);
    }

    // The Data tab shows the unit and the sections chosen, on OK; Cancel puts back what it showed.
    void dataTabFollowsThePreferences_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void dataTabFollowsThePreferences()
    {
        QFETCH(bool, ok);
        // With this value the alarms section is shown at first, as the check on the text before
        // shows. The check box clicked later can then take it away.
        m_app->m_settings.dataStatus = 0x8F;
        ui->m_tabWidget->setCurrentWidget(ui->m_table);
        LoggerDouble logger;
        Plug(logger);
        WindowTick();
        const QString before = TableText();
        QVERIFY(before.contains("\n20.00\n") && before.contains("\n+21.04°C\n") && !before.contains("°F"));
        QVERIFY(before.contains("\nAlarms (Time above / below Alarms)\n"));

        Operator op;
        op.m_ok = ok;
        op.m_edit = [](CSettings& dialog) {
            dialog.ui->m_comboBoxTemperatureUnit->setCurrentIndex(1);
            dialog.ui->m_checkBoxDataAddAlarms->click();
        };
        RunPreferences(op);
        CoreTick(); // a connected logger in a new unit is read again
        CoreTick();
        WindowTick();
        const QString after = TableText();
        // Cancel must leave every cell as it was, even after the same ticks that bring in the new
        // unit on OK.
        if (!ok) {
            QCOMPARE(after, before);
            return;
        }
        // The samples and the computed value change together: 20.00 becomes 68.00, and 21.04 × 1.8
        // + 32 = 69.872 is shown as 69.87. No text in the old unit may remain.
        QVERIFY(after.contains("\n68.00\n") && after.contains("\n+69.87°F\n") && !after.contains("°C"));
        QVERIFY(!after.contains("Alarms (Time above / below Alarms)"));
    }

    // A cancelled unit change must not lock the record either: a locked logger is dropped at the
    // next tick and read again.
    void cancelKeepsTheRecords()
    {
        LoggerDouble logger;
        Plug(logger);
        Operator op;
        op.m_ok = false;
        op.m_edit = [](CSettings& dialog) {
            dialog.ui->m_comboBoxTemperatureUnit->setCurrentIndex(1);
            dialog.ui->m_comboBoxTheme->setCurrentIndex(3);
        };
        RunPreferences(op);
        QVERIFY(m_app->m_settings.modeCelsius);
        QCOMPARE(Stored("modeCelsius").toBool(), true);
        QCOMPARE(Record().m_locked, quint8(0));
        QCOMPARE(Record().m_values[0][0], 20.0);
    }

    // The next plugged logger is saved under the new folder, with the files the bits ask for.
    void saveFolderAndAutomationReachTheNextDownload()
    {
        const QString home = QuorvTest::HomeDir() + "/downloads";
        // The preferences are changed before the logger is plugged in, because plugging it in is
        // what requests the automatic save.
        Operator op;
        op.m_edit = [&](CSettings& dialog) {
            FinishEditing(dialog.ui->m_lineEditSettingsHomePath, home);
            dialog.ui->m_checkBoxAutoQrv->click();
            dialog.ui->m_checkBoxAutoCsv->click();
        };
        RunPreferences(op);
        QCOMPARE(Stored("HomePath").toString(), home);
        // 0x0A is bits 1 and 3, the two boxes just clicked. The mask leaves out bit 14, which
        // init() has set.
        QCOMPARE(Stored("automtion").toInt() & 0x0A, 0x0A);

        LoggerDouble logger;
        Plug(logger);
        // Plugging in only marks the save as due; the window tick carries it out. The empty list
        // of texts then shows that no message box came up on the way.
        QVERIFY(m_window->m_autoSavePending);
        WindowTick();
        QVERIFY(op.m_texts.isEmpty());
        // Nothing in this test creates the folder, so its presence shows that the program did.
        QVERIFY(QFileInfo(home).isDir());
        QCOMPARE(m_app->GetSaveFolder(), home);
    }

    // The same user is tried twice, first as a viewer and then as an administrator, by changing
    // the flags in place. m_currentUser is an index into m_users, so the list must be filled
    // before it has a meaning.
    void preferencesNeedAnAdministrator()
    {
        m_app->m_settings.modeUAEnable = 1;
        CUserAdmin* users = m_app->m_userAdmin;
        UserRecord user;
        user.login = "viewer";
        user.flags = UserRecord::Viewer | UserRecord::Active;
        users->m_enabled = true;
        users->m_users = {user};
        users->m_currentUser = 0;
        QDir().mkpath(users->m_folder);
        Operator op;
        // Triggered directly and not through RunPreferences(), which would insist on one opened
        // dialog.
        ui->m_actionPreferences->trigger();
        // Lets the event loop run for a moment, so that a dialog opened with a delay would still
        // be counted.
        QTest::qWait(20);
        QCOMPARE(op.m_preferences, 0);
        QVERIFY(users->ReadAudit(QDate::currentDate()).contains("Access denied: Preferences"));

        users->m_users[0].flags = UserRecord::Admin | UserRecord::Active;
        RunPreferences(op);
        QVERIFY(users->ReadAudit(QDate::currentDate()).contains("Preferences"));
    }

    // Four attempts in a row with one Operator: cancelled, a template of another device type, a
    // matching template, and no logger at all. The file dialog count runs on through all of them.
    void loadTemplate()
    {
        LoggerDouble logger;
        Plug(logger);
        const QString folder = QuorvTest::HomeDir() + "/templates";
        QDir().mkpath(folder);
        // A template: a new file's configuration as edited (a recording's file keeps the recording's).
        auto* source = new Cq7Lcd(m_app, m_app->m_settings);
        source->NewConfig();
        source->Quorv.interval = 300;
        source->Quorv.description.SetText("From template");
        QVERIFY(source->SaveLoggerFile(folder + "/fridge.qrv"));
        QByteArray foreign = QuorvTest::ReadTestFile(folder + "/fridge.qrv");
        // Byte 1 carries the device type. Changing it alone turns a valid template into one for
        // another device, so the refusal can come only from the type.
        foreign[1] = char(DeviceTypeQ7LcdMu);
        QVERIFY(QuorvTest::WriteTestFile(folder + "/mu.qrv", foreign));

        // Cleared so that the later checks can tell whether loading a template asked for a
        // refresh. The cancelled dialog must leave it clear.
        m_window->m_refreshPending = 0;
        Operator op;
        ui->m_actionLoadTemplate->trigger(); // cancelled
        QCOMPARE(op.m_fileDialogs, 1);
        QCOMPARE(Record().m_interval, 60u);
        QVERIFY(!m_window->m_refreshPending);

        op.m_path = folder + "/mu.qrv";
        ui->m_actionLoadTemplate->trigger();
        QCOMPARE(op.m_texts, QStringList{"The selected template doesn't match the curent device: 11 - 12"});
        QCOMPARE(Record().m_interval, 60u);

        op.m_path = folder + "/fridge.qrv";
        ui->m_actionLoadTemplate->trigger();
        // The template is the next configuration; the record goes on showing its recording.
        QCOMPARE(quint32(Record().m_q7Lcd->Quorv.interval), 300u);
        QCOMPARE(Record().m_q7Lcd->Quorv.description.Text(), QString("From template"));
        // The record has two views of the configuration: the driver's, now 300 from the template,
        // and its own fields, which still describe the recording with 60. The type and the serial
        // number must stay those of the connected logger.
        QCOMPARE(Record().m_interval, 60u);
        QCOMPARE(Record().m_description, QString("Test logger"));
        QCOMPARE(Record().m_type, quint16(DeviceTypeQ7Lcd));
        QCOMPARE(Record().m_serial, QString("LS9A123456"));
        QVERIFY(m_window->m_refreshPending);

        m_app->m_loggers.clear();
        m_app->m_current = -1;
        ui->m_actionLoadTemplate->trigger();
        // Still three: the cancelled one, mu.qrv and fridge.qrv. Without a current logger the
        // action opens no file dialog.
        QCOMPARE(op.m_fileDialogs, 3);
    }

    // The first entry is always "None", so the profile at index i of the list is entry i + 1 in
    // the combo box. With profiles enabled but none defined, "None" stands alone.
    void profileComboBox()
    {
        AppSettings& s = m_app->m_settings;
        s.modeProfilesEnable = 1;
        const QString folder = QuorvTest::HomeDir() + "/profile-templates";
        QDir().mkpath(folder);
        QByteArray mu = LoggerFile();
        mu[1] = char(DeviceTypeQ7LcdMu);
        QVERIFY(QuorvTest::WriteTestFile(folder + "/mu.qrv", mu));
        m_window->RefreshControls();
        QCOMPARE(ui->m_comboBoxConfProfile->count(), 1);
        QCOMPARE(ui->m_comboBoxConfProfile->currentText(), QString("None"));

        s.profiles = {{"Multi-use", "MU", QColor(200, 0, 0), folder + "/mu.qrv"}, {"Any", "ANY", Qt::blue, ""}};
        LoggerDouble logger;
        Plug(logger);
        QCOMPARE(ui->m_comboBoxConfProfile->count(), 3);
        QCOMPARE(ui->m_comboBoxConfProfile->itemText(1), QString("Multi-use"));
        // The centre of the icon is sampled, since a frame or smoothed edge could give another
        // colour near the border.
        QCOMPARE(ui->m_comboBoxConfProfile->itemIcon(1).pixmap(32, 32).toImage().pixelColor(16, 16),
                 QColor(200, 0, 0));
        Operator op;
        ui->m_comboBoxConfProfile->setCurrentIndex(1);
        QCOMPARE(op.m_texts, QStringList{"The selected template doesn't match the curent device: 11 - 12"});
        // A profile whose template is refused does not stay selected; the box falls back to
        // "None".
        QCOMPARE(ui->m_comboBoxConfProfile->currentIndex(), 0);
        ui->m_comboBoxConfProfile->setCurrentIndex(2);
        // Still the one message from before: choosing the second profile raises none.
        QCOMPARE(op.m_texts.size(), 1);
    }

    // Once a run, for the Italian interface, unless the zone is one hour east of UTC.
    void timeZoneNotice_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("notices");
        QTest::addColumn<int>("preferences");
        // The last two columns count windows: an accepted notice is followed by one preferences
        // dialog, a declined one by none.
        QTest::newRow("Italian, New York, accepted") << 6 << 0x54 << true << 1 << 1;
        QTest::newRow("Italian, New York, declined") << 6 << 0x54 << false << 1 << 0;
        QTest::newRow("Italian, Rome in summer") << 6 << 0x18 << true << 0 << 0;
        QTest::newRow("English, New York") << 3 << 0x54 << true << 0 << 0;
    }
    void timeZoneNotice()
    {
        QFETCH(int, language);
        QFETCH(int, gmt);
        QFETCH(bool, accept);
        QFETCH(int, notices);
        QFETCH(int, preferences);
        AppSettings& s = m_app->m_settings;
        s.language = language;
        s.GMT = gmt;
        // This flag marks the notice as given for this run, so it must be cleared for the notice
        // to be possible at all.
        s.flagItalianTimeZone = false;
        s.timeZone = "Mars/Unknown"; // kept by the dialog, so the code stays as set
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Operator op;
        op.m_acceptNotice = accept;
        // Three ticks, so that a notice repeated at each tick would be counted more than once.
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer1s"));
        QCOMPARE(op.m_notices, notices);
        QCOMPARE(op.m_preferences, preferences);
        // The flag is expected only where a notice was shown; a row without one must leave it
        // false.
        QCOMPARE(s.flagItalianTimeZone, notices == 1);
    }

    void aboutBox_data()
    {
        QTest::addColumn<int>("customer");
        QTest::addColumn<QString>("title");
        QTest::newRow("standard") << 0 << "QuorvManagerAdmin 1.26.02";
        QTest::newRow("customer") << 1 << "QuorvManagerAdmin for Hemvale Transfusion Service 1.26.02";
    }
    void aboutBox()
    {
        QFETCH(int, customer);
        QFETCH(QString, title);
        // Must be set before the dialog is built, which fills its title and logos on construction.
        m_app->m_settings.modeHVTEnable = customer;
        CAbout about(m_window.get());
        QCOMPARE(about.windowTitle(), title);
        // qVersion() is the version of the Qt library loaded at run time, so the expected text
        // follows the installation the test runs on.
        QCOMPARE(about.ui->m_labelVersion->text(), QString("Version: 1.26.02 QLib:%1 GSL:2.0").arg(qVersion()));
        // The second logo belongs to the customer edition: it must be missing in the standard one
        // and present in the other.
        QCOMPARE(about.ui->m_labelLogo2->pixmap().isNull(), customer == 0);
        QVERIFY(!about.ui->m_labelLogo->pixmap().isNull());
        QVERIFY(about.ui->m_labelHistory->text().contains("/app/hvt/RezOvova/QuorvManagerAdminHis.txt\">History</a>"));
        QVERIFY(about.ui->m_labelCompanyName->openExternalLinks());
        QVERIFY(!about.ui->m_textEditUpdate->toPlainText().isEmpty());
        QVERIFY(about.ui->m_textEditUpdate->isReadOnly());
    }

    void timedMessage_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ticksOpen");
        // Ten ticks make a second: a message of 3 seconds is still open after 29 ticks and closes
        // at the 30th. A time of 0 means that it never closes by itself, tried here with 101
        // ticks.
        QTest::newRow("3 s") << 3 << 29;
        QTest::newRow("0 s") << 0 << 100;
    }
    void timedMessage()
    {
        QFETCH(int, seconds);
        QFETCH(int, ticksOpen);
        CMessage message(m_window.get(), "Logger configured", seconds);
        // The dialog's own timer would add ticks to the counted ones and could close the message
        // too early.
        message.m_timer->stop();
        message.show();
        QCOMPARE(message.windowTitle(), QString("QuorvManager Admin 1.26.02 QLib:%1").arg(qVersion()));
        for (int tick = 0; tick < ticksOpen; ++tick)
            QVERIFY(QMetaObject::invokeMethod(&message, "Timer"));
        QVERIFY(message.isVisible());
        // The one tick beyond ticksOpen, which must close a message with a time and leave one
        // without a time open.
        QVERIFY(QMetaObject::invokeMethod(&message, "Timer"));
        QCOMPARE(message.isVisible(), seconds == 0);
    }

    // The guides come from the maker's server; without one nothing is opened.
    void helpDocuments()
    {
        UrlRecorder recorder;
        // Takes the place of the system browser for https links, so nothing is really opened and
        // the addresses can be compared.
        QDesktopServices::setUrlHandler("https", &recorder, "Open");
        ui->m_actionUserGuide->trigger();
        QVERIFY(recorder.m_urls.isEmpty());
        QVERIFY(!m_window->statusBar()->currentMessage().isEmpty());

        QuorvTest::SetInstallationValue("makerServerAddress", "https://127.0.0.1/docs");
        ui->m_actionUserGuide->trigger();
        ui->m_actionHelpProductionTab->trigger();
        ui->m_actionHelp_q7LcdMuC_RTD->trigger();
        // The server address and the handler are put back before the comparison, because a failed
        // QCOMPARE leaves the function at once. Otherwise later tests would find a server set, and
        // the handler would still be registered for a recorder that is gone.
        QuorvTest::SetInstallationValue("makerServerAddress", "");
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(recorder.m_urls, (QList<QUrl>{QUrl("https://127.0.0.1/docs/doc/QuorvManagerUserGuideEn.pdf"),
                                               QUrl("https://127.0.0.1/docs/doc/QuorvManagerProductionEn.pdf"),
                                               QUrl("https://127.0.0.1/docs/doc/q7LcdMuC_V5_RTD.pdf")}));
    }

    // Asked from the menu, the check runs even with automatic checks off, and says why it
    // cannot when the installation names no server.
    void checkForUpdatesIsTheUsers()
    {
        m_app->m_settings.flagAutoUpgradeDisable = true;
        // The plain answerer is enough, as only a message box is expected. It must exist before
        // the action, which does not return while the box is open.
        ModalAnswerer answers;
        ui->m_actionCheckForUpdates->trigger();
        QCOMPARE(answers.m_texts, QStringList{"No maker's server is set for this installation."});
    }

    void saveDialogPictures()
    {
        const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_FORM_SHOTS not set");
        // Set before the About box is built, so that its picture shows the customer edition with
        // both logos.
        m_app->m_settings.modeHVTEnable = 1;
        CAbout about(m_window.get());
        CItalianTimeZone notice(m_window.get());
        // A time of 0 keeps the message open for as long as the pictures take.
        CMessage message(m_window.get(), "Logger configured", 0);
        // The list type is spelled out because the three pointers have different types, from which
        // the compiler could not deduce a common one.
        for (QDialog* dialog : std::initializer_list<QDialog*>{&about, &notice, &message}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::qWait(100);
            // Each file is named after the dialog's class, for example CAbout.png. The folder must
            // exist, since saving does not create it.
            QVERIFY(dialog->grab().save(folder + "/" + dialog->metaObject()->className() + ".png"));
        }
    }
};

QUORV_TEST_WIDGETS_MAIN(TstPreferencesRoad)
#include "tst_preferencesroad.moc"
} // namespace QUORV_TEST_UNIT
