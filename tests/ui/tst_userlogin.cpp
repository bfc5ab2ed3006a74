// The login procedure through the real window and its real dialogs, offscreen: the first start,
// wrong passwords and the lock-out, the forced password change, the idle and manual logouts,
// a user file that cannot be trusted, a damaged audit trail, an audit trail whose time is ahead of
// the clock, a file that cannot be written, the installation's key, regulated mode that the
// user's own settings cannot switch off, and the audit trail of a scripted session.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "dialogdriver.h"
#include "uafixture.h"

#include "devices/q7lcd/cq7lcd.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QHostInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Answers a message box with its first button and keeps its text.
void AnswerBox(DialogDriver& driver, QStringList* texts, QMessageBox::StandardButton button = QMessageBox::Ok)
{
    driver.Then<QMessageBox>([texts, button](QMessageBox* box) {
        texts->append(box->text());
        box->button(button)->click();
    });
}

// Answers a message box with the button of that text.
void ClickBoxButton(DialogDriver& driver, const QString& text, QStringList* texts)
{
    driver.Then<QMessageBox>([text, texts](QMessageBox* box) {
        texts->append(box->text());
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text)
                button->click();
        }
    });
}

const QString kWrong = QStringLiteral("Wrong user name or password");

} // namespace

class TstUserLogin : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    DialogDriver* m_driver = nullptr;
    QStringList m_boxes;

    CUserAdmin* Users() const { return m_window->m_app->m_userAdmin; }
    QStringList Messages() const { return UaFixture::Messages(m_folder->path()); }

    // The window of a program start; the driver answers its dialogs meanwhile.
    void Start()
    {
        UaFixture::StoreSettings(m_folder->path());
        m_window = std::make_unique<MainWindow>();
        StopWindowTimers(*m_window);
    }
    // A start with the settings as they are, the administrator logging in when asked.
    void StartAsItIs(bool loginAsked = true)
    {
        if (loginAsked)
            UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
        m_window = std::make_unique<MainWindow>();
        StopWindowTimers(*m_window);
        Answered();
    }
    // The folder in the home folder, with its administrator.
    void LocalAdministrator()
    {
        StoreWindowSettings({{"modeUAEnable", 1}});
        CMainApp app(nullptr);
        QVERIFY(app.m_userAdmin->CreateAdministrator(UaFixture::AdminPassword));
    }
    // The folder with its users is backed up into backup and loses its user file; the login box
    // then offers the restore, which is asked for that folder.
    void RestoreFromTheLogin(const QList<UserRecord>& users, const QString& backup)
    {
        UaFixture::WriteUsers(m_folder->path(), users);
        {
            CMainApp app(nullptr);
            QVERIFY(app.m_userAdmin->Backup(backup));
        }
        QVERIFY(QFile::remove(m_folder->filePath(".ua.bin")));
        ClickBoxButton(*m_driver, "Restore...", &m_boxes);
        UaSteps::ChooseFolder(*m_driver, backup);
    }
    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_window->m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    void Answered()
    {
        QVERIFY2(m_driver->Done(), qPrintable("a dialog step was never reached; unexpected: " + m_driver->m_unexpected.join(", ")));
        QVERIFY2(m_driver->m_unexpected.isEmpty(), qPrintable(m_driver->m_unexpected.join(", ")));
    }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_driver = new DialogDriver;
        m_boxes.clear();
        qunsetenv("QUORV_DRIVES");
        QuorvTest::SetInstallationValue("userAdminKey", QuorvTest::UserAdminKey);
        QuorvTest::SetInstallationValue("userAdminEnable", "false");
        QuorvTest::SetInstallationValue("userAdminFolder", QString());
        QuorvTest::SetInstallationValue("userAdminFirstStart", "false");
    }
    void cleanup()
    {
        m_window.reset();
        delete m_driver;
        m_folder.reset();
        QDir(UaFixture::LocalFolder()).removeRecursively();
    }

    void firstStartChoosesTheAdministratorsPassword();
    void wrongPasswordsLockTheAccount();
    void forcedPasswordChange();
    void idleLogoutAndManualLogout();
    void untrustedUserFileKeepsEverybodyOut();
    void restoreFromTheLoginGetsBackIn();
    void restoreFromTheLoginNeedsAnAdministrator();
    void forcedFolderWithoutFirstStartIsRefused();
    void passwordDueByTheTrailsLatestTime();
    void trailTimeAheadIsToldAndConfirmed();
    void unwritableFileIsNamed();
    void scriptedSessionAudit();
    void shortOldPasswordChangesForItsOwnDuration();
    void damagedTrailKeepsUsersOutUntilAcknowledged();
    void noKeyRefusesRegulatedMode_data();
    void noKeyRefusesRegulatedMode();
    void ownSettingsCannotSwitchItOff_data();
    void ownSettingsCannotSwitchItOff();
    void administratorSwitchesItOff();
};

void TstUserLogin::firstStartChoosesTheAdministratorsPassword()
{
    UaSteps::NewPassword(*m_driver, QString(), "weak");
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::NewPassword(*m_driver, QString(), "Winter7x", "Winter7y");
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::NewPassword(*m_driver, QString(), "Winter7x");
    UaSteps::LogIn(*m_driver, "admin", "Winter7x");
    Start();
    Answered();
    QCOMPARE(m_boxes, QStringList({CUserAdmin::PasswordRuleText(), "Enter the same new password twice."}));
    QVERIFY(!m_window->m_loginCancelled);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), QString("QuorvManager 1.26.02 User: admin (#0)"));
    QVERIFY(m_window->ui->m_tabUserAdmin->isEnabled());
    QCOMPARE(Messages(), QStringList({"Add new user: admin", "User: admin Change password: **** --> ****", "Login"}));
    QVERIFY(m_window->ui->m_plainTextEditUserAdminAudit->toPlainText().contains("(admin)\nLogin\n"));
    QCOMPARE(m_window->ui->m_listWidgetUserAdminList->count(), 1); // the list is there on opening
    QCOMPARE(m_window->ui->m_listWidgetUserAdminList->item(0)->text(), QString("admin"));
    CUserAdminNewPass dialog(nullptr, "admin", QString(), QString());
    QCOMPARE(dialog.findChild<QLabel*>("label_16")->text(), QString("Confirm password:"));
    QVERIFY(!QuorvTest::ReadTestFile(m_folder->filePath(".ua.bin")).contains("Winter7x"));
}

void TstUserLogin::wrongPasswordsLockTheAccount()
{
    UaFixture::WriteUsers(m_folder->path(), {UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt) {
        UaSteps::LogIn(*m_driver, "anna", "Anna12345");
        AnswerBox(*m_driver, &m_boxes);
    }
    UaSteps::LogIn(*m_driver, "anna", "Anna1234"); // right, but too late
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::LogIn(*m_driver, "nobody", "Anna1234");
    AnswerBox(*m_driver, &m_boxes);
    m_driver->Then<CUserAdminPass>([](CUserAdminPass* dialog) { dialog->reject(); });
    Start();
    Answered();
    QCOMPARE(m_boxes, QStringList(CUserAdmin::MaxFailedLogins + 2, kWrong)); // no hint which
    QVERIFY(m_window->m_loginCancelled);
    QVERIFY(!m_window->isVisible());
    const QStringList messages = Messages();
    QCOMPARE(messages.mid(2), QStringList({"Login failed: anna", "Login failed: anna", "Login failed: anna",
                                           "Login failed: anna", "Login failed: anna", "Account locked: anna",
                                           "Login failed: anna", "Login failed: unknown user name"}));
    QVERIFY(!QuorvTest::ReadTestFile(Users()->AuditFilePath(QDate::currentDate())).contains("Anna123"));
    const QString system = " - User: System (" + QHostInfo::localHostName() + ")\n";
    QVERIFY(AuditText::WithoutSeals(Users()->ReadAudit(QDate::currentDate())).contains(system + "Login failed: anna\n"));
    QVERIFY(!(Users()->m_users[1].flags & UserRecord::Active));
}

// The change comes before the login; a wrong old password, a password that breaks the rule and
// a cancelled dialog get nobody in.
void TstUserLogin::forcedPasswordChange()
{
    UserRecord anna = UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7");
    anna.passwordChangeDate = QDate::currentDate();
    UserRecord bob = UaFixture::Person("bob", "Bob12345", UserRecord::Viewer, "8");
    bob.passwordChangeDate = QDate::currentDate().addDays(1);
    UaFixture::WriteUsers(m_folder->path(), {anna, bob});
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    m_driver->Then<CUserAdminNewPass>([](CUserAdminNewPass* dialog) { dialog->reject(); });
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    UaSteps::NewPassword(*m_driver, "Wrong123", "Summer8y");
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::NewPassword(*m_driver, "Anna1234", "Anna1234"); // the current one again
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::NewPassword(*m_driver, "Anna1234", "Summer8y");
    Start();
    Answered();
    QCOMPARE(m_boxes, QStringList({"The old password is not right.", CUserAdmin::PasswordRuleText()}));
    QCOMPARE(Users()->CurrentUserName(), QString("anna"));
    QCOMPARE(m_window->windowTitle(), QString("QuorvManager 1.26.02 User: anna (#7)"));
    QVERIFY(!m_window->ui->m_tabUserAdmin->isEnabled());
    const UserRecord& changed = Users()->m_users[1];
    QCOMPARE(changed.passwordChangeDate, QDate::currentDate().addDays(365));
    QVERIFY(PasswordHash::Verify(changed.password, "Summer8y"));
    QVERIFY(PasswordHash::Verify(changed.previousPassword, "Anna1234"));
    QCOMPARE(Messages().mid(2), QStringList({"User: anna Change password: **** --> ****", "Login"}));
    const QString audit = AuditText::WithoutSeals(Users()->ReadAudit(QDate::currentDate()));
    QVERIFY(audit.contains(" - User: Anna Olsen (anna)\nUser: anna Change password: **** --> ****\n"));
    QVERIFY(audit.contains(" - User: Anna Olsen (anna)\nLogin\n"));

    // Tomorrow's date asks nothing today.
    m_driver->Then<CUserAdminPass>([](CUserAdminPass* dialog) {
        UaSteps::Type(dialog, "m_lineEditUserName", "bob");
        UaSteps::Type(dialog, "m_lineEditPassword", "Bob12345");
        UaSteps::ClickOk(dialog);
    });
    m_window->ui->m_actionUserAdminLogout->trigger();
    WindowTick();
    Answered();
    QCOMPARE(Users()->CurrentUserName(), QString("bob"));
}

// The countdown ends an idle session only: any input starts it again. A timed-out logout
// writes "Auto Logout", the Logout action "Logout"; both close every record.
void TstUserLogin::idleLogoutAndManualLogout()
{
    UaFixture::WriteUsers(m_folder->path(), {UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    Start();
    Answered();
    CUserAdmin* users = Users();
    QCOMPARE(users->m_logoutCountdown, 180);
    users->m_logoutCountdown = 2;
    CoreTick();
    QTest::keyClick(m_window.get(), Qt::Key_Shift);
    QCOMPARE(users->m_logoutCountdown, 180);
    users->m_logoutCountdown = 2;
    CoreTick();
    CoreTick();
    QVERIFY(users->m_logoutPending);
    QVERIFY(users->m_logoutTimedOut);

    LoggerRecord record;
    record.m_serial = "FILE0001";
    m_window->m_app->m_loggers = {record};
    m_window->m_app->m_current = 0;
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    WindowTick();
    Answered();
    QVERIFY(m_window->m_app->m_loggers.isEmpty());
    QCOMPARE(users->CurrentUserName(), QString("admin"));
    QVERIFY(!users->m_logoutPending && !users->m_logoutTimedOut);

    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    m_window->ui->m_actionUserAdminLogout->trigger();
    WindowTick();
    Answered();
    QCOMPARE(Messages().mid(2), QStringList({"Login", "Auto Logout", "Login", "Logout", "Login"}));
}

void TstUserLogin::untrustedUserFileKeepsEverybodyOut()
{
    UaFixture::WriteUsers(m_folder->path(), {});
    const QString path = m_folder->filePath(".ua.bin");
    QByteArray bytes = QuorvTest::ReadTestFile(path);
    bytes[bytes.indexOf(QByteArray::fromHex("c001")) + 1] = char(0x0f);
    QVERIFY(QuorvTest::WriteTestFile(path, bytes));
    AnswerBox(*m_driver, &m_boxes, QMessageBox::Retry);
    AnswerBox(*m_driver, &m_boxes, QMessageBox::Close);
    Start();
    Answered();
    QVERIFY(m_window->m_loginCancelled);
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY(m_boxes[0].startsWith("The user file was changed outside the program.\n" + m_folder->path()));
    QCOMPARE(QuorvTest::ReadTestFile(path), bytes);
    QCOMPARE(Messages().last(), QString("User file refused: changed outside the program"));
}

// Only an administrator of the backup restores it from the login, and the restore is written in
// that administrator's name.
void TstUserLogin::restoreFromTheLoginGetsBackIn()
{
    QTemporaryDir backup;
    RestoreFromTheLogin({}, backup.path());
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    Start();
    Answered();
    QCOMPARE(m_boxes.mid(1),
             QStringList({"Restore done.\n" + backup.path() + "\nSuccess\nRestart the Application..."}));
    QCOMPARE(Users()->CurrentUserName(), QString("admin"));
    const QString entry = "Restore Audit Trail: (MAC:" + m_window->m_app->m_macAddress + ")";
    QCOMPARE(Messages().mid(2), QStringList({"User file refused: missing", entry, "Login"}));
    QVERIFY(AuditText::WithoutSeals(Users()->ReadAudit(QDate::currentDate())).contains(" - User: (admin)\n" + entry));
}

// A user of the backup who is no administrator restores nothing; the attempt is written down.
void TstUserLogin::restoreFromTheLoginNeedsAnAdministrator()
{
    QTemporaryDir backup;
    RestoreFromTheLogin({UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")}, backup.path());
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    AnswerBox(*m_driver, &m_boxes);
    AnswerBox(*m_driver, &m_boxes, QMessageBox::Close);
    Start();
    Answered();
    QVERIFY(m_window->m_loginCancelled);
    QCOMPARE(m_boxes[1], QString("Only an administrator of the backup can restore it: wrong user name or password."));
    QVERIFY(!QFile::exists(m_folder->filePath(".ua.bin")));
    QCOMPARE(Messages().mid(2),
             QStringList({"User file refused: missing", "Restore refused, no administrator of the backup: anna"}));
}

// Login, download, configure, start / stop and logout leave their entries in this order, each
// with the user's name.
void TstUserLogin::scriptedSessionAudit()
{
    UaFixture::WriteUsers(m_folder->path(), {UaFixture::Person("anna", "Anna1234", UserRecord::Configure, "7")});
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    Start();
    Answered();
    LoggerDouble logger;
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    sector.serial.SetText("LS9A123456");
    SetBit(sector.status[0], 0, true);
    logger.WriteDataFile(LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0)}));
    logger.WritePdf(kStart);
    CoreTick();
    QCOMPARE(m_window->m_app->m_loggers.size(), 1);
    m_window->RefreshControls();
    const QString label = m_window->m_app->m_loggers[0].m_label;
    m_window->ui->m_pushButtonStartStopLogger->click();
    // A Configure-only user cannot save the samples first; configuring anyway is her choice.
    m_driver->Then<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    m_window->ui->m_pushButtonConfigureLogger->click();
    Answered();
    m_window->ui->m_actionUserAdminLogout->trigger();
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    WindowTick();
    Answered();
    m_window.reset(); // the program ends with the administrator logged in
    QCOMPARE(UaFixture::Messages(m_folder->path()).mid(2),
             QStringList({"Login", "Download: LS9A123456", "Stop logger: " + label, "Configure: " + label, "Logout",
                          "Login", "Logout"}));
}

// A password shorter than the rule still logs in, once: it is changed at once, and the new one
// holds for the duration the administrator chose for the user.
void TstUserLogin::shortOldPasswordChangesForItsOwnDuration()
{
    UaFixture::WriteUsers(m_folder->path(), {UaFixture::Person("anna", "Anna123", UserRecord::Viewer, "7")});
    {
        CMainApp app(nullptr);
        app.m_userAdmin->m_passwordDays.insert("anna", 30);
        QVERIFY(app.m_userAdmin->Save(app.m_userAdmin->m_userFile));
    }
    UaSteps::LogIn(*m_driver, "anna", "Anna123");
    UaSteps::NewPassword(*m_driver, "Anna123", "Summer8y");
    Start();
    Answered();
    QCOMPARE(Users()->CurrentUserName(), QString("anna"));
    const UserRecord& anna = Users()->m_users[1];
    QVERIFY(PasswordHash::Verify(anna.password, "Summer8y"));
    QCOMPARE(anna.passwordChangeDate, QDate::currentDate().addDays(30));
    QVERIFY(!CUserAdmin::IsStrong("Anna123"));
}

// The last entry cut off the day's file: anna is kept out, the administrator acknowledges.
void TstUserLogin::damagedTrailKeepsUsersOutUntilAcknowledged()
{
    UaFixture::WriteUsers(m_folder->path(), {UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    const QString day = m_folder->filePath(AuditText::FileName(QDate::currentDate()));
    QByteArray text = QuorvTest::ReadTestFile(day);
    text.truncate(text.lastIndexOf("\n\n", text.size() - 3) + 2);
    QVERIFY(QuorvTest::WriteTestFile(day, text));
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    ClickBoxButton(*m_driver, "Acknowledge", &m_boxes);
    Start();
    Answered();
    QCOMPARE(Users()->CurrentUserName(), QString("admin"));
    const QString problem =
        "Audit trail check failed: entry #2 missing after entry 1 of " + AuditText::FileName(QDate::currentDate());
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY(m_boxes[0].startsWith("The audit trail or the user file failed its check. Only an administrator"));
    QVERIFY2(m_boxes[1].contains(problem), qPrintable(m_boxes.join("|")));
    QCOMPARE(Messages().mid(1), QStringList({problem, "Login refused, audit trail check failed: anna",
                                             "Audit trail damage acknowledged: " + problem, "Login"}));
    // The day still says where it was changed; the check of the whole trail holds again.
    const QString view = m_window->ui->m_plainTextEditUserAdminAudit->toPlainText();
    QVERIFY(view.startsWith("WARNING: this audit trail was changed outside the program, from entry 2 on."));
    QVERIFY(!view.contains("failed its check"));
}

void TstUserLogin::noKeyRefusesRegulatedMode_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("none") << QString();
    QTest::newRow("31 bytes") << QString(31, 'k');
}

void TstUserLogin::noKeyRefusesRegulatedMode()
{
    QFETCH(QString, key);
    UaFixture::WriteUsers(m_folder->path(), {});
    QuorvTest::SetInstallationValue("userAdminKey", key);
    AnswerBox(*m_driver, &m_boxes);
    Start();
    Answered();
    QVERIFY(m_window->m_loginCancelled);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].contains("\"userAdminKey\""));
    QVERIFY(m_boxes[0].contains("at least 32 bytes"));
    QVERIFY(m_boxes[0].contains("openssl rand -hex 32"));
}

void TstUserLogin::ownSettingsCannotSwitchItOff_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("switched off by hand") << "off";
    QTest::newRow("settings store deleted") << "deleted";
    QTest::newRow("installation forces it on, no user file yet") << "forced";
}

// The folder on this computer holds a user file (or the installation forces the mode on): the
// program asks for a login whatever the user's own settings say.
void TstUserLogin::ownSettingsCannotSwitchItOff()
{
    QFETCH(QString, attack);
    if (attack == "forced") {
        QVERIFY(QDir().mkpath(UaFixture::LocalFolder()));
        QuorvTest::SetInstallationValue("userAdminEnable", "true");
        QuorvTest::SetInstallationValue("userAdminFolder", UaFixture::LocalFolder());
        QuorvTest::SetInstallationValue("userAdminFirstStart", "true");
        UaSteps::NewPassword(*m_driver, QString(), UaFixture::AdminPassword);
    } else {
        LocalAdministrator();
    }
    if (attack == "deleted")
        QSettings("Quorv", "QuorvManagerAdmin").clear();
    else
        StoreWindowSettings({{"modeUAEnable", 0}});
    StartAsItIs();
    QVERIFY(Users()->IsActive());
    QCOMPARE(Users()->m_folder, UaFixture::LocalFolder());
    QCOMPARE(Users()->CurrentUserName(), QString("admin"));
    QVERIFY(m_window->ui->m_tabWidget->indexOf(m_window->ui->m_tabUserAdmin) >= 0);
}

// Only from inside the program, by an administrator, audited; then the next start asks nothing.
void TstUserLogin::administratorSwitchesItOff()
{
    LocalAdministrator();
    StartAsItIs();
    QVERIFY(m_window->ui->m_actionUserAdminSwitchOff->isVisible());
    AnswerBox(*m_driver, &m_boxes, QMessageBox::Yes);
    AnswerBox(*m_driver, &m_boxes);
    m_window->ui->m_actionUserAdminSwitchOff->trigger();
    Answered();
    QVERIFY(!m_window->isVisible());
    QVERIFY(AuditText::WithoutSeals(Users()->ReadAudit(QDate::currentDate()))
                .contains(" - User: (admin)\nUser administration switched off\n"));
    StartAsItIs(false);
    QVERIFY(!Users()->IsActive());
    QVERIFY(!m_window->m_loginCancelled);

    // Switched on again in the settings, it stays on.
    StoreWindowSettings({{"modeUAEnable", 1}});
    StartAsItIs();
    QVERIFY(Users()->m_modeOn);
    StoreWindowSettings({{"modeUAEnable", 0}});
    StartAsItIs();
    QVERIFY(Users()->IsActive());
}

// The installation forces the mode on a folder that holds nothing and allows no first start:
// nobody gets in, and the refusal is written there.
void TstUserLogin::forcedFolderWithoutFirstStartIsRefused()
{
    QuorvTest::SetInstallationValue("userAdminEnable", "true");
    QuorvTest::SetInstallationValue("userAdminFolder", m_folder->path());
    StoreWindowSettings({{"modeUAEnable", 0}});
    AnswerBox(*m_driver, &m_boxes, QMessageBox::Close);
    StartAsItIs(false);
    QVERIFY(m_window->m_loginCancelled);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].startsWith("The administration folder holds no user file, and the installation allows no "
                                   "first start there (\"userAdminFirstStart\").\n"
                                   + m_folder->path()),
             qPrintable(m_boxes[0]));
    QCOMPARE(Messages(), QStringList({"User file refused: missing, and no first start allowed"}));
    QVERIFY(!QFile::exists(m_folder->filePath(".ua.bin")));
}

// anna's password is due tomorrow; another workstation's clock already showed the day after.
void TstUserLogin::passwordDueByTheTrailsLatestTime()
{
    UserRecord anna = UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7");
    anna.passwordChangeDate = QDate::currentDate().addDays(1);
    UaFixture::WriteUsers(m_folder->path(), {anna});
    {
        CMainApp app(nullptr);
        app.m_userAdmin->m_clock = [] { return QDateTime::currentDateTime().addDays(2); };
        QVERIFY(app.m_userAdmin->WriteAudit("Logout"));
    }
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    UaSteps::NewPassword(*m_driver, "Anna1234", "Summer8y");
    Start();
    Answered();
    QCOMPARE(Users()->CurrentUserName(), QString("anna"));
    QVERIFY(PasswordHash::Verify(Users()->m_users[1].password, "Summer8y"));
    QCOMPARE(Users()->m_users[1].passwordChangeDate, QDate::currentDate().addDays(2 + 365));
    QVERIFY(Messages().filter("Clocks differ: ").size() == 1);
}

// A workstation whose clock was eleven years ahead wrote one entry: anna is told both times, not
// a wrong password; the administrator, whose account has expired by then too, logs in and
// confirms the clock, and anna is in at the next start.
void TstUserLogin::trailTimeAheadIsToldAndConfirmed()
{
    UaFixture::WriteUsers(m_folder->path(), {UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    const QDateTime ahead = QDateTime::currentDateTime().addYears(11);
    {
        CMainApp app(nullptr);
        app.m_userAdmin->m_clock = [ahead] { return ahead; };
        QVERIFY(app.m_userAdmin->WriteAudit("Download: LS9A123456"));
    }
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    AnswerBox(*m_driver, &m_boxes);
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    ClickBoxButton(*m_driver, "Confirm the time", &m_boxes);
    Start();
    Answered();
    QCOMPARE(Users()->CurrentUserName(), QString("admin"));
    QCOMPARE(m_boxes.size(), 2);
    const QString shown = ahead.toString("dd/MM/yyyy hh:mm:ss");
    QVERIFY2(m_boxes[0].startsWith("This computer's clock shows ")
                 && m_boxes[0].contains(", but the audit trail holds a later time, " + shown + "."),
             qPrintable(m_boxes[0]));
    QVERIFY2(m_boxes[1].startsWith("The audit trail holds a time later than this computer's clock: " + shown),
             qPrintable(m_boxes[1]));
    QCOMPARE(Messages().filter("Time confirmed: ").size(), 1);

    m_window.reset();
    UaSteps::LogIn(*m_driver, "anna", "Anna1234");
    Start();
    Answered();
    QCOMPARE(Users()->CurrentUserName(), QString("anna"));
}

// The folder's lock is no file this account can make: the refusal names it.
void TstUserLogin::unwritableFileIsNamed()
{
    UaFixture::WriteUsers(m_folder->path(), {});
    const QString lock = m_folder->filePath(".audit.lock");
    QVERIFY(QDir().mkdir(lock));
    UaSteps::LogIn(*m_driver, "admin", UaFixture::AdminPassword);
    AnswerBox(*m_driver, &m_boxes);
    m_driver->Then<CUserAdminPass>([](CUserAdminPass* dialog) { dialog->reject(); });
    Start();
    Answered();
    QVERIFY(m_window->m_loginCancelled);
    QCOMPARE(m_boxes, QStringList({"The audit trail cannot be written, so nobody can log in.\n"
                                   + QDir::toNativeSeparators(lock) + " cannot be written: not a regular file"}));
}

QUORV_TEST_WIDGETS_MAIN(TstUserLogin)
#include "tst_userlogin.moc"
} // namespace QUORV_TEST_UNIT
