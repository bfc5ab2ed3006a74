// The certificate server password and the desktop's secret store. With a real secret service
// (gnome-keyring in a session bus of the test's own: ctest runs this test as
// tst_secretstore_keyring through withkeyring.sh) the password the preferences keep is there at
// the next start, never in a file of the program, and removing it leaves nothing. Without one,
// nothing is kept and a new start knows no password.
#include "testenv.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/csecretstore.h"

#include <QDirIterator>
#include <QFileInfo>

namespace QUORV_TEST_UNIT {

namespace {

const QString kPassword = QStringLiteral("S3cret-Pa55 \u00e4");

struct Answer
{
    bool arrived = false;
    CSecretStore::Outcome outcome = CSecretStore::Outcome::NoService;
    QString password;
};

Answer Read()
{
    CSecretStore store(nullptr);
    Answer answer;
    store.ReadFtpPassword([&answer](CSecretStore::Outcome outcome, const QString& password) {
        answer = {true, outcome, password};
    });
    (void)QTest::qWaitFor([&answer] { return answer.arrived; }, 20000); // the caller looks at arrived
    return answer;
}

// The password as a new start of the program reads it, once the secret store has answered.
QString PasswordAtStart()
{
    CMainApp app(nullptr);
    (void)QTest::qWaitFor([&app] { return !app.m_settings.calCertFtpPass.isEmpty(); }, 3000); // may stay empty
    return app.m_settings.calCertFtpPass;
}

bool AnyFileHolds(const QByteArray& bytes)
{
    QDirIterator files(QFileInfo(QuorvTest::HomeDir()).absolutePath(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        if (QuorvTest::ReadTestFile(files.next()).contains(bytes))
            return true;
    }
    return false;
}

bool WithKeyring() { return qEnvironmentVariable("QUORV_TEST_KEYRING") == QLatin1String("1"); }

} // namespace

class TstSecretStore : public QObject
{
    Q_OBJECT

private slots:
    void keychainKeepsThePassword()
    {
        if (!WithKeyring())
            QSKIP("needs the session bus and keyring of withkeyring.sh (ctest: tst_secretstore_keyring)");
        {
            CMainApp app(nullptr);
            app.m_settings.calCertFtpUser = "lab";
            app.m_settings.calCertFtpPass = kPassword;
            app.KeepFtpPassword(kPassword);
            app.m_file->SaveSettings(app.m_settings);
            QTRY_COMPARE_WITH_TIMEOUT(Read().password, kPassword, 20000);
        }
        QCOMPARE(int(Read().outcome), int(CSecretStore::Outcome::Done));
        QCOMPARE(PasswordAtStart(), kPassword);
        QVERIFY(!AnyFileHolds(kPassword.toUtf8()));
        {
            CMainApp app(nullptr);
            app.KeepFtpPassword(QString());
            QTRY_COMPARE_WITH_TIMEOUT(int(Read().outcome), int(CSecretStore::Outcome::NotFound), 20000);
        }
        QCOMPARE(PasswordAtStart(), QString());
    }

    void noSecretServiceKeepsNothing()
    {
        if (WithKeyring())
            QSKIP("a secret service answers here");
        {
            CMainApp app(nullptr);
            app.m_settings.calCertFtpPass = kPassword;
            app.KeepFtpPassword(kPassword);
            app.m_file->SaveSettings(app.m_settings);
            QTest::qWait(200);
        }
        const Answer answer = Read();
        QVERIFY(answer.arrived);
        QCOMPARE(int(answer.outcome), int(CSecretStore::Outcome::NoService));
        QCOMPARE(PasswordAtStart(), QString());
        QVERIFY(!AnyFileHolds(kPassword.toUtf8()));
    }
};

QUORV_TEST_MAIN(TstSecretStore)
#include "tst_secretstore.moc"
} // namespace QUORV_TEST_UNIT
