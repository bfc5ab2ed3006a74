// Logger polling through the real path: the window built offscreen with its application object,
// the once-a-second slot invoked tick by tick, and drives presented by the logger double.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/q7lcd/cq7lcd.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

constexpr quint16 kDoubleCheckOff = 1 << 14;
constexpr quint16 kPeriodicReload = 1 << 15;

QByteArray LoggerFile(quint32 interval = 60, bool recording = false, const QString& serial = "LS9A123456")
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, interval, 3);
    sector.serial.SetText(serial);
    SetBit(sector.status[0], 0, recording);
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

} // namespace

class TstPolling : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;

    void Tick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }

    int DriverObjects() const { return int(m_app->findChildren<Cq7Lcd*>().size()); }

    // Ticks until the list holds a logger; the ticks run while the record counts them.
    QList<int> ReloadTicks(int ticks)
    {
        QList<int> reloads;
        for (int tick = 1; tick <= ticks; ++tick) {
            m_app->m_loggers[m_app->m_current].m_sampleCount = -1;
            Tick();
            if (m_app->m_loggers[m_app->m_current].m_sampleCount != -1)
                reloads.append(tick);
        }
        return reloads;
    }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        m_app->m_timer1Sec->stop();
        m_app->m_settings.automtion = kDoubleCheckOff;
        m_app->m_settings.modeUAEnable = 0;
        m_app->m_settings.mktActivationEvergy = 83.1447;
        m_app->m_settings.modeCelsius = true;
    }
    void cleanup() { m_window.reset(); }

    void loggerIsTakenWithinOneTick()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile());
        logger.WritePdf(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        m_window->m_refreshPending = 0;
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_current, 0);
        const LoggerRecord& record = m_app->m_loggers.first();
        QCOMPARE(record.m_connected, quint8(1));
        QCOMPARE(record.m_type, quint16(DeviceTypeQ7Lcd));
        QCOMPARE(record.m_serial, QString("LS9A123456"));
        QCOMPARE(record.m_dataPath, logger.DataPath());
        QCOMPARE(record.m_values.first(), (QList<double>{20.0, 21.0, 22.0}));
        QCOMPARE(record.m_pdfCreatedAt, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QVERIFY(record.m_q7Lcd);
        QCOMPARE(record.m_q7Lcd->parent(), m_app);
        QVERIFY(!record.m_q7Mu && !record.m_q7LcdMu && !record.m_q8 && !record.m_oRik);
        QCOMPARE(m_window->m_refreshPending, quint8(1));
        QCOMPARE(m_window->m_alarmDelayLimitsPending, quint8(1));
        QCOMPARE(m_window->m_autoSavePending, quint8(1));
        QCOMPARE(m_app->m_replyRefreshCountdown, 1);
    }

    void notALogger_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lower-case name") << "q7Lcd" << "logger.qrv" << LoggerFile();
        QTest::newRow("label in another case") << "Q7lcd" << "LOGGER.QRV" << LoggerFile();
        QTest::newRow("shorter than the sector") << "q7Lcd" << "LOGGER.QRV" << QByteArray(300, '\0');
    }
    void notALogger()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        LoggerDouble logger(label);
        logger.WriteDataFile(bytes, name);
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        QCOMPARE(m_app->m_current, -1);
        // A failed detection leaves no driver object behind.
        QCOMPARE(DriverObjects(), 0);
    }

    // A drive whose data file cannot be a recording of its family is not taken: the status bar
    // names the drive and the reason once, however many ticks find it again, and quickly.
    void implausibleFileIsRefusedOnce_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QRandomGenerator random(36);
        const auto noise = [&random] {
            QByteArray bytes(LoggerDouble::DataFileSize, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            return bytes;
        };
        QTest::newRow("random q7Lcd") << "q7Lcd" << noise() << "device name";
        QTest::newRow("random q7LcdMu") << "q7LcdMu" << noise() << "device name";
        QTest::newRow("random q7Mu") << "q7Mu" << noise() << "device name";
        QTest::newRow("random oRik") << "oRik" << noise() << "device name";
        QTest::newRow("shorter than the sector") << "q7Lcd" << QByteArray(300, '\0') << "300 bytes";
    }
    void implausibleFileIsRefusedOnce()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        LoggerDouble logger(label);
        logger.WriteDataFile(bytes);
        QSignalSpy messages(m_window->statusBar(), &QStatusBar::messageChanged);
        QElapsedTimer clock;
        clock.start();
        for (int tick = 0; tick < 3; ++tick)
            Tick();
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(m_app->m_loggers.isEmpty());
        QCOMPARE(DriverObjects(), 0);
        QCOMPARE(messages.size(), 1);
        const QString message = messages.first().first().toString();
        QVERIFY2(message.contains(QDir::toNativeSeparators(QFileInfo(logger.DataPath()).absolutePath()))
                     && message.contains(reason),
                 qPrintable(message));
    }

    void unpluggedLoggerIsDropped()
    {
        LoggerRecord opened;
        opened.m_dataPath = "/nowhere/OPENED.qrv";
        m_app->m_loggers.append(opened);
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile());
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 2);
        QCOMPARE(m_app->m_current, 1);

        logger.Unplug();
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers.first().m_dataPath, QString("/nowhere/OPENED.qrv"));
        QCOMPARE(m_app->m_current, 0);
        // The record's driver object stays a child of the application object.
        QCOMPARE(DriverObjects(), 1);
    }

    // One logger per tick, and a second logger of a connected kind waits until the first is gone.
    void secondLoggerOfAKindWaits()
    {
        LoggerDouble first;
        LoggerDouble second;
        first.WriteDataFile(LoggerFile(60, false, "FIRST"));
        second.WriteDataFile(LoggerFile(60, false, "SECOND"));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers.first().m_serial, QString("FIRST"));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);

        first.Unplug();
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        QCOMPARE(m_app->m_current, -1);
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers.first().m_serial, QString("SECOND"));
    }

    // Every logger's drive seen counts as one from then on: the logger taken, a second of its
    // kind waiting behind it, one whose file is refused, each after it is unplugged too. Paths are
    // judged after their links and "..", a file not yet there by its folder; a folder whose name
    // merely begins with a drive's lies on none.
    void loggerDrivesAreKeptFromFirstSeen()
    {
        LoggerDouble taken;
        LoggerDouble waiting;
        LoggerDouble refused("q7Mu");
        taken.WriteDataFile(LoggerFile(60, false, "TAKEN"));
        waiting.WriteDataFile(LoggerFile(60, false, "WAITING"));
        refused.WriteDataFile(QByteArray(300, '\0'));
        const QTemporaryDir other;
        const QString link = other.filePath("link");
        QVERIFY(QFile::link(taken.RootPath(), link));
        const LoggerDrives& drives = m_app->m_loggerDrives;
        QVERIFY(!drives.Hold(taken.FilePath("LOGGER.pdf")));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        for (const LoggerDouble* logger : {&taken, &waiting, &refused}) {
            QVERIFY2(drives.Hold(logger->DataPath()), qPrintable(logger->RootPath()));
            QVERIFY(drives.Hold(logger->FilePath("LOGGER.pdf")));
            QVERIFY(drives.Hold(logger->FilePath("sub/folder/x.txt")));
        }
        QVERIFY(drives.Hold(link + "/LOGGER.txt"));
        QVERIFY(drives.Hold(other.filePath("../" + QFileInfo(taken.RootPath().chopped(1)).fileName() + "/a.csv")));
        QVERIFY(!drives.Hold(taken.RootPath().chopped(1) + "2/LOGGER.pdf"));
        QVERIFY(!drives.Hold(other.filePath("LOGGER.pdf")));
        QVERIFY(!drives.Hold(QString()));

        taken.Unplug();
        refused.Unplug();
        Tick();
        QVERIFY(drives.Hold(taken.FilePath("LOGGER.pdf")));
        QVERIFY(drives.Hold(refused.FilePath("LOGGER.txt")));
    }

    // A drive under one of a family's labels that holds a data file of the family's pattern, in any
    // case and anywhere in its listing, is a logger's drive from the first tick, whether or not
    // the detection takes its logger: a copy of ours that sorts before the logger's file passes
    // the logger over, and so do names shown in lower case. A drive without such a file, or of
    // another label, is none.
    void everyDriveUnderALoggersLabelIsKept_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("kept");
        const struct
        {
            const char* label;
            const char* extension;
        } labels[] = {{"q7Lcd", "qrv"}, {"q7LcdMu", "qrv"}, {"brekTx", "qrv"},
                      {"q7Mu", "qrv"},  {"oRik", "qrv"},    {"vs4Mu", "jrv"}};
        for (const auto& family : labels) {
            const QString extension = family.extension;
            const QString logger = "LOGGER." + extension.toUpper();
            QTest::addRow("%s, a saved copy sorting first", family.label)
                << family.label << QStringList{"LM42170301_0002." + extension, logger} << true;
            QTest::addRow("%s, a copy of another name", family.label)
                << family.label << QStringList{"a_copy." + extension, logger} << true;
            QTest::addRow("%s, lower-case names", family.label)
                << family.label << QStringList{"logger." + extension, "logger.pdf"} << true;
        }
        QTest::newRow("q7Lcd, no data file") << "q7Lcd" << QStringList{"LOGGER.TXT", "LOGGER.PDF"} << false;
        QTest::newRow("another label") << "USB DISK" << QStringList{"LOGGER.QRV"} << false;
    }
    void everyDriveUnderALoggersLabelIsKept()
    {
        QFETCH(QString, label);
        QFETCH(QStringList, names);
        QFETCH(bool, kept);
        LoggerDouble logger(label);
        for (const QString& name : names)
            logger.WriteFile(name, name.endsWith("pdf", Qt::CaseInsensitive) ? "%PDF-1.3" : LoggerFile());
        const LoggerDrives& drives = m_app->m_loggerDrives;
        Tick();
        QCOMPARE(drives.Hold(logger.FilePath("LOGGER.pdf")), kept);
        QCOMPARE(drives.Hold(logger.FilePath("sub/x.csv")), kept);
        logger.Unplug();
        Tick();
        QCOMPARE(drives.Hold(logger.FilePath("LOGGER.pdf")), kept);
    }

    // A drive listed through a link is kept by where the link leads, and a path through the link,
    // or a file opened through a link to a drive, is judged by where it led once the drive is
    // unplugged and the link dangles. A link is followed before a ".." after it.
    void linksAreJudgedByWhereTheyLed()
    {
        const QTemporaryDir other;
        LoggerDouble listed;
        listed.WriteDataFile(LoggerFile(60, false, "LISTED"));
        const QString listedLink = other.filePath("listed");
        listed.ListThroughLink(listedLink);
        LoggerDouble opened("q7Mu");
        opened.WriteDataFile(LoggerFile(60, false, "OPENED"));
        QVERIFY(QDir().mkpath(opened.FilePath("sub")));
        const QString openedLink = other.filePath("opened");
        const QString intoSub = other.filePath("intoSub");
        QVERIFY(QFile::link(opened.RootPath(), openedLink));
        QVERIFY(QFile::link(opened.FilePath("sub"), intoSub));
        const LoggerDrives& drives = m_app->m_loggerDrives;
        Tick();
        m_window->OpenFiles({openedLink + "/LOGGER.QRV"});
        QVERIFY(drives.Hold(listed.FilePath("LOGGER.pdf")));
        QVERIFY(drives.Hold(listedLink + "/LOGGER.pdf"));
        QVERIFY(drives.Hold(intoSub + "/../LOGGER.pdf"));

        listed.Unplug();
        opened.Unplug();
        Tick();
        QVERIFY(drives.Hold(listed.FilePath("LOGGER.pdf")));
        QVERIFY(drives.Hold(listedLink + "/LOGGER.pdf"));
        QVERIFY(drives.Hold(openedLink + "/LOGGER.QRV"));
        QVERIFY(!drives.Hold(other.filePath("LOGGER.QRV")));
    }

    void nobodyLoggedIn()
    {
        m_app->m_settings.modeUAEnable = 1;
        m_app->m_userAdmin->m_currentUser = -1;
        const qint32 countdown = m_app->m_upgradeCheckCountdown;
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile());
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        QCOMPARE(m_app->m_upgradeCheckCountdown, countdown - 1);
    }

    void startTab_data()
    {
        QTest::addColumn<quint16>("automtion");
        QTest::addColumn<int>("autoSetTab");
        QTest::addColumn<int>("templateButton");
        QTest::addColumn<QString>("page");
        QTest::newRow("Data tab") << quint16(kDoubleCheckOff | 1) << 2 << -1 << "m_table";
        QTest::newRow("Calibration tab") << quint16(kDoubleCheckOff | 1) << 4 << -1 << "m_tabCalibration";
        QTest::newRow("unknown page") << quint16(kDoubleCheckOff | 1) << 7 << -1 << "m_graph";
        QTest::newRow("option off") << quint16(kDoubleCheckOff) << 2 << -1 << "m_graph";
        QTest::newRow("template button chosen") << quint16(kDoubleCheckOff | 1) << 2 << 3 << "m_graph";
    }
    void startTab()
    {
        QFETCH(quint16, automtion);
        QFETCH(int, autoSetTab);
        QFETCH(int, templateButton);
        QFETCH(QString, page);
        auto* tabs = m_window->findChild<QTabWidget*>("m_tabWidget");
        QVERIFY(tabs);
        tabs->setCurrentWidget(m_window->findChild<QWidget*>("m_graph"));
        m_app->m_settings.automtion = automtion;
        m_app->m_settings.autoSetTab = autoSetTab;
        m_app->m_currentTemplateButton = templateButton;
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile());
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(tabs->currentWidget()->objectName(), page);
    }

    // Ticks (after the one that took the logger) in which the current logger is read again.
    void reloadTiming_data()
    {
        QTest::addColumn<quint16>("automtion");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<int>("afterCommand");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("reloads");
        const quint16 periodic = kPeriodicReload | kDoubleCheckOff; // one countdown call per tick
        const quint16 both = kPeriodicReload;                      // two calls per tick
        QTest::newRow("5 s interval: period 10") << periodic << 5u << true << 0 << 23 << QList<int>{11, 22};
        QTest::newRow("300 s interval: period 60") << periodic << 300u << true << 0 << 123 << QList<int>{61, 122};
        QTest::newRow("not recording") << periodic << 5u << false << 0 << 25 << QList<int>{};
        QTest::newRow("both options: every 5.5 ticks") << both << 5u << true << 0 << 17 << QList<int>{6, 11, 17};
        QTest::newRow("double check only: no periodic") << quint16(0) << 5u << true << 0 << 30 << QList<int>{};
        QTest::newRow("after Start/Stop") << periodic << 300u << false << 1 << 5 << QList<int>{1};
        QTest::newRow("after Restart, one call") << periodic << 300u << false << 5 << 8 << QList<int>{5};
        QTest::newRow("after Restart, two calls") << both << 300u << false << 5 << 8 << QList<int>{3};
        QTest::newRow("after Restart, double check only") << quint16(0) << 300u << false << 5 << 8 << QList<int>{5};
        // Without either option the reload after a command still comes; the periodic one not.
        QTest::newRow("neither option, after Start/Stop") << kDoubleCheckOff << 5u << true << 1 << 30 << QList<int>{1};
        QTest::newRow("neither option, after Restart") << kDoubleCheckOff << 5u << false << 5 << 8 << QList<int>{5};
    }
    void reloadTiming()
    {
        QFETCH(quint16, automtion);
        QFETCH(quint32, interval);
        QFETCH(bool, recording);
        QFETCH(int, afterCommand);
        QFETCH(int, ticks);
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile(interval, recording));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_app->m_settings.automtion = automtion;
        m_app->m_reloadCountdown = afterCommand;
        QTEST(ReloadTicks(ticks), "reloads");
    }

    // The period is the shortest interval seen; a slower logger afterwards doesn't lengthen it.
    void reloadPeriodNeverGrows()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile(20, true));
        Tick();
        m_app->m_settings.automtion = kPeriodicReload | kDoubleCheckOff;
        QCOMPARE(ReloadTicks(21), QList<int>{21});
        QCOMPARE(m_app->m_reloadPeriod, 20);
        logger.WriteDataFile(LoggerFile(300, true));
        QCOMPARE(ReloadTicks(21), QList<int>{21});
        QCOMPARE(m_app->m_loggers.first().m_interval, quint32(300));
        QCOMPARE(ReloadTicks(21), QList<int>{21});
        QCOMPARE(m_app->m_reloadPeriod, 20);
    }

    void failedReloadKeepsTheRecord()
    {
        LoggerDouble logger;
        logger.WriteDataFile(LoggerFile(60, true));
        Tick();
        logger.WriteDataFile(QByteArray(100, '\0'));
        m_app->m_loggers.first().m_sampleCount = -1;
        m_window->m_refreshPending = 0;
        m_app->ReloadLogger();
        QCOMPARE(m_app->m_loggers.first().m_sampleCount, -1);
        QCOMPARE(m_window->m_refreshPending, quint8(0));

        logger.WriteDataFile(LoggerFile(60, true));
        m_app->ReloadLogger();
        QCOMPARE(m_app->m_loggers.first().m_sampleCount, 3);
        QCOMPARE(m_window->m_refreshPending, quint8(1));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstPolling)
#include "tst_polling.moc"
} // namespace QUORV_TEST_UNIT
