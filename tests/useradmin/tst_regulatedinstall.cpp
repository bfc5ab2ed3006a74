// Regulated mode as the installation pins it. With "userAdminEnable" the installation file at
// its fixed place names the administration folder and whether a first start may happen there:
// the user's own settings, home folder and configuration folders move none of it, and a
// missing, empty or foreign folder lets nobody in. Without it, a folder that holds a user file,
// or one that cannot be trusted, keeps the mode on whatever the user's own settings say.
// An installation file that is there but cannot be read stops the program; a key file that only
// the program's setgid group reads gives its key to the program and to no other process.
#include "uafolder.h"

#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace QUORV_TEST_UNIT {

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

// Accounts nobody has on this machine: a test running as root becomes them in a child process.
constexpr uid_t kOtherUser = 4242;
constexpr gid_t kOtherGroup = 4242;
// The group the program is installed setgid to.
constexpr gid_t kKeyGroup = 4243;
const QByteArray kSiteKey = "the site's key, kept from its users, 32 bytes and more";

// In a child, before anything else: the other account, for good; nothing else survives a failure.
void BecomeOtherAccount()
{
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kOtherGroup, kOtherGroup, kOtherGroup) != 0
        || ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
        ::_exit(127);
}

// How the start refuses a file of the installation it cannot read: its first sentence.
QString Refusal(const QString& path, const QString& reason)
{
    return QString("The installation file %1 is there, but this account cannot read it whole: %2.").arg(path, reason);
}

bool RefusesAsExpected(const QString& problem, const QString& path, const QString& reason)
{
    return reason.isEmpty() ? problem.isEmpty() : problem.startsWith(Refusal(path, reason));
}

// What another account's process meets when it opens path.
int OpenErrorAsOtherAccount(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        BecomeOtherAccount();
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        ::_exit(fd < 0 ? errno : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An installation in a folder of its own that every account may enter (the test's private
// folders are its own account's alone), with the program's start (installstart) beside it.
class Installation
{
public:
    Installation()
        : m_dir(QStringLiteral("/tmp/quorv-install-XXXXXX"))
    {
        QDir().mkpath(Folder());
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QSettings install(File(), QSettings::IniFormat);
        install.setValue("userAdminEnable", "true");
    }

    QString Folder() const { return m_dir.filePath("Quorv"); }
    QString File() const { return Folder() + "/QuorvManagerInstall.conf"; }
    QString KeyFile() const { return Folder() + "/QuorvManagerInstall.key"; }
    QString Program() const { return m_dir.filePath("installstart"); }

    // The key file of a setgid installation: root's, readable by the program's group alone.
    bool WriteKeyFile() const
    {
        const QByteArray name = QFile::encodeName(KeyFile());
        return QuorvTest::WriteTestFile(KeyFile(), kSiteKey + "\n") && ::chown(name.constData(), 0, kKeyGroup) == 0
            && ::chmod(name.constData(), 0640) == 0;
    }

    // A copy of the start, installed setgid to the program's group or not.
    bool CopyProgram(bool setgid) const
    {
        const QByteArray name = QFile::encodeName(Program());
        return QFile::copy(QUORV_INSTALL_START, Program()) && ::chown(name.constData(), 0, setgid ? kKeyGroup : 0) == 0
            && ::chmod(name.constData(), setgid ? 02755 : 0755) == 0;
    }

private:
    QTemporaryDir m_dir;
};

// The start running on an installation, as another account where the test can become one: what
// it printed, and the process, which waits until Finish.
class ProgramStart
{
public:
    ProgramStart(const QString& program, const QString& installation, bool otherAccount,
                 const QProcessEnvironment& environment = QProcessEnvironment())
    {
        if (otherAccount)
            m_process.setChildProcessModifier(BecomeOtherAccount);
        m_process.setProcessEnvironment(environment);
        m_process.start(program, {installation, "-platformpluginpath", "/tmp/elsewhere", "recording.qrv"});
        while (!m_values.contains("pid") && m_process.waitForReadyRead(10000)) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).chopped(1);
                m_values.insert(line.section('=', 0, 0), line.section('=', 1));
            }
        }
    }
    ~ProgramStart() { Finish(); }

    QString Value(const QString& name) const { return m_values.value(name, "<missing>"); }
    // Ends it: true when it ran to its end.
    bool Finish()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(10000) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QMap<QString, QString> m_values;
};

bool AllowsSetgid(const QString& folder)
{
    struct statvfs info {};
    return ::statvfs(QFile::encodeName(folder).constData(), &info) == 0 && (info.f_flag & ST_NOSUID) == 0;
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
    void unreadableInstallationStops_data();
    void unreadableInstallationStops();
    void groupInstallationKeepsTheKey_data();
    void groupInstallationKeepsTheKey();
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

void TstRegulatedInstall::unreadableInstallationStops_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("otherAccount");
    QTest::addColumn<QString>("reason");
    QTest::newRow("readable by every account") << "installation" << "none" << true << "";
    QTest::newRow("no installation file") << "installation" << "remove" << true << "";
    QTest::newRow("root's alone") << "installation" << "0600" << true << "Permission denied";
    QTest::newRow("in a folder only root enters") << "installation" << "folder 0700" << true << "Permission denied";
    QTest::newRow("a folder in its place") << "installation" << "folder" << false << "it is not a regular file";
    QTest::newRow("a named pipe in its place") << "installation" << "pipe" << false << "it is not a regular file";
    QTest::newRow("larger than any installation file")
        << "installation" << "large" << false << "it holds more than the 1048576 bytes a file of its kind can hold";
    QTest::newRow("key file of the program's group, started without it")
        << "key" << "key file" << true << "Permission denied";
    QTest::newRow("a folder in place of the key file") << "key" << "folder" << false << "it is not a regular file";
}

// The start says why, in the program's words, naming the file: the program shows that and ends.
void TstRegulatedInstall::unreadableInstallationStops()
{
    QFETCH(QString, file);
    QFETCH(QString, change);
    QFETCH(bool, otherAccount);
    QFETCH(QString, reason);
    const bool asRoot = ::geteuid() == 0;
    if (otherAccount && !asRoot && !reason.isEmpty())
        QSKIP("Only root can run the start as another account, which this case needs.");
    const Installation installation;
    const QString path = file == "key" ? installation.KeyFile() : installation.File();
    const QByteArray name = QFile::encodeName(path);
    if (change == "remove")
        QVERIFY(QFile::remove(path));
    if (change == "0600")
        QVERIFY(::chmod(name.constData(), 0600) == 0);
    if (change == "folder 0700")
        QVERIFY(::chmod(QFile::encodeName(installation.Folder()).constData(), 0700) == 0);
    if (change == "folder") {
        QFile::remove(path);
        QVERIFY(QDir().mkdir(path));
    }
    if (change == "pipe")
        QVERIFY(QFile::remove(path) && ::mkfifo(name.constData(), 0644) == 0);
    if (change == "large")
        QVERIFY(QuorvTest::WriteTestFile(path, "userAdminEnable=true\n" + QByteArray(1 << 20, '\n')));
    if (change == "key file")
        QVERIFY(installation.WriteKeyFile());
    QVERIFY(installation.CopyProgram(false));

    ProgramStart start(installation.Program(), installation.File(), otherAccount && asRoot);
    QVERIFY2(RefusesAsExpected(start.Value("problem"), path, reason), qPrintable(start.Value("problem")));
    QVERIFY(start.Finish());
}

void TstRegulatedInstall::groupInstallationKeepsTheKey_data()
{
    QTest::addColumn<bool>("setgid");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("arguments");
    const QString everything = "GIO_EXTRA_MODULES,HOME,LANG,LIBGL_DRIVERS_PATH,QT_PLUGIN_PATH,QT_QPA_PLATFORM,"
                               "QT_QPA_PLATFORM_PLUGIN_PATH";
    QTest::newRow("installed setgid to the key's group")
        << true << "" << kSiteKey << "HOME,LANG,QT_QPA_PLATFORM" << "recording.qrv";
    QTest::newRow("a copy without the group")
        << false << "Permission denied" << QByteArray() << everything
        << "-platformpluginpath /tmp/elsewhere recording.qrv";
}

// The start reads the key file while the group allows it, then gives the group up for good, so
// that the key is in this process alone: neither it nor another process of the account can open
// the key file afterwards, and no plug-in folder the account names is left for the toolkit.
void TstRegulatedInstall::groupInstallationKeepsTheKey()
{
    QFETCH(bool, setgid);
    QFETCH(QString, problem);
    QFETCH(QByteArray, key);
    QFETCH(QString, environment);
    QFETCH(QString, arguments);
    if (::geteuid() != 0)
        QSKIP("Only root can install a copy setgid and run it as another account.");
    const Installation installation;
    if (!AllowsSetgid(installation.Folder()))
        QSKIP("The temporary folder's file system ignores setgid.");
    QVERIFY(installation.WriteKeyFile());
    QVERIFY(installation.CopyProgram(setgid));
    QProcessEnvironment environmentGiven;
    environmentGiven.insert("HOME", "/tmp");
    environmentGiven.insert("LANG", "C.UTF-8");
    environmentGiven.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* elsewhere :
         {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "LIBGL_DRIVERS_PATH", "GIO_EXTRA_MODULES"})
        environmentGiven.insert(elsewhere, "/tmp/elsewhere");

    ProgramStart program(installation.Program(), installation.File(), true, environmentGiven);
    const QString group = QString::number(kOtherGroup);
    QCOMPARE(program.Value("groups"), QString("%1 %1 %1").arg(group));
    QVERIFY2(RefusesAsExpected(program.Value("problem"), installation.KeyFile(), problem),
             qPrintable(program.Value("problem")));
    const QByteArray tag = key.isEmpty() ? QByteArray()
                                         : QMessageAuthenticationCode::hash("probe", key, QCryptographicHash::Sha256);
    QCOMPARE(program.Value("tag"), QString::fromLatin1(tag.toHex()));
    QCOMPARE(program.Value("keyfile"), QString::number(EACCES));
    QCOMPARE(program.Value("environment"), environment);
    QCOMPARE(program.Value("arguments"), arguments);
    QCOMPARE(OpenErrorAsOtherAccount(installation.KeyFile()), EACCES);
    if (setgid)
        QCOMPARE(OpenErrorAsOtherAccount("/proc/" + program.Value("pid") + "/mem"), EACCES);
    QVERIFY(program.Finish());
}

QUORV_TEST_MAIN(TstRegulatedInstall)
#include "tst_regulatedinstall.moc"
} // namespace QUORV_TEST_UNIT
