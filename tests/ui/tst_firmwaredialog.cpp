// The firmware upgrade dialog with the real window, offscreen, and the logger test double: a
// run per family from the image to the reconfigured logger, with the restart in the middle
// played by the double; and the runs that must not start or must stop: a refused image, no
// right, a second logger, a logger that does not come back as itself.
#include <QApplication>

#include "testenv.h"

#include "../devices/firmwarefixture.h"
#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/sectorbytes.h"
#include "ui/cfirmware.h"
#include "ui/mainwindow.h"
#include "ui_cfirmware.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "uafixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 2, 1), QTime(9, 0));
const QString kSerial = "LS9A000042";

// A drive data file of the family: the sector with the firmware major, the serial and, for
// a q7 logger, the status byte 11; a few samples unless it is a logger just restarted.
QByteArray DataFile(quint16 type, int major, quint8 status, int samples)
{
    const auto finish = [&](auto sector) {
        quint8* bytes = BytesOf(sector);
        bytes[2] = quint8(major);
        bytes[3] = 1;
        bytes[11] = status;
        sector.SerialText().SetText(kSerial);
        return sector;
    };
    QList<quint16> words;
    for (int i = 0; i < samples; ++i)
        words << LoggerDouble::Word14(5.0 + i);
    switch (type) {
    case DeviceTypeQ7Lcd:
        return LoggerDouble::DataFile(finish(LoggerDouble::RecordingSector("q7Lcd", kStart, 60, quint16(samples))), words);
    case DeviceTypeQ7Mu:
        return LoggerDouble::Q7MuDataFile(finish(LoggerDouble::Q7MuRecordingSector("q7Mu", kStart, 60, quint16(samples))),
                                          words);
    default: {
        QList<std::pair<quint16, quint16>> records;
        for (quint16 word : words)
            records << std::pair<quint16, quint16>(word, word);
        return LoggerDouble::ORikDataFile(finish(LoggerDouble::ORikRecordingSector(kStart, 60, quint16(samples))), records);
    }
    }
}

QString LabelOf(quint16 type) { return type == DeviceTypeQ7Lcd ? "q7Lcd" : type == DeviceTypeQ7Mu ? "q7Mu" : "oRik"; }

} // namespace

class TestFirmwareDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    QString m_home;
    QString m_files;

    void CoreTick() { QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec")); }
    void WindowTick() { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer")); }
    void Plug(LoggerDouble& logger, const QByteArray& data)
    {
        logger.WriteDataFile(data);
        logger.WritePdf(kStart);
        CoreTick();
        WindowTick();
    }
    // The dialog for the current logger, with its timers still and the double's drive writes.
    std::unique_ptr<CFirmware> Dialog(LoggerDouble& logger, const QString& file)
    {
        auto dialog = std::make_unique<CFirmware>(m_window.get(), m_app->m_loggers.value(m_app->m_current), file);
        dialog->m_timer->stop();
        dialog->m_timer1s->stop();
        dialog->m_driveWriter = logger.Writer();
        return dialog;
    }
    QString ImageFile(quint16 type, int loggerMajor, int imageMajor, const QString& name)
    {
        const FirmwareFormat& format = *FirmwareFormatFor(type, loggerMajor);
        const QString path = m_files + "/" + name;
        QuorvTest::WriteTestFile(path, name.endsWith(".hex")
                                           ? FirmwareFixture::Hex(FirmwareFixture::Image(format, imageMajor, 20, 'd'), format)
                                           : FirmwareFixture::Image(format, imageMajor, 20, 'd'));
        return path;
    }
    QStringList Backups() const { return QDir(m_home).entryList({"*_backup_*.qrv"}, QDir::Files); }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        m_home = QDir::homePath() + "/saves";
        m_files = QDir::homePath() + "/images";
        for (const QString& folder : {m_home, m_files}) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        QSettings store("Quorv", "QuorvManagerAdmin");
        store.clear();
        store.setValue("Settings/appVersion", "1.26.02");
        store.setValue("Settings/curveColor", 0xFF000000u);
        store.setValue("Settings/backgroundColor", 0xFFFFFFFFu);
        store.setValue("Settings/flagAutoUpgradeDisable", true);
        store.setValue("Settings/modeCelsius", true);
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        StopWindowTimers(*m_window);
        m_app->m_settings.automtion = 1 << 14; // no periodic reload
        m_app->m_settings.HomePath = m_home;
        m_app->m_settings.subFolder = 0;
    }
    void cleanup()
    {
        m_app->m_userAdmin->m_currentUser = -1;
        m_window.reset();
    }

    // A whole run: the image goes out as the family's commands and files, the logger leaves
    // and comes back, and gets its backed-up configuration with the new version and no records.
    void wholeRun_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<quint8>("status");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("writes");
        const QStringList pieces{"LOGGER.QRV 65536", "LOGGER.QRV 65536", "LOGGER.QRV 65536",
                                 "LOGGER.QRV 65536", "LOGGER.QRV 65536", "LOGGER.QRV 20480"};
        QTest::newRow("q7Lcd 5, HEX file") << quint16(DeviceTypeQ7Lcd) << 5 << quint8(0) << "q7Lcd_5_20d.hex"
                                           << QStringList{"Upload Firmware", "Upload Firmware..."} << pieces;
        QTest::newRow("q7Mu 4, restart first")
            << quint16(DeviceTypeQ7Mu) << 4 << quint8(0) << "q7Mu_4_20d.qvf"
            << QStringList{"Reboot Logger", "Reboot Logger", "Wait for Logger to reboot...", "Prepare Firmware Upgrade",
                           "Upload Firmware..."}
            << QStringList{"LOGGER.TXT 64512"};
        QTest::newRow("q7Mu 4, restart asked already")
            << quint16(DeviceTypeQ7Mu) << 4 << quint8(0x40) << "q7Mu_4_20d.qvf" << QStringList{"...", "Upload Firmware..."}
            << QStringList{"LOGGER.TXT 64512"};
        QTest::newRow("oRik") << quint16(DeviceTypeORik) << 2 << quint8(0) << "uDek.qvf"
                              << QStringList{"Prepare Firmware Upgrade", "Upload Firmware..."}
                              << QStringList{"FIRMWARE.QRV 174080"};
    }
    void wholeRun()
    {
        QFETCH(quint16, type);
        QFETCH(int, major);
        QFETCH(quint8, status);
        QFETCH(QString, file);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, writes);
        LoggerDouble logger(LabelOf(type));
        Plug(logger, DataFile(type, major, status, 8));
        QCOMPARE(m_app->m_loggers.size(), 1);
        const QString image = ImageFile(type, major, major, file);
        auto dialog = Dialog(logger, image);
        Ui::CFirmware* ui = dialog->ui;
        QCOMPARE(ui->m_lineEditNewFirmwareVersion->text(), QString::number(major) + ".20d");
        QCOMPARE(ui->m_lineEditCurrentFirmwareVersion->text().left(4), QString::number(major) + ".01");
        QVERIFY(ui->m_pushButtonUpgrade->isEnabled());

        QStringList seen;
        ui->m_pushButtonUpgrade->click();
        seen << ui->m_labelInfo->text();
        QVERIFY(!ui->m_pushButtonUpgrade->isEnabled());
        QCOMPARE(Backups().size(), 1);
        // An older q7 logger first takes the upgrade request and restarts.
        while (dialog->m_state >= 5 && dialog->m_state <= 7) {
            if (dialog->m_state == 6) {
                QFile::remove(logger.DataPath());
                CoreTick();
            } else if (dialog->m_state == 7) {
                Plug(logger, DataFile(type, major, 0x40, 0));
            }
            dialog->UpgradeStep(false);
            seen << ui->m_labelInfo->text();
        }
        QCOMPARE(dialog->m_state, 10);
        dialog->UpgradeStep(false);
        seen << ui->m_labelInfo->text();
        QCOMPARE(seen, texts);
        QCOMPARE(dialog->m_state, 15);
        QCOMPARE(logger.FirmwareWrites(), writes);
        QVERIFY(logger.Commands().contains(type == DeviceTypeORik ? ".0B01" : ".FD"));
        QVERIFY(dialog->m_newFirmwareFile.endsWith(".qvf"));

        // The logger restarts: its drive goes and comes back with the new firmware.
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 15);
        QFile::remove(logger.DataPath());
        CoreTick();
        QVERIFY(m_app->m_loggers.isEmpty());
        dialog->UpgradeStep(false);
        dialog->UpgradeStep(false);
        QCOMPARE(ui->m_labelInfo->text(), QString("Wait for Logger to reboot..."));
        QCOMPARE(dialog->m_state, 30);
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 30);
        Plug(logger, DataFile(type, major, 0, 0));
        dialog->UpgradeStep(false);
        QCOMPARE(ui->m_labelInfo->text(), QString("Reconfigure the logger..."));
        QCOMPARE(dialog->m_state, 40);
        WindowTick();
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 50);
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 0);
        QCOMPARE(ui->m_labelInfo->text(), QString("Upgrade done..."));
        QCOMPARE(ui->m_progressBarUpgrade->value(), 50);

        // The logger holds its configuration again, with the new version, no records and no
        // upgrade request; the backup of its recording stays.
        const QByteArray drive = logger.ReadFile("LOGGER.QRV");
        QCOMPARE(quint8(drive.at(2)), quint8(major));
        QCOMPARE(quint8(drive.at(3)), quint8(20));
        QCOMPARE(quint8(drive.at(64)) | quint8(drive.at(65)), 0);
        if (type != DeviceTypeORik)
            QCOMPARE(quint8(drive.at(11)) & 0x40, 0);
        // (the q7Mu's serial takes its family's prefix)
        QVERIFY(drive.contains(kSerial.mid(2).toLatin1()));
        QCOMPARE(Backups().size(), 1);
        if (type == DeviceTypeORik)
            QVERIFY(logger.SystemCommandFile().contains(".0B00"));
    }

    // What keeps a run from starting: nothing reaches the logger and no backup is made.
    void runRefused_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("damaged image") << "checksum";
        QTest::newRow("another family's image") << "family";
        QTest::newRow("no right") << "no right";
        QTest::newRow("second logger") << "Unplug the other loggers";
        QTest::newRow("home path on the logger's drive") << "it would lie on a logger's drive";
    }
    void runRefused()
    {
        QFETCH(QString, why);
        LoggerDouble logger("q7Lcd");
        Plug(logger, DataFile(DeviceTypeQ7Lcd, 5, 0, 8));
        QString image = ImageFile(DeviceTypeQ7Lcd, 5, 5, "good.qvf");
        if (why == "checksum") {
            QByteArray bytes = FirmwareFixture::Image(*FirmwareFormatFor(DeviceTypeQ7Lcd, 5), 5, 20, 'd');
            bytes[0x100] = char(bytes[0x100] ^ 1);
            QuorvTest::WriteTestFile(image, bytes);
        } else if (why == "family") {
            image = ImageFile(DeviceTypeQ7LcdMu, 5, 5, "lcdmu.qvf");
        }
        // The poll takes one logger of a kind at a time; a second one may be in the list all
        // the same (opened before, or read by another road).
        LoggerDouble second("q7Lcd");
        if (why.startsWith("Unplug")) {
            second.WriteDataFile(DataFile(DeviceTypeQ7Lcd, 5, 0, 3));
            LoggerRecord other = m_app->m_loggers[0];
            other.m_dataPath = second.DataPath();
            m_app->m_loggers.append(other);
        }
        // The backup would be the first thing the upgrade erases.
        if (why.endsWith("logger's drive"))
            m_app->m_settings.HomePath = logger.RootPath().chopped(1);
        if (why == "no right") {
            UserRecord user;
            user.login = "viewer";
            user.flags = UserRecord::Viewer | UserRecord::Configure | UserRecord::Active;
            m_app->m_userAdmin->m_enabled = true;
            m_app->m_userAdmin->m_users = {user};
            m_app->m_userAdmin->m_currentUser = 0;
            QFile::remove(m_app->m_userAdmin->AuditFilePath(QDate::currentDate()));
        }
        auto dialog = Dialog(logger, image);
        const bool imageRefused = why == "checksum" || why == "family";
        QCOMPARE(dialog->ui->m_pushButtonUpgrade->isEnabled(), !imageRefused);
        if (imageRefused) {
            QVERIFY2(dialog->ui->m_labelInfo->text().contains(why), qPrintable(dialog->ui->m_labelInfo->text()));
            QVERIFY(dialog->ui->m_lineEditNewFirmwareVersion->text().isEmpty());
        }
        // Started anyway (as the production bench does), the run refuses too.
        dialog->UpgradeStep(true);
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 0);
        QVERIFY(logger.Commands().isEmpty());
        QVERIFY(logger.FirmwareWrites().isEmpty());
        QVERIFY(Backups().isEmpty());
        QCOMPARE(QDir(logger.RootPath()).entryList({"*_backup_*"}), QStringList());
        if (why == "no right") {
            const QString audit = AuditText::WithoutSeals(m_app->m_userAdmin->ReadAudit(QDate::currentDate()));
            QVERIFY2(audit.contains("Access denied: Firmware upgrade: " + kSerial), qPrintable(audit));
        } else {
            QVERIFY2(dialog->ui->m_labelInfo->text().contains(why), qPrintable(dialog->ui->m_labelInfo->text()));
        }
    }

    // Another logger of the kind that turns up while the upgraded one restarts is not taken
    // for it: the run waits for its own logger.
    void otherLoggerIsNotTakenForTheUpgradedOne()
    {
        LoggerDouble logger("oRik");
        Plug(logger, DataFile(DeviceTypeORik, 2, 0, 4));
        auto dialog = Dialog(logger, ImageFile(DeviceTypeORik, 2, 2, "uDek.qvf"));
        dialog->ui->m_pushButtonUpgrade->click();
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 15);
        QFile::remove(logger.DataPath());
        CoreTick();
        dialog->UpgradeStep(false);
        dialog->UpgradeStep(false);
        LoggerDouble stranger("oRik");
        Plug(stranger, DataFile(DeviceTypeORik, 2, 0, 4));
        // The restarting logger's drive holds only the upgrade request, which is no recording:
        // nothing is taken from it.
        QCOMPARE(m_app->m_loggers.size(), 0);
        dialog->UpgradeStep(false);
        QCOMPARE(dialog->m_state, 30);
        QVERIFY(stranger.SystemCommandFile().isEmpty());
    }

    // Check Firmware: the family's newest image from the server, kept only when the maker's
    // signed manifest lists it; then offered for the upgrade.
    void checkFirmwareFromServer_data()
    {
        QTest::addColumn<bool>("signedByMaker");
        QTest::newRow("signed") << true;
        QTest::newRow("signed by a stranger") << false;
    }
    void checkFirmwareFromServer()
    {
        QFETCH(bool, signedByMaker);
        LoggerDouble logger("q7Lcd");
        Plug(logger, DataFile(DeviceTypeQ7Lcd, 5, 0, 8));
        const QByteArray image = FirmwareFixture::Image(*FirmwareFormatFor(DeviceTypeQ7Lcd, 5), 5, 31, 'e');
        const QByteArray manifest =
            QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "  q7Lcd_5_31e.qvf\n";
        const FirmwareFixture::KeyPair maker, stranger;
        const QMap<QString, QByteArray> server{
            {"q7LcdFirmware.txt", "q7Lcd_5_31e.qvf\r\n"},
            {FirmwareManifestName, manifest},
            {FirmwareSignatureName, (signedByMaker ? maker : stranger).Sign(manifest)},
            {"q7Lcd_5_31e.qvf", image}};
        QStringList asked;
        auto dialog = Dialog(logger, QString());
        dialog->m_publicKey = maker.publicKey;
        dialog->m_fetch = [&](const QString& name, const FirmwareDone& done) {
            asked << name;
            done(server.contains(name), server.value(name));
        };
        QVERIFY(dialog->ui->m_pushButtonCheckFirmware->isEnabled());
        QVERIFY(!dialog->ui->m_pushButtonUpgrade->isEnabled());
        const QString path = FirmwareDownloadFolder() + "/q7Lcd_5_31e.qvf";
        QFile::remove(path);
        dialog->ui->m_pushButtonCheckFirmware->click();
        if (signedByMaker) {
            QCOMPARE(dialog->ui->m_lineEditNewFirmwareFile->text(), path);
            QCOMPARE(dialog->ui->m_lineEditNewFirmwareVersion->text(), QString("5.31e"));
            QVERIFY(dialog->ui->m_pushButtonUpgrade->isEnabled());
            QCOMPARE(m_app->m_firmwareFile, path);
        } else {
            QVERIFY(dialog->ui->m_labelInfo->text().contains("signature"));
            QVERIFY(!dialog->ui->m_pushButtonUpgrade->isEnabled());
            QVERIFY(!asked.contains("q7Lcd_5_31e.qvf"));
        }
        QCOMPARE(QFile::exists(path), signedByMaker);
        QFile::remove(path);
    }

    // The dialog as the user sees it, when the tests are asked for pictures.
    void picture()
    {
        const QString folder = qEnvironmentVariable("QUORV_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_SCREENSHOTS names no folder");
        LoggerDouble logger("q7Lcd");
        Plug(logger, DataFile(DeviceTypeQ7Lcd, 5, 0, 8));
        auto dialog = Dialog(logger, ImageFile(DeviceTypeQ7Lcd, 5, 5, "q7Lcd_5_20d.qvf"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(dialog->grab().save(folder + "/firmware-dialog.png"));
        dialog->ui->m_pushButtonUpgrade->click();
        dialog->UpgradeStep(false);
        QTest::qWait(50);
        QVERIFY(dialog->grab().save(folder + "/firmware-dialog-running.png"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TestFirmwareDialog)
#include "tst_firmwaredialog.moc"
} // namespace QUORV_TEST_UNIT
