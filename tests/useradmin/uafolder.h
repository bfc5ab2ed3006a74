#pragma once
// Administration folders as the program writes them, and workstations on them: each
// workstation is a user store built the way the program builds it at start, on the folder
// given; several of them on one folder stand for several workstations sharing it.

#include "testenv.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"

#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace UaFolder {

const QString AdminPassword = QStringLiteral("Winter7x");

inline UserRecord Person(const QString& login, const QString& password, quint16 rights, const QString& number)
{
    UserRecord user;
    user.login = login;
    user.firstName = login.left(1).toUpper() + login.mid(1);
    user.lastName = "Olsen";
    user.password = PasswordHash::Hash(password);
    user.employeeNumber = number;
    user.expiry = QDateTime::currentDateTime().addYears(1);
    user.passwordChangeDate = QDate::currentDate().addDays(100);
    user.flags = rights | UserRecord::Active | UserRecord::UnlockByAdmin;
    return user;
}

// A workstation's user store on folder, user administration on.
inline CUserAdmin* Open(CMainApp& app, const QString& folder)
{
    auto* users = new CUserAdmin(&app);
    users->m_folder = folder;
    users->m_userFile = folder + "/.ua.bin";
    users->m_sharedFolder = true;
    users->m_enabled = true;
    users->ReloadStore();
    return users;
}

// The folder's administrator "admin" and the users given, written by the program.
inline void Create(CMainApp& app, const QString& folder, const QList<UserRecord>& others)
{
    QDir().mkpath(folder);
    CUserAdmin* users = Open(app, folder);
    QVERIFY(users->CreateAdministrator(AdminPassword));
    users->m_users.append(others);
    QVERIFY(users->Save(users->m_userFile));
    delete users;
}

// A user file as an older program wrote it: no tag, passwords as they are given; count may claim
// more records than follow.
inline QByteArray OlderUserFile(const QList<UserRecord>& users, quint16 count)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << QString("QuorvManager") << QString("1.25.00") << QString("01/01/2025") << count;
    for (const UserRecord& u : users) {
        out << u.login << u.firstName << u.lastName << u.password << u.previousPassword << u.employeeNumber << u.expiry
            << u.passwordChangeDate << qint16(u.flags);
    }
    return bytes;
}

// A test's application object and administration folder, made afresh for each test function:
// the folder holds its administrator and the users given.
struct Bench
{
    std::unique_ptr<CMainApp> app;
    std::unique_ptr<QTemporaryDir> dir;

    void SetUp(const QList<UserRecord>& users)
    {
        app = std::make_unique<CMainApp>(nullptr);
        app->m_timer1Sec->stop();
        dir = std::make_unique<QTemporaryDir>();
        Create(*app, dir->path(), users);
    }
    void TearDown()
    {
        app.reset();
        dir.reset();
    }
    QString Folder() const { return dir->path(); }
    QString Path(const QString& name) const { return dir->filePath(name); }
    CUserAdmin* Workstation() { return Open(*app, dir->path()); }
};

// The messages of the trail's entries of every day, in the order of the day files.
inline QStringList Messages(const QString& folder)
{
    QStringList messages;
    for (const QString& name : AuditText::FilesIn(folder)) {
        for (const AuditText::Item& item : AuditText::ParseDay(QuorvTest::ReadTestFile(folder + "/" + name))) {
            if (item.IsEntry())
                messages << AuditText::UnescapeMessage(QString::fromUtf8(item.message));
        }
    }
    return messages;
}

// Runs work in a child process that is killed as it reaches the step of a write named; true
// when it died there.
inline bool KilledAt(const char* step, const std::function<void()>& work)
{
    static QByteArray s_step;
    s_step = step;
    const pid_t child = ::fork();
    if (child == 0) {
        CUserAdmin::s_writeStepForTests = [](const char* name) {
            if (s_step == name)
                ::raise(SIGKILL);
        };
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace UaFolder
