// Values of the installation: the maker's server address is taken only as an https address.
#include "testenv.h"

#include "app/installation.h"

#include <QSettings>

namespace QUORV_TEST_UNIT {

class TestInstallation : public QObject
{
    Q_OBJECT
private slots:
    void makerServerAddress_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("https") << "https://127.0.0.1:8443/home" << QUrl("https://127.0.0.1:8443/home");
        // Blanks and the line end are stripped before the address is judged.
        QTest::newRow("blanks around") << "  https://127.0.0.1/ \n" << QUrl("https://127.0.0.1/");
        QTest::newRow("plain http") << "http://127.0.0.1/" << QUrl();
        QTest::newRow("local file") << "file:///etc/passwd" << QUrl();
        // The scheme alone is not enough: an https address with an empty host gives an empty QUrl
        // too.
        QTest::newRow("no host") << "https:///home" << QUrl();
        QTest::newRow("not an address") << "quorv" << QUrl();
    }
    void makerServerAddress()
    {
        QFETCH(QString, stored);
        QFETCH(QUrl, expected);
        // Stored anew for each row, so the address must be read from the store at the call.
        QuorvTest::SetInstallationValue("makerServerAddress", stored);
        QCOMPARE(MakerServerAddress(), expected);
    }

    void absentValue()
    {
        // The temporary QSettings is destroyed at the end of the statement, which writes the
        // cleared file out before the reads below. Values left by the earlier rows would otherwise
        // still be found.
        QSettings(QuorvTest::SystemConfigDir() + "/Quorv/QuorvManagerInstall.conf", QSettings::IniFormat).clear();
        QVERIFY(!InstallationValue("makerServerAddress").isValid());
        QCOMPARE(MakerServerAddress(), QUrl());
    }
};

QUORV_TEST_MAIN(TestInstallation)
#include "tst_installation.moc"
} // namespace QUORV_TEST_UNIT
