// A clock set back: the step is written to the audit trail with both times, once, and
// expiry and lock-outs are judged by the latest time the trail has seen, so that turning the
// clock back opens nothing.
#include "uafolder.h"

#include <QHostInfo>
#include <QTemporaryDir>

#include <memory>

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
    void expiryJudgedByTheLatestTime_data();
    void expiryJudgedByTheLatestTime();
    void lockOutOutlastsAClockSetBack_data();
    void lockOutOutlastsAClockSetBack();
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
                                      day + " 10:00:00 +01:00 - User: " + system + "\nClock set back: " + day
                                          + " 10:00:00 +01:00 is before the last audit entry, " + day
                                          + " 11:00:00 +01:00",
                                      day + " 10:00:00 +01:00 - User: " + system + "\nDownload: LS9A123456",
                                      day + " 10:00:05 +01:00 - User: " + system + "\nLogout"}));
    QCOMPARE(Workstation()->m_trailProblem, QString());
}

void TstClock::expiryJudgedByTheLatestTime_data()
{
    QTest::addColumn<int>("seenHour");
    QTest::addColumn<int>("index");
    QTest::newRow("clock set back from 11:00 to 10:00") << 11 << -1;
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

QUORV_TEST_MAIN(TstClock)
#include "tst_clock.moc"
