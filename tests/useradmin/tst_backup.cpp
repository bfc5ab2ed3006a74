// Backup and restore of the administration folder: the names and files a backup holds, never
// the temporary files of writes beside them, its files nobody else's as the folder's are, the
// digest check that refuses a changed, incomplete or padded backup, and a restore that keeps
// the audit history written since the backup.
#include "testenv.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace QUORV_TEST_UNIT {

namespace {

const QString kToday = AuditText::FileName(QDate::currentDate());
const QString kEarlier = AuditText::FileName(QDate(2026, 2, 27));

QStringList Names(const QString& folder, QDir::Filters filters = QDir::Files | QDir::Hidden)
{
    return QDir(folder).entryList(filters, QDir::Name);
}

// "name 600" for each file of the folder.
QStringList Modes(const QString& folder)
{
    QStringList modes;
    for (const QString& name : Names(folder)) {
        struct stat info {};
        ::lstat(QFile::encodeName(folder + "/" + name).constData(), &info);
        modes << name + QString::asprintf(" %o", info.st_mode & 07777);
    }
    return modes;
}

} // namespace

class TstBackup : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    std::unique_ptr<QTemporaryDir> m_live;
    std::unique_ptr<QTemporaryDir> m_backup;
    CUserAdmin* m_users = nullptr;

    QString Live(const QString& name) const { return m_live->filePath(name); }
    QString Backed(const QString& name) const { return m_backup->filePath(name); }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_app = std::make_unique<CMainApp>(nullptr);
        m_app->m_timer1Sec->stop();
        m_live = std::make_unique<QTemporaryDir>();
        m_backup = std::make_unique<QTemporaryDir>();
        m_users = new CUserAdmin(m_app.get());
        m_users->m_folder = m_live->path();
        m_users->m_userFile = Live(".ua.bin");
        m_users->ReloadStore();
        QVERIFY(m_users->CreateAdministrator("Winter7x"));
        QVERIFY(QuorvTest::WriteTestFile(Live(kEarlier), "27/02/26 10:00:00 +01:00 - User: \nLogin\n\n"));
        QVERIFY(QuorvTest::WriteTestFile(Live(".settings.ini"), "[Settings]\nlanguage=3\n"));
        QVERIFY(m_users->Backup(m_backup->path()));
    }
    void cleanup()
    {
        m_app.reset();
        m_live.reset();
        m_backup.reset();
    }

    // Only the administration's own files: not the settings mirror beside them.
    void backupHoldsFilesWithoutDots()
    {
        QCOMPARE(Names(m_backup->path()), QStringList({"QuorvManagerAudit-260227.txt", kToday.mid(1), "check.txt",
                                                      "manifest.txt", "ua.bin"}));
        QCOMPARE(QuorvTest::ReadTestFile(Backed("ua.bin")), QuorvTest::ReadTestFile(Live(".ua.bin")));
        // The byte sum older programs check stays beside the manifest.
        const qint32 sum = CUserAdmin::FileByteSum(Backed("ua.bin")) + CUserAdmin::FileByteSum(Backed(kEarlier.mid(1)))
            + CUserAdmin::FileByteSum(Backed(kToday.mid(1)));
        QCOMPARE(QuorvTest::ReadTestFile(Backed("check.txt")), QString::asprintf("%X", ~quint32(sum)).toLatin1());
        QVERIFY(m_users->CheckRestoreIntegrity(m_backup->path()));
    }

    void backupIsNobodyElses_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QString>("mode");
        QTest::newRow("umask 022, local folder") << 022 << false << "600";
        QTest::newRow("umask 000, local folder") << 0 << false << "600";
        QTest::newRow("umask 022, shared folder") << 022 << true << "660";
        QTest::newRow("umask 000, shared folder") << 0 << true << "660";
    }
    // The user file's password hashes and the trail: a backup's files have the permissions of
    // the folder's own, into a new folder and over an earlier backup left open to all.
    void backupIsNobodyElses()
    {
        QFETCH(int, umask);
        QFETCH(bool, shared);
        QFETCH(QString, mode);
        for (const QString& name : Names(m_backup->path()))
            QVERIFY(QFile::setPermissions(Backed(name), QFile::permissions(Backed(name)) | QFileDevice::ReadOther));
        QTemporaryDir fresh;
        m_users->m_sharedFolder = shared;
        const mode_t before = ::umask(mode_t(umask));
        const bool backedUp = m_users->Backup(fresh.path()) && m_users->Backup(m_backup->path());
        ::umask(before);
        QVERIFY(backedUp);
        QStringList expected;
        for (const QString& name : Names(m_backup->path()))
            expected << name + " " + mode;
        QCOMPARE(expected.size(), 5);
        QCOMPARE(Modes(fresh.path()), expected);
        QCOMPARE(Modes(m_backup->path()), expected);
    }

    // Writes under way, or killed, leave temporary files beside the folder's files: they go
    // neither into a backup nor, lying in one, into the folder.
    void temporariesStayOutOfBackupAndRestore()
    {
        const QStringList temporaries{".ua.bin.xYzWvU", ".ua.head.Ab12Cd", kEarlier + ".q1W2e3", kToday + ".Zz9Yy8"};
        for (const QString& name : temporaries)
            QVERIFY(QuorvTest::WriteTestFile(Live(name), "half"));
        QTemporaryDir again;
        QVERIFY(m_users->Backup(again.path()));
        QCOMPARE(Names(again.path()), QStringList({"QuorvManagerAudit-260227.txt", kToday.mid(1), "check.txt",
                                                  "manifest.txt", "ua.bin"}));

        for (const QString& name : temporaries)
            QVERIFY(QuorvTest::WriteTestFile(again.filePath(name.mid(1)), "half"));
        for (const QString& name : Names(m_live->path()))
            QVERIFY(QFile::remove(Live(name)));
        QVERIFY(m_users->Restore(again.path()));
        QCOMPARE(Names(m_live->path()), QStringList({".QuorvManagerAudit-260227.txt", kToday, ".ua.bin", ".ua.head"}));
    }

    void restoreIntoEmptiedFolder()
    {
        for (const QString& name : Names(m_live->path()))
            QVERIFY(QFile::remove(Live(name)));
        QVERIFY(m_users->Restore(m_backup->path()));
        // The head record is the restored folder's own.
        QCOMPARE(Names(m_live->path()), QStringList({".QuorvManagerAudit-260227.txt", kToday, ".ua.bin", ".ua.head"}));
        QCOMPARE(QuorvTest::ReadTestFile(Live(".ua.bin")), QuorvTest::ReadTestFile(Backed("ua.bin")));
    }

    void changedBackupRestoresNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("one byte changed") << "byte";
        QTest::newRow("two bytes swapped") << "swap";
        QTest::newRow("audit file removed") << "remove";
        QTest::newRow("audit file planted") << "plant";
        QTest::newRow("manifest edited to match") << "manifest";
        QTest::newRow("no manifest") << "nomanifest";
    }
    void changedBackupRestoresNothing()
    {
        QFETCH(QString, change);
        const QString audit = Backed(kEarlier.mid(1));
        QByteArray bytes = QuorvTest::ReadTestFile(audit);
        if (change == "byte" || change == "manifest")
            bytes[20] = 'X';
        else if (change == "swap")
            std::swap(bytes[0], bytes[1]);
        if (change == "remove")
            QVERIFY(QFile::remove(audit));
        else
            QVERIFY(QuorvTest::WriteTestFile(audit, bytes));
        if (change == "plant")
            QVERIFY(QuorvTest::WriteTestFile(Backed("QuorvManagerAudit-260101.txt"), "x"));
        if (change == "manifest") {
            QByteArray manifest = QuorvTest::ReadTestFile(Backed("manifest.txt"));
            const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            manifest.replace(0, 64, digest);
            QVERIFY(QuorvTest::WriteTestFile(Backed("manifest.txt"), manifest));
        }
        if (change == "nomanifest")
            QVERIFY(QFile::remove(Backed("manifest.txt")));

        const QByteArray userFile = QuorvTest::ReadTestFile(Live(".ua.bin"));
        QVERIFY(QFile::remove(Live(kEarlier)));
        QVERIFY(!m_users->CheckRestoreIntegrity(m_backup->path()));
        QVERIFY(!m_users->Restore(m_backup->path()));
        QVERIFY(!QFile::exists(Live(kEarlier)));
        QCOMPARE(QuorvTest::ReadTestFile(Live(".ua.bin")), userFile);
    }

    // The entries of the day written after the backup, the restore's own among them, stay; a
    // day whose history went another way is kept aside, not overwritten.
    void historyAfterTheBackupSurvives()
    {
        QVERIFY(m_users->WriteAudit("Restore Audit Trail: (MAC:00:11:22:33:44:55)"));
        const QByteArray today = QuorvTest::ReadTestFile(Live(kToday));
        QVERIFY(QuorvTest::WriteTestFile(Live(kEarlier), "27/02/26 11:00:00 +01:00 - User: \nOther\n\n"));
        m_users->m_users[0].firstName = "Changed";
        QVERIFY(m_users->Save(m_users->m_userFile));

        QVERIFY(m_users->Restore(m_backup->path()));
        QCOMPARE(QuorvTest::ReadTestFile(Live(kToday)), today);
        QCOMPARE(m_users->FirstBrokenAuditEntry(QDate::currentDate()), -1);
        QCOMPARE(QuorvTest::ReadTestFile(Live(kEarlier)), QByteArray("27/02/26 11:00:00 +01:00 - User: \nOther\n\n"));
        const QStringList aside = Names(m_live->path(), QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(QuorvTest::ReadTestFile(Live(aside[0] + "/" + kEarlier)), QuorvTest::ReadTestFile(Backed(kEarlier.mid(1))));
        QCOMPARE(QuorvTest::ReadTestFile(Live(".ua.bin")), QuorvTest::ReadTestFile(Backed("ua.bin")));

        // A shorter live file (entries lost since) is brought back to the backup's.
        QVERIFY(QuorvTest::WriteTestFile(Live(kToday), today.left(today.indexOf("\n\n") + 2)));
        QVERIFY(m_users->Restore(m_backup->path()));
        QCOMPARE(QuorvTest::ReadTestFile(Live(kToday)), QuorvTest::ReadTestFile(Backed(kToday.mid(1))));
    }

    void failedCopyFailsTheBackup()
    {
        QVERIFY(!m_users->Backup(m_backup->filePath("missing/folder")));
        QVERIFY(QDir().mkpath(Backed("again/check.txt"))); // check.txt cannot be written there
        QVERIFY(!m_users->Backup(Backed("again")));
    }
};

QUORV_TEST_MAIN(TstBackup)
#include "tst_backup.moc"
} // namespace QUORV_TEST_UNIT
