// No false damage: a write killed between any two of its steps, or in the middle of one, is
// completed or rolled back by the next start, and audited as such, and what it left beside the
// folder's files is removed; writers killed at random moments leave a folder that checks; and
// entries are checked in the order they were written, whatever the clocks, the time zones and
// the day files of the workstations that wrote them.
#include "uafolder.h"

#include <QRandomGenerator>
#include <QThread>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// A clock that starts at start and goes on a second at each reading.
std::function<QDateTime()> Ticking(const QDateTime& start)
{
    auto seconds = std::make_shared<int>(0);
    return [start, seconds] { return start.addSecs((*seconds)++); };
}

std::function<QDateTime()> InZone(const char* zone)
{
    return [zone] { return QDateTime::currentDateTime().toTimeZone(QTimeZone(zone)); };
}

} // namespace

class TstWriteOrder : public QObject
{
    Q_OBJECT

    UaFolder::Bench m_bench;

    CUserAdmin* Workstation() { return m_bench.Workstation(); }
    QString Today() const { return AuditText::FileName(QDate::currentDate()); }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        // Entries #1 and #2, generations 1 and 2.
        m_bench.SetUp({UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    }
    void cleanup() { m_bench.TearDown(); }

    void crashBetweenTheStepsOfAWrite_data();
    void crashBetweenTheStepsOfAWrite();
    void temporariesOfKilledWritesAreRemoved();
    void writersKilledAtRandomLeaveNoDamage();
    void entriesFollowTheOrderOfWriting_data();
    void entriesFollowTheOrderOfWriting();
};

void TstWriteOrder::crashBetweenTheStepsOfAWrite_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QByteArray>("left"); // what the killed append had written of its entry
    const QString entry = "entry #3 of " + Today();
    QTest::newRow("append announced") << "append announced" << "Interrupted write rolled back: " + entry << false
                                      << QByteArray();
    QTest::newRow("part of the entry appended")
        << "append announced" << "Interrupted write rolled back: " + entry << false
        << QByteArray("01/03/26 10:00:00 +01:00 - User: System (ws1)\nDownload: LS9");
    QTest::newRow("entry appended") << "entry appended" << "Interrupted write completed: " + entry << true
                                    << QByteArray();
    QTest::newRow("save announced") << "save announced"
                                    << "Interrupted write rolled back: user file generation 3" << false << QByteArray();
    QTest::newRow("user file written") << "user file written"
                                       << "Interrupted write completed: user file generation 3" << true << QByteArray();
}

// The killed workstation was writing an entry, or saving anna's new first name.
void TstWriteOrder::crashBetweenTheStepsOfAWrite()
{
    QFETCH(QString, step);
    QFETCH(QString, told);
    QFETCH(bool, done);
    QFETCH(QByteArray, left);
    const bool save = told.contains("user file");
    const QByteArray before = QuorvTest::ReadTestFile(m_bench.Path(Today()));
    QVERIFY(UaFolder::KilledAt(step.toLatin1().constData(), [this, save] {
        CUserAdmin* users = Workstation();
        users->m_users[1].firstName = "Anne";
        if (save)
            users->Save(users->m_userFile);
        else
            users->WriteAudit("Download: LS9A000001");
    }));
    if (!left.isEmpty())
        QVERIFY(QuorvTest::WriteTestFile(m_bench.Path(Today()), before + left));
    CUserAdmin* next = Workstation();
    QCOMPARE(next->m_storeState, CUserAdmin::StoreState::Ready);
    QCOMPARE(next->m_trailProblem, QString());
    QCOMPARE(next->VerifyTrail(), QString());
    const QStringList messages = UaFolder::Messages(m_bench.Folder());
    QCOMPARE(messages.last(), told);
    QCOMPARE(messages.contains("Download: LS9A000001"), done && !save);
    QCOMPARE(next->m_users[1].firstName, QString(done && save ? "Anne" : "Anna"));
    QCOMPARE(messages.size(), (done && !save ? 4 : 3));
    QCOMPARE(Workstation()->VerifyTrail(), QString());
}

// Files the atomic writer was filling when its workstation was killed (on a share whose file
// system has no unnamed temporary files it fills one beside its file); under the lock nobody
// else is writing them. Other files of the folder are not the administration's to remove.
void TstWriteOrder::temporariesOfKilledWritesAreRemoved()
{
    const QStringList left = {".ua.head.AbCdEf", ".ua.bin.xYzWvU", Today() + ".QwErTy"};
    const QStringList kept = {".settings.ini.AbCdEf", ".ua.head.AbCdEfG", "notes.txt"};
    for (const QString& name : left + kept)
        QVERIFY(QuorvTest::WriteTestFile(m_bench.Path(name), "half"));
    CUserAdmin* next = Workstation();
    QCOMPARE(next->m_trailProblem, QString());
    for (const QString& name : left)
        QVERIFY2(!QFile::exists(m_bench.Path(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(m_bench.Path(name)), qPrintable(name));
}

// A workstation writes entries and saves without pause until it is killed, 25 times.
void TstWriteOrder::writersKilledAtRandomLeaveNoDamage()
{
    for (int run = 0; run < 25; ++run) {
        const pid_t child = ::fork();
        if (child == 0) {
            CUserAdmin* users = Workstation();
            for (int round = 0;; ++round) {
                users->WriteAudit(QString("Download: %1").arg(round));
                users->m_users[1].lastName = QString::number(round);
                users->Save(users->m_userFile);
            }
        }
        QThread::usleep(QRandomGenerator::global()->bounded(20000, 400000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        CUserAdmin* next = Workstation();
        QVERIFY2(next->m_storeState == CUserAdmin::StoreState::Ready, qPrintable(QString::number(run)));
        QCOMPARE(next->m_trailProblem, QString());
        delete next;
    }
}

void TstWriteOrder::entriesFollowTheOrderOfWriting_data()
{
    QTest::addColumn<QString>("clocks");
    QTest::newRow("second clock set back a day") << "day";
    QTest::newRow("two time zones") << "zones";
    QTest::newRow("five seconds apart at midnight") << "midnight";
}

// Two workstations write in turns, each into the day file its own clock names.
void TstWriteOrder::entriesFollowTheOrderOfWriting()
{
    QFETCH(QString, clocks);
    CUserAdmin* first = Workstation();
    CUserAdmin* second = Workstation();
    if (clocks == "day") {
        second->m_clock = [] { return QDateTime::currentDateTime().addDays(-1); };
    } else if (clocks == "zones") {
        first->m_clock = InZone("Pacific/Kiritimati");
        second->m_clock = InZone("Pacific/Pago_Pago");
    } else {
        const QDateTime midnight(QDate::currentDate().addDays(2), QTime(0, 0));
        first->m_clock = Ticking(midnight.addSecs(-4));
        second->m_clock = Ticking(midnight.addSecs(1));
    }
    QStringList written;
    for (int round = 0; round < 4; ++round) {
        for (CUserAdmin* users : {first, second}) {
            const QString message = QString("Download: %1 %2").arg(users == first ? "first" : "second").arg(round);
            QVERIFY(users->WriteAudit(message));
            written << message;
            users->m_users[1].lastName = message;
            QVERIFY(users->Save(users->m_userFile));
        }
    }
    QVERIFY(AuditText::FilesIn(m_bench.Folder()).size() >= 2);
    CUserAdmin* third = Workstation();
    QCOMPARE(third->m_trailProblem, QString());
    QCOMPARE(third->VerifyTrail(), QString());
    QCOMPARE(third->m_users[1].lastName, written.last());
    const QStringList messages = UaFolder::Messages(m_bench.Folder());
    for (const QString& message : written)
        QCOMPARE(messages.count(message), 1);
    // A day between the clocks is told once, not at every turn.
    QCOMPARE(messages.filter("Clocks differ: ").size(), clocks == "day" ? 1 : 0);
}

QUORV_TEST_MAIN(TstWriteOrder)
#include "tst_writeorder.moc"
} // namespace QUORV_TEST_UNIT
