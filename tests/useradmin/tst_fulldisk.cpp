// A nearly full disk destroys nothing: saves and audit entries that do not fit fail and say so,
// the user file and the head record keep their last whole state, an entry is in the trail
// whole or not at all, and once there is room again the trail checks and the administrator
// logs in. The settings store's draft, made in the temporary folder, replaces its file only
// once it reads back whole.
#include "uafolder.h"

#include "app/atomicwrite.h"
#include "useradmin/trailhead.h"

#include <QSettings>

namespace QUORV_TEST_UNIT {

class TstFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }

    void nearlyFullDiskDestroysNothing_data();
    void nearlyFullDiskDestroysNothing();
    void settingsDraftCutShortReplacesNothing_data();
    void settingsDraftCutShortReplacesNothing();
};

void TstFullDisk::nearlyFullDiskDestroysNothing_data()
{
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("full") << 0;
    QTest::newRow("4 KB free") << 4096;
    QTest::newRow("8 KB free") << 8192;
}

// Twenty rounds of an entry of a kilobyte and a save of anna's last name, on the disk as full as
// given: the day file outgrows the room left.
void TstFullDisk::nearlyFullDiskDestroysNothing()
{
    QFETCH(int, freeBytes);
    QuorvTest::SmallFileSystem disk(256);
    if (!disk.IsMounted())
        QSKIP("no right to mount a file system here");
    CMainApp app(nullptr);
    app.m_timer1Sec->stop();
    const QString folder = disk.Path() + "/ua";
    UaFolder::Create(app, folder, {UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    QVERIFY(disk.Fill(freeBytes));

    CUserAdmin* users = UaFolder::Open(app, folder);
    QStringList written;
    QStringList refused;
    QString saved = "Olsen";
    for (int round = 0; round < 20; ++round) {
        const QString message = QString("Message: %1 ").arg(round, 2, 10, QChar('0')) + QString(1000, 'x');
        (users->WriteAudit(message) ? written : refused) << message;
        users->m_users[1].lastName = QString("Round %1").arg(round);
        if (users->Save(users->m_userFile))
            saved = users->m_users[1].lastName;
    }
    if (freeBytes == 0)
        QCOMPARE(written, QStringList());
    QVERIFY(!refused.isEmpty());

    // Every file of the folder is whole while the disk is full.
    const UserFile::Content content =
        UserFile::Parse(QuorvTest::ReadTestFile(folder + "/.ua.bin"), [] { return false; });
    QCOMPARE(content.form, UserFile::Form::Tagged);
    QCOMPARE(content.store.users[1].lastName, saved);
    QVERIFY(TrailHead::Read(folder + "/.ua.head"));
    for (const QString& day : AuditText::FilesIn(folder)) {
        for (const AuditText::Item& item : AuditText::ParseDay(QuorvTest::ReadTestFile(folder + "/" + day)))
            QVERIFY2(item.IsEntry(), item.text.constData());
    }

    disk.Empty();
    CUserAdmin* after = UaFolder::Open(app, folder);
    QCOMPARE(after->m_storeState, CUserAdmin::StoreState::Ready);
    QCOMPARE(after->m_trailProblem, QString());
    QCOMPARE(after->Login("admin", UaFolder::AdminPassword), 0);
    QCOMPARE(after->m_users[1].lastName, saved);
    const QStringList messages = UaFolder::Messages(folder);
    for (const QString& message : written)
        QCOMPARE(messages.count(message), 1);
    for (const QString& message : refused)
        QCOMPARE(messages.count(message), 0);
}

void TstFullDisk::settingsDraftCutShortReplacesNothing_data()
{
    QTest::addColumn<int>("freeBytes");
    QTest::newRow("4 KB free") << 4096;
    QTest::newRow("8 KB free") << 8192;
    QTest::newRow("12 KB free") << 12288;
}

// The store gets a value of 10 KB in a temporary folder with little room left: QSettings says
// some of the drafts it cut short were written.
void TstFullDisk::settingsDraftCutShortReplacesNothing()
{
    QFETCH(int, freeBytes);
    QuorvTest::SmallFileSystem disk(64);
    if (!disk.IsMounted())
        QSKIP("no right to mount a file system here");
    QTemporaryDir store;
    const QString path = store.filePath("QuorvManagerAdmin.conf");
    const QByteArray old = "[Settings]\nappVersion=1.26.02\nlanguage=3\n";
    QVERIFY(QuorvTest::WriteTestFile(path, old));
    QVERIFY(disk.Fill(freeBytes));
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", disk.Path().toUtf8());
    QString error;
    const bool written = WriteIniFileAtomic(
        path, [](QSettings& ini) { ini.setValue("Settings/prodDescription", QString(10000, 'x')); }, &error);
    qputenv("TMPDIR", temporary);
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(QuorvTest::ReadTestFile(path), old);
}

QUORV_TEST_MAIN(TstFullDisk)
#include "tst_fulldisk.moc"
} // namespace QUORV_TEST_UNIT
