// The administration folder against someone who can edit its files: the audit trail chained
// across days and the head record find a cut, emptied or deleted day, a day under another date
// and an older user file copied back; each keeps everybody but an administrator out until one
// acknowledges it. A user file re-tagged without the installation's key, and lock-outs lifted
// by a restart, get nobody in either. The files are the owner's alone.
#include "testenv.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QTemporaryDir>

namespace {

const QString kGood = "Winter7x";
const QDate kToday = QDate::currentDate();

QString DayFile(int daysBack) { return AuditText::FileName(kToday.addDays(-daysBack)); }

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

    // Two earlier days written by a workstation of the folder, then today's: the administrator
    // and anna are created, anna logs in and out.
    void WriteThreeDays()
    {
        QString previous;
        for (int back : {2, 1}) {
            QString text;
            for (const QString& message : {"Login", "Download: LS9A123456", "Logout"}) {
                text += AuditText::SealedEntry(DayFile(back), previous, QDateTime(kToday.addDays(-back), QTime(9, 0)),
                                               "Admin (admin)", message);
                previous = AuditText::LastSeal(text);
            }
            QVERIFY(QuorvTest::WriteTestFile(Path(DayFile(back)), text.toUtf8()));
        }
        CUserAdmin* users = Open();
        users->m_storeState = CUserAdmin::StoreState::FirstStart; // the earlier days' user file is gone
        QVERIFY(users->CreateAdministrator(kGood));
        users->m_users << Person("anna", "Anna1234", UserRecord::Viewer, "7");
        QVERIFY(users->Save(users->m_userFile));
        m_olderUserFile = QuorvTest::ReadTestFile(users->m_userFile);
        QCOMPARE(users->Login("anna", "Anna1234"), 1);
        users->SetCurrentUser(1);
        QVERIFY(users->WriteAudit("Login"));
        users->m_users[1].firstName = "Anne";
        QVERIFY(users->Save(users->m_userFile));
        QVERIFY(users->WriteAudit("Logout"));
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
    void retaggedUserFileIsRefused_data();
    void retaggedUserFileIsRefused();
    void lockOutSurvivesARestart();
    void administrationFilesAreTheOwnersAlone();
};

void TstTrailHead::attacksOnTheFolderAreFound_data()
{
    QTest::addColumn<QString>("attack");
    QTest::addColumn<QString>("problem");
    const QString day = "Audit trail check failed: entry %1 of %2 does not verify";
    const QString missingEnd = "Audit trail check failed: entries missing at the end";
    QTest::newRow("intact") << "none" << QString();
    const QString dayStart = " (a day before it is missing, or this file was changed or renamed)";
    QTest::newRow("last entry of today cut") << "cut" << missingEnd + " (9 found, 10 written)";
    QTest::newRow("today emptied") << "empty" << missingEnd + " (6 found, 10 written)";
    QTest::newRow("today deleted") << "delete 0" << missingEnd + " (6 found, 10 written)";
    QTest::newRow("yesterday deleted") << "delete 1" << day.arg(1).arg(DayFile(0)) + dayStart;
    QTest::newRow("first day deleted") << "delete 2" << day.arg(1).arg(DayFile(1)) + dayStart;
    QTest::newRow("yesterday under an earlier date") << "replay" << day.arg(1).arg(DayFile(5)) + dayStart;
    QTest::newRow("an entry changed") << "edit" << day.arg(2).arg(DayFile(1));
    QTest::newRow("older user file copied back")
        << "rollback" << "Audit trail check failed: the user file is not the last one written (generation 2, "
                         "head record 3)";
    QTest::newRow("head record deleted") << "head delete" << "Audit trail check failed: head record missing";
    QTest::newRow("head record edited")
        << "head edit" << "Audit trail check failed: head record changed outside the program";
}

// What the next start finds.
void TstTrailHead::attacksOnTheFolderAreFound()
{
    QFETCH(QString, attack);
    QFETCH(QString, problem);
    const QString today = Path(DayFile(0));
    QByteArray text = QuorvTest::ReadTestFile(today);
    if (attack == "cut")
        text.truncate(text.lastIndexOf("\n\n", text.size() - 3) + 2);
    else if (attack == "empty")
        text.clear();
    if (attack == "cut" || attack == "empty")
        QVERIFY(QuorvTest::WriteTestFile(today, text));
    else if (attack.startsWith("delete"))
        QVERIFY(QFile::remove(Path(DayFile(attack.mid(7).toInt()))));
    else if (attack == "replay")
        QVERIFY(QFile::rename(Path(DayFile(1)), Path(DayFile(5))));
    else if (attack == "edit")
        QVERIFY(QuorvTest::WriteTestFile(Path(DayFile(1)), QuorvTest::ReadTestFile(Path(DayFile(1)))
                                                                .replace("LS9A123456", "LS9A999999")));
    else if (attack == "rollback")
        QVERIFY(QuorvTest::WriteTestFile(Path(".ua.bin"), m_olderUserFile));
    else if (attack == "head delete")
        QVERIFY(QFile::remove(Path(".ua.head")));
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
    QVERIFY(QFile::remove(Path(DayFile(1))));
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
    QVERIFY(QFile::remove(Path(DayFile(2))));
    QVERIFY(!Open()->m_trailProblem.isEmpty());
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

// Owner-only in a local folder; a configured shared folder keeps the share's own rights.
void TstTrailHead::administrationFilesAreTheOwnersAlone()
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& name : {QString(".ua.bin"), QString(".ua.head"), DayFile(0)})
        QCOMPARE(QFileInfo(Path(name)).permissions() & (others | QFileDevice::ExeOwner), QFileDevice::Permissions());
    QCOMPARE(QFileInfo(QDir::homePath() + "/.QuorvManagerUA").permissions() & others, QFileDevice::Permissions());

    QVERIFY(QFile::setPermissions(Path(".ua.bin"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    CUserAdmin* shared = Open();
    shared->m_sharedFolder = true;
    QVERIFY(shared->Save(shared->m_userFile));
    QVERIFY(QFileInfo(Path(".ua.bin")).permissions() & QFileDevice::ReadOther);
}

QUORV_TEST_MAIN(TstTrailHead)
#include "tst_trailhead.moc"
