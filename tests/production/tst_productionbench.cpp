// The production bench through the real window, offscreen, against the logger double: a logger
// of each family plugged with the bench on runs to a pass with its documents, log line and
// history; a sensor out of limits, a wrong clock, a wrong template, a serial whose last test
// failed, a document that cannot be written and an unplug in the middle each end as they
// must; and the bench is an administrator's.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"
#include "../ui/modalanswerer.h"

#include "app/cmainapp.h"
#include "devices/drivecommon.h"
#include "devices/driverdispatch.h"
#include "production/cproduction.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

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
             const std::function<bool()>& during = {})
    {
        logger.WriteDataFile(LoggerFile(family, ownSerial));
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
    void initTestCase() { qputenv("QUORV_DRIVES", ""); }

    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        m_bench = m_app->m_production;
        ui = m_window->ui;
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
        QVERIFY(logger.ReadFile("LOGGER.QRV").contains(serial.toLatin1()));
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
        QTest::newRow("clock") << "clock" << "\nis wrong: 12" << "ERROR...T=23.45 ";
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
        if (failure == "clock") {
            Run(logger, kLcd, "LSA10001", [&] {
                logger.SetClock(ZoneNow(Settings().timeZone).addSecs(-125));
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
            QVERIFY2(m_answers->m_texts[0].contains(warning), qPrintable(m_answers->m_texts[0]));
        }
        const QStringList lines = LogLines();
        QVERIFY(lines.last().endsWith(";ERROR"));
        QVERIFY(lines.last().contains(";" + status.section(' ', 0, 0)));
        QCOMPARE(Settings().prodSerial, serial);
        if (failure != "history")
            QVERIFY(!logger.ReadFile("LOGGER.QRV").contains(serial.toLatin1()));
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
        QCOMPARE(QPair(row, col), QPair(1, 1));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstProductionBench)
#include "tst_productionbench.moc"
