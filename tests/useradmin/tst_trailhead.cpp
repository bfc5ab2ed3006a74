// The administration folder against someone who can edit its files: the audit trail, numbered
// and chained in the order of writing across days, and the head record find a cut, emptied or
// deleted day, a day under another date, text added to a day and an older user file copied
// back, also under a workstation that is running; each keeps everybody but an administrator out
// until one acknowledges it, and nothing is written to a user file the check refused. A user
// file re-tagged without the installation's key, lock-outs lifted by a restart and a head record
// holding a time no clock gives get nobody in either. The files are the owner's alone, or in a
// shared folder its group's too.
#include "testenv.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"
#include "useradmin/trailhead.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>

#include <limits>

namespace QUORV_TEST_UNIT {

namespace {

const QString kGood = "Winter7x";
const QDate kToday = QDate::currentDate();

QString DayName(int daysBack) { return AuditText::FileName(kToday.addDays(-daysBack)); }

UserRecord Person(const QString& login, const QString& password, quint16 flags, const QString& number)
{
    UserRecord user;
    user.login = login;
    user.firstName = "Anna";
    user.lastName = "Berg";
    user.password = PasswordHash::Hash(password);
    user.employeeNumber = number;
    user.expiry = QDateTime::currentDateTime().addYears(1);
    user.passwordChangeDate = kToday.addDays(100);
    user.flags = flags | UserRecord::Active | UserRecord::UnlockByAdmin;
    return user;
}

// A clock that shows the day given at 09:00 and goes on a second at each reading.
std::function<QDateTime()> ClockOn(int daysBack)
{
    auto seconds = std::make_shared<int>(0);
    return [daysBack, seconds] { return QDateTime(kToday.addDays(-daysBack), QTime(9, 0)).addSecs((*seconds)++); };
}

} // namespace

class TstTrailHead : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_olderUserFile;

    CUserAdmin* Open()
    {
        auto* users = new CUserAdmin(m_app.get());
        users->m_folder = m_dir->path();
        users->m_userFile = m_dir->filePath(".ua.bin");
        users->m_enabled = true;
        users->ReloadStore();
        return users;
    }
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    QString Audit(CUserAdmin* users) const { return AuditText::WithoutSeals(users->ReadAudit(kToday)); }

    // A workstation whose clock showed two days ago creates the administrator, who works that
    // day (entries #1 to #5) and the next (#6 to #8); today anna is added, logs in (#9), her
    // first name is changed and she logs out (#10). The user file is saved three times.
    void WriteThreeDays()
    {
        CUserAdmin* users = Open();
        users->m_clock = ClockOn(2);
        QVERIFY(users->CreateAdministrator(kGood));
        for (int back : {2, 1}) {
            users->m_clock = ClockOn(back);
            for (const QString& message : {"Login", "Download: LS9A123456", "Logout"})
                QVERIFY(users->WriteAudit(message));
        }
        users->m_clock = [] { return QDateTime::currentDateTime(); };
        users->m_users << Person("anna", "Anna1234", UserRecord::Viewer, "7");
        QVERIFY(users->Save(users->m_userFile));
        m_olderUserFile = QuorvTest::ReadTestFile(users->m_userFile);
        QCOMPARE(users->Login("anna", "Anna1234"), 1);
        users->SetCurrentUser(1);
        QVERIFY(users->WriteAudit("Login"));
        users->m_users[1].firstName = "Anne";
        QVERIFY(users->Save(users->m_userFile));
        QVERIFY(users->WriteAudit("Logout"));
        QVERIFY(Open()->m_trailProblem.isEmpty());
    }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        QuorvTest::SetInstallationValue("userAdminKey", QuorvTest::UserAdminKey);
        m_app = std::make_unique<CMainApp>(nullptr);
        m_app->m_timer1Sec->stop();
        m_dir = std::make_unique<QTemporaryDir>();
        WriteThreeDays();
    }
    void cleanup()
    {
        m_app.reset();
        m_dir.reset();
    }

    void attacksOnTheFolderAreFound_data();
    void attacksOnTheFolderAreFound();
    void damageKeepsUsersOutUntilAcknowledged();
    void refusedUserFileIsNeverWritten_data();
    void refusedUserFileIsNeverWritten();
    void runningWorkstationKeepsACopiedBackUserFileOut();
    void retaggedUserFileIsRefused_data();
    void retaggedUserFileIsRefused();
    void lockOutSurvivesARestart();
    void timeNoClockGivesIsDamage_data();
    void timeNoClockGivesIsDamage();
    void countNoTrailReachesIsDamage_data();
    void countNoTrailReachesIsDamage();
    void administrationFilesAreTheOwnersAlone();
};

void TstTrailHead::attacksOnTheFolderAreFound_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("problem");
    const QString failed = "Audit trail check failed: ";
    QTest::newRow("intact") << "none" << QString();
    QTest::newRow("last entry of today cut") << "cut" << failed + "entry #10 missing after entry 1 of " + DayName(0);
    QTest::newRow("today emptied") << "empty" << failed + "entries #9 to #10 missing after entry 3 of " + DayName(1);
    QTest::newRow("today deleted") << "delete 0" << failed + "entries #9 to #10 missing after entry 3 of " + DayName(1);
    QTest::newRow("yesterday deleted")
        << "delete 1" << failed + "entries #6 to #8 missing after entry 5 of " + DayName(2);
    QTest::newRow("first day deleted")
        << "delete 2" << failed + "entries #1 to #5 missing before entry 1 of " + DayName(1);
    QTest::newRow("yesterday under an earlier date")
        << "replay" << failed + "entry 1 of " + DayName(5) + " does not verify";
    QTest::newRow("an entry changed") << "edit" << failed + "entry 2 of " + DayName(1) + " does not verify";
    QTest::newRow("an entry in the middle of a day removed")
        << "middle" << failed + "entry #7 missing after entry 1 of " + DayName(1);
    QTest::newRow("text appended to today without line end")
        << "append" << failed + "entry 3 of " + DayName(0) + " is not a whole entry";
    QTest::newRow("older user file copied back")
        << "rollback" << failed + "the user file is not the last one written (generation 2, head record 3)";
    QTest::newRow("head record deleted") << "head delete" << failed + "head record missing";
    QTest::newRow("head record and every day deleted") << "head and days" << failed + "head record missing";
    QTest::newRow("head record edited") << "head edit" << failed + "head record changed outside the program";
}

// What the next start finds.
void TstTrailHead::attacksOnTheFolderAreFound()
{
    QFETCH(QString, attack);
    QFETCH(QString, problem);
    const QString today = Path(DayName(0));
    QByteArray text = QuorvTest::ReadTestFile(today);
    if (attack == "cut")
        text.truncate(text.lastIndexOf("\n\n", text.size() - 3) + 2);
    else if (attack == "empty")
        text.clear();
    if (attack == "cut" || attack == "empty")
        QVERIFY(QuorvTest::WriteTestFile(today, text));
    else if (attack.startsWith("delete"))
        QVERIFY(QFile::remove(Path(DayName(attack.mid(7).toInt()))));
    else if (attack == "replay")
        QVERIFY(QFile::rename(Path(DayName(1)), Path(DayName(5))));
    else if (attack == "middle") {
        QByteArray day = QuorvTest::ReadTestFile(Path(DayName(1)));
        const qsizetype second = day.indexOf("\n\n") + 2;
        day.remove(second, day.indexOf("\n\n", second) + 2 - second);
        QVERIFY(QuorvTest::WriteTestFile(Path(DayName(1)), day));
    } else if (attack == "edit")
        QVERIFY(QuorvTest::WriteTestFile(Path(DayName(1)), QuorvTest::ReadTestFile(Path(DayName(1)))
                                                                .replace("LS9A123456", "LS9A999999")));
    else if (attack == "append")
        QVERIFY(QuorvTest::WriteTestFile(today, text + "forged"));
    else if (attack == "rollback")
        QVERIFY(QuorvTest::WriteTestFile(Path(".ua.bin"), m_olderUserFile));
    else if (attack == "head delete")
        QVERIFY(QFile::remove(Path(".ua.head")));
    else if (attack == "head and days")
        for (const QString& day : {DayName(0), DayName(1), DayName(2), QString(".ua.head")})
            QVERIFY(QFile::remove(Path(day)));
    else if (attack == "head edit")
        QVERIFY(QuorvTest::WriteTestFile(Path(".ua.head"),
                                         QuorvTest::ReadTestFile(Path(".ua.head")).replace("sequence=10", "sequence=9")));
    CUserAdmin* users = Open();
    QCOMPARE(users->m_storeState, CUserAdmin::StoreState::Ready);
    QCOMPARE(users->m_trailProblem, problem);
    QCOMPARE(users->VerifyTrail(), problem);
    if (!problem.isEmpty())
        QVERIFY(Audit(users).contains("\n" + problem + "\n"));
}

// Only an administrator comes in, and the acknowledgement is audited; from then on the folder
// is taken as it is.
void TstTrailHead::damageKeepsUsersOutUntilAcknowledged()
{
    QVERIFY(QFile::remove(Path(DayName(1))));
    CUserAdmin* users = Open();
    const QString problem = users->VerifyTrail();
    QVERIFY(!problem.isEmpty());
    QCOMPARE(users->Login("anna", "Anna1234"), CUserAdmin::LoginBlocked);
    users->SetCurrentUser(1);
    QVERIFY(!users->AcknowledgeTrail());
    QCOMPARE(users->Login("admin", kGood), 0);
    users->SetCurrentUser(0);
    QVERIFY(users->AcknowledgeTrail());
    QVERIFY(users->m_trailProblem.isEmpty());
    const QString audit = Audit(users);
    QVERIFY(audit.contains("\nLogin refused, audit trail check failed: anna\n"));
    QVERIFY(audit.contains("\nAccess denied: Acknowledge audit trail damage\n"));
    QVERIFY(audit.contains(" - User: (admin)\nAudit trail damage acknowledged: " + problem + "\n"));
    QCOMPARE(audit.count(problem), 2); // found once, acknowledged once

    CUserAdmin* restarted = Open();
    QVERIFY(restarted->m_trailProblem.isEmpty());
    QCOMPARE(restarted->Login("anna", "Anna1234"), 1);
    // A later deletion is found again.
    QVERIFY(QFile::remove(Path(DayName(2))));
    QVERIFY(!Open()->m_trailProblem.isEmpty());
}

void TstTrailHead::refusedUserFileIsNeverWritten_data()
{
    QTest::addColumn<int>("generationsBack");
    QTest::addColumn<int>("wrongPasswords");
    QTest::newRow("one generation back, one wrong password") << 1 << 1;
    QTest::newRow("two generations back, two wrong passwords") << 2 << 2;
    QTest::newRow("two generations back, five wrong passwords") << 2 << 5;
}

// anna is deactivated, and the user file from before (generation 3) is copied back. Wrong
// passwords at the login box must not write that file: it stays refused, restart after
// restart, and anna stays out until an administrator restores or acknowledges.
void TstTrailHead::refusedUserFileIsNeverWritten()
{
    QFETCH(int, generationsBack);
    QFETCH(int, wrongPasswords);
    CUserAdmin* users = Open();
    const QByteArray before = QuorvTest::ReadTestFile(users->m_userFile);
    users->m_users[1].flags &= ~UserRecord::Active;
    QVERIFY(users->Save(users->m_userFile)); // generation 4
    if (generationsBack == 2) {
        users->m_users[1].lastName = "Olsen";
        QVERIFY(users->Save(users->m_userFile)); // generation 5
    }
    QVERIFY(QuorvTest::WriteTestFile(users->m_userFile, before));
    CUserAdmin* restarted = Open();
    for (int attempt = 0; attempt < wrongPasswords; ++attempt)
        QCOMPARE(restarted->Login(attempt % 2 ? "nobody" : "admin", "Wrong123"), -1);
    QCOMPARE(QuorvTest::ReadTestFile(users->m_userFile), before);

    CUserAdmin* next = Open();
    QCOMPARE(next->m_trailProblem, QString("Audit trail check failed: the user file is not the last one written "
                                           "(generation 3, head record %1)")
                                       .arg(3 + generationsBack));
    QCOMPARE(next->Login("anna", "Anna1234"), CUserAdmin::LoginBlocked);
    QCOMPARE(QuorvTest::ReadTestFile(users->m_userFile), before);
}

// The user file from before anna was deactivated is copied back under the workstation that
// deactivated her, which goes on running: her next login there does not take it.
void TstTrailHead::runningWorkstationKeepsACopiedBackUserFileOut()
{
    CUserAdmin* users = Open();
    users->m_users[1].flags &= ~UserRecord::Active;
    QVERIFY(users->Save(users->m_userFile));
    QVERIFY(QuorvTest::WriteTestFile(users->m_userFile, m_olderUserFile));
    QCOMPARE(users->Login("anna", "Anna1234"), -1);
    QVERIFY(!(users->m_users[1].flags & UserRecord::Active));
    QCOMPARE(QuorvTest::ReadTestFile(users->m_userFile), m_olderUserFile);
}

void TstTrailHead::retaggedUserFileIsRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("empty key") << QString();
    QTest::newRow("short key") << QString("0123456789abcdef0123456789abcde");
    QTest::newRow("a key of one's own") << QString("my own key of thirty-two bytes or more");
}

// A Viewer gives itself the Admin flag and tags the file again under a key of its choosing.
void TstTrailHead::retaggedUserFileIsRefused()
{
    QFETCH(QString, key);
    CUserAdmin* users = Open();
    users->m_users[1].flags |= UserRecord::Admin;
    QVERIFY(users->Save(users->m_userFile));
    const QByteArray bytes = QuorvTest::ReadTestFile(users->m_userFile);
    const qsizetype tagBytes = 4 + 2 * qsizetype(QString("hmac-sha256$").size() + 64);
    const QByteArray body = bytes.chopped(tagBytes);
    QByteArray forged = body;
    QDataStream out(&forged, QIODevice::WriteOnly | QIODevice::Append);
    out << "hmac-sha256$" + QString::fromLatin1(
                                QMessageAuthenticationCode::hash(body, key.toUtf8(), QCryptographicHash::Sha256).toHex());
    QVERIFY(QuorvTest::WriteTestFile(users->m_userFile, forged));
    QCOMPARE(Open()->m_storeState, CUserAdmin::StoreState::Tampered);
    // Nor does an installation with that key trust it, nor write anything.
    QuorvTest::SetInstallationValue("userAdminKey", key);
    if (key.toUtf8().size() < 32) {
        CUserAdmin* weak = Open();
        QCOMPARE(weak->m_storeState, CUserAdmin::StoreState::Tampered);
        QVERIFY(!weak->WriteAudit("Login"));
    }
}

// Failures counted and locks set before a restart hold after it.
void TstTrailHead::lockOutSurvivesARestart()
{
    CUserAdmin* users = Open();
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
        QCOMPARE(users->Login("admin", "Wrong123"), -1);
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins - 1; ++attempt)
        QCOMPARE(users->Login("anna", "Wrong123"), -1);
    CUserAdmin* restarted = Open();
    QVERIFY(restarted->m_trailProblem.isEmpty());
    QVERIFY(restarted->IsLocked("admin"));
    QCOMPARE(restarted->Login("admin", kGood), -1);
    QCOMPARE(restarted->Login("anna", "Wrong123"), -1); // the fifth
    QVERIFY(!(Open()->m_users[1].flags & UserRecord::Active));
}

void TstTrailHead::timeNoClockGivesIsDamage_data()
{
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    constexpr qint64 highest = std::numeric_limits<qint64>::max();
    QTest::addColumn<bool>("latest"); // which time: the latest seen, or the last entry's
    QTest::addColumn<qint64>("time");  // ms since the epoch
    QTest::newRow("latest time near the lowest 64-bit number") << true << lowest + 1000;
    QTest::newRow("latest time the lowest 64-bit number") << true << lowest;
    QTest::newRow("latest time near the highest 64-bit number") << true << highest - 1000;
    QTest::newRow("latest time in the year 10000")
        << true << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    QTest::newRow("last entry's time near the lowest 64-bit number") << false << lowest + 1000;
    QTest::newRow("last entry's time the highest 64-bit number") << false << highest;
}

// Someone holding the key writes such a time into the head record. anna's account expired
// yesterday: she stays out, the head is told as damage, and the administrator still comes in,
// writes and takes the folder as it is.
void TstTrailHead::timeNoClockGivesIsDamage()
{
    QFETCH(bool, latest);
    QFETCH(qint64, time);
    CUserAdmin* users = Open();
    users->m_users[1].expiry = QDateTime::currentDateTime().addDays(-1);
    QVERIFY(users->Save(users->m_userFile));
    std::optional<TrailHead> head = TrailHead::Read(Path(".ua.head"));
    QVERIFY(head);
    (latest ? head->latestTime : head->lastTime) = time;
    QVERIFY(head->Write(Path(".ua.head")));

    CUserAdmin* restarted = Open();
    QCOMPARE(restarted->Login("anna", "Anna1234"), -1);
    QCOMPARE(restarted->m_trailProblem,
             QString("Audit trail check failed: head record holds a time outside the years 1 to 9999"));
    QCOMPARE(restarted->Login("admin", kGood), 0);
    restarted->SetCurrentUser(0);
    QVERIFY(restarted->WriteAudit("Login"));
    QVERIFY(restarted->AcknowledgeTrail());
    QCOMPARE(Open()->m_trailProblem, QString());
    QCOMPARE(Open()->Login("anna", "Anna1234"), -1);
}

void TstTrailHead::countNoTrailReachesIsDamage_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<qint64>("value");
    QTest::newRow("last entry's number the highest 64-bit number")
        << "sequence" << std::numeric_limits<qint64>::max();
    QTest::newRow("last entry's number of 19 digits") << "sequence" << qint64(1'000'000'000'000'000'000);
    QTest::newRow("user file's generation the highest 64-bit number")
        << "generation" << std::numeric_limits<qint64>::max();
    QTest::newRow("user file's generation negative") << "generation" << qint64(-5);
}

// Someone holding the key writes a count that the next entry or save would carry past the
// highest number: the head is told as damage, and the administrator's entry and save that
// follow count on from the trail and the user file, without overflowing.
void TstTrailHead::countNoTrailReachesIsDamage()
{
    QFETCH(QString, count);
    QFETCH(qint64, value);
    Open();
    std::optional<TrailHead> head = TrailHead::Read(Path(".ua.head"));
    QVERIFY(head);
    (count == "sequence" ? head->sequence : head->generation) = value;
    QVERIFY(head->Write(Path(".ua.head")));

    CUserAdmin* restarted = Open();
    QCOMPARE(restarted->m_trailProblem, QString("Audit trail check failed: head record holds a count no trail reaches"));
    QCOMPARE(restarted->Login("admin", kGood), 0);
    restarted->SetCurrentUser(0);
    QVERIFY(restarted->WriteAudit("Login"));
    QVERIFY(restarted->AcknowledgeTrail());
    QVERIFY(restarted->Save(restarted->m_userFile));
    QCOMPARE(Open()->m_trailProblem, QString());
}

// Owner-only in a local folder; in a shared one the group's too (the workstations' accounts),
// whatever the file's mode was.
void TstTrailHead::administrationFilesAreTheOwnersAlone()
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& name : {QString(".ua.bin"), QString(".ua.head"), DayName(0)})
        QCOMPARE(QFileInfo(Path(name)).permissions() & (others | QFileDevice::ExeOwner), QFileDevice::Permissions());
    QCOMPARE(QFileInfo(QDir::homePath() + "/.QuorvManagerUA").permissions() & others, QFileDevice::Permissions());

    QVERIFY(QFile::setPermissions(Path(".ua.bin"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    CUserAdmin* shared = Open();
    shared->m_sharedFolder = true;
    QVERIFY(shared->Save(shared->m_userFile));
    const QFileDevice::Permissions group = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    QCOMPARE(QFileInfo(Path(".ua.bin")).permissions() & (others | QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner),
             group);
}

QUORV_TEST_MAIN(TstTrailHead)
#include "tst_trailhead.moc"
} // namespace QUORV_TEST_UNIT
