// The application object: construction state, first run, exit-time saving, disconnection,
// status pictures and small helpers.
#include "testenv.h"
#include "../ui/uafixture.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/language.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// QSettings can't be copied; returning it by value relies on C++17 building the object directly in
// the caller.
QSettings Store()
{
    return QSettings(CFile::Organization, CFile::Application);
}

void ClearStore()
{
    QSettings store(CFile::Organization, CFile::Application);
    store.clear();
}

// A stored record from an earlier run, so the window doesn't apply the first-run defaults.
void StoreEarlierRun(const QMap<QString, QVariant>& values)
{
    // Clearing first leaves exactly these keys in the store. The passed values are written after
    // the three fixed ones and can therefore override them, as blackGraphCountsAsFirstRun does
    // with both colours.
    QSettings store(CFile::Organization, CFile::Application);
    store.clear();
    store.beginGroup("Settings");
    store.setValue("appVersion", "1.26.01");
    store.setValue("curveColor", 0xFF0000FFu);
    store.setValue("backgroundColor", 0xFFFFFFFFu);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
}

// The lamps are squares of 150 pixels laid end to end, so lamp 2 has its centre at 75 + 150 * 2 =
// 375 along the strip and at 75 across it.
QRgb CentreOf(const QPixmap& picture, int index, bool horizontal)
{
    const QImage image = picture.toImage();
    const int centre = 75 + 150 * index;
    return horizontal ? image.pixel(centre, 75) : image.pixel(75, centre);
}

// The expected colour comes from the embedded picture itself, so changed artwork needs no change
// in the tests.
QRgb Led(const char* name) { return QImage(QString(":/Pictures/Led%1.png").arg(name)).pixel(75, 75); }

LoggerRecord ConnectedRecord(const QString& dataPath)
{
    LoggerRecord record;
    record.m_connected = 1;
    record.m_dataPath = dataPath;
    return record;
}

} // namespace

class TestCMainApp : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row. Settings and the local
    // folder outlive a window, so without the wipe one test's state would reach the next.
    void init()
    {
        ClearStore();
        QDir(UaFixture::LocalFolder()).removeRecursively();
    }

    // Without a server nothing is asked for a logger, and nothing is said about it.
    void noServerNoCalibrationMessage()
    {
        MainWindow window;
        // The spy is attached after construction, so status messages from building the window
        // don't count.
        QSignalSpy messages(window.statusBar(), &QStatusBar::messageChanged);
        window.m_app->RequestCalibrationFile("LM1234");
        window.m_app->RequestCalDates("LM1234");
        QCOMPARE(messages.size(), 0);
    }

    void firstRunAppliesAndSavesDefaults()
    {
        // On a Berlin computer the logger clocks default to Berlin time.
        const bool zoneSet = qEnvironmentVariableIsSet("TZ");
        // The zone has to be in place before the window is built, because construction chooses the
        // defaults. Whether TZ was set is remembered separately, since qgetenv returns an empty
        // array both for an unset and for an empty variable.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        MainWindow window;
        if (zoneSet)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        const AppSettings& s = window.m_app->m_settings;
        QCOMPARE(s.HomePath, QDir::homePath());
        QCOMPARE(s.timeZone, QString("Europe/Berlin"));
        QCOMPARE(s.UserAdminLogoutTime, 0); // none set: the default is not stored as the user's
        QCOMPARE(window.m_app->m_userAdmin->m_timeoutMinutes, 3);
        QCOMPARE(s.templateButtons.size(), 30);
        QCOMPARE(s.language, 3);
        // -1 stands for no current logger; the list is still empty here.
        QCOMPARE(window.m_app->m_current, -1);
        QCOMPARE(window.m_app->m_upgradeCheckCountdown, 5);
        QVERIFY(window.m_app->m_timer1Sec->isActive());
        QCOMPARE(window.m_app->m_timer1Sec->interval(), 1000);

        // Read while the window still exists, which shows that the first run itself stores the
        // defaults and not the saving at exit.
        QSettings store = Store();
        QCOMPARE(store.value("Settings/appVersion").toString(), QString(CFile::ProgramVersion));
        QCOMPARE(store.value("Settings/language").toInt(), 3);
    }

    void blackGraphCountsAsFirstRun()
    {
        // An earlier version is on record, yet curve and background are both black. The stored
        // autoSetTab of 4 must give way to the default 1, and the background to white.
        StoreEarlierRun({{"curveColor", 0xFF000000u}, {"backgroundColor", 0xFF000000u}, {"autoSetTab", 4}});
        MainWindow window;
        QCOMPARE(window.m_app->m_settings.autoSetTab, 1);
        QCOMPARE(window.m_app->m_settings.backgroundColor, QColor(255, 255, 255));
    }

    void storedValuesSurviveConstruction_data()
    {
        // The setting and the timeout in use are checked apart: a stored -2 stays -2 in
        // m_settings, while the user administration works with 3 minutes. A stored 10 is used as
        // it is.
        QTest::addColumn<int>("storedLogout");
        QTest::addColumn<int>("expectedLogout");
        QTest::newRow("0 gives 3") << 0 << 3;
        QTest::newRow("-2 gives 3") << -2 << 3;
        QTest::newRow("10 stays") << 10 << 10;
    }
    void storedValuesSurviveConstruction()
    {
        QFETCH(int, storedLogout);
        QFETCH(int, expectedLogout);
        StoreEarlierRun({{"UserAdminLogoutTime", storedLogout}, {"HomePath", "/data/loggers"}});
        MainWindow window;
        const AppSettings& s = window.m_app->m_settings;
        QCOMPARE(s.UserAdminLogoutTime, storedLogout);
        QCOMPARE(window.m_app->m_userAdmin->m_timeoutMinutes, expectedLogout);
        QCOMPARE(s.HomePath, QString("/data/loggers"));
        QVERIFY(s.timeZone.isEmpty()); // the time-zone default comes only with an empty home path
    }

    void leftOverUpgradeProgramIsRemoved()
    {
        // An empty file is enough, as its presence alone is tested; it is closed before the window
        // is built so that no open handle stands in the way of its removal.
        const QString path = QDir::tempPath() + "/QuorvUpgrade.exe";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MainWindow window;
        QVERIFY(!QFile::exists(path));
    }

    void legendIsSavedAtExitOnlyWhenMoved()
    {
        StoreEarlierRun({});
        {
            // The marker is written after the window has read its settings, so a save at exit
            // would overwrite it with the window's own HomePath. The store is declared after the
            // window and is therefore destroyed, and its value written out, before the window
            // goes.
            MainWindow window;
            QSettings store = Store();
            store.setValue("Settings/HomePath", "/marker"); // proves whether exit saves
        }
        QCOMPARE(Store().value("Settings/HomePath").toString(), QString("/marker"));

        {
            // Saving happens while the window is destroyed, so the stored position can be read
            // only after this block closes.
            MainWindow window;
            window.m_app->m_settings.currentLegendPosition = QRectF(0.1, 0.2, 1.0, 0.5);
        }
        QCOMPARE(Store().value("Settings/plotLegendPosition").toRectF(), QRectF(0.1, 0.2, 1.0, 0.5));
    }

    void loggedInUserGetsLogoutEntry()
    {
        StoreEarlierRun({});
        QString auditPath;
        {
            MainWindow window;
            // Sets the user by index instead of going through a login; the entry checked below
            // names user 0 as System. The audit path is fetched now because m_userAdmin is gone
            // once the block ends.
            window.m_app->m_userAdmin->m_currentUser = 0;
            auditPath = window.m_app->m_userAdmin->AuditFilePath(QDate::currentDate());
        }
        QFile audit(auditPath);
        QVERIFY(audit.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(audit.readAll());
        // The pattern ties Logout to the line directly below the user's name and to the # that
        // follows, so the word elsewhere in the audit file would not match.
        QVERIFY(text.contains(QRegularExpression(" - User: System \\(.+\\)\nLogout\n#")));
    }

    void disconnectDropsGoneAndLockedLoggers()
    {
        StoreEarlierRun({});
        QTemporaryDir drive;
        const QString present = drive.filePath("PRESENT.QRV");
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        MainWindow window;
        CMainApp* app = window.m_app;
        // This record's file is missing too, but m_connected is not set: a record opened from a
        // file must stay in the list when its file can't be found.
        LoggerRecord fromFile;
        fromFile.m_dataPath = drive.filePath("missing-but-opened.qrv");
        LoggerRecord locked = ConnectedRecord(present);
        locked.m_locked = 1;
        // Five records, of which two must stay: both GONE files are missing and the locked logger
        // is dropped although its file exists. The opened file and the last record remain, in
        // their old order.
        app->m_loggers = {ConnectedRecord(drive.filePath("GONE1.QRV")), fromFile, locked,
                          ConnectedRecord(drive.filePath("GONE2.QRV")), ConnectedRecord(present)};
        app->m_current = 4;

        app->CheckDisconnected();
        QCOMPARE(app->m_loggers.size(), 2);
        QCOMPARE(app->m_loggers[0].m_connected, quint8(0));
        QCOMPARE(app->m_loggers[1].m_dataPath, present);
        // The logger selected before now sits at index 1, but after a removal the selection is
        // expected at 0.
        QCOMPARE(app->m_current, 0);

        // With its file deleted the remaining connected logger goes as well, which leaves the
        // opened record alone.
        QVERIFY(QFile::remove(present));
        app->CheckDisconnected();
        QCOMPARE(app->m_loggers.size(), 1);
        app->m_loggers.clear();
        // The only record is a vanished logger, so the list ends empty and the selection has to
        // become -1 instead of 0.
        app->m_loggers.append(ConnectedRecord(drive.filePath("GONE3.QRV")));
        app->CheckDisconnected();
        QCOMPARE(app->m_current, -1);
    }

    void isLoggerConnectedLooksAtTypeAndConnection()
    {
        StoreEarlierRun({});
        MainWindow window;
        // Has the right type but comes from a file, so type alone must not count as connected.
        LoggerRecord opened;
        opened.m_type = DeviceTypeQ7Lcd;
        window.m_app->m_loggers = {opened};
        QVERIFY(!window.m_app->IsLoggerConnected(DeviceTypeQ7Lcd));
        LoggerRecord plugged = ConnectedRecord("/x");
        plugged.m_type = DeviceTypeQ7Lcd;
        window.m_app->m_loggers.append(plugged);
        QVERIFY(window.m_app->IsLoggerConnected(DeviceTypeQ7Lcd));
        QVERIFY(!window.m_app->IsLoggerConnected(DeviceTypeQ7LcdMu));
    }

    void ledStrip_data()
    {
        // The strip runs from the lowest level at the left to the highest at the right, the column
        // from the highest at the top. Bit 0 lights extra high, bit 1 high, bit 2 low and bit 3
        // extra low: 0x02 gives red at strip position 3 and at column position 1. The middle lamp
        // is green only while none of these bits is set and noGreen is 0.
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("noGreen"); // a channel that read nothing
        QTest::addColumn<QStringList>("strip");
        QTest::addColumn<QStringList>("column");
        QTest::newRow("no alarm") << 0 << 0 << QStringList{"Off", "Off", "Green", "Off", "Off"}
                                  << QStringList{"Off", "Off", "Green", "Off", "Off"};
        QTest::newRow("all four") << 0x0F << 0 << QStringList{"Blue", "Blue", "Off", "Red", "Red"}
                                  << QStringList{"Red", "Red", "Off", "Blue", "Blue"};
        QTest::newRow("extra high") << 0x01 << 0 << QStringList{"Off", "Off", "Off", "Off", "Red"}
                                    << QStringList{"Red", "Off", "Off", "Off", "Off"};
        QTest::newRow("extra low") << 0x08 << 0 << QStringList{"Blue", "Off", "Off", "Off", "Off"}
                                   << QStringList{"Off", "Off", "Off", "Off", "Blue"};
        // Bit 4 has no lamp, so it must neither light one nor put out the green.
        QTest::newRow("bit above 3 only") << 0x10 << 0 << QStringList{"Off", "Off", "Green", "Off", "Off"}
                                          << QStringList{"Off", "Off", "Green", "Off", "Off"};
        // Without the green lamp: the raised levels alone, all dark without any.
        QTest::newRow("no green, no alarm") << 0 << 1 << QStringList{"Off", "Off", "Off", "Off", "Off"}
                                            << QStringList{"Off", "Off", "Off", "Off", "Off"};
        QTest::newRow("no green, high") << 0x02 << 1 << QStringList{"Off", "Off", "Off", "Red", "Off"}
                                        << QStringList{"Off", "Red", "Off", "Off", "Off"};
    }
    void ledStrip()
    {
        QFETCH(int, bits);
        QFETCH(int, noGreen);
        QFETCH(QStringList, strip);
        QFETCH(QStringList, column);
        StoreEarlierRun({});
        MainWindow window;
        const QPixmap row = window.m_app->MakeLedStrip(bits, quint8(noGreen));
        const QPixmap col = window.m_app->MakeLedColumn(bits, quint8(noGreen));
        // Five lamps of 150 pixels make 750; the column is the same picture size turned upright.
        QCOMPARE(row.size(), QSize(750, 150));
        QCOMPARE(col.size(), QSize(150, 750));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(CentreOf(row, i, true), Led(qPrintable(strip[i])));
            QCOMPARE(CentreOf(col, i, false), Led(qPrintable(column[i])));
        }
    }

    void networkIdentityIsARunningInterfacesAddress()
    {
        StoreEarlierRun({});
        MainWindow window;
        CMainApp* app = window.m_app;
        // A value no interface can have shows that a failed search leaves the field untouched. A
        // computer without a usable interface ends the test here, and passes.
        app->m_macAddress = "unchanged";
        if (!app->FindNetworkIdentity()) {
            QCOMPARE(app->m_macAddress, QString("unchanged"));
            return;
        }
        // Several interfaces may be running, and a match with one of them is enough.
        bool found = false;
        for (const QNetworkInterface& netInterface : QNetworkInterface::allInterfaces())
            found |= (netInterface.flags() & QNetworkInterface::IsRunning)
                && netInterface.hardwareAddress() == app->m_macAddress;
        QVERIFY(found);
        // The loopback interface runs as well, and on Linux its hardware address is all zeros,
        // which identifies no computer.
        QVERIFY(app->m_macAddress != "00:00:00:00:00:00");
    }

    void fileDeviceType_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("type");
        // The type is byte 1 of the file: 0x11 is 17 and 0x21 is 33, whatever byte 0 holds.
        // Content shorter than two bytes gives 0. The explicit lengths are needed because a plain
        // C string would end at its first NUL.
        QTest::newRow("q7Lcd") << QByteArray("\xAA\x11\x05\x00", 4) << 17;
        QTest::newRow("no marker still byte 1") << QByteArray("\x00\x21", 2) << 33;
        QTest::newRow("one byte") << QByteArray("\xAA", 1) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }
    void fileDeviceType()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, type);
        QTemporaryDir dir;
        QFile file(dir.filePath("LOG.QRV"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QCOMPARE(int(CMainApp::GetFileDeviceType(file.fileName())), type);
        // A file that can't be opened gives the same 0 as one that is too short.
        QCOMPARE(int(CMainApp::GetFileDeviceType(dir.filePath("missing.qrv"))), 0);
    }

    void everyTranslationIsCompiledIn()
    {
        for (int index = 0; index < 12; ++index) {
            const QString file = TranslationFileForLanguage(index);
            // Index 3 is English, the texts of the source itself, so it alone has no file to load.
            QCOMPARE(file.isEmpty(), index == 3);
            if (!file.isEmpty())
                QVERIFY2(QTranslator().load(file), qPrintable(file));
        }
    }

    void hexTexts()
    {
        QCOMPARE(CMainApp::TextToHex("xx0"), QString("787830"));
        // One byte per character: the degree sign is B0 in Latin-1, while the euro sign has no
        // place there and becomes 00.
        QCOMPARE(CMainApp::TextToHex(QString::fromUtf8("x°€")), QString("78B000"));
        QCOMPARE(CMainApp::HexToText("787830"), QString("xx0"));
        // Digits are taken in pairs from the left, and a single one at the end stands for itself:
        // 31, 32 and F give "1", "2" and 0x0F.
        QCOMPARE(CMainApp::HexToText("3132F"), QString::fromLatin1("12\x0F"));
    }

    void nativeTextTable_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        // The text needn't equal a table key: "High" is found through a one-letter key and gives
        // 48, the code of H alone, and the text after the description label adds nothing to its
        // result.
        QTest::newRow("Chinese description") << 0 << 79 << QString::fromUtf8("描述: Freezer 2") << "C3E8CAF6A3BA";
        QTest::newRow("Chinese Fahrenheit") << 0 << 79 << QString::fromUtf8("华氏度 °F") << "46616872656E6865697420A1E346";
        QTest::newRow("Chinese degree key") << 0 << 79 << QString::fromUtf8("温度 \\C") << "CEC2B6C820A1E343";
        QTest::newRow("Japanese stop") << 9 << 76 << QString::fromUtf8("停止") << "92E28E7E";
        QTest::newRow("Japanese one-letter key") << 9 << 76 << QString("High") << "48";
        // The >NoStr< text marks a miss, and is returned as well when the language has no table at
        // all.
        QTest::newRow("no match") << 9 << 76 << QString("Zulu") << ">NoStr<";
        QTest::newRow("English has no table") << 3 << 0 << QString::fromUtf8("停止") << ">NoStr<";
    }
    void nativeTextTable()
    {
        QFETCH(int, language);
        QFETCH(int, rows);
        QFETCH(QString, text);
        QFETCH(QString, hex);
        // The language must be in the store before the window is built, as the table is expected
        // to be filled right after construction.
        StoreEarlierRun({{"language", language}});
        MainWindow window;
        QCOMPARE(window.m_app->m_textTable.size(), rows);
        QCOMPARE(window.m_app->FindTextHex(text), hex);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestCMainApp)
#include "tst_cmainapp.moc"
} // namespace QUORV_TEST_UNIT
