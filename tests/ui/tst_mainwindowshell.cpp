// The main window as a shell around the application core, built offscreen: a simulated q7Lcd
// logger reaching the logger tree and the status box through the real timers, the deferred
// work of the 10 ms tick, the rights of a logged-in user, the dock layouts and the Home page's
// handling of addresses.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "dialogdriver.h"

#include "app/cmainapp.h"
#include "devices/plausibility.h"
#include "devices/q7lcd/cq7lcd.h"
#include "ui/chomeview.h"
#include "ui/mainwindow.h"
#include "ui/webhome/cwebpage.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"
#include "uafixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QStatusBar>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include <dlfcn.h>

namespace QUORV_TEST_UNIT {

namespace {

// A fixed start instead of the clock, so LoggerFile hands RecordingSector the same arguments on
// every run and the expected texts do not depend on the day.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Status byte 0 of the sector: recording, armed, stopped, in delay.
QByteArray LoggerFile(quint8 status)
{
    // The last argument, 3, goes with the three words given to DataFile below: a sector that
    // counts more samples than its file holds would stand for a damaged recording, so change both
    // together.
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    // Set after the sector is built, so the caller's byte replaces whatever status RecordingSector
    // put there. The tests here pass 0x01, which the status box shows as "Recording".
    sector.status[0] = status;
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

// The stored settings the next window starts from: a store of this version (no first-run
// defaults), English, °C, and no Home page, so that no address is ever loaded.
void StoreSettings(const QVariantMap& values)
{
    // The default goes in first because QVariantMap::insert(map) overwrites keys that already
    // exist. deviceListCyclesAndIsStored passes apparenceConfFrame 0 and so starts from 0, while a
    // test that passes nothing starts from 1.
    QVariantMap all{{"apparenceConfFrame", 1}};
    all.insert(values);
    StoreWindowSettings(all);
}

// Reads the store through a QSettings of its own and not through the window's settings, so a test
// sees what was really written. A missing key gives an invalid QVariant, whose toInt() is 0.
QVariant StoredValue(const QString& key)
{
    QSettings store("Quorv", "QuorvManagerAdmin");
    return store.value("Settings/" + key);
}

// A record as opened from a file: no driver, not connected.
LoggerRecord FileRecord(quint32 status, const QString& serial = "FILE0001")
{
    // One channel with three samples a minute apart. The sample count and the inner lists of times
    // and values have to agree on 3, and the path is derived from the serial, so two records in
    // one test need different serials to differ. The path is only a name: no file is written here.
    LoggerRecord record;
    record.m_type = DeviceTypeQ7Lcd;
    record.m_deviceName = "q7Lcd";
    record.m_serial = serial;
    record.m_statusFlags = status;
    record.m_wordsPerRecord = 1;
    record.m_sampleCount = 3;
    record.m_times = {{0.0, 60.0, 120.0}};
    record.m_values = {{20.0, 21.0, 22.0}};
    record.m_channelShown[0] = true;
    record.m_dataPath = "/tmp/" + serial + ".qrv";
    return record;
}

// Gives its URL handlers the addresses that would go to the desktop's browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Kept in the order of arrival; linksLeaveOnlyAsWebAddresses compares the whole list, so a
    // missing, an extra or a swapped address fails.
    QList<QUrl> m_urls;
public slots:
    // QDesktopServices calls this by its name "Open" through the meta-object, so it has to stay a
    // slot that takes one QUrl.
    void Open(const QUrl& url) { m_urls << url; }
};

// Makes the page's navigation decision public, so a test can ask for it directly with an address
// and a navigation type, without loading a page or clicking a link.
class TestPage : public CWebPage
{
public:
    using CWebPage::acceptNavigationRequest;
};

} // namespace

// Each test builds its own window and then works on the private state of the window and its core.
// Most stop the timers and call the two ticks by hand: CoreTick lets the core look for loggers,
// WindowTick does the window's deferred work. A check on the widgets after a change in the core
// therefore needs a WindowTick, or a direct call of RefreshControls or UpdateStatusBox, in
// between.
class TestMainWindowShell : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Taken from the window in m_window and valid only as long as that window. cleanup() leaves
    // the old value standing, so a test may use it only after it has built its own window.
    CMainApp* m_app = nullptr;

    // A window whose timers run only when a test invokes them.
    void MakeWindow(const QVariantMap& settings = {})
    {
        // Has to come before the construction: the window reads its settings while it is built,
        // for example to decide which tabs it keeps.
        StoreSettings(settings);
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = 1 << 14; // no reload countdowns behind the tests
    }
    // Called by name through the meta-object. Core and test live in one thread, so the call is
    // direct and its work is done on return. A failed QVERIFY marks the test as failed but returns
    // only from this helper; the test body goes on.
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    // One 10 ms tick of the window, run to its end before it returns. When the tick opens a modal
    // dialog, this call blocks until the dialog closes, so answers must be queued beforehand.
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    Ui::MainWindow* Form() const { return m_window->ui; }

    // Puts a logged-in user straight into the administration's data, with no password and no
    // dialog. The user list is replaced by this one user, hence index 0, and the Active flag is
    // added to the flags given. No widget changes through this: call RefreshControls afterwards
    // when the test reads enabled states.
    void LogIn(quint16 flags)
    {
        m_app->m_settings.modeUAEnable = 1;
        UserRecord user;
        user.login = "user";
        user.flags = flags | UserRecord::Active;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_users = {user};
        m_app->m_userAdmin->m_currentUser = 0;
    }

private slots:
    // Passwords hashed with few iterations: the sanitized build would spend seconds on each.
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    // QtTest runs this before each test function and each data row, so neither a drive setting nor
    // an administration folder is carried from one to the next.
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        QDir(UaFixture::LocalFolder()).removeRecursively();
    }
    // Runs after failed tests too. The working folder goes back to the home folder because
    // homePageComesFromProgramFolderOnly makes a temporary folder current, and that folder is
    // already removed when the test function has returned.
    void cleanup()
    {
        m_window.reset();
        QDir::setCurrent(QDir::homePath());
    }

    void loggerReachesTreeAndStatusBoxWithinASecond();
    void unpluggedLoggerLeavesTreeAndStatusBox();
    void readingsBelongToTheRecordShown();
    void statusBox_data();
    void statusBox();
    void deferredRefreshRunsOncePerRequest();
    void missingHomePathWarnsOncePerDownload();
    void rights_data();
    void rights();
    void closeAllNeedsViewerButLogoutAlwaysCloses();
    void channelTicks();
    void deviceListCyclesAndIsStored();
    void startStopArrow_data();
    void startStopArrow();
    void q8AlarmBoxesGoIntoItsBlock();
    void statusMessagesKeepTheirRoom();
    void longStatusMessagesShowWhole();
    void progressBarColours_data();
    void progressBarColours();
    void constructionRemovesPagesBySettings();
    void startTemperatureTexts_data();
    void startTemperatureTexts();
    void homeAddress_data();
    void homeAddress();
    // Keep this slot ahead of the next two: QtTest runs slots in the order of their declaration,
    // and both of those load the web view.
    void homeSaysSoWhenItsWebViewCannotBeLoaded();
    void homePageComesFromProgramFolderOnly();
    void homeStartsNoWebEngineUntilAnAddressIsSet();
    void linksLeaveOnlyAsWebAddresses();
};

// The real timers and the real detection: the logger shows in the tree and the status box
// within the core's first one-second tick.
void TestMainWindowShell::loggerReachesTreeAndStatusBoxWithinASecond()
{
    // Both files of the logger are in place before the window is built, so the first core tick
    // already finds the recording and a reading.
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(0x01));
    logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(23.45, QDateTime::currentDateTime()));
    StoreSettings({});
    m_window = std::make_unique<MainWindow>();
    m_app = m_window->m_app;
    // The same bit as in MakeWindow, which this test cannot use because it would stop the timers
    // under test.
    m_app->m_settings.automtion = 1 << 14;

    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    // One second for the core's tick and 200 ms of slack for detecting the logger and filling the
    // tree.
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 1, 1200);
    // The row may be there while a refresh is still requested. Waiting for the cleared flag, about
    // ten window ticks at most, keeps the checks below from reading widgets that are about to
    // change.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_refreshPending, 100);
    // No event loop runs from here to the end of the test, so no timer can rebuild the tree while
    // this pointer is in use.
    const QTreeWidgetItem* item = tree->topLevelItem(0);
    QCOMPARE(item->text(0), QString("q7Lcd"));
    QCOMPARE(item->text(1), QString("LS9A123456"));
    QVERIFY(!item->icon(2).isNull());
    QCOMPARE(tree->iconSize(), QSize(75, 15));
    QCOMPARE(item->childCount(), 1);
    QCOMPARE(item->child(0)->text(1), QString("intTemp."));
    QCOMPARE(item->child(0)->checkState(0), Qt::Checked);
    QVERIFY(item->isSelected());
    // The selected row and the core's selection have to agree: the list holds indexes into
    // m_loggers, here the first record.
    QCOMPARE(m_app->m_selection, QList<qint32>{0});

    QCOMPARE(Form()->m_labelStatusInfo->text(), QString("Recording"));
    QCOMPARE(Form()->m_labelStatusIcon->styleSheet(), QString("image: url(:/Pictures/statusRecPlay.png)"));
    QCOMPARE(Form()->m_labelStatusAlarm->text(), QString("OK"));
    QCOMPARE(Form()->m_labelStatusCurrentT->text(), QString("+23.45°C"));
    // The window is not shown in this test, so isVisible() would be false for every widget.
    // isVisibleTo() tells whether the button would appear if the window did.
    QVERIFY(Form()->m_pushButtonStartStopLogger->isVisibleTo(m_window.get()));
    QCOMPARE(Form()->m_pushButtonStartStopLogger->text(), QString("Stop"));
    QCOMPARE(Form()->m_labelStatusAlarmT->pixmap().size(), QSize(15, 75));
    QVERIFY(!Form()->m_labelStatusAlarmH->isEnabled());
}

// Two rounds of both ticks, the first with the logger present, the second after it is gone. The
// first count of 1 matters: without it an empty tree at the end would prove nothing.
void TestMainWindowShell::unpluggedLoggerLeavesTreeAndStatusBox()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(0x01));
    MakeWindow();
    CoreTick();
    WindowTick();
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);

    logger.Unplug();
    CoreTick();
    WindowTick();
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 0);
    // m_current is an index into m_loggers; -1 means that no record is current. An index left over
    // from the removed record would point past the end of the list.
    QCOMPARE(m_app->m_current, -1);
    QVERIFY(Form()->m_labelStatusInfo->text().isEmpty());
    QVERIFY(Form()->m_labelStatusCurrentT->text().isEmpty());
    QVERIFY(!Form()->m_pushButtonStartStopLogger->isVisibleTo(m_window.get()));
    QVERIFY(!Form()->m_groupBoxConfGeneral->isEnabled());
}

// A file opened after a logger must not show the logger's temperature as its own; the logger's
// reading comes back when it is selected again, and the Refresh button reads a new one.
void TestMainWindowShell::readingsBelongToTheRecordShown()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerFile(0x01));
    logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(23.45, QDateTime::currentDateTime()));
    MakeWindow();
    CoreTick();
    WindowTick();
    QCOMPARE(Form()->m_labelStatusCurrentT->text(), QString("+23.45°C"));

    // The record is put into the core directly and no tick follows, so the status box learns of
    // the new current record only through the explicit UpdateStatusBox.
    m_app->m_loggers.append(FileRecord(0x01));
    m_app->m_current = 1;
    m_window->UpdateStatusBox();
    QCOMPARE(Form()->m_labelStatusInfo->text(), QString("Recording (file)"));
    QVERIFY(Form()->m_labelStatusCurrentT->text().isEmpty());

    // Back to the logger without a new tick or a click on Refresh: the text has to return just
    // from selecting the record.
    m_app->m_current = 0;
    m_window->UpdateStatusBox();
    QCOMPARE(Form()->m_labelStatusCurrentT->text(), QString("+23.45°C"));
    // A new reply alone changes nothing on screen; the click reads it. The text carries a sign and
    // two decimals, so -5.5 becomes "-5.50°C".
    logger.WriteFile("CMD.TXT", LoggerDouble::ReplyText(-5.5, QDateTime::currentDateTime()));
    QMetaObject::invokeMethod(Form()->m_pushButtonRefreshQRV, "click");
    QCOMPARE(Form()->m_labelStatusCurrentT->text(), QString("-5.50°C"));
}

// The rows fix which bits win when several are set. 0x20 alone is ready, with 0x80 added (0xA0) it
// is in delay, with 0x40 added (0x60) it is ready to restart, while 0x40 alone is stopped. The
// button follows: Start where 0x20 is set, Stop for 0x01, Restart for 0x40 or 0x2000 alone, and
// none when no bit is set.
void TestMainWindowShell::statusBox_data()
{
    QTest::addColumn<quint32>("status");
    QTest::addColumn<quint16>("alarms");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("alarmWord");

    QTest::newRow("ready") << 0x20u << quint16(0) << "Ready (file)" << "statusPause" << "Start" << "OK";
    QTest::newRow("in delay") << 0xA0u << quint16(0) << "in Delay (file)" << "statusPause" << "Start" << "OK";
    QTest::newRow("ready to restart") << 0x60u << quint16(0) << "Stopped, Ready to Restart (file)"
                                      << "statusStopPause" << "Start" << "OK";
    QTest::newRow("recording") << 0x01u << quint16(0) << "Recording (file)" << "statusRecPlay" << "Stop" << "OK";
    QTest::newRow("stopped") << 0x40u << quint16(0) << "Stopped (file)" << "statusStop" << "Restart" << "OK";
    // A bit beyond the first status byte: it gives the button its text but no state text and no
    // picture. The suffix for a record without a driver is still added, hence the leading blank in
    // " (file)".
    QTest::newRow("restart bit only") << 0x2000u << quint16(0) << " (file)" << "" << "Restart" << "OK";
    QTest::newRow("idle") << 0x00u << quint16(0) << " (file)" << "" << "" << "OK";
    // 0x0203 has a bit set in its upper byte and gives ALARM. The next row, 0x000F, has bits in
    // the lower byte only and stays OK.
    QTest::newRow("high alarm raised") << 0x40u << quint16(0x0203) << "Stopped (file)" << "statusStop" << "Restart"
                                       << "ALARM";
    QTest::newRow("enabled but not raised") << 0x40u << quint16(0x000F) << "Stopped (file)" << "statusStop"
                                            << "Restart" << "OK";
}

void TestMainWindowShell::statusBox()
{
    QFETCH(quint32, status);
    QFETCH(quint16, alarms);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(QString, button);
    QFETCH(QString, alarmWord);

    MakeWindow();
    LoggerRecord record = FileRecord(status);
    record.m_alarms[0].flags = alarms;
    m_app->m_loggers.append(record);
    m_app->m_current = 0;
    m_window->UpdateStatusBox();

    QCOMPARE(Form()->m_labelStatusInfo->text(), text);
    QCOMPARE(Form()->m_labelStatusIcon->styleSheet(),
             picture.isEmpty() ? QString() : QString("image: url(:/Pictures/%1.png)").arg(picture));
    // A style sheet that names a missing resource draws nothing and fails nowhere, so the text
    // comparison above would not notice a picture left out of the resources.
    if (!picture.isEmpty())
        QVERIFY(QFile::exists(":/Pictures/" + picture + ".png"));
    // An empty button column means the button is hidden, as in the row "idle"; its text is then
    // not compared.
    QCOMPARE(Form()->m_pushButtonStartStopLogger->isVisibleTo(m_window.get()), !button.isEmpty());
    if (!button.isEmpty())
        QCOMPARE(Form()->m_pushButtonStartStopLogger->text(), button);
    QCOMPARE(Form()->m_labelStatusAlarm->text(), alarmWord);
    QCOMPARE(Form()->m_labelStatusAlarm->styleSheet(), QString(alarmWord == "OK" ? "color: green" : "color: red"));
}

// Requests raised before a tick run once; the next tick finds nothing to do.
void TestMainWindowShell::deferredRefreshRunsOncePerRequest()
{
    MakeWindow();
    m_app->m_loggers.append(FileRecord(0x01));
    m_app->m_current = 0;
    // The request is a flag and not a counter: raised twice, it is still served by a single tick,
    // which sets it back to 0.
    m_window->m_refreshPending = 1;
    m_window->m_refreshPending = 1;
    WindowTick();
    QCOMPARE(m_window->m_refreshPending, quint8(0));
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);
    QCOMPARE(m_app->m_selection, QList<qint32>{0});

    // A second record without a request: the tick has to leave the tree at one row, which shows
    // that the tree is not rebuilt on every tick. Only the request raised below brings the second
    // row.
    m_app->m_loggers.append(FileRecord(0x01, "FILE0002"));
    WindowTick();
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);

    m_window->m_refreshPending = 1;
    WindowTick();
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 2);
}

void TestMainWindowShell::missingHomePathWarnsOncePerDownload()
{
    MakeWindow();
    // The folder above the last level is missing too, which separates this path from "/downloads"
    // further down, where only the last level is missing and gets created.
    const QString missing = QDir::homePath() + "/no/such/home";
    m_app->m_settings.HomePath = missing;
    const LoggerDouble::Recording recording = LoggerDouble::RecordingOf(DeviceTypeQ7Lcd, QDateTime::currentDateTime(), 3);
    std::unique_ptr<LoggerDouble> logger;
    // A download: its logger plugged in and taken.
    const auto download = [&] {
        logger = std::make_unique<LoggerDouble>(recording.label);
        logger->WriteDataFile(recording.file);
        // The core tick takes the recording and leaves the automatic save pending; the saving
        // itself, and so the warning, comes with the next WindowTick. A failed check in this
        // lambda returns only from the lambda.
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QVERIFY(m_window->m_autoSavePending);
    };
    QStringList shown;
    // The answers capture local variables by reference. A timer whose tick opened no box is still
    // waiting when the tick returns; as its context object, scope cancels it when the test ends,
    // so it cannot fire later on variables that are gone.
    QObject scope; // ends the answers that found no box
    const auto answer = [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    };
    download();
    // Queued before the tick because the message box is modal and holds WindowTick until it is
    // closed. The zero timer fires inside the box's own event loop, notes the text and accepts it.
    QTimer::singleShot(0, &scope, answer);
    WindowTick();
    QCOMPARE(shown, QStringList{"Nothing of the logger " + m_app->m_loggers.last().m_serial
                                + " was saved: this home path doesn't exist: " + missing});
    // Same logger, same missing path, no new download: no second warning may come. If one did, the
    // queued answer would close it and the count would be 2, instead of the test hanging.
    QTimer::singleShot(0, &scope, answer);
    WindowTick();
    QCOMPARE(shown.size(), 1);

    // A home path whose parent exists gets its last level and no warning.
    const QString created = QDir::homePath() + "/downloads";
    m_app->m_settings.HomePath = created;
    // The first logger is taken away and a core tick lets the core notice it, so that the next
    // download() is a newly plugged logger and not one already known.
    logger.reset();
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    download();
    QTimer::singleShot(0, &scope, answer);
    WindowTick();
    QCOMPARE(shown.size(), 1);
    QVERIFY(QDir(created).exists());
}

// The rights do not simply add up, so change a row only together with the rule behind it. Viewer
// alone may export, Viewer with Configure may not. Configure alone may not save, while a user with
// no rights may. Opening and closing needs Viewer or Admin here, and preferences need Admin.
void TestMainWindowShell::rights_data()
{
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<bool>("exports");
    QTest::addColumn<bool>("configure");
    QTest::addColumn<bool>("openClose");
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("preferences");

    using U = UserRecord;
    QTest::newRow("admin") << quint16(U::Admin) << true << true << true << true << true;
    QTest::newRow("viewer and configure") << quint16(U::Viewer | U::Configure) << false << true << true << true
                                          << false;
    QTest::newRow("configure only") << quint16(U::Configure) << false << true << false << false << false;
    QTest::newRow("download only") << quint16(U::Download) << true << false << false << true << false;
    QTest::newRow("viewer only") << quint16(U::Viewer) << true << false << true << true << false;
    QTest::newRow("no rights") << quint16(0) << false << false << false << true << false;
}

void TestMainWindowShell::rights()
{
    QFETCH(quint16, flags);
    QFETCH(bool, exports);
    QFETCH(bool, configure);
    QFETCH(bool, openClose);
    QFETCH(bool, save);
    QFETCH(bool, preferences);

    MakeWindow();
    m_app->m_loggers.append(FileRecord(0x20));
    m_app->m_current = 0;
    LogIn(flags);
    // LogIn changes only data; this call carries the rights over to the actions and buttons read
    // below.
    m_window->RefreshControls();

    Ui::MainWindow* ui = Form();
    for (QAction* a : {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
        QCOMPARE(a->isEnabled(), exports);
    for (QAction* a : {ui->m_actionProgramLogger, ui->m_actionLoadTemplate})
        QCOMPARE(a->isEnabled(), configure);
    QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), configure);
    QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), configure);
    for (QAction* a : {ui->m_actionOpen, ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles})
        QCOMPARE(a->isEnabled(), openClose);
    QCOMPARE(ui->m_actionSave->isEnabled(), save);
    QCOMPARE(ui->m_actionSave_As->isEnabled(), save);
    QCOMPARE(ui->m_actionPreferences->isEnabled(), preferences);
    QVERIFY(ui->m_actionUserAdminLogout->isVisible());
    // Logout is there for every logged-in user, whereas Backup is expected exactly where the
    // preferences are allowed, in the Admin row.
    QCOMPARE(ui->m_actionUserAdminBackup->isVisible(), preferences);
}

// The slot checks the right itself, whatever reached it; a due logout closes every record so
// the next user never sees them, whatever the leaving user's rights.
void TestMainWindowShell::closeAllNeedsViewerButLogoutAlwaysCloses()
{
    MakeWindow();
    m_app->m_loggers = {FileRecord(0x01), FileRecord(0x01, "FILE0002")};
    m_app->m_current = 0;
    LogIn(UserRecord::Configure);
    // trigger() does nothing on a disabled action. Enabling it by force gets the call through to
    // the slot, whose own check of the right then has to keep both records.
    Form()->m_actionCloseAllFiles->setEnabled(true);
    Form()->m_actionCloseAllFiles->trigger();
    QCOMPARE(m_app->m_loggers.size(), 2);

    // The login that follows the logout, in a new administration folder: the first start's
    // administrator logs in.
    QTemporaryDir folder;
    // Folder and file name are changed before ReloadStore so that the reload reads the new, empty
    // place and the first-start dialog comes up at the login.
    m_app->m_userAdmin->m_folder = folder.path();
    m_app->m_userAdmin->m_userFile = folder.filePath(".ua.bin");
    m_app->m_userAdmin->ReloadStore();
    // Repeated after the reload, because the leaving user has to be the current one when the
    // logout falls due.
    LogIn(UserRecord::Configure);
    // The first flag makes the logout due at the next window tick; the second marks it as caused
    // by the time limit, which the audit file has to record as "Auto Logout".
    m_app->m_userAdmin->m_logoutPending = true;
    m_app->m_userAdmin->m_logoutTimedOut = true;
    DialogDriver driver;
    // Both dialogs open inside WindowTick and block it, so their answers are queued first, in the
    // order in which the dialogs appear: set the new password, then log in with it.
    UaSteps::NewPassword(driver, QString(), "Winter7x");
    UaSteps::LogIn(driver, "admin", "Winter7x");
    WindowTick();
    QVERIFY(driver.Done());
    QVERIFY(driver.m_unexpected.isEmpty());
    QVERIFY(m_app->m_loggers.isEmpty());
    QCOMPARE(m_app->m_current, -1);
    // Index 0 was also the index of the user who left, so this check alone would not show the
    // change; the name on the next line does.
    QCOMPARE(m_app->m_userAdmin->m_currentUser, 0);
    QCOMPARE(m_app->m_userAdmin->CurrentUserName(), QString("admin"));
    QVERIFY(!m_app->m_userAdmin->m_logoutPending);
    QFile audit(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
    QVERIFY(audit.open(QIODevice::ReadOnly));
    QVERIFY(audit.readAll().contains("Auto Logout"));

    // The counterpart to the start of the test: with Viewer the action is enabled by
    // RefreshControls itself, not by force, and closing works.
    m_app->m_loggers = {FileRecord(0x01)};
    m_app->m_current = 0;
    LogIn(UserRecord::Viewer);
    m_window->RefreshControls();
    Form()->m_actionCloseAllFiles->trigger();
    QVERIFY(m_app->m_loggers.isEmpty());
}

// Column 0 ticks choose the channels drawn; other columns and the customer mode change nothing.
void TestMainWindowShell::channelTicks()
{
    MakeWindow();
    m_app->m_loggers.append(FileRecord(0x01));
    m_app->m_current = 0;
    m_window->RefreshControls();
    QTreeWidget* tree = Form()->m_treeWidgetLogger;
    // This pointer is used until the end of the test, so nothing that rebuilds the tree may be
    // added below: it would be left dangling.
    QTreeWidgetItem* channel = tree->topLevelItem(0)->child(0);
    QVERIFY(channel->flags() & Qt::ItemIsUserCheckable);

    // Setting the check state does not emit itemClicked, so the signal is sent by hand. With
    // column 1 the record keeps its channel although the box is already unticked; the same signal
    // with column 0 then takes the tick over.
    channel->setCheckState(0, Qt::Unchecked);
    emit tree->itemClicked(channel, 1);
    QVERIFY(m_app->m_loggers[0].m_channelShown[0]);
    emit tree->itemClicked(channel, 0);
    QVERIFY(!m_app->m_loggers[0].m_channelShown[0]);

    // In customer mode the tick is set again and clicked in column 0, but the record has to stay
    // at the value from before, false.
    Form()->m_checkBoxConfHVTEnable->setChecked(true);
    channel->setCheckState(0, Qt::Checked);
    emit tree->itemClicked(channel, 0);
    QVERIFY(!m_app->m_loggers[0].m_channelShown[0]);
}

void TestMainWindowShell::deviceListCyclesAndIsStored()
{
    MakeWindow({{"apparenceConfFrame", 0}});
    QCOMPARE(m_app->m_settings.apparenceConfFrame, 0);
    // The setting runs 0, 1, 2 and back to 0: 1 shows the dock with the status box, 2 hides the
    // dock, 0 shows the dock without the status box. The fourth step goes past the wrap to show
    // that the cycle starts over.
    const struct
    {
        int state;
        bool dock;
        bool status;
    } expected[] = {{1, true, true}, {2, false, false}, {0, true, false}, {1, true, true}};
    for (const auto& step : expected) {
        // toggle() flips between two checked states while the setting has three values, so the
        // checked state of the action cannot tell which layout is on; the stored number does.
        Form()->m_actionDeviceList->toggle();
        QCOMPARE(m_app->m_settings.apparenceConfFrame, step.state);
        QCOMPARE(StoredValue("apparenceConfFrame").toInt(), step.state);
        QCOMPARE(Form()->m_dockWidgetFile->isVisibleTo(m_window.get()), step.dock);
        QCOMPARE(Form()->m_groupBoxStatus->isVisibleTo(m_window.get()), step.status);
        QVERIFY(!Form()->m_actionDeviceList->icon().pixmap(48).isNull());
    }
}

// The picture name puts the start boxes before the underscore and the stop box after it: time
// gives H, delay M, temperature T, a stop time H and a duration M. "STQ" thus gives HT_M and
// "SDTP" gives HMT_H. The rows with both stops or none show when the earlier picture is kept and
// when it is emptied.
void TestMainWindowShell::startStopArrow_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("boxes"); // ticked: S time, D delay, T temperature; P stop time, Q duration
    QTest::addColumn<QString>("picture");
    QTest::newRow("time and temperature to duration") << "" << "STQ" << "HT_M";
    QTest::newRow("all starts to stop time") << "" << "SDTP" << "HMT_H";
    QTest::newRow("both stops keep the picture") << "H_H" << "SPQ" << "H_H";
    QTest::newRow("no stop keeps the picture") << "M_M" << "D" << "M_M";
    QTest::newRow("temperature alone") << "H_H" << "TP" << "T_H";
    QTest::newRow("no start box empties") << "H_H" << "PQ" << "";
    QTest::newRow("temperature with both stops empties") << "H_H" << "TPQ" << "";
}

void TestMainWindowShell::startStopArrow()
{
    QFETCH(QString, before);
    QFETCH(QString, boxes);
    QFETCH(QString, picture);
    MakeWindow();
    // A q8 record keeps the tab as it is, so the boxes ticked here are what the refresh reads.
    LoggerRecord q8;
    q8.m_type = DeviceTypeQ8;
    q8.m_q8Config = QByteArray(LoggerRecord::Q8ConfigSize, '\0');
    m_app->m_loggers.append(q8);
    m_app->m_current = 0;
    const auto sheet = [](const QString& name) {
        return name.isEmpty() ? QString() : QString("image: url(:/Pictures/confArrow_%1.png)").arg(name);
    };
    // The picture from before has to be set ahead of RefreshControls, since some rows expect the
    // refresh to leave it as it is.
    Form()->m_labelConfStartStopArrow->setStyleSheet(sheet(before));
    Form()->m_checkBoxConfStartTime->setChecked(boxes.contains('S'));
    Form()->m_checkBoxConfStartDelay->setChecked(boxes.contains('D'));
    Form()->m_checkBoxConfStartTemp->setChecked(boxes.contains('T'));
    Form()->m_checkBoxConfStopTime->setChecked(boxes.contains('P'));
    Form()->m_checkBoxConfStopDelay->setChecked(boxes.contains('Q'));
    m_window->RefreshControls();
    QCOMPARE(Form()->m_labelConfStartStopArrow->styleSheet(), sheet(picture));
    // The two time fields follow their own boxes only, whatever happens to the picture: in the row
    // "SPQ" the picture is kept, yet the duration field is enabled.
    QCOMPARE(Form()->m_dateTimeEditConfStartTempDelay->isEnabled(), boxes.contains('T'));
    QCOMPARE(Form()->m_dateTimeEditConfStopDelay->isEnabled(), boxes.contains('Q'));
    if (!picture.isEmpty())
        QVERIFY(QFile::exists(":/Pictures/confArrow_" + picture + ".png"));
}

// Byte 168 of the q8 block: bit 0 HH, 1 H, 2 L, 3 LL; its other bits stay.
void TestMainWindowShell::q8AlarmBoxesGoIntoItsBlock()
{
    MakeWindow();
    LoggerRecord q8;
    q8.m_type = DeviceTypeQ8;
    q8.m_q8Config = QByteArray(LoggerRecord::Q8ConfigSize, '\0');
    // 0xA6 is 1010 0110. With HH and L ticked the low four bits become 0101 and the upper four
    // stay 1010, which gives 0xA5. The start value has H set and HH clear, so one bit has to be
    // set and another cleared.
    q8.m_q8Config[168] = char(0xA6);
    m_app->m_loggers.append(q8);
    m_app->m_current = 0;
    Form()->m_checkBoxConfAlarm_IT_HH->setChecked(true);
    Form()->m_checkBoxConfAlarm_IT_H->setChecked(false);
    Form()->m_checkBoxConfAlarm_IT_L->setChecked(true);
    Form()->m_checkBoxConfAlarm_IT_LL->setChecked(false);
    m_window->RefreshControls();
    QCOMPARE(quint8(m_app->m_loggers[0].m_q8Config[168]), quint8(0xA5));
    // The input fields follow the ticks: HH and L are on, H is off. A different kind of widget is
    // checked for each of the three.
    QVERIFY(Form()->m_spinBoxConfAlarm_IT_HH->isEnabled());
    QVERIFY(!Form()->m_horizontalSlider_IT_H->isEnabled());
    QVERIFY(Form()->m_timeEditConfAlarmTotalIntTempL->isEnabled());
    // No device name was given to the record above, yet its row in the tree has to carry one.
    QCOMPARE(Form()->m_treeWidgetLogger->topLevelItem(0)->text(0), QString("q8"));
}

// The colour depends on the value alone: 100 is green, 50 and -1 are red. 0 and 101 lie outside
// both cases and expect an empty style sheet, without even the default part.
void TestMainWindowShell::progressBarColours_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("chunk");
    QTest::newRow("complete") << 100 << "rgb(0,200,0)";
    QTest::newRow("running") << 50 << "red";
    QTest::newRow("negative") << -1 << "red";
    QTest::newRow("idle") << 0 << "";
    QTest::newRow("above range") << 101 << "";
}

void TestMainWindowShell::progressBarColours()
{
    QFETCH(int, value);
    QFETCH(QString, chunk);
    MakeWindow();
    QProgressBar* bar = m_window->m_progressBar;
    // SetProgress puts the colour rule behind the text of this property. A known text here makes
    // the whole expected style sheet predictable.
    bar->setProperty("defaultStyleSheet", "QProgressBar { border: 1px; }");
    // A marker value: the second argument 0 has to leave the countdown at 7, while the 4 further
    // down has to replace it.
    m_window->m_configCountdown = 7;
    m_window->SetProgress(value, 0);
    QCOMPARE(bar->styleSheet(), chunk.isEmpty() ? QString()
                                                : "QProgressBar { border: 1px; } QProgressBar::chunk { background: "
                                                      + chunk + "; }");
    QCOMPARE(m_window->m_configCountdown, 7);
    m_window->SetProgress(value, 4);
    QCOMPARE(m_window->m_configCountdown, 4);
}

// On a 1280-pixel screen a long status message (a refused drive with its path) shows whole
// beside the progress bar, and the bar still shows the whole text of a finished configuration.
void TestMainWindowShell::statusMessagesKeepTheirRoom()
{
    MakeWindow();
    m_window->show();
    // Widths and positions count only after a real layout, so the window is shown and exposed
    // first and then resized.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->resize(1280, 800);
    const QString message = "The logger on /media/operator/Q7LCDMU1 is not read: the data file is shorter than the "
                            "configuration sector of its family.";
    // The 10 cannot be milliseconds: the message must still be there after the wait of 100 ms
    // below.
    m_window->ShowStatusMessage(message, 10);
    QTest::qWait(100);
    QStatusBar* bar = m_window->statusBar();
    QCOMPARE(bar->currentMessage(), message);
    QProgressBar* progress = m_window->m_progressBar;
    // The message is drawn from the left edge of the status bar, so its width plus a margin of 12
    // pixels has to end before the progress bar begins.
    QVERIFY2(bar->fontMetrics().horizontalAdvance(message) + 12 < progress->x(),
             qPrintable(QString::number(progress->x())));
    progress->setFormat("Ready, please disconnect logger: LS9A123456");
    QVERIFY(progress->fontMetrics().horizontalAdvance(progress->format()) < progress->contentsRect().width());
}

// On a 1280-pixel screen a message longer than the room beside the progress bar (a damaged
// recording with all that does not fit) is drawn whole on the lines it needs, the bar as high as
// they are; cleared, the bar takes its own height again.
void TestMainWindowShell::longStatusMessagesShowWhole()
{
    MakeWindow();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->resize(1280, 800);
    QTest::qWait(100);
    QStatusBar* bar = m_window->statusBar();
    // Taken before any message is shown; the last check compares with it after the message is
    // cleared.
    const int ownHeight = bar->height();
    const QString message = DamageMessage("LS9A123456", "it counts 1728 samples, the file holds 994; its first sample "
                                                        "has no valid date");
    m_window->ShowStatusMessage(message, 0);
    QTest::qWait(100);
    // The width left for the text: up to the progress bar, less a margin of 8 pixels.
    const int room = m_window->m_progressBar->x() - 8;
    const QFontMetrics metrics = bar->fontMetrics();
    // A precondition of the test: if the message fitted on one line, nothing would wrap and the
    // checks below would say nothing.
    QVERIFY2(metrics.horizontalAdvance(message) > room, "the message fits on one line");
    // Despite its name this is a height in pixels: what the message needs when wrapped to the
    // room. The 1000 is only a generous limit for the height.
    const int lines = metrics.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, message).height();
    QVERIFY2(bar->height() >= lines, qPrintable(QString("%1 < %2").arg(bar->height()).arg(lines)));
    // The ink of the message, left of the progress bar, spans more than one line.
    const QImage drawn = bar->grab().toImage();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < room; ++x) {
            // Anything darker than 100 of 255 counts as ink, which takes dark text on a light bar
            // for granted. One such pixel is enough for a row, so the scan leaves the row at once;
            // top keeps the first row with ink and bottom the last.
            if (qGray(drawn.pixel(x, y)) < 100) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    // One line of text is at most metrics.height() high, so a larger distance between the first
    // and the last inked row needs a second line.
    QVERIFY2(bottom - top > metrics.height(), qPrintable(QString("ink from %1 to %2").arg(top).arg(bottom)));

    bar->clearMessage();
    QTest::qWait(100);
    QCOMPARE(bar->height(), ownHeight);
}

void TestMainWindowShell::constructionRemovesPagesBySettings()
{
    MakeWindow({{"modeTemplateEnable", 0}, {"modeUAEnable", 0}, {"modeHVTEnable", 1}});
    QTabWidget* tabs = Form()->m_tabWidget;
    QCOMPARE(tabs->indexOf(Form()->m_tabHome), -1);
    QCOMPARE(tabs->indexOf(Form()->m_tabTemplate), -1);
    QCOMPARE(tabs->indexOf(Form()->m_tabUserAdmin), -1);
    QCOMPARE(tabs->indexOf(Form()->m_tabDebug), -1);
    QCOMPARE(tabs->currentWidget(), Form()->m_configure);
    QVERIFY(m_window->windowTitle().startsWith("QuorvManager Admin 1.26.02 QLib:"));
    QVERIFY(m_window->windowTitle().endsWith(" for Hemvale Transfusion Service"));
    QCOMPARE(Form()->m_actionNew_q7Lcd->text(), QString("q7LcdSu"));
    QVERIFY(!Form()->m_actionNew_oRik->isVisible());
    QVERIFY(!Form()->m_lineEditConfPassword->isReadOnly());
    QCOMPARE(Form()->m_lineEditConfPassword->echoMode(), QLineEdit::Password);
    // The entries run from index 0 to 10, so the count of 11 and the text at index 10 together fix
    // the end of the list.
    QCOMPARE(Form()->m_comboBoxCalDateUpdate->count(), 11);
    QCOMPARE(Form()->m_comboBoxCalDateUpdate->itemText(10), QString("D-10"));
    // Ends the first window before the second is built. MakeWindow creates the new window before
    // it lets go of the old one, so without this line both would exist at the same time.
    m_window.reset();

    // With user administration on, the first start asks for the administrator's password;
    // declining it ends the program once the window is built.
    DialogDriver driver;
    // Queued before MakeWindow because the dialog opens while the window is being built and would
    // otherwise wait for an answer without end.
    driver.Then<QDialog>([](QDialog* firstPassword) { firstPassword->reject(); });
    MakeWindow({{"modeTemplateEnable", 1}, {"modeUAEnable", 1}, {"flagAutoUpgradeDisable", false}});
    QVERIFY(m_window->m_loginCancelled);
    QVERIFY(driver.Done());
    tabs = Form()->m_tabWidget;
    // The same tabs that were missing from the first window, now with the settings turned on. The
    // Debug tab is gone in both.
    QVERIFY(tabs->indexOf(Form()->m_tabHome) >= 0);
    QVERIFY(tabs->indexOf(Form()->m_tabTemplate) >= 0);
    QVERIFY(tabs->indexOf(Form()->m_tabUserAdmin) >= 0);
    QCOMPARE(tabs->indexOf(Form()->m_tabDebug), -1);
    QVERIFY(!m_window->windowTitle().contains("Hemvale"));
}

void TestMainWindowShell::startTemperatureTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("maxShown");
    // Italian shows the one button and English the other, and the test expects exactly one of the
    // two in each language. In both, index 0 is "greater or equal" and index 1 "less or equal".
    QTest::newRow("Italian") << 6 << QStringList{">=Maggiore Sup.", "<=Minore Inf."} << true;
    QTest::newRow("English") << 3 << QStringList{">=", "<="} << false;
}

// The drivers read the comparison by index, so the order is the same in every language.
void TestMainWindowShell::startTemperatureTexts()
{
    QFETCH(int, language);
    QFETCH(QStringList, items);
    QFETCH(bool, maxShown);
    MakeWindow({{"language", language}});
    QComboBox* combo = Form()->m_comboBoxConfStartTemp;
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), items[0]);
    QCOMPARE(combo->itemText(1), items[1]);
    QCOMPARE(Form()->m_pushButtonConfMax->isVisibleTo(m_window.get()), maxShown);
    QCOMPARE(Form()->m_pushButtonConfMaxUnder->isVisibleTo(m_window.get()), !maxShown);
}

void TestMainWindowShell::homeAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    const QString builtIn; // no maker server in the test installation: nothing is loaded
    // The line break at the end, as a text file would have it, is cut off. In the rows below, a
    // text that is not an https address with a host is refused and the built-in address takes its
    // place.
    QTest::newRow("https") << "https://example.org/start\r\n" << "https://example.org/start";
    QTest::newRow("http") << "http://example.org/" << builtIn;
    QTest::newRow("local file") << "file:///etc/passwd" << builtIn;
    QTest::newRow("script") << "javascript:alert(1)" << builtIn;
    QTest::newRow("no host") << "https:///path" << builtIn;
    QTest::newRow("empty") << "" << builtIn;
}

void TestMainWindowShell::homeAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    // HomeAddress is static, so no window is built here and cleanup() finds none to remove.
    QCOMPARE(CHomeView::HomeAddress(text), QUrl(address));
}

// The web view's library beside the test program is moved away (and back afterwards): the Home
// tab says why it stays empty instead of crashing, and the next address tries again. It runs
// before the tests that load the web view: once loaded, the loader knows the library by that
// path and no longer looks for the file.
void TestMainWindowShell::homeSaysSoWhenItsWebViewCannotBeLoaded()
{
    // Removes both sources of an address, the file beside the program and the installation value,
    // so the only attempts to load the web view are the two ShowAddress calls below.
    QFile::remove(QCoreApplication::applicationDirPath() + "/url.txt");
    QuorvTest::SetInstallationValue("makerServerAddress", "");
    MakeWindow({{"flagAutoUpgradeDisable", false}});
    CHomeView* home = Form()->m_widgetWebHome;
    const QString library = QCoreApplication::applicationDirPath() + "/libquorv_webhome.so";
    const QString away = library + ".away";
    QVERIFY(QFile::rename(library, away));
    // A failed QVERIFY leaves the function at once; the guard then puts the library back for the
    // tests that follow. After the regular rename further down there is nothing left under the
    // other name, and the guard's rename has no effect.
    const auto restore = qScopeGuard([&] { QFile::rename(away, library); });
    // RTLD_NOLOAD returns a handle only for a library that is already loaded and loads nothing
    // itself. If there is one, moving the file away would not make the load fail and the test
    // would prove nothing.
    QVERIFY2(!dlopen(QFile::encodeName(library).constData(), RTLD_LAZY | RTLD_NOLOAD),
             "an earlier test loaded the web view by that path");

    home->ShowAddress(QUrl("https://127.0.0.1:9/home"), 0);
    auto* notice = home->findChild<QLabel*>("m_labelHomeNotice");
    QVERIFY(notice);
    QTRY_VERIFY2(notice->text().startsWith("The Home page cannot be shown: its web view could not be loaded."),
                 qPrintable(notice->text()));
    QVERIFY(notice->isVisibleTo(home));
    QVERIFY2(notice->text().contains("quorv_webhome"), qPrintable(notice->text()));
    QVERIFY(m_window->findChildren<QWebEngineView*>().isEmpty());

    QVERIFY(QFile::rename(away, library));
    // The same address a second time: the failed attempt must not be remembered, so the view is
    // created now and the notice disappears.
    home->ShowAddress(QUrl("https://127.0.0.1:9/home"), 0);
    QTRY_COMPARE(m_window->findChildren<QWebEngineView*>().size(), 1);
    QVERIFY(!notice->isVisibleTo(home));
    QTRY_COMPARE_WITH_TIMEOUT(home->findChild<CWebPage*>()->url(), QUrl("https://127.0.0.1:9/home"), 3000);
}

// A "url.txt" in the working folder is never read: only the one beside the program. Both point
// at this computer so that the page's load stays local.
void TestMainWindowShell::homePageComesFromProgramFolderOnly()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/url.txt";
    QFile::remove(beside);
    QTemporaryDir workDir;
    QFile cwdFile(workDir.filePath("url.txt"));
    QVERIFY(cwdFile.open(QIODevice::WriteOnly));
    cwdFile.write("https://127.0.0.1:9/working-folder");
    cwdFile.close();
    QVERIFY(QDir::setCurrent(workDir.path()));
    QFile programFile(beside);
    QVERIFY(programFile.open(QIODevice::WriteOnly));
    programFile.write("https://127.0.0.1:9/program-folder");
    programFile.close();

    MakeWindow({{"flagAutoUpgradeDisable", false}});
    CHomeView* home = Form()->m_widgetWebHome;
    // The page is not created together with the window but later, from the event loop; hence the
    // wait on the next line.
    QVERIFY(!home->findChild<CWebPage*>());
    QTRY_VERIFY_WITH_TIMEOUT(home->findChild<CWebPage*>(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(home->findChild<CWebPage*>()->url(), QUrl("https://127.0.0.1:9/program-folder"),
                              3000);
    // Removed so that later tests find no address beside the program. Those that need it absent
    // also remove it themselves, since a failed check above would skip this line.
    QFile::remove(beside);
}

// With no address the Home tab explains itself and no web engine starts; the engine starts when
// the tab is opened after an address was set.
void TestMainWindowShell::homeStartsNoWebEngineUntilAnAddressIsSet()
{
    QFile::remove(QCoreApplication::applicationDirPath() + "/url.txt");
    QuorvTest::SetInstallationValue("makerServerAddress", "");
    MakeWindow({{"flagAutoUpgradeDisable", false}});
    m_window->show();
    QCoreApplication::processEvents();
    CHomeView* home = Form()->m_widgetWebHome;
    QVERIFY(m_window->findChildren<QWebEngineView*>().isEmpty());
    QVERIFY(m_window->findChildren<QWebEnginePage*>().isEmpty());
    auto* notice = home->findChild<QLabel*>("m_labelHomeNotice");
    QVERIFY(notice && notice->isVisibleTo(home));
    QVERIFY(notice->text().contains("makerServerAddress"));
    QVERIFY(notice->text().contains("url.txt"));

    // Opening the tab without an address must not start the engine either.
    Form()->m_tabWidget->setCurrentWidget(Form()->m_tabHome);
    QVERIFY(m_window->findChildren<QWebEngineView*>().isEmpty());

    QuorvTest::SetInstallationValue("makerServerAddress", "https://127.0.0.1:9/home");
    // The tab has to be left and opened again: setting the widget that is already current changes
    // no tab, so the new address would not be looked up.
    Form()->m_tabWidget->setCurrentWidget(Form()->m_configure);
    Form()->m_tabWidget->setCurrentWidget(Form()->m_tabHome);
    QTRY_COMPARE(m_window->findChildren<QWebEngineView*>().size(), 1);
    QVERIFY(!notice->isVisibleTo(home));
    auto* page = home->findChild<CWebPage*>();
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->url(), QUrl("https://127.0.0.1:9/home"), 3000);
    // The value belongs to the test installation and outlives this window, so it is cleared for
    // the tests that follow.
    QuorvTest::SetInstallationValue("makerServerAddress", "");
}

void TestMainWindowShell::linksLeaveOnlyAsWebAddresses()
{
    UrlRecorder recorder;
    // The handlers also cover the schemes that must be refused. If such an address were passed on,
    // it would land in the recorder and fail the comparison instead of opening something on the
    // desktop.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &recorder, "Open");
    TestPage page;
    // Both clicked links are refused to the engine, but for different ends: the https address goes
    // on to the browser and is recorded, the file address goes nowhere.
    QVERIFY(!page.acceptNavigationRequest(QUrl("https://example.org/a"), QWebEnginePage::NavigationTypeLinkClicked,
                                          true));
    QVERIFY(!page.acceptNavigationRequest(QUrl("file:///etc/passwd"), QWebEnginePage::NavigationTypeLinkClicked,
                                          true));
    QVERIFY(!CWebPage::OpenInBrowser(QUrl("mailto:someone@example.org")));
    QVERIFY(CWebPage::OpenInBrowser(QUrl("http://example.org/b")));
    QCOMPARE(recorder.m_urls, (QList<QUrl>{QUrl("https://example.org/a"), QUrl("http://example.org/b")}));
    // Addresses the page loads itself stay with the engine.
    QVERIFY(page.acceptNavigationRequest(QUrl("https://example.org/c"), QWebEnginePage::NavigationTypeTyped, true));
    // The handlers are registered for the whole process and refer to the local recorder, so they
    // are taken back while it still exists.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
}

QUORV_TEST_WIDGETS_MAIN(TestMainWindowShell)
#include "tst_mainwindowshell.moc"
} // namespace QUORV_TEST_UNIT
