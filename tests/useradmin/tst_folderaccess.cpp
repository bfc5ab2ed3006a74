// An administration folder that the workstations' accounts share through a group, each account
// under the default umask: every file the program makes there is the group's to read and write
// and nobody else's, so a second account logs in and writes as the first did; a file this
// account cannot write is named, with the reason, for the refusal to tell. An administration
// folder the program makes itself in the shared one is the group's in the same way.
#include "uafolder.h"

#include "app/installation.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <vector>

namespace QUORV_TEST_UNIT {

namespace {

// Ids no account of the computer needs to have: the workstations' group and two of its
// accounts, a group the folder is not given to, and groups of the accounts' own.
constexpr gid_t kGroup = 64990;
constexpr gid_t kOtherGroup = 64991;
constexpr gid_t kFirstOwnGroup = 64992;
constexpr gid_t kSecondOwnGroup = 64993;
constexpr uid_t kFirst = 64990;
constexpr uid_t kSecond = 64991;

// What work answers, run in a child process as the account given, in its group and the other
// groups given, under umask 022.
QByteArray RunAs(uid_t uid, gid_t gid, const std::function<QByteArray()>& work,
                 std::initializer_list<gid_t> others = {})
{
    int answer[2];
    if (::pipe(answer) != 0)
        return "<no pipe>";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(answer[0]);
        std::vector<gid_t> groups{gid};
        groups.insert(groups.end(), others);
        QByteArray said = "<not that account>";
        if (::setgroups(groups.size(), groups.data()) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) {
            ::umask(022);
            said = work();
        }
        const bool told = ::write(answer[1], said.constData(), size_t(said.size())) == said.size();
        ::_exit(told ? 0 : 1);
    }
    ::close(answer[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(answer[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    ::close(answer[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : QByteArray("<died>");
}

QByteArray Unwritable(const CUserAdmin& users)
{
    return (users.m_unwritableFile + " (" + users.m_unwritableReason + ")").toUtf8();
}

// "name mode group" of the folder, then of each entry in it.
QStringList ModesAndGroups(const QString& folder)
{
    QStringList found;
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& path : QStringList{folder} + entries) {
        struct stat info {};
        ::lstat(QFile::encodeName(dir.filePath(path)).constData(), &info);
        found << QFileInfo(path).fileName() + QString::asprintf(" %o %u", info.st_mode & 07777, info.st_gid);
    }
    return found;
}

} // namespace

class TstFolderAccess : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<CMainApp> m_app;

    QString Folder() const { return m_root->filePath("ua"); }
    QString Today() const { return Folder() + "/" + AuditText::FileName(QDate::currentDate()); }

    // The first account makes the administrator and anna, who logs in.
    QByteArray FirstAccountStarts()
    {
        return RunAs(kFirst, kGroup, [this] {
            CUserAdmin* users = UaFolder::Open(*m_app, Folder());
            if (!users->CreateAdministrator(UaFolder::AdminPassword))
                return "first start refused: " + Unwritable(*users);
            users->m_users << UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7");
            if (!users->Save(users->m_userFile) || users->Login("anna", "Anna1234") != 1)
                return "anna not added: " + Unwritable(*users);
            users->SetCurrentUser(1);
            return users->WriteAudit("Login") ? QByteArray("ok") : "no entry: " + Unwritable(*users);
        });
    }
    // A file or folder of the folder that others may read or write, or the group may not.
    QStringList OpenToOthers() const
    {
        QStringList open;
        for (const QFileInfo& file : QDir(Folder()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            struct stat info {};
            ::lstat(QFile::encodeName(file.filePath()).constData(), &info);
            if ((info.st_mode & S_IRWXO) != 0 || (info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
                open << file.fileName() + QString::asprintf(" %o", info.st_mode & 07777);
        }
        return open;
    }

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("only root can act as the two accounts of the workstations");
        PasswordHash::SetMinimumIterationsForTests(1000);
    }
    // The test's own folders lie under the private root no other account passes: this one lies
    // in /tmp, with the installation file the accounts read.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/quorv-accounts-XXXXXX"));
        QVERIFY(m_root->isValid());
        QCOMPARE(::chmod(QFile::encodeName(m_root->path()).constData(), 0755), 0);
        const QString installation = m_root->filePath("install.conf");
        QVERIFY(QFile::copy(QuorvTest::InstallationFile(), installation));
        QCOMPARE(::chmod(QFile::encodeName(installation).constData(), 0644), 0);
        SetSystemInstallationFileForTests(installation);
        QVERIFY(QDir().mkdir(Folder()));
        const QByteArray folder = QFile::encodeName(Folder());
        QCOMPARE(::chown(folder.constData(), 0, kGroup), 0);
        QCOMPARE(::chmod(folder.constData(), 02770), 0);
        m_app = std::make_unique<CMainApp>(nullptr);
        m_app->m_timer1Sec->stop();
    }
    void cleanup()
    {
        m_app.reset();
        SetSystemInstallationFileForTests(QuorvTest::InstallationFile());
        m_root.reset();
    }

    void secondAccountWorksAsTheFirst();
    void madeFolderIsTheGroups();
    void refusalNamesTheFileThisAccountCannotWrite_data();
    void refusalNamesTheFileThisAccountCannotWrite();
};

// The second account logs anna in, writes an entry and saves a change of her.
void TstFolderAccess::secondAccountWorksAsTheFirst()
{
    QCOMPARE(FirstAccountStarts(), QByteArray("ok"));
    QCOMPARE(OpenToOthers(), QStringList());
    const QByteArray second = RunAs(kSecond, kGroup, [this] {
        CUserAdmin* users = UaFolder::Open(*m_app, Folder());
        if (!users->m_trailProblem.isEmpty() || users->Login("anna", "Anna1234") != 1)
            return "anna refused: " + users->m_trailProblem.toUtf8();
        users->SetCurrentUser(1);
        users->m_users[1].lastName = "Berg";
        return users->WriteAudit("Login") && users->Save(users->m_userFile) ? QByteArray("ok")
                                                                              : "not written: " + Unwritable(*users);
    });
    QCOMPARE(second, QByteArray("ok"));
    QCOMPARE(OpenToOthers(), QStringList());
    CUserAdmin* users = UaFolder::Open(*m_app, Folder());
    QCOMPARE(users->m_trailProblem, QString());
    QCOMPARE(users->m_users[1].lastName, QString("Berg"));
    QCOMPARE(UaFolder::Messages(Folder()).count("Login"), 2);
}

// The administration folder is one the program makes, at the first start of an account, in the
// shared folder. Each account has a group of its own and the workstations' besides: the folder
// it made, and every file either account then made in it, are the workstations' group's, so
// each account reads and writes what the other wrote.
void TstFolderAccess::madeFolderIsTheGroups()
{
    const QString made = Folder() + "/made";
    const auto start = [this, made] {
        m_app->m_settings.modeRemoteFilePathUA = 1;
        m_app->m_settings.filePathUA = made;
        auto* users = new CUserAdmin(m_app.get());
        users->m_enabled = true;
        return users;
    };
    const auto firstStart = [&start] {
        CUserAdmin* users = start();
        if (!users->CreateAdministrator(UaFolder::AdminPassword))
            return "first start refused: " + Unwritable(*users);
        users->m_users << UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7");
        return users->Save(users->m_userFile) ? QByteArray("ok") : "anna not added: " + Unwritable(*users);
    };
    // Work done by anna, logged in at an account's start.
    const auto asAnna = [&start](const std::function<QByteArray(CUserAdmin*)>& work) {
        return [&start, work] {
            CUserAdmin* users = start();
            if (!users->m_trailProblem.isEmpty() || users->Login("anna", "Anna1234") != 1)
                return "anna refused: " + users->m_trailProblem.toUtf8() + Unwritable(*users);
            users->SetCurrentUser(1);
            return work(users);
        };
    };
    // The second account changes her and writes; the first then reads the change and writes.
    const auto changeHer = [](CUserAdmin* users) {
        users->m_users[1].lastName = "Berg";
        return users->WriteAudit("Login") && users->Save(users->m_userFile) ? QByteArray("ok")
                                                                              : "not written: " + Unwritable(*users);
    };
    const auto readTheChange = [](CUserAdmin* users) {
        return users->m_users[1].lastName == QLatin1String("Berg") && users->WriteAudit("Logout")
            ? QByteArray("ok")
            : "not read or written: " + Unwritable(*users);
    };
    QCOMPARE(RunAs(kFirst, kFirstOwnGroup, firstStart, {kGroup}), QByteArray("ok"));
    QCOMPARE(RunAs(kSecond, kSecondOwnGroup, asAnna(changeHer), {kGroup}), QByteArray("ok"));
    QCOMPARE(RunAs(kFirst, kFirstOwnGroup, asAnna(readTheChange), {kGroup}), QByteArray("ok"));

    QStringList expected{QString("made 2770 %1").arg(kGroup)};
    for (const QString& name : QDir(made).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        expected << QString("%1 660 %2").arg(name).arg(kGroup);
    QVERIFY(expected.size() >= 4); // the user file, the head record and a day of the trail
    QCOMPARE(ModesAndGroups(made), expected);
}

void TstFolderAccess::refusalNamesTheFileThisAccountCannotWrite_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("a day file an older version left readable by all") << "older day file";
    QTest::newRow("an account outside the workstations' group") << "other group";
}

void TstFolderAccess::refusalNamesTheFileThisAccountCannotWrite()
{
    QFETCH(QString, situation);
    QCOMPARE(FirstAccountStarts(), QByteArray("ok"));
    const bool older = situation == "older day file";
    if (older)
        QCOMPARE(::chmod(QFile::encodeName(Today()).constData(), 0644), 0);
    const QByteArray refused = RunAs(kSecond, older ? kGroup : kOtherGroup, [this] {
        CUserAdmin* users = UaFolder::Open(*m_app, Folder());
        return users->WriteAudit("Login") ? QByteArray("written") : Unwritable(*users);
    });
    const QString file = older ? Today() : Folder() + "/.audit.lock";
    QCOMPARE(refused, (file + " (" + QString::fromLocal8Bit(std::strerror(EACCES)) + ")").toUtf8());
}

QUORV_TEST_MAIN(TstFolderAccess)
#include "tst_folderaccess.moc"
} // namespace QUORV_TEST_UNIT
