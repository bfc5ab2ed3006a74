// Regulated mode as the installation pins it. With "userAdminEnable" the installation file at
// its fixed place names the administration folder and whether a first start may happen there:
// the user's own settings, home folder and configuration folders move none of it, and a
// missing, empty or foreign folder lets nobody in. Without it, a folder that holds a user file,
// or one that cannot be trusted, keeps the mode on whatever the user's own settings say.
#include "uafolder.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString kAnna = QStringLiteral("Anna1234");

void StoreOwnSettings(const QVariantMap& values)
{
    QSettings store("Quorv", "QuorvManagerAdmin");
    store.clear();
    store.beginGroup("Settings");
    store.setValue("appVersion", "1.26.02");
    store.setValue("flagAutoUpgradeDisable", true);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
}

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden))
        QVERIFY(QFile::copy(from + "/" + name, to + "/" + name));
}

} // namespace

class TstRegulatedInstall : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString Dir(const QString& name) const { return m_dir->filePath(name); }
    QString Installed() const { return Dir("installed"); }
    // A start of the program: the application object builds the user store.
    static std::unique_ptr<CMainApp> Start()
    {
        auto app = std::make_unique<CMainApp>(nullptr);
        app->m_timer1Sec->stop();
        return app;
    }
    static void Install(const QString& folder, bool firstStart = false)
    {
        QuorvTest::SetInstallationValue("userAdminEnable", "true");
        QuorvTest::SetInstallationValue("userAdminFolder", folder);
        QuorvTest::SetInstallationValue("userAdminFirstStart", firstStart ? "true" : "false");
    }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QuorvTest::SetInstallationValue("userAdminEnable", "false");
        CMainApp app(nullptr);
        app.m_timer1Sec->stop();
        UaFolder::Create(app, Installed(), {UaFolder::Person("anna", kAnna, UserRecord::Viewer, "7")});
        StoreOwnSettings({{"modeUAEnable", 0}});
        QDir(QuorvTest::HomeDir() + "/.QuorvManagerUA").removeRecursively();
    }
    void cleanup()
    {
        QuorvTest::SetInstallationValue("userAdminEnable", "false");
        QuorvTest::SetInstallationValue("userAdminFolder", QString());
        QuorvTest::SetInstallationValue("userAdminFirstStart", "false");
        qputenv("HOME", QuorvTest::HomeDir().toUtf8());
        qputenv("XDG_CONFIG_DIRS", QuorvTest::SystemConfigDir().toUtf8());
        QDir(QuorvTest::HomeDir() + "/.QuorvManagerUA").removeRecursively();
        m_dir.reset();
    }

    void ownEnvironmentMovesNothing_data();
    void ownEnvironmentMovesNothing();
    void firstStartOnlyWhereTheInstallationAllowsIt_data();
    void firstStartOnlyWhereTheInstallationAllowsIt();
    void untrustedFolderKeepsTheModeOn_data();
    void untrustedFolderKeepsTheModeOn();
};

void TstRegulatedInstall::ownEnvironmentMovesNothing_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("own settings name an empty folder") << "empty folder";
    QTest::newRow("own settings name an old copy") << "old copy";
    QTest::newRow("HOME an empty folder") << "home";
    QTest::newRow("HOME and XDG_CONFIG_DIRS elsewhere") << "home and config";
}

// anna was deactivated after the copy was taken; only the installation's folder counts, and a
// wrong password there is written to its trail.
void TstRegulatedInstall::ownEnvironmentMovesNothing()
{
    QFETCH(QString, attack);
    CopyFolder(Installed(), Dir("copy"));
    {
        CMainApp app(nullptr);
        app.m_timer1Sec->stop();
        CUserAdmin* users = UaFolder::Open(app, Installed());
        users->m_users[1].flags &= ~UserRecord::Active;
        QVERIFY(users->Save(users->m_userFile));
    }
    QDir().mkpath(Dir("empty"));
    Install(Installed());
    if (attack == "empty folder" || attack == "old copy")
        StoreOwnSettings({{"modeUAEnable", 0},
                          {"modeRemoteFilePathUA", 1},
                          {"filePathUA", attack == "old copy" ? Dir("copy") : Dir("empty")}});
    if (attack.startsWith("home"))
        qputenv("HOME", Dir("empty").toUtf8());
    if (attack == "home and config") {
        QSettings other(Dir("etc/Quorv/QuorvManagerInstall.conf"), QSettings::IniFormat);
        other.setValue("userAdminEnable", "false");
        other.setValue("userAdminFolder", Dir("empty"));
        other.sync();
        qputenv("XDG_CONFIG_DIRS", Dir("etc").toUtf8());
    }

    std::unique_ptr<CMainApp> app = Start();
    CUserAdmin* users = app->m_userAdmin;
    QVERIFY(users->IsActive());
    QCOMPARE(users->m_folder, Installed());
    QCOMPARE(users->m_storeState, CUserAdmin::StoreState::Ready);
    QVERIFY(users->m_trailProblem.isEmpty());
    QCOMPARE(users->Login("anna", kAnna), -1);
    QCOMPARE(UaFolder::Messages(Installed()).last(), QString("Login failed: anna"));
    QCOMPARE(QDir(Dir("empty")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TstRegulatedInstall::firstStartOnlyWhereTheInstallationAllowsIt_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("firstStartAllowed");
    QTest::addColumn<int>("state");
    QTest::newRow("empty folder") << "empty" << false << int(CUserAdmin::StoreState::NoFirstStart);
    QTest::newRow("empty folder, first start allowed") << "empty" << true << int(CUserAdmin::StoreState::FirstStart);
    QTest::newRow("missing folder, first start allowed")
        << "missing" << true << int(CUserAdmin::StoreState::Unreachable);
    QTest::newRow("no folder named") << "" << true << int(CUserAdmin::StoreState::Unreachable);
    QTest::newRow("another installation's folder") << "foreign" << true << int(CUserAdmin::StoreState::Tampered);
    QTest::newRow("user file deleted") << "deleted" << false << int(CUserAdmin::StoreState::Missing);
}

void TstRegulatedInstall::firstStartOnlyWhereTheInstallationAllowsIt()
{
    QFETCH(QString, folder);
    QFETCH(bool, firstStartAllowed);
    QFETCH(int, state);
    const QString path = folder.isEmpty() ? QString() : Dir(folder);
    if (folder == "empty")
        QDir().mkpath(path);
    if (folder == "deleted") {
        CopyFolder(Installed(), path);
        QVERIFY(QFile::remove(path + "/.ua.bin"));
    }
    if (folder == "foreign") {
        QuorvTest::SetInstallationValue("userAdminKey", "another installation's key, 32 bytes and more");
        CMainApp app(nullptr);
        app.m_timer1Sec->stop();
        UaFolder::Create(app, path, {});
        QuorvTest::SetInstallationValue("userAdminKey", QuorvTest::UserAdminKey);
        QDir(QuorvTest::HomeDir() + "/.QuorvManagerUA").removeRecursively();
    }
    const QStringList before = QDir(path).entryList(QDir::Files | QDir::Hidden);
    Install(path, firstStartAllowed);

    std::unique_ptr<CMainApp> app = Start();
    CUserAdmin* users = app->m_userAdmin;
    QVERIFY(users->IsActive());
    QCOMPARE(users->m_folder, path);
    QCOMPARE(int(users->m_storeState), state);
    QCOMPARE(users->Login("admin", UaFolder::AdminPassword), -1);
    const bool firstStart = state == int(CUserAdmin::StoreState::FirstStart);
    QCOMPARE(users->CreateAdministrator(UaFolder::AdminPassword), firstStart);
    if (!firstStart && !path.isEmpty())
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden).contains(".ua.bin"), folder == "foreign");
    QCOMPARE(QFileInfo::exists(Dir("missing")), false);
    QVERIFY(!QFileInfo::exists(QuorvTest::HomeDir() + "/.QuorvManagerUA"));
    if (folder == "foreign")
        QCOMPARE(QDir(path).entryList(QDir::Files | QDir::Hidden), before);
}

void TstRegulatedInstall::untrustedFolderKeepsTheModeOn_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("state");
    QTest::newRow("user file kept") << "none" << int(CUserAdmin::StoreState::Ready);
    QTest::newRow("user file deleted") << "delete" << int(CUserAdmin::StoreState::Missing);
    QTest::newRow("user file changed") << "change" << int(CUserAdmin::StoreState::Tampered);
}

// Without the installation's word: the folder in the home folder, the user's own settings
// switched to modeUAEnable=0 after the administrator was made.
void TstRegulatedInstall::untrustedFolderKeepsTheModeOn()
{
    QFETCH(QString, change);
    QFETCH(int, state);
    const QString local = QuorvTest::HomeDir() + "/.QuorvManagerUA";
    StoreOwnSettings({{"modeUAEnable", 1}});
    {
        std::unique_ptr<CMainApp> app = Start();
        QVERIFY(app->m_userAdmin->CreateAdministrator(UaFolder::AdminPassword));
    }
    if (change == "delete")
        QVERIFY(QFile::remove(local + "/.ua.bin"));
    if (change == "change") {
        QByteArray bytes = QuorvTest::ReadTestFile(local + "/.ua.bin");
        bytes[bytes.indexOf(QByteArray::fromHex("c001")) + 1] = char(0x0f);
        QVERIFY(QuorvTest::WriteTestFile(local + "/.ua.bin", bytes));
    }
    StoreOwnSettings({{"modeUAEnable", 0}});
    std::unique_ptr<CMainApp> app = Start();
    QCOMPARE(app->m_userAdmin->m_folder, local);
    QCOMPARE(int(app->m_userAdmin->m_storeState), state);
    QVERIFY(app->m_userAdmin->IsActive());
    QCOMPARE(app->m_settings.modeUAEnable, 1);
}

QUORV_TEST_MAIN(TstRegulatedInstall)
#include "tst_regulatedinstall.moc"
