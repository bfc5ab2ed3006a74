// Files that someone who can write the shared folder puts there: only regular files are read or
// written, never through a link, each read bounded in size and none waiting on a pipe, and the
// user file's tag is checked before anything of it is parsed. Each such file is refused at once
// with its reason; acknowledging damage works whatever the names in the folder, and one
// acknowledgement takes everything it was shown.
#include "uafolder.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace QUORV_TEST_UNIT {

namespace {

// A user file of the older form followed by a state map nested depth times, with or without
// what looks like a tag after it.
QByteArray NestedStateFile(int depth, bool tagged)
{
    UserRecord admin = UaFolder::Person("admin", "Winter7x", UserRecord::Admin, "0");
    QByteArray bytes = UaFolder::OlderUserFile({admin}, 1);
    QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    out << QString("state");
    // A map of one entry whose value is a map of one entry, and so on: count, key, type, null flag.
    for (int level = 0; level < depth; ++level)
        out << quint32(1) << QString() << quint32(QMetaType::QVariantMap) << quint8(0);
    out << quint32(0);
    if (tagged)
        out << QString("hmac-sha256$" + QString(64, 'a'));
    return bytes;
}

} // namespace

class TstHostileFiles : public QObject
{
    Q_OBJECT

    UaFolder::Bench m_bench;

    QString Path(const QString& name) const { return m_bench.Path(name); }
    QString Outside() const { return m_bench.Path("../outside.txt"); }
    QString Today() const { return AuditText::FileName(QDate::currentDate()); }
    CUserAdmin* Workstation() { return m_bench.Workstation(); }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_bench.SetUp({UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
        QVERIFY(QuorvTest::WriteTestFile(Outside(), "keep"));
    }
    void cleanup()
    {
        QFile::remove(Outside());
        m_bench.TearDown();
    }

    void refusedAtOnceWithTheReason_data();
    void refusedAtOnceWithTheReason();
    void tagBeforeParsing_data();
    void tagBeforeParsing();
    void nothingWrittenThroughALink_data();
    void nothingWrittenThroughALink();
    void acknowledgedWhateverTheNames();
    void oneAcknowledgementTakesAnOlderHeadAndAGap();
};

void TstHostileFiles::refusedAtOnceWithTheReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("refusal"); // the store's reason, or the trail check's problem
    const QString failed = "Audit trail check failed: ";
    QTest::newRow("user file a pipe") << ".ua.bin" << "pipe" << "not a regular file";
    QTest::newRow("user file a link to /dev/zero") << ".ua.bin" << "zero" << "is a link";
    QTest::newRow("user file of 17 MB") << ".ua.bin" << "large" << "larger than 16777216 bytes";
    const QString head = failed + "head record cannot be read ";
    QTest::newRow("head record a pipe") << ".ua.head" << "pipe" << head + "(not a regular file)";
    QTest::newRow("head record a link to /dev/zero") << ".ua.head" << "zero" << head + "(is a link)";
    QTest::newRow("today a pipe") << "today" << "pipe" << failed + Today() + " cannot be read (not a regular file)";
    QTest::newRow("today a link to /dev/zero") << "today" << "zero" << failed + Today() + " cannot be read (is a link)";
    QTest::newRow("today 17 MB of line feeds")
        << "today" << "large" << failed + Today() + " cannot be read (larger than 16777216 bytes)";
    QTest::newRow("lock file a pipe") << ".audit.lock" << "pipe" << QString();
}

// Each start, check and write is over within seconds (a sanitized build), and says why.
void TstHostileFiles::refusedAtOnceWithTheReason()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    const QString path = Path(name == "today" ? Today() : name);
    QFile::remove(path);
    if (kind == "pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else
        QVERIFY(QuorvTest::WriteTestFile(path, QByteArray(17 * 1024 * 1024, '\n')));
    QElapsedTimer timer;
    timer.start();
    CUserAdmin* users = Workstation();
    if (name == ".ua.bin") {
        QCOMPARE(users->m_storeState, CUserAdmin::StoreState::Unreadable);
        QCOMPARE(users->m_storeReason, refusal);
        QVERIFY(!users->Save(users->m_userFile));
    } else {
        QCOMPARE(users->m_storeState, CUserAdmin::StoreState::Ready);
        QCOMPARE(users->m_trailProblem, refusal);
        // Nothing is appended to a pipe or a link, nor to the lock in a pipe's place.
        QCOMPARE(users->WriteAudit("Logout"), name != "today" && name != ".audit.lock");
    }
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(QuorvTest::ReadTestFile(Outside()), QByteArray("keep"));
}

void TstHostileFiles::tagBeforeParsing_data()
{
    QTest::addColumn<bool>("tagged");
    QTest::newRow("state map nested 50,000 times") << false;
    QTest::newRow("the same with a tag that does not hold") << true;
}

// 650 kilobytes that would take the general deserializer down its recursion.
void TstHostileFiles::tagBeforeParsing()
{
    QFETCH(bool, tagged);
    const QByteArray bytes = NestedStateFile(50000, tagged);
    QVERIFY(bytes.size() > 650000);
    QVERIFY(QuorvTest::WriteTestFile(Path(".ua.bin"), bytes));
    CUserAdmin* users = Workstation();
    QCOMPARE(users->m_storeState, CUserAdmin::StoreState::Tampered);
    QVERIFY(users->m_users.isEmpty());
    // Not even in a folder this program never wrote to.
    QVERIFY(QFile::remove(Path(".ua.head")));
    for (const QString& day : AuditText::FilesIn(m_bench.Folder()))
        QVERIFY(QFile::remove(Path(day)));
    QCOMPARE(Workstation()->m_storeState, CUserAdmin::StoreState::Tampered);
}

void TstHostileFiles::nothingWrittenThroughALink_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("head record") << ".ua.head";
    QTest::newRow("today") << "today";
    QTest::newRow("user file") << ".ua.bin";
}

// Links to a file outside the folder: the administrator's acknowledgement, the saves and the
// entries leave the file they point to as it was.
void TstHostileFiles::nothingWrittenThroughALink()
{
    QFETCH(QString, name);
    const QString path = Path(name == "today" ? Today() : name);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(Outside(), path));
    CUserAdmin* users = Workstation();
    if (users->m_storeState == CUserAdmin::StoreState::Ready) {
        QCOMPARE(users->Login("admin", UaFolder::AdminPassword), 0);
        users->SetCurrentUser(0);
        QVERIFY(!users->AcknowledgeTrail());
    }
    // The user file itself is written whole, in place of nothing but a regular file.
    users->m_users << UaFolder::Person("carl", "Carl1234", UserRecord::Viewer, "9");
    QCOMPARE(users->Save(users->m_userFile), name == "today");
    users->WriteAudit("Logout");
    QCOMPARE(QuorvTest::ReadTestFile(Outside()), QByteArray("keep"));
    QVERIFY(QFileInfo(path).isSymLink());
}

// Yesterday's file renamed with a comma in its name: its entries are missing, which an
// administrator acknowledges; anna then logs in.
void TstHostileFiles::acknowledgedWhateverTheNames()
{
    CUserAdmin* earlier = Workstation();
    earlier->m_clock = [] { return QDateTime::currentDateTime().addDays(1); };
    QVERIFY(earlier->WriteAudit("Download: LS9A123456"));
    const QString tomorrow = AuditText::FileName(QDate::currentDate().addDays(1));
    QVERIFY(QFile::rename(Path(tomorrow), Path(".QuorvManagerAudit-2603,14.txt")));
    QVERIFY(QuorvTest::WriteTestFile(Path(".QuorvManagerAudit-2603,15.txt"), "junk"));
    CUserAdmin* users = Workstation();
    QCOMPARE(users->m_trailProblem, "Audit trail check failed: entry #3 missing after entry 2 of " + Today());
    QCOMPARE(users->Login("anna", "Anna1234"), CUserAdmin::LoginBlocked);
    QCOMPARE(users->Login("admin", UaFolder::AdminPassword), 0);
    users->SetCurrentUser(0);
    QVERIFY(users->AcknowledgeTrail());
    CUserAdmin* after = Workstation();
    QCOMPARE(after->m_trailProblem, QString());
    QCOMPARE(after->Login("anna", "Anna1234"), 1);
}

// Entries #1 and #2 and the head record written after them are kept; #3 to #8 follow. Someone
// copies that head back and removes #3 to #6: the entries past the head and the gap among them
// are one finding to acknowledge, once.
void TstHostileFiles::oneAcknowledgementTakesAnOlderHeadAndAGap()
{
    const QByteArray olderHead = QuorvTest::ReadTestFile(Path(".ua.head"));
    CUserAdmin* writer = Workstation();
    for (int entry = 3; entry <= 8; ++entry)
        QVERIFY(writer->WriteAudit(QString("Download: LS9A00000%1").arg(entry)));
    QByteArray day = QuorvTest::ReadTestFile(Path(Today()));
    qsizetype third = 0;
    for (int entry = 0; entry < 2; ++entry)
        third = day.indexOf("\n\n", third) + 2;
    qsizetype seventh = third;
    for (int entry = 0; entry < 4; ++entry)
        seventh = day.indexOf("\n\n", seventh) + 2;
    day.remove(third, seventh - third);
    QVERIFY(QuorvTest::WriteTestFile(Path(Today()), day));
    QVERIFY(QuorvTest::WriteTestFile(Path(".ua.head"), olderHead));

    CUserAdmin* users = Workstation();
    QCOMPARE(users->m_trailProblem, "Audit trail check failed: entries #3 to #6 missing after entry 2 of " + Today());
    QCOMPARE(users->Login("admin", UaFolder::AdminPassword), 0);
    users->SetCurrentUser(0);
    QVERIFY(users->AcknowledgeTrail());
    QCOMPARE(users->m_trailProblem, QString());
    CUserAdmin* after = Workstation();
    QCOMPARE(after->m_trailProblem, QString());
    QCOMPARE(after->Login("anna", "Anna1234"), 1);
    QVERIFY(after->WriteAudit("Logout"));
    QCOMPARE(Workstation()->m_trailProblem, QString());
}

QUORV_TEST_MAIN(TstHostileFiles)
#include "tst_hostilefiles.moc"
} // namespace QUORV_TEST_UNIT
