// The idle time-out under regulated use: the administrator's, kept in the user file where users
// cannot change it, else the installation's, else the default three minutes. A user's own
// settings store can make it shorter, never longer.
#include "uafolder.h"

#include <QSettings>

class TstIdleTimeout : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString Folder() const { return m_dir->filePath("installed"); }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        CMainApp app(nullptr);
        app.m_timer1Sec->stop();
        UaFolder::Create(app, Folder(), {UaFolder::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
        QuorvTest::SetInstallationValue("userAdminEnable", "true");
        QuorvTest::SetInstallationValue("userAdminFolder", Folder());
    }
    void cleanup()
    {
        for (const char* key : {"userAdminEnable", "userAdminFolder", "userAdminLogoutTime"})
            QuorvTest::SetInstallationValue(key, QString());
        m_dir.reset();
    }

    void ownSettingsOnlyShortenIt_data();
    void ownSettingsOnlyShortenIt();
};

void TstIdleTimeout::ownSettingsOnlyShortenIt_data()
{
    QTest::addColumn<int>("own");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("administrator"); // 0: none set
    QTest::addColumn<int>("minutes");
    QTest::newRow("a year in the own store, nothing set") << 525600 << QString() << 0 << 3;
    QTest::newRow("a year in the own store, the installation's 10") << 525600 << "10" << 0 << 10;
    QTest::newRow("a year in the own store, the administrator's 20") << 525600 << "10" << 20 << 20;
    QTest::newRow("2 in the own store, the administrator's 20") << 2 << QString() << 20 << 2;
    QTest::newRow("the installation's value no number") << 525600 << "forever" << 0 << 3;
}

// The administrator set the time-out at another workstation; this one starts.
void TstIdleTimeout::ownSettingsOnlyShortenIt()
{
    QFETCH(int, own);
    QFETCH(QString, installed);
    QFETCH(int, administrator);
    QFETCH(int, minutes);
    QuorvTest::SetInstallationValue("userAdminLogoutTime", installed);
    if (administrator > 0) {
        CMainApp app(nullptr);
        app.m_timer1Sec->stop();
        QVERIFY(UaFolder::Open(app, Folder())->SetTimeout(administrator));
    }
    {
        QSettings store("Quorv", "QuorvManagerAdmin");
        store.clear();
        store.setValue("Settings/appVersion", "1.26.02");
        store.setValue("Settings/flagAutoUpgradeDisable", true);
        store.setValue("Settings/UserAdminLogoutTime", own);
    }
    CMainApp app(nullptr);
    app.m_timer1Sec->stop();
    QVERIFY(app.m_userAdmin->IsActive());
    QCOMPARE(app.m_userAdmin->m_timeoutMinutes, minutes);
    app.m_userAdmin->ResetLogoutCountdown();
    QCOMPARE(app.m_userAdmin->m_logoutCountdown, minutes * 60);
}

QUORV_TEST_MAIN(TstIdleTimeout)
#include "tst_idletimeout.moc"
