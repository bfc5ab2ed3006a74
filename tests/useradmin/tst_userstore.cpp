// The user store against real administration folders: the first start without a built-in
// administrator, the user file's layout and tag, what an unreadable, missing or changed file
// does (never a default user), the one-time conversion of an older file, and the login check
// with its lock-out.
#include "uafolder.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"

#include <QDataStream>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ctime>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// Meets the password rule: eight characters with a capital and a digit.
const QString kGood = "Winter7x";

// The password is stored exactly as given, so a caller passes a hash for the current form and
// clear text for an older file. Active and UnlockByAdmin are added to whatever flags come in; a
// test that needs an inactive user has to overwrite the flags afterwards.
UserRecord Person(const QString& login, const QString& password, quint16 flags, const QString& number = "1")
{
    UserRecord user;
    user.login = login;
    user.firstName = "Anna";
    user.lastName = "Berg";
    user.password = password;
    user.employeeNumber = number;
    user.expiry = QDateTime::currentDateTime().addYears(1);
    user.flags = flags | UserRecord::Active | UserRecord::UnlockByAdmin;
    return user;
}

} // namespace

// Each test gets its own application, temporary folder and store. The usual course is to create
// the administrator, change the lists in memory, save, and then call Reopen(), which stands for a
// restart of the program and shows what really reached the disk. Audit() gives the day's entries
// without their seals, so that whole lines can be compared.
class TstUserStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store that init() opened. Reopen() makes a further one and leaves this one with its old
    // lists, so after a reopen the two can differ.
    CUserAdmin* m_users = nullptr;

    // A user store on a folder of its own, as the program builds it at start.
    CUserAdmin* Open(const QString& folder)
    {
        auto* users = new CUserAdmin(m_app.get());
        // Both paths have to be set before ReloadStore(), which then works on the test's folder.
        users->m_folder = folder;
        users->m_userFile = folder + "/.ua.bin";
        users->ReloadStore();
        return users;
    }
    CUserAdmin* Reopen() { return Open(m_dir->path()); }
    // The day's audit trail as people read it.
    QString Audit(CUserAdmin* users) const { return AuditText::WithoutSeals(users->ReadAudit(QDate::currentDate())); }

private slots:
    // Hashing at the standard 600000 iterations would slow down every test that creates a user.
    // The setting holds for the whole process, so a test that changes it has to set it back to
    // 1000.
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_app = std::make_unique<CMainApp>(nullptr);
        // Stopped so that the application's timer does no work of its own in the middle of a test.
        m_app->m_timer1Sec->stop();
        m_dir = std::make_unique<QTemporaryDir>();
        m_users = Open(m_dir->path());
    }
    void cleanup()
    {
        // The application goes first, so that the folder is removed only when nothing works in it
        // any more.
        m_app.reset();
        m_dir.reset();
    }

    void firstStartHasNoBuiltInAdministrator();
    void userFileRoundTrip();
    void changedOrForeignFilesFailClosed_data();
    void changedOrForeignFilesFailClosed();
    void unreachableUnreadableAndMissingFailClosed();
    void olderFileIsConvertedOnce();
    void addUserNumbersAndLookups();
    void passwordHashForm();
    void loginAtStandardIterationsIsQuick();
    void passwordRule_data();
    void passwordRule();
    void loginCheck_data();
    void loginCheck();
    void repeatedFailuresLockTheAccount();
    void administratorLockLastsFifteenMinutes_data();
    void administratorLockLastsFifteenMinutes();
    void removedUsersNameCountsAgainstNobody();
    void successfulLoginClearsTheCountForGood();
};

void TstUserStore::firstStartHasNoBuiltInAdministrator()
{
    QCOMPARE(m_users->m_storeState, CUserAdmin::StoreState::FirstStart);
    QVERIFY(m_users->m_users.isEmpty());
    // With no user at all even the empty password is refused, and the attempt creates no user
    // file.
    QCOMPARE(m_users->Login("admin", ""), -1);
    QVERIFY(!QFile::exists(m_users->m_userFile));
    QVERIFY(!m_users->CreateAdministrator("admin")); // fails the rule
    QVERIFY(!m_users->CreateAdministrator(""));
    QVERIFY(m_users->CreateAdministrator(kGood));

    CUserAdmin* again = Reopen();
    QCOMPARE(again->m_storeState, CUserAdmin::StoreState::Ready);
    QCOMPARE(again->m_users.size(), 1);
    const UserRecord& admin = again->m_users[0];
    QCOMPARE(admin.login, QString("admin"));
    QCOMPARE(admin.employeeNumber, QString("0"));
    QCOMPARE(admin.flags, quint16(UserRecord::Admin | UserRecord::UnlockByAdmin | UserRecord::Active));
    QVERIFY(admin.password.startsWith("pbkdf2-sha256$1000$"));
    // The expiry was worked out a little earlier than the time it is compared with, hence a
    // tolerance of 60 seconds instead of equality.
    QVERIFY(qAbs(admin.expiry.secsTo(QDateTime::currentDateTime().addYears(10))) < 60);
    QCOMPARE(admin.passwordChangeDate, QDate::currentDate().addDays(365));
    QCOMPARE(again->Login("admin", kGood), 0);
    QVERIFY(!again->CreateAdministrator("Other9x")); // only once
    // The line breaks at both ends make this match a whole entry. The password change is recorded
    // with both values masked.
    QVERIFY(Audit(again).contains("\nUser: admin Change password: **** --> ****\n"));
    QVERIFY(!Audit(again).contains(kGood));
}

void TstUserStore::userFileRoundTrip()
{
    // Has a value in every field and a letter outside ASCII, so that a field lost or misread on
    // the way through the file shows up.
    UserRecord anna = Person("anna", PasswordHash::Hash("Anna1234"), UserRecord::Viewer, "4");
    anna.firstName = "Änna";
    anna.previousPassword = PasswordHash::Hash("Old12345");
    anna.passwordChangeDate = QDate(2026, 5, 1);
    UserRecord carl = Person("carl", QString(), UserRecord::Download | UserRecord::Disabled, "7");
    // Neither this record nor the next is written: of the four active users only the administrator
    // and anna come back. The second name shows that the placeholder is recognised even with more
    // text after it.
    UserRecord unnamed = Person("New User", QString(), UserRecord::Viewer, "8");
    UserRecord named = Person("New Users", QString(), UserRecord::Viewer, "9");
    m_users->CreateAdministrator(kGood);
    m_users->m_users << anna << unnamed << named;
    m_users->m_disabledUsers << carl;
    m_users->m_users[0].flags &= ~UserRecord::Admin; // the administrator keeps the right anyway
    QVERIFY(m_users->Save(m_users->m_userFile));

    CUserAdmin* again = Reopen();
    QCOMPARE(again->m_users.size(), 2);
    // The & of two 16-bit values gives an int, and QCOMPARE wants the same type on both sides,
    // hence the cast.
    QCOMPARE(again->m_users[0].flags & UserRecord::Admin, int(UserRecord::Admin));
    const UserRecord& read = again->m_users[1];
    QCOMPARE(read.login, anna.login);
    QCOMPARE(read.firstName, anna.firstName);
    QCOMPARE(read.password, anna.password);
    QCOMPARE(read.previousPassword, anna.previousPassword);
    QCOMPARE(read.employeeNumber, anna.employeeNumber);
    QCOMPARE(read.expiry, anna.expiry);
    QCOMPARE(read.passwordChangeDate, anna.passwordChangeDate);
    QCOMPARE(read.flags, anna.flags);
    QCOMPARE(again->m_disabledUsers.size(), 1);
    QCOMPARE(again->m_disabledUsers[0].login, QString("carl"));

    // The layout older readers know: three texts, the count, then the records.
    QFile file(m_users->m_userFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDataStream in(&file);
    QString product, version, date, login;
    qint16 count = 0;
    in >> product >> version >> date >> count >> login;
    // Product, version and date are fixed texts at the head of the file. The date in particular is
    // not the day of the save, so older readers find what they expect.
    QCOMPARE(product, QString("QuorvManager"));
    QCOMPARE(version, QString("1.26.02"));
    QCOMPARE(date, QString("03/12/2026"));
    // Administrator, anna and the removed carl. Removed users count as records of the same file,
    // while the two placeholders are in neither the count nor the data.
    QCOMPARE(count, qint16(3));
    QCOMPARE(login, QString("admin"));
}

void TstUserStore::changedOrForeignFilesFailClosed_data()
{
    QTest::addColumn<int>("change"); // 0 one byte flipped, 1 tag removed, 2 older form planted
    QTest::newRow("one byte of a record") << 0;
    QTest::newRow("tag cut off") << 1;
    QTest::newRow("older form planted") << 2;
}

void TstUserStore::changedOrForeignFilesFailClosed()
{
    QFETCH(int, change);
    QVERIFY(m_users->CreateAdministrator(kGood));
    const QString path = m_users->m_userFile;
    QByteArray bytes = QuorvTest::ReadTestFile(path);
    if (change == 0) {
        // QDataStream writes the high byte first, so the byte after the match is the low one,
        // where 0x01 becomes 0x0f. A search without a match gives -1 and stops the test here.
        const qsizetype flags = bytes.indexOf(QByteArray::fromHex("c001")); // Admin|UnlockByAdmin|Active
        QVERIFY(flags > 0);
        bytes[flags + 1] = char(0x0f); // every right
    } else if (change == 1) {
        // QDataStream stores a text as four bytes of length and two bytes for each character, so
        // this cuts the 4 + 2 * 76 = 156 bytes of one text of 76 characters from the end.
        bytes.chop(4 + 2 * (12 + 64));
    } else {
        bytes = UaFolder::OlderUserFile({Person("admin", "x", UserRecord::Admin, "0")}, 1);
    }
    QVERIFY(QuorvTest::WriteTestFile(path, bytes));

    CUserAdmin* again = Reopen();
    QCOMPARE(again->m_storeState, CUserAdmin::StoreState::Tampered);
    QVERIFY(again->m_users.isEmpty());
    // Each row tries the password that would work if the file had been accepted: "x" is the
    // planted administrator's, kGood the real one's.
    QCOMPARE(again->Login("admin", change == 2 ? "x" : kGood), -1);
    // Saving is refused too, so the file stays byte for byte as it was found and is not replaced
    // by an empty list.
    QVERIFY(!again->Save(path));
    QCOMPARE(QuorvTest::ReadTestFile(path), bytes);
}

void TstUserStore::unreachableUnreadableAndMissingFailClosed()
{
    // The folder itself doesn't exist. That must not pass for a first start, which needs a folder
    // that is there and has no user file.
    CUserAdmin* remote = Open(m_dir->filePath("share/missing"));
    QCOMPARE(remote->m_storeState, CUserAdmin::StoreState::Unreachable);
    QVERIFY(!remote->AddUser("admin"));

    // A directory takes the place of the user file.
    QVERIFY(QDir().mkpath(m_dir->filePath("locked/.ua.bin"))); // opens, but reads nothing
    QCOMPARE(Open(m_dir->filePath("locked"))->m_storeState, CUserAdmin::StoreState::Unreadable);

    QVERIFY(m_users->CreateAdministrator(kGood));
    // Only the user file goes. A first start has no user file either, so it is the rest of the
    // folder's contents that tells the two apart, and no new administrator may be created here.
    QVERIFY(QFile::remove(m_users->m_userFile));
    CUserAdmin* again = Reopen();
    QCOMPARE(again->m_storeState, CUserAdmin::StoreState::Missing);
    QVERIFY(!again->CreateAdministrator(kGood));
    QVERIFY(!QFile::exists(again->m_userFile));
}

void TstUserStore::olderFileIsConvertedOnce()
{
    // Carries no Admin flag. The check after the second start shows that the administrator gets
    // the right all the same.
    UserRecord admin = Person("admin", "Secret1x", 0, "0");
    UserRecord bob = Person("bob", "Bob12345", UserRecord::Viewer, "2");
    bob.previousPassword = "Older123";
    // The count claims one record more than the file holds.
    QVERIFY(QuorvTest::WriteTestFile(m_users->m_userFile, UaFolder::OlderUserFile({admin, bob}, 3)));

    CUserAdmin* converted = Reopen();
    QCOMPARE(converted->m_storeState, CUserAdmin::StoreState::Ready);
    QCOMPARE(converted->m_users.size(), 2);
    // Current and previous passwords are both in clear text in the older file, and the conversion
    // has to hash both.
    for (const UserRecord& user : converted->m_users)
        QVERIFY(PasswordHash::IsHashed(user.password));
    QVERIFY(PasswordHash::Verify(converted->m_users[1].previousPassword, "Older123"));
    QVERIFY(Audit(converted).contains("\nUser file converted from version 1.25.00\n"));
    QVERIFY(!QuorvTest::ReadTestFile(m_users->m_userFile).contains(QString("Bob12345").toUtf8()));

    // The second start reads the file the first one wrote, so this login also proves that the
    // converted hash was saved.
    CUserAdmin* next = Reopen();
    QCOMPARE(next->m_storeState, CUserAdmin::StoreState::Ready);
    QCOMPARE(next->Login("bob", "Bob12345"), 1);
    QCOMPARE(next->m_users[0].flags & UserRecord::Admin, int(UserRecord::Admin));

    // Once the folder is this program's, an older file can only be a planted one.
    QVERIFY(QuorvTest::WriteTestFile(m_users->m_userFile, UaFolder::OlderUserFile({admin}, 1)));
    QCOMPARE(Reopen()->m_storeState, CUserAdmin::StoreState::Tampered);
}

void TstUserStore::addUserNumbersAndLookups()
{
    QVERIFY(m_users->CreateAdministrator(kGood));
    // Employee number 1 belongs to a removed user and still counts as taken. With the
    // administrator at 0, the next free number is 2.
    UserRecord removed = Person("carl", QString(), UserRecord::Disabled, "1");
    m_users->m_disabledUsers << removed;
    QVERIFY(m_users->AddUser("New User"));
    // A reference into the list, to be used only until the list grows; the loop below appends to
    // it, so the last check asks for last() again.
    const UserRecord& fresh = m_users->m_users.last();
    QCOMPARE(fresh.employeeNumber, QString("2"));
    QCOMPARE(fresh.flags & UserRecord::Rights, 0); // no right until the administrator gives one
    QVERIFY(fresh.flags & UserRecord::Active);
    // Positions run through the active users first and then the removed ones: administrator 0, the
    // new user 1, carl 2.
    QCOMPARE(m_users->IndexOfUserName("carl"), 2);
    QCOMPARE(m_users->IndexOfEmployeeNumber(1), 2);
    QCOMPARE(m_users->IndexOfUserName("Carl"), -1);
    // The user just added is incomplete as long as nothing has been filled in, and the reopened
    // store below doesn't contain it.
    QVERIFY(!m_users->IsUserComplete(1));
    QVERIFY(m_users->IsUserComplete(0));
    QVERIFY(!Reopen()->m_users.last().login.contains("New User"));

    // Together with 0, 1 and 2 this takes every number up to 99. AddUser() still succeeds after
    // that, but gives the number -1.
    for (int n = 3; n <= 99; ++n)
        m_users->m_users << Person(QString("u%1").arg(n), QString(), 0, QString::number(n));
    QVERIFY(m_users->AddUser("New User"));
    QCOMPARE(m_users->m_users.last().employeeNumber, QString("-1"));
}

void TstUserStore::passwordHashForm()
{
    const QString stored = PasswordHash::Hash("Winter7x");
    // Four parts: the method, the iteration count, the salt and the value. Verify() can therefore
    // work from the stored text alone.
    const QStringList parts = stored.split('$');
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], QString("pbkdf2-sha256"));
    QCOMPARE(parts[1], QString("1000"));
    QCOMPARE(QByteArray::fromBase64(parts[2].toLatin1()).size(), 16);
    QVERIFY(stored != PasswordHash::Hash("Winter7x")); // salted
    QVERIFY(PasswordHash::Verify(stored, "Winter7x"));
    QVERIFY(!PasswordHash::Verify(stored, "winter7x"));
    QVERIFY(!PasswordHash::Verify("Winter7x", "Winter7x")); // clear text is no stored form
    // An empty password is stored as an empty text, not as a hash, and the two match.
    QVERIFY(PasswordHash::Verify("", ""));
    QVERIFY(PasswordHash::Hash("").isEmpty());

    // The count travels with the value; fewer than the floor is refused.
    PasswordHash::SetMinimumIterationsForTests(2000);
    // The password is right, but the stored count of 1000 lies below the new floor of 2000, so it
    // is refused without regard to the value.
    QVERIFY(!PasswordHash::Verify(stored, "Winter7x"));
    QVERIFY(PasswordHash::Hash("x").startsWith("pbkdf2-sha256$2000$"));
    PasswordHash::SetMinimumIterationsForTests(1000);
    QCOMPARE(PasswordHash::StandardIterations, 600000);

    // A value worked out by another PBKDF2 implementation (Python's hashlib).
    const QString known = "pbkdf2-sha256$1000$MDEyMzQ1Njc4OWFiY2RlZg==$h4BDWpgsYWZ4phepXiwA1EGJammb1pWwlEHpRirfjBI=";
    // The letter outside ASCII fixes how the text is turned into bytes before hashing; a different
    // encoding would give another value.
    QVERIFY(PasswordHash::Verify(known, "Wïnter7x"));
    QVERIFY(!PasswordHash::Verify(known, "Winter7x"));
}

// With the full iteration count a login costs about one check of the password, not more.
void TstUserStore::loginAtStandardIterationsIsQuick()
{
    // Has to come before the administrator is created, because a hash keeps the count it was made
    // with.
    PasswordHash::SetMinimumIterationsForTests(PasswordHash::StandardIterations);
    // A failing check leaves the test function at once. The guard puts the low count back even
    // then, so the tests that follow stay quick.
    auto restore = qScopeGuard([] { PasswordHash::SetMinimumIterationsForTests(1000); });
    QVERIFY(m_users->CreateAdministrator(kGood));
    QVERIFY(m_users->m_users[0].password.startsWith("pbkdf2-sha256$600000$"));
    // The work of the login, not the time other processes of a busy machine take meanwhile.
    const auto cpuMs = [] {
        timespec now{};
        // CPU time of this thread only: 1 s and 250000000 ns give 1250 ms. Work handed to another
        // thread would not be counted.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    };
    // The floor, measured beside it: one check of the stored password. A core shared with other
    // programs stretches both alike, which a bound in milliseconds could not tell from a slip.
    const qint64 floorStart = cpuMs();
    QVERIFY(PasswordHash::Verify(m_users->m_users[0].password, kGood));
    const qint64 floor = cpuMs() - floorStart;
    const qint64 start = cpuMs();
    QCOMPARE(m_users->Login("admin", kGood), 0);
    const qint64 ms = cpuMs() - start;
    qInfo() << "login at 600,000 iterations:" << ms << "ms, one password check:" << floor << "ms";
    // If one check takes 600 ms, the limit is 600 * 3 / 2 + 200 = 1100 ms. A login with one check
    // fits, while one that checks twice needs 1200 ms and fails.
    QVERIFY2(ms < floor * 3 / 2 + 200, qPrintable(QString("%1 ms, one check %2 ms").arg(ms).arg(floor)));
}

void TstUserStore::passwordRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("eight with digit and capital") << "Abcdef12" << true;
    // Also eight characters. Ω counts as the capital and the Arabic-Indic three as the digit, so
    // the rule goes by Unicode classes and not by A to Z and 0 to 9.
    QTest::newRow("other scripts' capitals and numbers") << "Ωmega٣xy" << true;
    QTest::newRow("seven characters") << "Abcdef1" << false;
    QTest::newRow("six characters") << "Abcde1" << false;
    QTest::newRow("no digit") << "Abcdefg" << false;
    QTest::newRow("no capital") << "abcdef1" << false;
    // The two rows above have seven characters and would fail by length alone. Here and in the
    // next row the length is enough, so only the missing digit or capital can be the reason.
    QTest::newRow("eight characters, no digit") << "Abcdefgh" << false;
    QTest::newRow("eight characters, no capital") << "abcdefg1" << false;
    QTest::newRow("empty") << "" << false;
    // Good in form, but the same as the login mara2000 except for the capital, so this comparison
    // ignores case.
    QTest::newRow("the login") << "Mara2000" << false;
    // This and the next password are good in form as well; they are refused only because they
    // match the stored hashes of the current and the previous one.
    QTest::newRow("the current password") << "Current1" << false;
    QTest::newRow("the previous password") << "Previous1" << false;
}

void TstUserStore::passwordRule()
{
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    UserRecord user = Person("mara2000", PasswordHash::Hash("Current1"), UserRecord::Viewer);
    user.previousPassword = PasswordHash::Hash("Previous1");
    QCOMPARE(m_users->CheckPasswordRule(user, password), accepted);
}

void TstUserStore::loginCheck_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("expiresInSecs");
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<int>("index");
    const quint16 active = UserRecord::Viewer | UserRecord::Active;
    QTest::newRow("right password") << "anna" << "Anna1234" << 60 << active << 1;
    QTest::newRow("wrong password") << "anna" << "Anna12345" << 60 << active << -1;
    // Login names are compared with case, unlike in the password rule.
    QTest::newRow("name in other case") << "Anna" << "Anna1234" << 60 << active << -1;
    QTest::newRow("empty password") << "anna" << "" << 60 << active << -1;
    QTest::newRow("not active") << "anna" << "Anna1234" << 60 << quint16(UserRecord::Viewer) << -1;
    // The expiry is the moment the user is set up, so at the login it has been reached or just
    // passed. Reaching it is enough to be refused.
    QTest::newRow("account expired now") << "anna" << "Anna1234" << 0 << active << -1;
}

void TstUserStore::loginCheck()
{
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(int, expiresInSecs);
    QFETCH(quint16, flags);
    QFETCH(int, index);
    QVERIFY(m_users->CreateAdministrator(kGood));
    UserRecord anna = Person("anna", PasswordHash::Hash("Anna1234"), 0);
    // Replaces what Person() set, because that would make the user active in the "not active" row
    // too.
    anna.flags = flags;
    anna.expiry = QDateTime::currentDateTime().addSecs(expiresInSecs);
    m_users->m_users << anna;
    QCOMPARE(m_users->Login(name, password), index);
    const QString audit = Audit(m_users);
    // Every text contains the empty one, so the row with the empty password has to be let through.
    QVERIFY(!audit.contains(password) || password.isEmpty());
    // A failure is recorded with the login only if such a user exists. For any other name the
    // entry says just that it is unknown, without the text that was typed; "Anna" is such a name.
    if (index < 0)
        QVERIFY(audit.endsWith(name == "anna" ? "\nLogin failed: anna\n\n" : "\nLogin failed: unknown user name\n\n"));
}

void TstUserStore::repeatedFailuresLockTheAccount()
{
    QVERIFY(m_users->CreateAdministrator(kGood));
    m_users->m_users << Person("anna", PasswordHash::Hash("Anna1234"), UserRecord::Viewer);
    QVERIFY(m_users->Save(m_users->m_userFile));
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
        QCOMPARE(m_users->Login("anna", "guess" + QString::number(attempt)), -1);
    // The right password no longer helps once the limit is reached.
    QCOMPARE(m_users->Login("anna", "Anna1234"), -1);
    QVERIFY(Audit(m_users).contains("\nAccount locked: anna\n"));
    // Read from a fresh store, so the lock is in the user file and not just in memory.
    QVERIFY(!(Reopen()->m_users[1].flags & UserRecord::Active)); // until an administrator unblocks it

    // The administrator account is refused for a while instead, never left without a way in.
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
        m_users->Login("admin", "guess");
    QVERIFY(m_users->IsLocked("admin"));
    QCOMPARE(m_users->Login("admin", kGood), -1);
    QVERIFY(Audit(m_users).contains("\nAccount locked for 15 min: admin\n"));
    QVERIFY(Audit(m_users).contains("\nLogin refused, account locked: admin\n"));
    // The administrator's lock is kept apart from the Active flag, which stays set. That is why it
    // can end by itself, while anna's can't.
    QVERIFY(m_users->m_users[0].flags & UserRecord::Active);
    QCOMPARE(Reopen()->Login("admin", kGood), -1); // a restart lifts no lock
}

void TstUserStore::administratorLockLastsFifteenMinutes_data()
{
    // Seconds are counted from the last of the five failures, with a row on either side of the
    // exact end.
    QTest::addColumn<int>("secondsLater");
    QTest::addColumn<bool>("locked");
    QTest::newRow("15 s") << 15 << true;
    QTest::newRow("899 s") << 899 << true;
    QTest::newRow("900 s: the lock has ended") << 900 << false;
    QTest::newRow("an hour") << 3600 << false;
}

// Five failures at 10:00:00 to 10:00:04 lock the administrator until 10:15:04.
void TstUserStore::administratorLockLastsFifteenMinutes()
{
    QFETCH(int, secondsLater);
    QFETCH(bool, locked);
    QVERIFY(m_users->CreateAdministrator(kGood));
    // The next day's trail holds only this test's entries, since the administrator was created
    // under the real clock. Starting at 10:00 keeps even the row with an hour on the same date.
    const QDateTime start(QDate::currentDate().addDays(1), QTime(10, 0));
    // Shared with the clock function, which stays in the store after this test function has
    // returned; a plain local variable would be gone by then.
    auto seconds = std::make_shared<int>(0);
    m_users->m_clock = [start, seconds] { return start.addSecs(*seconds); };
    // The loop variable is the clock itself, so each failure comes one second after the one
    // before.
    for (*seconds = 0; *seconds < CUserAdmin::MaxFailedLogins; ++*seconds)
        QCOMPARE(m_users->Login("admin", "Wrong123"), -1);
    *seconds = CUserAdmin::MaxFailedLogins - 1 + secondsLater;
    // The clock now stands at 4 + secondsLater: 899 gives 10:15:03, still locked, and 900 gives
    // 10:15:04, when the lock has ended.
    QCOMPARE(m_users->IsLocked("admin"), locked);
    QCOMPARE(m_users->Login("admin", kGood), locked ? -1 : 0);
    const QString audit = AuditText::WithoutSeals(m_users->ReadAudit(start.date()));
    QCOMPARE(audit.count("\nAccount locked for 15 min: admin\n"), 1);
    QCOMPARE(audit.count("\nLogin refused, account locked: admin\n"), locked ? 1 : 0);
}

// A removed user cannot log in, and a name that is no active user's counts against nobody.
void TstUserStore::removedUsersNameCountsAgainstNobody()
{
    QVERIFY(m_users->CreateAdministrator(kGood));
    // Person() marks carl as active and the password used below is right, so being removed is the
    // only thing that can keep him out.
    m_users->m_disabledUsers << Person("carl", PasswordHash::Hash("Carl1234"),
                                       UserRecord::Disabled | UserRecord::Viewer);
    QVERIFY(m_users->Save(m_users->m_userFile));
    const QByteArray userFile = QuorvTest::ReadTestFile(m_users->m_userFile);
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
        QCOMPARE(m_users->Login("carl", "Carl1234"), -1);
    const QString audit = Audit(m_users);
    QCOMPARE(audit.count("\nLogin failed: unknown user name\n"), 5);
    // Together with the count before it, this shows that no failure was recorded under carl's
    // name.
    QCOMPARE(audit.count("\nLogin failed"), 5);
    QVERIFY(!audit.contains("locked"));
    // Failures under a name that is no active user's must not rewrite the user file.
    QCOMPARE(QuorvTest::ReadTestFile(m_users->m_userFile), userFile);
    QVERIFY(!m_users->IsLocked("carl"));
}

// Four failures, then the right password: the count starts again, also after a restart.
void TstUserStore::successfulLoginClearsTheCountForGood()
{
    QVERIFY(m_users->CreateAdministrator(kGood));
    m_users->m_users << Person("anna", PasswordHash::Hash("Anna1234"), UserRecord::Viewer);
    QVERIFY(m_users->Save(m_users->m_userFile));
    // One short of the limit, so that a single further failure would lock the account if the count
    // were still standing.
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins - 1; ++attempt)
        QCOMPARE(m_users->Login("anna", "Wrong123"), -1);
    QCOMPARE(m_users->Login("anna", "Anna1234"), 1);
    CUserAdmin* restarted = Reopen();
    // If the restart brought the four earlier failures back, this would be the fifth and anna
    // would be locked. The fresh stores below check that she is active and can log in.
    QCOMPARE(restarted->Login("anna", "Wrong123"), -1);
    QVERIFY(Reopen()->m_users[1].flags & UserRecord::Active);
    QVERIFY(!Audit(restarted).contains("Account locked"));
    QCOMPARE(Reopen()->Login("anna", "Anna1234"), 1);
}

QUORV_TEST_MAIN(TstUserStore)
#include "tst_userstore.moc"
} // namespace QUORV_TEST_UNIT
