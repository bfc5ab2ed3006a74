// A clock set back: the step is written to the audit trail with both times, once, expiry is
// judged by the latest time the trail has seen and a lock-out by the clock, never for longer than
// it lasts, so that turning the clock back opens nothing. A trail time ahead of the clock, from
// one entry written by a clock that was ahead, is told with both times; an administrator still
// logs in to confirm the right time, and nobody stays locked out.
#include "uafolder.h"

#include <QHostInfo>
#include <QTemporaryDir>

#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// Times an hour east of UTC, from tomorrow on: later than anything the folder saw at its making.
const QDate kDay = QDate::currentDate().addDays(1);
QDateTime At(int hour, int minute = 0, int second = 0)
{
    return QDateTime(kDay, QTime(hour, minute, second), Qt::OffsetFromUTC, 3600);
}

} // namespace

class TstClock : public QObject
{
    Q_OBJECT

    UaFolder::Bench m_bench;
    std::shared_ptr<QDateTime> m_now = std::make_shared<QDateTime>();

    // A workstation whose clock shows *m_now.
    CUserAdmin* Workstation()
    {
        CUserAdmin* users = m_bench.Workstation();
        users->m_clock = [now = m_now] { return *now; };
        return users;
    }
    QStringList Messages() const
    {
        return AuditText::WithoutSeals(QString::fromUtf8(QuorvTest::ReadTestFile(
                                           m_bench.Path(AuditText::FileName(kDay)))))
            .split("\n\n", Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        UserRecord anna = UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7");
        anna.expiry = At(10, 30);
        m_bench.SetUp({anna});
    }
    void cleanup() { m_bench.TearDown(); }

    void stepBackIsWrittenWithBothTimes();
    void clocksThatDifferAreToldOncePerStep_data();
    void clocksThatDifferAreToldOncePerStep();
    void expiryJudgedByTheLatestTime_data();
    void expiryJudgedByTheLatestTime();
    void trailTimeAheadIsConfirmedByAnAdministrator_data();
    void trailTimeAheadIsConfirmedByAnAdministrator();
    void lockOutOutlastsAClockSetBack_data();
    void lockOutOutlastsAClockSetBack();
    void noClockThatWasAheadLocksAnybodyOut_data();
    void noClockThatWasAheadLocksAnybodyOut();
};

void TstClock::stepBackIsWrittenWithBothTimes()
{
    CUserAdmin* users = Workstation();
    *m_now = At(11);
    QVERIFY(users->WriteAudit("Login"));
    *m_now = At(10);
    QVERIFY(users->WriteAudit("Download: LS9A123456"));
    *m_now = At(10, 0, 5);
    QVERIFY(users->WriteAudit("Logout"));
    const QString day = kDay.toString("dd/MM/yy");
    const QString system = "System (" + QHostInfo::localHostName() + ")";
    QCOMPARE(Messages(), QStringList({day + " 11:00:00 +01:00 - User: " + system + "\nLogin",
                                      day + " 10:00:00 +01:00 - User: " + system
                                          + "\nClocks differ: this workstation's time " + day
                                          + " 10:00:00 +01:00 is before the last audit entry's, " + day
                                          + " 11:00:00 +01:00",
                                      day + " 10:00:00 +01:00 - User: " + system + "\nDownload: LS9A123456",
                                      day + " 10:00:05 +01:00 - User: " + system + "\nLogout"}));
    QCOMPARE(Workstation()->m_trailProblem, QString());
}

void TstClock::clocksThatDifferAreToldOncePerStep_data()
{
    QTest::addColumn<int>("stepAfterRound");
    QTest::addColumn<int>("told");
    QTest::newRow("two minutes apart") << -1 << 1;
    QTest::newRow("the second set back an hour more after two rounds") << 1 << 2;
}

// Two workstations write in turns, four rounds, the second's clock two minutes behind the
// first's; nobody touches a clock unless the row says so.
void TstClock::clocksThatDifferAreToldOncePerStep()
{
    QFETCH(int, stepAfterRound);
    QFETCH(int, told);
    CUserAdmin* first = Workstation();
    CUserAdmin* second = m_bench.Workstation();
    auto behind = std::make_shared<int>(120);
    second->m_clock = [now = m_now, behind] { return now->addSecs(-*behind); };
    *m_now = At(11);
    for (int round = 0; round < 4; ++round) {
        QVERIFY(first->WriteAudit("Download: LS9A123456"));
        QVERIFY(second->WriteAudit("Download: LS9A654321"));
        *m_now = m_now->addSecs(10);
        if (round == stepAfterRound)
            *behind += 3600;
    }
    QCOMPARE(Messages().filter("Clocks differ: ").size(), told);
    QCOMPARE(Workstation()->m_trailProblem, QString());
}

void TstClock::expiryJudgedByTheLatestTime_data()
{
    QTest::addColumn<int>("seenHour");
    QTest::addColumn<int>("index");
    QTest::newRow("clock set back from 11:00 to 10:00") << 11 << CUserAdmin::LoginClockAhead;
    QTest::newRow("nothing seen later") << 9 << 1;
}

// anna's account expires at 10:30; a workstation wrote an entry at the hour seen, then the
// clock shows 10:00.
void TstClock::expiryJudgedByTheLatestTime()
{
    QFETCH(int, seenHour);
    QFETCH(int, index);
    CUserAdmin* users = Workstation();
    *m_now = At(seenHour);
    QVERIFY(users->WriteAudit("Logout"));
    *m_now = At(10);
    QCOMPARE(users->TrustedNow(), At(qMax(seenHour, 10)));
    QCOMPARE(users->Login("anna", "Anna1234"), index);
    QCOMPARE(Workstation()->Login("anna", "Anna1234"), index);
}

void TstClock::trailTimeAheadIsConfirmedByAnAdministrator_data()
{
    QTest::addColumn<int>("years");
    QTest::newRow("one entry a year ahead") << 1;
    // Past every account's expiry, the administrator's too.
    QTest::newRow("one entry eleven years ahead") << 11;
}

// A workstation whose clock was ahead wrote one entry; every clock is right again, at 10:00.
// anna's account expires at 10:30, the administrator's in ten years.
void TstClock::trailTimeAheadIsConfirmedByAnAdministrator()
{
    QFETCH(int, years);
    const QDateTime ahead = At(10).addYears(years);
    CUserAdmin* wrong = m_bench.Workstation();
    wrong->m_clock = [ahead] { return ahead; };
    QVERIFY(wrong->WriteAudit("Download: LS9A123456"));
    *m_now = At(10);
    CUserAdmin* users = Workstation();
    QCOMPARE(users->TrailTimeAhead(), ahead);
    QCOMPARE(users->Login("anna", "Anna1234"), CUserAdmin::LoginClockAhead);
    QVERIFY(Messages().contains(AuditText::Header(At(10), "System (" + QHostInfo::localHostName() + ")")
                                + "Login refused, account expired by the audit trail's latest time "
                                + AuditText::TimeText(ahead) + ", the clock shows " + AuditText::TimeText(At(10))
                                + ": anna"));
    // A restore from the login needs an administrator of the backup, judged the same way.
    QTemporaryDir backup;
    QVERIFY(users->Backup(backup.path()));
    UserRecord admin;
    QVERIFY(users->IsBackupAdministrator(backup.path(), "admin", UaFolder::AdminPassword, &admin));

    QCOMPARE(users->Login("admin", UaFolder::AdminPassword), 0);
    QCOMPARE(users->m_clockConfirmationForced, years == 11);
    users->SetCurrentUser(0);
    QVERIFY(users->ConfirmClock());
    QVERIFY(!users->m_clockConfirmationForced);
    QCOMPARE(users->TrailTimeAhead(), QDateTime());
    QCOMPARE(users->TrustedNow(), At(10));
    QVERIFY(Messages().filter(" - User: (admin)\nTime confirmed: " + AuditText::TimeText(At(10))
                              + ", the audit trail's latest time was " + AuditText::TimeText(ahead))
                .size()
            == 1);
    CUserAdmin* restarted = Workstation();
    QCOMPARE(restarted->m_trailProblem, QString());
    QCOMPARE(restarted->Login("anna", "Anna1234"), 1);
    // Expired by the clock too, it stays out.
    *m_now = At(10, 31);
    QCOMPARE(Workstation()->Login("anna", "Anna1234"), -1);
}

void TstClock::lockOutOutlastsAClockSetBack_data()
{
    QTest::addColumn<QDateTime>("later");
    QTest::addColumn<bool>("locked");
    QTest::newRow("an hour back") << At(9) << true;
    QTest::newRow("14 minutes on") << At(10, 14) << true;
    QTest::newRow("16 minutes on") << At(10, 16) << false;
}

// Five failures at 10:00 lock the administrator until 10:15.
void TstClock::lockOutOutlastsAClockSetBack()
{
    QFETCH(QDateTime, later);
    QFETCH(bool, locked);
    CUserAdmin* users = Workstation();
    *m_now = At(10);
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
        QCOMPARE(users->Login("admin", "Wrong123"), -1);
    *m_now = later;
    QCOMPARE(users->IsLocked("admin"), locked);
    QCOMPARE(Workstation()->Login("admin", UaFolder::AdminPassword), locked ? -1 : 0);
}

void TstClock::noClockThatWasAheadLocksAnybodyOut_data()
{
    QTest::addColumn<bool>("lockedAhead");
    QTest::newRow("locked while the trail is a year ahead") << false;
    QTest::newRow("locked at a workstation a year ahead") << true;
}

// Five failures lock the administrator for 15 minutes of this clock, whatever the trail holds
// or the clock of the workstation where they were typed.
void TstClock::noClockThatWasAheadLocksAnybodyOut()
{
    QFETCH(bool, lockedAhead);
    const QDateTime ahead = At(10).addYears(1);
    CUserAdmin* wrong = m_bench.Workstation();
    wrong->m_clock = [ahead] { return ahead; };
    QVERIFY(wrong->WriteAudit("Download: LS9A123456"));
    *m_now = At(10);
    CUserAdmin* users = Workstation();
    for (int attempt = 0; attempt < CUserAdmin::MaxFailedLogins; ++attempt)
        QCOMPARE((lockedAhead ? wrong : users)->Login("admin", "Wrong123"), -1);
    QCOMPARE(users->Login("admin", UaFolder::AdminPassword), -1);
    *m_now = At(10, 14);
    QCOMPARE(Workstation()->Login("admin", UaFolder::AdminPassword), -1);
    *m_now = At(10, 16);
    QCOMPARE(Workstation()->Login("admin", UaFolder::AdminPassword), 0);
}

QUORV_TEST_MAIN(TstClock)
#include "tst_clock.moc"
} // namespace QUORV_TEST_UNIT
