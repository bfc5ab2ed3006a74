// The production bench through the real window, offscreen, against the logger double: a logger
// of each family plugged with the bench on runs to a pass with its documents, log line and
// history; a sensor out of limits, a wrong clock, a wrong template, a serial whose last test
// failed, a document that cannot be written and an unplug in the middle each end as they
// must; the firmware step through the upgrade dialog and the calibration steps through a local
// maker's server; the page's focus order; and the bench is an administrator's.
#include <QApplication>

#include "testenv.h"

#include "../app/localservers.h"
#include "../devices/firmwarefixture.h"
#include "../devices/loggerdouble.h"
#include "../ui/modalanswerer.h"
#include "../ui/uafixture.h"

#include "app/cmainapp.h"
#include "devices/drivecommon.h"
#include "devices/driverdispatch.h"
#include "app/cfile.h"
#include "devices/sectorbytes.h"
#include "production/cproduction.h"
#include "ui/cfirmware.h"
#include "ui/mainwindow.h"
#include "ui_cfirmware.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// One family on the bench: the drive label, the production device type, and its files.
struct Family
{
    QString label;
    QString device;
    quint16 type;
    QString prefix;
    bool humidity;
};
const Family kLcd{"q7Lcd", "q7LcdSu", DeviceTypeQ7Lcd, "LS", false};
const Family kLcdMu{"q7LcdMu", "q7LcdMu", DeviceTypeQ7LcdMu, "LM", true};
const Family kMu{"q7Mu", "q7Mu", DeviceTypeQ7Mu, "7M", false};

// A stopped logger of the family that recorded three samples, with its own serial.
QByteArray LoggerFile(const Family& family, const QString& serial)
{
    if (family.type == DeviceTypeQ7Lcd) {
        Q7LcdConfig sector = LoggerDouble::RecordingSector("q7LcdSu", kStart, 60, 3);
        sector.version = 0x0201;
        sector.versionLetter = 'b';
        sector.capacity = 32000;
        sector.battery = 285;
        sector.serial.SetText(serial);
        sector.description.SetText("Batch 12");
        return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                               LoggerDouble::Word14(22.0)});
    }
    if (family.type == DeviceTypeQ7LcdMu) {
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 3);
        sector.versionLetter = 'A';
        sector.vBatt = 300;
        sector.strDeviceSerial.SetText(serial);
        sector.strDeviceDescription.SetText("Cold room|A001");
        QList<quint16> words;
        for (int r = 0; r < 3; ++r)
            words << LoggerDouble::Word14(20.0 + r) << LoggerDouble::HumidityWord(60.0 + r);
        return LoggerDouble::DataFileMu(sector, words);
    }
    Q7MuConfig sector = LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, 3);
    sector.battery = 300;
    sector.serial.SetText(serial);
    sector.description.SetText("Cold room 4");
    QList<quint16> words;
    for (int r = 0; r < 3; ++r)
        words << LoggerDouble::Word14(20.0 + r);
    sector.recordCount = quint16(words.size());
    return LoggerDouble::Q7MuDataFile(sector, words);
}

// The family's template as a saved data file, written by its own driver.
QString WriteTemplate(const Family& family, const QString& folder)
{
    static const AppSettings settings = QuietSettings();
    const QString raw = folder + "/" + family.label + ".raw";
    const QString path = folder + "/" + family.label + "_template.qrv";
    QuorvTest::WriteTestFile(raw, LoggerFile(family, family.prefix + "000000"));
    bool saved = false;
    DispatchType(family.type, [&](auto tag) {
        typename decltype(tag)::Type driver(nullptr, settings);
        saved = driver.ReadDriveFile(raw) && driver.SaveLoggerFile(path);
    });
    return saved ? path : QString();
}

// A q7Lcd logger's file with the firmware major and minor of the upgrade tests.
QByteArray WithFirmware(QByteArray data, int major, int minor)
{
    data[2] = char(major);
    data[3] = char(minor);
    return data;
}

QJsonObject Route(const QString& body, int status = 200, const QString& type = "text/plain")
{
    return QJsonObject{{"status", status}, {"type", type}, {"body", body}};
}

// The maker's coefficient file of a serial with three points, as the program writes them.
QString CoefficientFile(const QString& serial)
{
    AppSettings settings;
    settings.CalHomePath = QuorvTest::HomeDir();
    CalibrationPoints& cal = settings.calibration;
    cal.sensorId = serial;
    cal.calDate = QDate(2026, 2, 3);
    cal.calDue = QDate(2027, 2, 3);
    cal.calNbPoint = 3;
    cal.calRef = {-20.0, 5.0, 40.0};
    cal.calLogg = {-20.2, 5.1, 40.3};
    cal.calCoeff = {0.001, 0.99, 0.05};
    QString path;
    if (!CFile::WriteCalFile(settings, false, &path))
        return QString();
    const QString text = QString::fromUtf8(QuorvTest::ReadTestFile(path));
    QFile::remove(path);
    return text;
}

// The wall clock of the zone the program sets logger clocks in.
QDateTime ZoneNow(const QString& zone)
{
    const QDateTime now = NowInZone(zone);
    return QDateTime(now.date(), now.time());
}

} // namespace

class TstProductionBench : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    CProduction* m_bench = nullptr;
    Ui::MainWindow* ui = nullptr;
    std::unique_ptr<QTemporaryDir> m_prod;
    std::unique_ptr<ModalAnswerer> m_answers;
    LocalServers m_servers; // the maker's server of the calibration steps

    AppSettings& Settings() { return m_app->m_settings; }
    QString ProdPath() const { return m_prod->path(); }
    QString LogPath() const
    {
        return ProdPath() + "/" + ProductionLogName(QDate::currentDate().year());
    }
    QStringList Documents(const QString& serial) const
    {
        return QDir(ProdPath()).entryList({serial + "_*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
    QStringList LogLines() const
    {
        return QString::fromUtf8(QuorvTest::ReadTestFile(LogPath())).split("\r\n", Qt::SkipEmptyParts);
    }

    void SetUpBench(const Family& family, quint32 options)
    {
        AppSettings& s = Settings();
        s.prodPath = ProdPath();
        s.prodDeviceName = family.device;
        s.prodStatus = ProdBit::Enable | options;
        s.prodTemplate = WriteTemplate(family, ProdPath() + "/..");
        s.prodTempMin = "15";
        s.prodTempMax = "30";
        s.prodHumMin = "20";
        s.prodHumMax = "80";
        s.prodSerial = family.prefix + "B30007";
        m_window->RefreshControls();
    }

    // Plugs the logger and lets the program's timers run the bench until the run is over.
    void Run(LoggerDouble& logger, const Family& family, const QString& ownSerial,
             const std::function<bool()>& during = {}, const QByteArray& data = {})
    {
        logger.WriteDataFile(data.isEmpty() ? LoggerFile(family, ownSerial) : data);
        logger.WritePdf(kStart);
        logger.SetClock(ZoneNow(Settings().timeZone));
        if (family.humidity)
            logger.SetHumidity(45.6);
        logger.Reply();
        logger.StartAnswering();
        // A logger keeps its reply current; the double does so between commands.
        QTimer fresh;
        connect(&fresh, &QTimer::timeout, &logger, [&] {
            if (!logger.ReadFile("CMD.TXT").startsWith('.'))
                logger.Reply();
        });
        fresh.start(100);
        m_bench->m_runDataPath.clear();
        const QString dataPath = logger.DataPath();
        bool acted = !during;
        QTRY_VERIFY_WITH_TIMEOUT((acted = acted || during(), acted) && m_bench->m_runDataPath == dataPath
                                     && (m_bench->m_state == 0 || m_bench->m_state == 1010),
                                 60000);
    }

private slots:
    void initTestCase()
    {
        qputenv("QUORV_DRIVES", "");
        QVERIFY(m_servers.StartHttps());
        QuorvTest::SetInstallationValue("makerServerAddress", m_servers.HttpsBase().toString());
    }

    void init()
    {
        qunsetenv("QUORV_DRIVES");
        StoreSettingsWithoutHomePage();
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        m_bench = m_app->m_production;
        ui = m_window->ui;
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabHome), -1);
        m_prod = std::make_unique<QTemporaryDir>(QuorvTest::HomeDir() + "/prodXXXXXX");
        m_answers = std::make_unique<ModalAnswerer>();
        AppSettings& s = Settings();
        s.automtion = AppSettings::AutoDoubleCheckOff;
        s.csvSepIndex = 1;
        s.modeCelsius = true;
        ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
        QCOMPARE(s.prodStatus & ProdBit::Enable, 0u); // off after every start
    }

    void cleanup()
    {
        m_answers.reset();
        m_window.reset();
        m_prod.reset();
        QFile::remove(QDir::homePath() + "/temp.pdf");
    }

    // A good logger of each family: its six documents, its log line, the serial in its sector
    // and the next serial.
    void passes_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("q7Lcd") << 0;
        QTest::newRow("q7LcdMu") << 1;
        QTest::newRow("q7Mu") << 2;
    }
    void passes()
    {
        QFETCH(int, which);
        const Family& family = which == 0 ? kLcd : which == 1 ? kLcdMu : kMu;
        // The q7LcdMu trip report comes with its own issue; its PDF is not asked for yet.
        const quint32 report = family.type == DeviceTypeQ7LcdMu ? 0 : ProdBit::SavePdf;
        SetUpBench(family, ProdBit::SaveQrv | ProdBit::SaveTxt | ProdBit::SaveCsv | ProdBit::SaveLoggerPdf
                               | report | ProdBit::SaveJpg | ProdBit::ReadSensor | ProdBit::CheckTime
                               | ProdBit::Configure | ProdBit::SerialNumber | ProdBit::DoubleCheck
                               | ProdBit::CheckHistory | ProdBit::StatementOfAccuracy);
        const QString serial = family.prefix + "B30007";
        LoggerDouble logger(family.label);
        // QUORV_PRODUCTION_SHOT names a folder for a picture of the tab in the middle of a run.
        const QString shots = qEnvironmentVariable("QUORV_PRODUCTION_SHOT");
        bool shot = shots.isEmpty();
        Run(logger, family, family.prefix + "A10001", [&] {
            if (!shot && m_bench->m_state >= 700) {
                m_window->resize(1400, 900);
                shot = m_window->grab().save(shots + "/production_" + family.label + ".png");
            }
            return shot;
        });

        const QString reading = family.type == DeviceTypeQ7Lcd ? "T=23.45"
            : family.humidity                                  ? "T=23.45 H=45.6"
                                                               : "T=23.45 H=0";
        QCOMPARE(ui->m_labelProdInfo->text(), "Done..." + reading + " Double Check: OK His:OK");
        QCOMPARE(ui->m_labelProdInfo->styleSheet(), QString("color: rgb(0, 160, 0);"));
        QVERIFY2(m_answers->m_texts.isEmpty(), qPrintable(m_answers->m_texts.join('|')));

        const QStringList documents = Documents(serial);
        QCOMPARE(documents.size(), report ? 6 : 5);
        const QRegularExpression name("^" + serial + "(_logger)?_\\d{8}_\\d{6}\\.(qrv|txt|csv|pdf|jpg)$");
        for (const QString& document : documents) {
            QVERIFY2(name.match(document).hasMatch(), qPrintable(document));
            QVERIFY(QFileInfo(ProdPath() + "/" + document).size() > 0);
        }
        QCOMPARE(QDir(ProdPath()).entryList({"*.tmp", "*~"}, QDir::Files).size(), 0);

        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Date;Name;Serial;Description;Firmware;Template;"));
        const QStringList fields = lines[1].split(';');
        QCOMPARE(fields.size(), 15);
        QCOMPARE(fields[2], serial);
        QCOMPARE(fields[5], Settings().prodTemplate);
        QCOMPARE(fields[8], QString("Yes"));
        QCOMPARE(fields[9], QString("Yes"));
        QCOMPARE(fields[11], "Done..." + reading + " Double Check: OK His:OK");
        QCOMPARE(fields[14], QString("YES"));

        QCOMPARE(Settings().prodSerial, family.prefix + "B30008");
        QVERIFY(logger.Commands().join(' ').contains(".31"));
        const QByteArray drive = logger.ReadFile("LOGGER.QRV");
        QVERIFY(drive.contains(serial.toLatin1()));
        // The statement of accuracy that the bench asks for reaches the logger, though the
        // Configure tab showed the template without it.
        QVERIFY(quint8(drive.at(118)) & (1 << 5));
        QVERIFY(m_bench->FindTestRecord(serial).contains("," + serial + ","));
    }

    // Each failure ends with its text, a log line marked ERROR and no next serial; the logger
    // keeps its own serial because the run never configured it.
    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("result");
        QTest::newRow("sensor") << "sensor" << "Temperature ERROR = 40°C" << "ERROR...T=40 His:Error";
        // Two minutes off either way, past the one-minute limit; the seconds a busy machine takes
        // between setting the clock and reading it are let pass.
        QTest::newRow("clock behind") << "clock behind" << "\nis wrong: 1\\d\\dsec" << "ERROR...T=23.45 ";
        QTest::newRow("clock ahead") << "clock ahead" << "\nis wrong: -1\\d\\dsec" << "ERROR...T=23.45 ";
        QTest::newRow("serial failed before") << "history" << "" << "ERROR...T=23.45 His:Error";
        QTest::newRow("record count") << "records" << "" << "ERROR...T=- His:Error Not enough data";
    }
    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(QString, warning);
        QFETCH(QString, result);
        SetUpBench(kLcd, ProdBit::ReadSensor | ProdBit::CheckTime | ProdBit::Configure | ProdBit::SerialNumber
                             | ProdBit::CheckHistory);
        const QString serial = "LSB30007";
        LoggerDouble logger(kLcd.label);
        if (failure == "sensor")
            logger.SetTemperature(40.0);
        if (failure == "records") {
            Settings().prodStatus |= ProdBit::CheckNbRecMin;
            Settings().prodNbRecMin = "4"; // the logger holds 3
        }
        if (failure == "history") {
            QuorvTest::WriteTestFile(LogPath(), ProductionLogHeader(';').toUtf8()
                                                    + "08:00:00 01/01/2026;q7LcdSu;LSB30007;x;2.01b;t;-;-;-;-;"
                                                      "08:00:00 01/01/2026;ERROR... LowBatt;2.85;1.26.02 Admin;ERROR\r\n");
        }
        if (failure.startsWith("clock")) {
            Run(logger, kLcd, "LSA10001", [&] {
                logger.SetClock(ZoneNow(Settings().timeZone).addSecs(failure == "clock ahead" ? 125 : -125));
                logger.Reply();
                return true;
            });
        } else {
            Run(logger, kLcd, "LSA10001");
        }
        const QString status = ui->m_labelProdInfo->text();
        QVERIFY2(status.startsWith(result), qPrintable(status));
        QCOMPARE(ui->m_labelProdInfo->styleSheet(), QString("color: rgb(200, 0, 0);"));
        if (!warning.isEmpty()) {
            QCOMPARE(m_answers->m_texts.size(), 1);
            QVERIFY2(m_answers->m_texts[0].contains(QRegularExpression(warning)), qPrintable(m_answers->m_texts[0]));
        }
        const QStringList lines = LogLines();
        QVERIFY(lines.last().endsWith(";ERROR"));
        QVERIFY(lines.last().contains(";" + status.section(' ', 0, 0)));
        QCOMPARE(Settings().prodSerial, serial);
        if (failure != "history")
            QVERIFY(!logger.ReadFile("LOGGER.QRV").contains(serial.toLatin1()));
    }

    // A failed verification does not fail the run: its line reads YES, so the logger's next run
    // finds no failed test in its history.
    void verificationFailed()
    {
        SetUpBench(kLcdMu, ProdBit::Configure | ProdBit::SerialNumber | ProdBit::DoubleCheck);
        const QString serial = "LMB30007";
        LoggerDouble logger(kLcdMu.label);
        // The logger's clock is an hour off when the verification reads it.
        Run(logger, kLcdMu, "LMA10001", [&] {
            if (m_bench->m_state != 900)
                return false;
            logger.SetClock(ZoneNow(Settings().timeZone).addSecs(-3600));
            logger.Reply();
            return true;
        });
        QCOMPARE(ui->m_labelProdInfo->text(), QString("Done... Double Check: ERROR"));
        QVERIFY(LogLines().last().endsWith(";YES"));
        QCOMPARE(Settings().prodSerial, serial);
        QVERIFY(m_bench->CheckHistory(serial));
    }

    // A template of another family stops the run with the warning and writes nothing further.
    void wrongTemplate()
    {
        SetUpBench(kLcd, ProdBit::Configure | ProdBit::SerialNumber);
        Settings().prodTemplate = WriteTemplate(kMu, ProdPath() + "/..");
        LoggerDouble logger(kLcd.label);
        Run(logger, kLcd, "LSA10001");
        QCOMPARE(m_answers->m_texts, QStringList{"Logger Type Error. Template=q7Mu"});
        QVERIFY(!QFile::exists(LogPath()));
        QVERIFY(!logger.ReadFile("LOGGER.QRV").contains("LSB30007"));
        QCOMPARE(Settings().prodSerial, QString("LSB30007"));
    }

    // The logger leaves while the bench waits after the stop command: the run ends, no
    // document, no log line; an open file beside it is not taken for it.
    void unplugged()
    {
        SetUpBench(kLcd, ProdBit::StopLogger | ProdBit::SaveQrv | ProdBit::Configure | ProdBit::SerialNumber);
        LoggerDouble logger(kLcd.label);
        Run(logger, kLcd, "LSA10001", [&] {
            if (m_bench->m_state != 110 || !logger.Commands().join(' ').contains(".2000"))
                return false;
            logger.Unplug();
            return true;
        });
        QCOMPARE(ui->m_labelProdInfo->text(), QString());
        QVERIFY(Documents("LSB30007").isEmpty());
        QVERIFY(!QFile::exists(LogPath()));
        QCOMPARE(Settings().prodSerial, QString("LSB30007"));
    }

    // A document that cannot be written stops the run before the configuration erases the
    // logger, and says which.
    void documentNotWritten()
    {
        SetUpBench(kLcd, ProdBit::SaveQrv | ProdBit::Configure | ProdBit::SerialNumber);
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s < 60; ++s) // every name the data file may take is a folder
            QDir(ProdPath()).mkdir("LSB30007" + now.addSecs(s).toString("_yyyyMMdd_hhmmss") + ".qrv");
        LoggerDouble logger(kLcd.label);
        Run(logger, kLcd, "LSA10001");
        QVERIFY2(ui->m_labelProdInfo->text().startsWith("ERROR... Save QRV: ERROR"),
                 qPrintable(ui->m_labelProdInfo->text()));
        QVERIFY(!logger.ReadFile("LOGGER.QRV").contains("LSB30007"));
        QVERIFY(LogLines().last().endsWith(";ERROR"));
    }

    // A bench folder on a logger's drive takes no document and no log line: the run stops at the
    // first document, before the configuration erases the logger, and says why.
    void noDocumentOnALoggersDrive()
    {
        SetUpBench(kLcd, ProdBit::SaveQrv | ProdBit::SaveTxt | ProdBit::Configure | ProdBit::SerialNumber);
        LoggerDouble logger(kLcd.label);
        Settings().prodPath = logger.RootPath().chopped(1);
        Run(logger, kLcd, "LSA10001");
        const QString status = ui->m_labelProdInfo->text();
        QVERIFY2(status.startsWith("ERROR... Save QRV: ERROR (it would lie on a logger's drive)"), qPrintable(status));
        QVERIFY2(status.endsWith(" Log: ERROR"), qPrintable(status));
        QCOMPARE(QDir(logger.RootPath()).entryList({"LSB30007*", "QuorvManagerAdmin*"}), QStringList());
        QVERIFY(!logger.ReadFile("LOGGER.QRV").contains("LSB30007"));
    }

    // A serial that is not one never names a file or reaches the sector.
    void serialRefused()
    {
        SetUpBench(kLcd, ProdBit::SaveQrv | ProdBit::Configure | ProdBit::SerialNumber);
        Settings().prodSerial = "../x/LSB3";
        LoggerDouble logger(kLcd.label);
        Run(logger, kLcd, "LSA10001");
        QVERIFY(ui->m_labelProdInfo->text().contains("Serial: ERROR"));
        QCOMPARE(QDir(ProdPath()).entryList(QDir::Files), QStringList{QFileInfo(LogPath()).fileName()});
        QVERIFY(!logger.ReadFile("LOGGER.QRV").contains("../x"));
    }

    // Without the Admin right the bench takes no logger, and says so.
    void needsAdministrator()
    {
        SetUpBench(kLcd, ProdBit::SaveQrv);
        CUserAdmin* users = m_app->m_userAdmin;
        UserRecord viewer;
        viewer.login = "op";
        viewer.flags = UserRecord::Viewer | UserRecord::Active;
        users->m_enabled = true;
        users->m_users = {viewer};
        users->m_currentUser = 0;
        LoggerDouble logger(kLcd.label);
        logger.WriteDataFile(LoggerFile(kLcd, "LSA10001"));
        logger.WritePdf(kStart);
        QTRY_VERIFY_WITH_TIMEOUT(ui->m_labelProdInfo->text().contains("Access denied"), 10000);
        QCOMPARE(m_bench->m_state, 0);
        QVERIFY(Documents("LSA10001").isEmpty());
    }

    // While the bench is on, a file opened does not switch to the start tab.
    void openedFileKeepsTheTab()
    {
        AppSettings& s = Settings();
        s.automtion = AppSettings::AutoShowStartTab;
        s.autoSetTab = 2;
        const QString file = WriteTemplate(kLcd, ProdPath());
        s.prodStatus = ProdBit::Enable;
        m_window->RefreshControls();
        m_window->OpenFiles({file});
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_tabProduction);
        s.prodStatus = 0;
        m_window->RefreshControls();
        m_window->OpenFiles({file});
        QCOMPARE(ui->m_tabWidget->currentWidget(), ui->m_table);
    }

    // The firmware step runs the upgrade dialog for the run's logger. An image the logger takes
    // lets the run go on once the logger is back; an image for another family stops the dialog
    // with its reason, reaches no logger and fails the run.
    void firmwareStep_data()
    {
        QTest::addColumn<quint16>("imageFamily");
        QTest::newRow("image taken") << quint16(DeviceTypeQ7Lcd);
        QTest::newRow("image of another family") << quint16(DeviceTypeQ7LcdMu);
    }
    void firmwareStep()
    {
        QFETCH(quint16, imageFamily);
        SetUpBench(kLcd, ProdBit::CheckVersion | ProdBit::UpgradeFirmware);
        const QString image = ProdPath() + "/../q7Lcd_5_20d.qvf";
        QVERIFY(FirmwareFixture::Write(image, FirmwareFixture::Image(*FirmwareFormatFor(imageFamily, 5), 5, 20, 'd')));
        Settings().prodFirmwarePath = image;
        Settings().prodVersion = "5.20d";
        m_window->RefreshControls();

        LoggerDouble logger(kLcd.label);
        const QByteArray before = WithFirmware(LoggerFile(kLcd, "LSA10001"), 5, 1);
        // The logger leaves once it has the image and comes back running it.
        bool opened = false;
        QString stopped;
        m_answers->m_other = [&](QWidget* modal) {
            auto* dialog = qobject_cast<CFirmware*>(modal);
            if (!dialog)
                return;
            opened = true;
            const bool present = QFile::exists(logger.DataPath());
            if (dialog->m_state == 15 && present) {
                QFile::remove(logger.DataPath());
            } else if (dialog->m_state == 30 && !present) {
                logger.WriteDataFile(WithFirmware(before, 5, 20));
                logger.WritePdf(kStart);
            } else if (dialog->m_state == 0) {
                stopped = dialog->ui->m_labelInfo->text();
                dialog->reject();
            }
        };
        Run(logger, kLcd, "LSA10001", {}, before);

        QVERIFY(opened);
        const QByteArray drive = logger.ReadFile("LOGGER.QRV");
        const QString status = ui->m_labelProdInfo->text();
        if (imageFamily == DeviceTypeQ7Lcd) {
            QVERIFY2(stopped.isEmpty(), qPrintable(stopped));
            QCOMPARE(status, QString("Done..."));
            QVERIFY(logger.Commands().contains(".FD"));
            QCOMPARE(qMakePair(int(drive.at(2)), int(drive.at(3))), qMakePair(5, 20));
            QVERIFY(!LogLines().last().endsWith(";ERROR"));
        } else {
            QVERIFY2(stopped.contains("family"), qPrintable(stopped));
            QCOMPARE(status, QString("Firmware version: ERROR "));
            QVERIFY(!logger.Commands().contains(".FD"));
            QCOMPARE(drive, before);
            QVERIFY(LogLines().last().endsWith(";ERROR"));
        }
    }

    // The calibration steps ask the maker's server for the logger's coefficient file and then
    // its dates: a file that comes reaches the logger with the dates; no file, a failed request
    // or another logger's file end the run before the logger is configured.
    void calibrationFromServer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("file") << "file";
        QTest::newRow("not found") << "not found";
        QTest::newRow("error page") << "error page";
        QTest::newRow("another logger's file") << "other";
    }
    void calibrationFromServer()
    {
        QFETCH(QString, answer);
        SetUpBench(kLcdMu, ProdBit::Configure | ProdBit::SerialNumber | ProdBit::GetCalibration);
        const QString serial = "LMB30007";
        const QString path = "/Quorv/calCert/" + serial + ".ini";
        const QJsonObject routes{
            {"file", Route(CoefficientFile(serial))},
            {"not found", Route("<p>Not Found</p>")},
            {"error page", Route("<html><body>500 Internal Server Error</body></html>", 500, "text/html")},
            {"other", Route(CoefficientFile("LMB39999"))}};
        m_servers.SetRoutes(QJsonObject{
            {path, routes[answer]},
            {"/update.php", Route("Desc=Cold room|A001 %&% CalDate=05-03-2025 %&% CalDue=05-03-2026")}});
        m_servers.ClearRequestLog();
        LoggerDouble logger(kLcdMu.label);
        Run(logger, kLcdMu, "LMA10001");

        const QStringList asked = m_servers.RequestLog();
        QVERIFY2(asked.contains(path), qPrintable(asked.join(' ')));
        const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(logger.ReadFile("LOGGER.QRV"));
        const QString status = ui->m_labelProdInfo->text();
        if (answer == "file") {
            QCOMPARE(status, QString("Done..."));
            QCOMPARE(sector.strDeviceSerial.Text(), serial);
            // The server's file is the calibration set, and the logger keeps its constant term first.
            const CalibrationPoints& cal = m_app->m_settings.calibration;
            QCOMPARE(cal.sensorId, serial);
            QCOMPARE(cal.calNbPoint, 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(sector.calibCoef[size_t(i)].Get(), float(cal.calCoeff[size_t(2 - i)]));
            QVERIFY(sector.calibCoef[0].Get() != 0.0f);
            QCOMPARE(qMakePair(int(sector.calDate.year), int(sector.calDate.month)), qMakePair(25, 3));
            QCOMPARE(asked.filter("POST /update.php set=").size(), 1);
            QVERIFY(LogLines().last().endsWith(";YES"));
        } else {
            QCOMPARE(status, QString("ERROR: Calibration file not found..."));
            QCOMPARE(sector.strDeviceSerial.Text(), QString("LMA10001"));
            QVERIFY(asked.filter("/update.php").isEmpty());
            QVERIFY(!QFile::exists(LogPath()));
        }
    }

    // The Configure tab keeps a statement flag that the configuration holds (the bench's);
    // unticking the tab's box still takes the flag from the logger, ticking it gives it back.
    void statementBoxOfTheConfigureTab_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("q7Lcd") << 0;
        QTest::newRow("q7LcdMu") << 1;
        QTest::newRow("q7Mu") << 2;
    }
    void statementBoxOfTheConfigureTab()
    {
        QFETCH(int, which);
        const Family& family = which == 0 ? kLcd : which == 1 ? kLcdMu : kMu;
        LoggerDouble logger(family.label);
        QByteArray data = LoggerFile(family, family.prefix + "A10001");
        data[118] = char(quint8(data.at(118)) | (1 << 5));
        logger.WriteDataFile(data);
        logger.WritePdf(kStart);
        logger.StartAnswering();
        QTRY_VERIFY_WITH_TIMEOUT(!m_app->m_loggers.isEmpty(), 10000);
        // No reading of the reconfigured logger may refresh the tab between a click and the
        // configuration that takes it in.
        m_app->m_timer1Sec->stop();
        m_window->m_timer->stop();
        m_window->m_timer1s->stop();
        m_window->RefreshControls();
        QCheckBox* box = ui->m_checkBoxConfStatementOfAccuracy;
        QVERIFY(box->isChecked());
        m_answers->m_button = QMessageBox::Yes; // configuring erases the samples, once asked
        const auto configuredFlag = [&] {
            m_window->ConfigureLogger(false);
            return (quint8(logger.ReadFile("LOGGER.QRV").at(118)) & (1 << 5)) != 0;
        };
        box->click();
        QCOMPARE(configuredFlag(), false);
        box->click();
        QCOMPARE(configuredFlag(), true);
    }

    // The page's widgets stand in the window's focus chain in five runs, each entered from and
    // left for the widgets of the other pages around it.
    void focusOrder()
    {
        const QStringList expected{
            "m_dateEditCalDate", "m_checkBoxProdSaveQrv", "m_checkBoxProdSavePdf", "m_checkBoxProdConfigure",
            "m_lineEditProdTemplate", "m_pushButtonProdTemplatePath", "m_checkBoxProdUpgradeFirmware",
            "m_lineEditProdFirmwareFile", "m_pushButtonFirmwareFilePath", "m_dateEditCalDue",
            "m_lineEditProdPath", "m_pushButtonProdPath", "m_listWidgetCalInfo", "m_tableWidgetCal",
            "m_checkBoxProdStressTestEnable", "m_checkBoxProdSerialNumber", "m_pushButtonCalOpen",
            "m_pushButtonReassessmentOK", "m_checkBoxProdReadSensor", "m_checkBoxProdCheckVersion",
            "m_checkBoxProdCheckTime", "m_checkBoxProdTurnOffLogger", "m_checkBoxProdCleanCalibration",
            "m_checkBoxProdBarcodeReader", "m_lineEditProdTempMin", "m_lineEditProdTempMax",
            "m_pushButtonProdGenerateSerial", "m_lineEditProdSerial", "m_comboBoxProdDeviceType",
            "m_lineEditProdBarcodeSerial", "m_checkBoxProdGetCalibration", "m_checkBoxProdCheckHistory",
            "m_lineEditProdHumMin", "m_lineEditProdHumMax", "m_checkBoxProdDoubleCheck", "m_lineEditProdVersion",
            "m_pushButtonCalGetSetConf", "m_tableWidgetMultiStat", "m_lineEditNbResetMax", "m_checkBoxProdSaveJpg",
            "m_checkBoxProdSaveLoggerPdf", "m_checkBoxProdCreateStatementOfAccuracy",
            "m_pushButtonProdGetDescriptionName", "m_checkBoxProdCheckBattMin", "m_checkBoxProdCheckNbReset",
            "m_checkBoxProdSaveCsv", "m_lineEditProdBatt", "m_lineEditProdCheckTime", "m_lineEditProdNbRecMin",
            "m_lineEditProdDescriptionNumber", "m_checkBoxProdSaveTxt", "m_checkBoxProdStopLogger",
            "m_pushButtonProdGetBatt", "m_checkBoxProdStatementOfAccuracy", "m_pushButtonProdGetVersion",
            "m_checkBoxProdCheckNbRecMin", "m_checkBoxProdIncDescriptionNumber", "m_pushButtonProdGetNbRec",
            "m_checkBoxProdCalPos", "m_spinBoxProdCalRow", "m_spinBoxProdCalCol", "m_spinBoxProdCalLevel",
            "m_pushButtonManualCal"};
        QWidget* first = ui->m_dateEditCalDate;
        QStringList chain;
        QWidget* widget = first;
        do {
            if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget && widget != first);
        QCOMPARE(chain, expected);
    }

    // The tab's options write their bits; the server's calibration and the clean-up exclude
    // each other; the version check gates the upgrade.
    void tabOptions()
    {
        Settings().prodStatus = 0;
        m_window->RefreshControls();
        ui->m_checkBoxProdCleanCalibration->click();
        ui->m_checkBoxProdGetCalibration->click();
        QCOMPARE(Settings().prodStatus & (ProdBit::CleanCalibration | ProdBit::GetCalibration),
                 ProdBit::GetCalibration);
        QVERIFY(!ui->m_checkBoxProdCleanCalibration->isChecked());
        ui->m_checkBoxProdStatementOfAccuracy->click();
        QCOMPARE(Settings().prodStatus & ProdBit::GetCalibration, 0u);
        QVERIFY(!ui->m_checkBoxProdUpgradeFirmware->isEnabled());
        ui->m_checkBoxProdCheckVersion->click();
        QVERIFY(ui->m_checkBoxProdUpgradeFirmware->isEnabled());

        Settings().prodPath = ProdPath() + "/missing";
        m_window->RefreshControls();
        QVERIFY(!ui->m_checkBoxProdSaveQrv->isEnabled());
        Settings().prodDeviceName = "q8";
        Settings().prodStatus |= ProdBit::TurnOff;
        m_window->RefreshControls();
        QVERIFY(!ui->m_checkBoxProdTurnOffLogger->isEnabled());
        QCOMPARE(Settings().prodStatus & ProdBit::TurnOff, 0u);

        const QList<std::pair<QString, QString>> colours = {{"Done...", "color: rgb(0, 160, 0);"},
                                                            {"ERROR... Done", "color: rgb(200, 0, 0);"},
                                                            {"Wait for Barcode Serial #", "color: rgb(0, 0, 0);"}};
        for (const auto& [text, style] : colours) {
            m_window->ShowProductionInfo(text);
            QCOMPARE(ui->m_labelProdInfo->styleSheet(), style);
        }

        ui->m_spinBoxProdCalRow->setValue(24);
        ui->m_spinBoxProdCalCol->setValue(10);
        m_window->AdvanceChamberPosition();
        int row = 0, col = 0, level = 0;
        m_window->GetChamberPosition(row, col, level);
        QCOMPARE(qMakePair(row, col), qMakePair(1, 1));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstProductionBench)
#include "tst_productionbench.moc"
} // namespace QUORV_TEST_UNIT
