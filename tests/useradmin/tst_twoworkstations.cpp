// Two workstations on one administration folder: each save changes the user file as it is now,
// so that what one adds, locks, removes or changes, the other's next save keeps; failures at
// both count together; nothing is written while another process holds the folder; and two
// processes writing at once leave a trail that checks, with every entry and every change in it.
#include "uafolder.h"

#include <QLockFile>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// The last checks of neitherUndoesTheOther() expect these two values in their own row and anything
// else in the other rows, so neither may equal what a test user starts with.
const QDateTime kExpiry(QDate(2031, 3, 1), QTime(12, 0));
const QDate kPasswordDate(2030, 6, 1);

// Another process holding the folder's lock until the test lets it go, at the latest when the
// holder goes out of scope.
class LockHolder
{
public:
    explicit LockHolder(const QString& path)
    {
        // Two pipes run in opposite directions: held carries one byte from the child saying
        // whether it got the lock, and release keeps the child waiting until this side closes its
        // end.
        int held[2];
        int release[2];
        if (::pipe(held) != 0 || ::pipe(release) != 0)
            return;
        // If fork fails, m_child stays -1 and the code below still runs: with no writer left on
        // held the read meets the end at once, so IsHolding() is false.
        m_child = ::fork();
        if (m_child == 0) {
            ::close(held[0]);
            ::close(release[1]);
            // Created after the fork, so that the lock belongs to the child's process and not to
            // the one running the test.
            QLockFile lock(path);
            char byte = lock.tryLock(10000) ? 1 : 0;
            const bool told = ::write(held[1], &byte, 1) == 1;
            // Blocks until the parent closes its write end. This works only because the child
            // closed its own copy of that end above; otherwise the end would never come.
            [[maybe_unused]] const ssize_t letGo = ::read(release[0], &byte, 1); // a byte, or the end
            // Needed explicitly, because _exit() runs no destructors and the lock file would stay
            // behind.
            lock.unlock();
            ::_exit(told ? 0 : 1);
        }
        ::close(held[1]);
        ::close(release[0]);
        char byte = 0;
        // Waits until the child has tried the lock, so once the constructor returns the answer is
        // final. A child that dies first gives the end of the pipe, which counts as not holding.
        m_holding = ::read(held[0], &byte, 1) == 1 && byte == 1;
        ::close(held[0]);
        m_release = release[1];
    }
    ~LockHolder() { LetGo(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool IsHolding() const { return m_holding; }
    // Closing the pipe ends the child's read, and waitpid returns only after the child has
    // unlocked, so the folder is free when this returns. The fields go back to -1, which makes a
    // second call, such as the destructor's, do nothing.
    void LetGo()
    {
        if (m_release >= 0)
            ::close(m_release);
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
        m_release = -1;
        m_child = -1;
    }

private:
    pid_t m_child = -1;
    int m_release = -1;
    bool m_holding = false;
};

} // namespace

// Each workstation is a CUserAdmin with its own lists in memory, loaded from the one folder when
// it is created. The tests change those lists directly, save, and then open a further workstation
// to see what reached the disk. Fixed positions are used throughout: the administrator is at 0,
// anna at 1 and bob at 2.
class TstTwoWorkstations : public QObject
{
    Q_OBJECT

    UaFolder::Bench m_bench;

    CUserAdmin* Workstation() { return m_bench.Workstation(); }
    // Looks through active and removed users alike, so a user is still found after moving between
    // the lists. The result points into the list and holds only while that list is unchanged; it
    // is null for an unknown login.
    static const UserRecord* Find(const CUserAdmin* users, const QString& login)
    {
        for (const QList<UserRecord>* list : {&users->m_users, &users->m_disabledUsers}) {
            for (const UserRecord& user : *list) {
                if (user.login == login)
                    return &user;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_bench.SetUp({UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7"),
                       UaFolder::Person("bob", "Bob12345", UserRecord::Viewer, "8")});
    }
    void cleanup() { m_bench.TearDown(); }

    void neitherUndoesTheOther_data();
    void neitherUndoesTheOther();
    void failuresAtBothAddUp();
    void nothingWrittenWhileAnotherHoldsTheFolder();
    void twoProcessesWritingAtOnce();
};

// The word in each row both picks the change and decides which check must come out differently.
// The last branch of the test takes any word it doesn't know as the employee number, so a new row
// needs a branch of its own.
void TstTwoWorkstations::neitherUndoesTheOther_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("user added") << "add";
    QTest::newRow("account deactivated") << "deactivate";
    QTest::newRow("account locked by wrong passwords") << "lock";
    QTest::newRow("administrator locked out") << "lock admin";
    QTest::newRow("user removed") << "remove";
    QTest::newRow("password changed") << "password";
    QTest::newRow("expiry changed") << "expiry";
    QTest::newRow("password change date changed") << "password date";
    QTest::newRow("employee number changed") << "number";
}

// Both workstations started before the first one's change; the second then renames bob.
void TstTwoWorkstations::neitherUndoesTheOther()
{
    QFETCH(QString, change);
    CUserAdmin* first = Workstation();
    CUserAdmin* second = Workstation();
    if (change == "add") {
        first->m_users << UaFolder::Person("carl", "Carl1234", UserRecord::Download, "9");
        QVERIFY(first->Save(first->m_userFile));
    } else if (change == "deactivate") {
        first->m_users[1].flags &= ~UserRecord::Active;
        QVERIFY(first->Save(first->m_userFile));
    } else if (change.startsWith("lock")) {
        // Both lock rows arrive here. The test calls no Save() for them: the failed logins
        // themselves have to put the lock into the folder.
        const QString login = change == "lock" ? "anna" : "admin";
        for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
            QCOMPARE(first->Login(login, "Wrong123"), -1);
    } else if (change == "remove") {
        // The second workstation still has bob among its active users, so its rename has to reach
        // a record that has meanwhile moved to the removed ones.
        UserRecord bob = first->m_users.takeAt(2);
        bob.flags |= UserRecord::Disabled;
        first->m_disabledUsers << bob;
        QVERIFY(first->Save(first->m_userFile));
    } else if (change == "password") {
        QVERIFY(first->SetPassword(1, "Summer8y"));
    } else {
        UserRecord& anna = first->m_users[1];
        if (change == "expiry")
            anna.expiry = kExpiry;
        else if (change == "password date")
            anna.passwordChangeDate = kPasswordDate;
        else
            anna.employeeNumber = "12";
        QVERIFY(first->Save(first->m_userFile));
    }
    // Done on lists loaded before the first one's change. Written out as they stand, they would
    // undo it.
    second->m_users[2].firstName = "Robert";
    QVERIFY(second->Save(second->m_userFile));

    // A fresh workstation sees only what is in the folder, not what the other two hold in memory.
    CUserAdmin* third = Workstation();
    QVERIFY(third->m_trailProblem.isEmpty());
    QCOMPARE(Find(third, "bob")->firstName, QString("Robert"));
    const UserRecord* anna = Find(third, "anna");
    QCOMPARE(Find(third, "carl") != nullptr, change == "add");
    QCOMPARE(bool(anna->flags & UserRecord::Active), change != "deactivate" && change != "lock");
    QCOMPARE(bool(Find(third, "bob")->flags & UserRecord::Disabled), change == "remove");
    QCOMPARE(third->m_disabledUsers.size(), change == "remove" ? 1 : 0);
    QCOMPARE(third->IsLocked("admin"), change == "lock admin");
    QCOMPARE(PasswordHash::Verify(anna->password, "Summer8y"), change == "password");
    QCOMPARE(anna->expiry == kExpiry, change == "expiry");
    QCOMPARE(anna->passwordChangeDate == kPasswordDate, change == "password date");
    QCOMPARE(anna->employeeNumber, QString(change == "number" ? "12" : "7"));
    // Administrator, anna and bob make three. Removing bob only moves him to the other list, so
    // the sum changes just for the added carl.
    QCOMPARE(third->m_users.size() + third->m_disabledUsers.size(), change == "add" ? 4 : 3);
}

// Three wrong passwords at one workstation and two at the other are five.
void TstTwoWorkstations::failuresAtBothAddUp()
{
    CUserAdmin* first = Workstation();
    CUserAdmin* second = Workstation();
    for (int attempt = 0; attempt < 3; ++attempt)
        QCOMPARE(first->Login("anna", "Wrong123"), -1);
    for (int attempt = 0; attempt < 2; ++attempt)
        QCOMPARE(second->Login("anna", "Wrong123"), -1);
    QCOMPARE(UaFolder::Messages(m_bench.Folder()).count("Account locked: anna"), 1);
    // This workstation saw only three of the failures itself, yet must refuse the right password.
    QCOMPARE(first->Login("anna", "Anna1234"), -1);
    QVERIFY(!(Workstation()->m_users[1].flags & UserRecord::Active));
}

// Another process holds the folder's lock past the wait: neither an entry nor a save is written,
// and the refusal names the lock; once it lets go, both are.
void TstTwoWorkstations::nothingWrittenWhileAnotherHoldsTheFolder()
{
    CUserAdmin* users = Workstation();
    LockHolder holder(m_bench.Path(".audit.lock"));
    QVERIFY(holder.IsHolding());
    // The names start with a dot, hence QDir::Hidden. The list is taken while the lock is held, so
    // that the lock file is in it too.
    const QStringList names = QDir(m_bench.Folder()).entryList(QDir::Files | QDir::Hidden);
    QList<QByteArray> before;
    for (const QString& name : names)
        before << QuorvTest::ReadTestFile(m_bench.Path(name));
    QVERIFY(!users->WriteAudit("Download: LS9A123456"));
    // The change stays in memory after the refused save, and the save after LetGo() then writes
    // it.
    users->m_users[1].lastName = "Held";
    QVERIFY(!users->Save(users->m_userFile));
    QCOMPARE(users->m_unwritableFile, m_bench.Path(".audit.lock"));
    QCOMPARE(users->m_unwritableReason, QString("held by another workstation"));
    for (qsizetype i = 0; i < names.size(); ++i)
        QVERIFY2(QuorvTest::ReadTestFile(m_bench.Path(names[i])) == before[i], qPrintable(names[i]));

    holder.LetGo();
    QVERIFY(users->WriteAudit("Download: LS9A123456"));
    QVERIFY(users->Save(users->m_userFile));
    CUserAdmin* after = Workstation();
    QCOMPARE(after->m_trailProblem, QString());
    QCOMPARE(Find(after, "anna")->lastName, QString("Held"));
    // Exactly one entry: the refused attempt left nothing behind that is written later.
    QCOMPARE(UaFolder::Messages(m_bench.Folder()).count("Download: LS9A123456"), 1);
}

// Each process writes 20 entries and saves 20 changes of its own user, the two at the same
// time; the exit status counts the writes that failed.
void TstTwoWorkstations::twoProcessesWritingAtOnce()
{
    constexpr int Rounds = 20;
    QList<pid_t> children;
    for (const QString& login : {QString("anna"), QString("bob")}) {
        const pid_t child = ::fork();
        // The child opens its own workstation after the fork and leaves through _exit(), so that
        // it never returns into the test run or its cleanup.
        if (child == 0) {
            CUserAdmin* users = Workstation();
            const int index = login == "anna" ? 1 : 2;
            // At most 2 * 20 = 40 writes can fail, which fits the eight bits of an exit status.
            int failed = 0;
            for (int round = 0; round < Rounds; ++round) {
                failed += users->WriteAudit(QString("Download: %1 %2").arg(login).arg(round)) ? 0 : 1;
                users->m_users[index].lastName = QString("%1 %2").arg(login).arg(round);
                failed += users->Save(users->m_userFile) ? 0 : 1;
            }
            ::_exit(failed);
        }
        children << child;
    }
    for (const pid_t child : children) {
        // Should waitpid fail, -1 remains, and WIFEXITED is false for it, so the test doesn't pass
        // on a child it never collected.
        int status = -1;
        ::waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
    CUserAdmin* after = Workstation();
    QCOMPARE(after->m_trailProblem, QString());
    QCOMPARE(after->VerifyTrail(), QString());
    const QStringList messages = UaFolder::Messages(m_bench.Folder());
    for (int round = 0; round < Rounds; ++round) {
        QVERIFY(messages.contains(QString("Download: anna %1").arg(round)));
        QVERIFY(messages.contains(QString("Download: bob %1").arg(round)));
    }
    QCOMPARE(Find(after, "anna")->lastName, QString("anna 19"));
    QCOMPARE(Find(after, "bob")->lastName, QString("bob 19"));
    // The generation goes up by one with each save and not with the audit entries: 2 before the
    // children start, plus 2 * 20 saves, is 42. A save that was lost would leave it lower.
    QCOMPARE(after->m_generation, 2 + 2 * Rounds);
}

QUORV_TEST_MAIN(TstTwoWorkstations)
#include "tst_twoworkstations.moc"
} // namespace QUORV_TEST_UNIT
