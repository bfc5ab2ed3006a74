// The rights check and audit entry that every operation asks for, against a real
// administration folder: who may go on, what the day's audit file then holds, and that an
// entry which cannot be written refuses the operation.
#include "testenv.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

UserRecord User(const QString& login, quint16 flags, const QString& first = "Mara", const QString& last = "Olsen")
{
    UserRecord user;
    user.login = login;
    user.firstName = first;
    user.lastName = last;
    user.flags = flags | UserRecord::Active;
    return user;
}

} // namespace

namespace {
// Entries written while nobody is logged in name the program's workstation.
QString System() { return "System (" + QHostInfo::localHostName() + ")"; }
} // namespace

// Each row of a test runs between init() and cleanup(): init() builds a fresh application, points
// its user administration at the temporary folder and clears the day's audit file, and LogIn()
// then sets the user state directly. The tests call the administration and read back the entries
// it left, so they reach into its fields as well as its methods.
class TstAuthorize : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    CUserAdmin* m_users = nullptr;
    // One folder serves all tests of the class, so files written by one row are still there for
    // the next unless init() removes them.
    QTemporaryDir m_folder;

    // The day's audit trail as people read it.
    QString Audit() const { return AuditText::WithoutSeals(m_users->ReadAudit(QDate::currentDate())); }
    // No password is checked and no login entry is written: the list is replaced by this one user
    // and index 0 made current. A test therefore starts with an empty trail.
    void LogIn(const UserRecord& user)
    {
        m_users->m_enabled = true;
        m_users->m_users = {user};
        m_users->m_currentUser = 0;
    }

private slots:
    void init()
    {
        m_app = std::make_unique<CMainApp>(nullptr);
        m_app->m_timer1Sec->stop();
        m_users = m_app->m_userAdmin;
        m_users->m_folder = m_folder.path();
        // Entries of an earlier row would break the count of exactly one header and the check that
        // no file exists. On the first run there is nothing to remove, and the result is ignored.
        QFile::remove(m_users->AuditFilePath(QDate::currentDate()));
    }
    void cleanup()
    {
        m_users->m_currentUser = -1;
        m_app.reset();
    }

    void rightsDecideAndEveryAnswerIsAudited_data();
    void rightsDecideAndEveryAnswerIsAudited();
    void offMeansAllowedAndSilent();
    void unwritableEntryRefusesTheOperation();
    void headerNamesTimeOffsetAndLogin();
    void messagesCannotForgeHeaders();
    void initials_data();
    void initials();
};

void TstAuthorize::rightsDecideAndEveryAnswerIsAudited_data()
{
    QTest::addColumn<quint16>("flags");
    QTest::addColumn<quint16>("rights");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("configure needs Configure") << quint16(UserRecord::Configure) << quint16(UserRecord::Configure) << true;
    QTest::newRow("viewer cannot configure") << quint16(UserRecord::Viewer) << quint16(UserRecord::Configure) << false;
    QTest::newRow("admin has every right") << quint16(UserRecord::Admin) << quint16(UserRecord::Configure) << true;
    // The rights asked for are a mask of alternatives: holding Download alone satisfies Viewer or
    // Download.
    QTest::newRow("either of two rights") << quint16(UserRecord::Download)
                                          << quint16(UserRecord::Viewer | UserRecord::Download) << true;
    QTest::newRow("Admin only for admins") << quint16(UserRecord::Viewer | UserRecord::Download | UserRecord::Configure)
                                           << quint16(UserRecord::Admin) << false;
    // UnlockByAdmin shares the flags word with the rights, as does the Active bit that User()
    // adds, yet neither may count as one.
    QTest::newRow("state bits are no rights") << quint16(UserRecord::UnlockByAdmin) << quint16(UserRecord::Viewer)
                                              << false;
}

void TstAuthorize::rightsDecideAndEveryAnswerIsAudited()
{
    QFETCH(quint16, flags);
    QFETCH(quint16, rights);
    QFETCH(bool, allowed);
    LogIn(User("mara", flags));
    // The third argument is the entry to write when the operation is allowed. A denial is written
    // with its own prefix instead.
    QCOMPARE(m_users->Authorize(rights, "Configure: Fridge 4", "Configure: Fridge 4"), allowed);
    const QString expected = allowed ? "\nConfigure: Fridge 4\n\n" : "\nAccess denied: Configure: Fridge 4\n\n";
    QVERIFY2(Audit().endsWith(expected), qPrintable(Audit()));
    QCOMPARE(Audit().count(" - User: "), 1);

    // Nobody logged in: nothing is allowed.
    m_users->m_currentUser = -1;
    // Even the rows allowed above are refused now. Without a third argument the denial is still
    // written, unlike a permitted call.
    QVERIFY(!m_users->Authorize(rights, "Close all files"));
    QVERIFY(Audit().endsWith(" - User: " + System() + "\nAccess denied: Close all files\n\n"));
}

void TstAuthorize::offMeansAllowedAndSilent()
{
    m_users->m_enabled = false;
    QVERIFY(m_users->Authorize(UserRecord::Admin, "Preferences", "Preferences"));
    QVERIFY(m_users->IsAdmin());
    QVERIFY(!m_users->IsActive());
    QVERIFY(!QFile::exists(m_users->AuditFilePath(QDate::currentDate())));
}

// In regulated mode an action that leaves no trace is not done.
void TstAuthorize::unwritableEntryRefusesTheOperation()
{
    LogIn(User("mara", UserRecord::Configure));
    m_users->m_folder = m_folder.filePath("gone"); // a share that went away
    QVERIFY(!m_users->WriteAudit("Configure: Fridge 4"));
    // The user holds Configure, so only the failed entry can cause this refusal.
    QVERIFY(!m_users->Authorize(UserRecord::Configure, "Configure: Fridge 4", "Configure: Fridge 4"));
    QVERIFY(m_users->Authorize(UserRecord::Configure, "Close all files")); // no entry to write
}

void TstAuthorize::headerNamesTimeOffsetAndLogin()
{
    LogIn(User("mara", UserRecord::Viewer, "Mära", "Olsen"));
    QVERIFY(m_users->WriteAudit("Login"));
    m_users->m_currentUser = -1;
    QVERIFY(m_users->WriteAudit("Logout"));
    // Anchored at both ends, the pattern admits these two entries and nothing else. The
    // workstation's name is escaped because a dot in it would otherwise match any character.
    const QRegularExpression pattern(
        R"(^\d\d/\d\d/\d\d \d\d:\d\d:\d\d [+-]\d\d:\d\d - User: Mära Olsen \(mara\)\nLogin\n\n)"
        R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d [+-]\d\d:\d\d - User: )"
        + QRegularExpression::escape(System()) + R"(\nLogout\n\n$)");
    QVERIFY2(pattern.match(Audit()).hasMatch(), qPrintable(Audit()));
    QCOMPARE(QFileInfo(m_users->AuditFilePath(QDate(2026, 3, 9))).fileName(),
             QString(".QuorvManagerAudit-260309.txt"));

    // The offset is in seconds: 5 * 3600 + 30 * 60 = 19800 gives +05:30. The header shows the
    // local 08:05:01 unconverted, with the day before the month.
    const QDateTime east(QDate(2026, 3, 9), QTime(8, 5, 1), Qt::OffsetFromUTC, 5 * 3600 + 30 * 60);
    const QDateTime west(QDate(2026, 3, 9), QTime(8, 5, 1), Qt::OffsetFromUTC, -3 * 3600);
    QCOMPARE(AuditText::Header(east, "x"), QString("09/03/26 08:05:01 +05:30 - User: x\n"));
    QCOMPARE(AuditText::Header(west, "x"), QString("09/03/26 08:05:01 -03:00 - User: x\n"));
}

void TstAuthorize::messagesCannotForgeHeaders()
{
    // Holds two real line breaks, a backslash followed by the letter n, and a carriage return.
    const QString forged = "hello\n09/03/26 08:05:01 +00:00 - User: Admin (admin)\nAdd new user\\n\r";
    const QString entry =
        AuditText::SealedEntry("f", 1, QByteArray(), QDateTime::currentDateTime(), "x", "Message: " + forged);
    // Left unescaped, the two line breaks in the text would make this 6.
    QCOMPARE(entry.count('\n'), 4); // header, one message line, seal, empty line
    // The round trip must keep a real line break apart from a typed backslash and n.
    QCOMPARE(AuditText::UnescapeMessage(AuditText::EscapeMessage(forged)), forged);
}

void TstAuthorize::initials_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("initials");
    QTest::newRow("both names") << "Mara" << "Olsen" << "M.Olsen";
    QTest::newRow("no first name") << "" << "Olsen" << ".Olsen";
}

void TstAuthorize::initials()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, initials);
    LogIn(User("mara", UserRecord::Viewer, first, last));
    QCOMPARE(m_users->CurrentUserInitials(), initials);
    m_users->m_currentUser = -1;
    // QCOMPARE treats a null and an empty string as equal, so either passes.
    QCOMPARE(m_users->CurrentUserInitials(), QString());
}

QUORV_TEST_MAIN(TstAuthorize)
#include "tst_authorize.moc"
} // namespace QUORV_TEST_UNIT
