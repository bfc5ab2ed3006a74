// The idle time-out under regulated use: the administrator's, kept in the user file where users
// cannot change it, else the installation's, else the default three minutes. A user's own
// settings store can make it shorter, never longer, and only with a value the user set: a
// first start writes none there.
#include "uafolder.h"

#include "app/cfile.h"

#include <QSettings>

namespace QUORV_TEST_UNIT {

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
    QTest::addColumn<int>("own"); // 0: the store as the account's first start left it
    QTest::addColumn<QString>("installed");
    QTest::addColumn<int>("administrator"); // 0: none set
    QTest::addColumn<int>("minutes");
    QTest::newRow("a year in the own store, nothing set") << 525600 << QString() << 0 << 3;
    QTest::newRow("a year in the own store, the installation's 10") << 525600 << "10" << 0 << 10;
    QTest::newRow("a year in the own store, the administrator's 20") << 525600 << "10" << 20 << 20;
    QTest::newRow("2 in the own store, the administrator's 20") << 2 << QString() << 20 << 2;
    QTest::newRow("the installation's value no number") << 525600 << "forever" << 0 << 3;
    QTest::newRow("after a first start, the administrator's 20") << 0 << QString() << 20 << 20;
    QTest::newRow("after a first start, the installation's 10") << 0 << "10" << 0 << 10;
    QTest::newRow("after a first start, nothing set") << 0 << QString() << 0 << 3;
    // What an earlier version's first start wrote cannot be told from a choice: it still counts.
    QTest::newRow("3 in the own store, the administrator's 20") << 3 << QString() << 20 << 3;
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
        if (own > 0) {
            store.setValue("Settings/appVersion", "1.26.02");
            store.setValue("Settings/flagAutoUpgradeDisable", true);
            store.setValue("Settings/UserAdminLogoutTime", own);
        }
    }
    if (own == 0) {
        CMainApp first(nullptr);
        first.m_timer1Sec->stop();
        QCOMPARE(first.m_userAdmin->m_timeoutMinutes, minutes);
        // What the window stores at every start.
        first.m_file->SaveSettingsIfChanged(first.m_settings);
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
} // namespace QUORV_TEST_UNIT
