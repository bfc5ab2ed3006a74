// The Maintenance tab through the real window, offscreen, against the logger double: each
// command writes its command line or its documents only for a user with the Admin right, and
// leaves its outcome (or the refusal) in the audit trail; names made from serials stay in the
// save folder; the quality report takes the logger's own newest line of the production log.
#include <QApplication>

#include "testenv.h"
#include "uafixture.h"
#include "../pdf/pdftools.h"
#include "../devices/loggerdouble.h"
#include "viewerrecorder.h"

#include "app/cmainapp.h"
#include "devices/driverdispatch.h"
#include "production/productionrules.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QRegularExpression>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
constexpr quint16 kDoubleCheckOff = 1 << 14;
const QString kSerial = "LM9B000001";

QByteArray LcdMuFile()
{
    Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 3);
    sector.strDeviceSerial.SetText(kSerial);
    sector.strDeviceDescription.SetText("Cold room 4");
    sector.vBatt = 300;
    sector.versionLetter = 'A';
    QList<quint16> words;
    for (int r = 0; r < 3; ++r)
        words << LoggerDouble::Word14(20.0 + r) << LoggerDouble::HumidityWord(60.0 + r);
    return LoggerDouble::DataFileMu(sector, words);
}

QByteArray LcdFile()
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, 60, 3);
    return LoggerDouble::DataFile(sector, {LoggerDouble::Word14(20.0), LoggerDouble::Word14(21.0),
                                           LoggerDouble::Word14(22.0)});
}

// Every command that writes to a logger or to disk.
const QStringList kGuarded{"Create Statement", "Statement Batch", "Statement from QRV", "Statement for Lot",
                           "Heat Report",      "Quality Report",  "Read CMD.TXT",       "Sync RTC",
                           "SyncTime",         "Reset",           "Stop",               "Check CSV",
                           "Save All Files",   "Create PDF"};
const QStringList kGuardedSlots{
    "on_m_pushButtonDebugCreateStatement_clicked",       "on_m_pushButtonDebugCreateStatementBatch_clicked",
    "on_m_pushButtonDebugCreateStatementFromQrv_clicked", "on_m_pushButtonDebugCreateStatementForLot_clicked",
    "on_m_pushButtonDebugCreateHeatReport_clicked",      "on_m_pushButtonDebugCreateQualityReport_clicked",
    "on_m_pushButtonDebugReadCmd_clicked",               "on_m_pushButtonDebugSyncRTC_clicked",
    "on_m_pushButtonDebugSyncTime_clicked",              "on_m_pushButtonDebugReset_clicked",
    "on_m_pushButtonDebugStop_clicked",                  "on_m_pushButtonDebugCheckCSV_clicked",
    "on_m_pushButtonDebugSaveAllFiles_clicked",          "on_m_pushButtonDebugCreatePDF_clicked"};

// Every file on the logger's drive with its bytes.
QMap<QString, QByteArray> DriveFileBytes(const LoggerDouble& logger)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(logger.RootPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[path] = QuorvTest::ReadTestFile(path);
    }
    return files;
}

} // namespace

class TstMaintenance : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    CUserAdmin* m_users = nullptr;
    Ui::MainWindow* ui = nullptr;
    QString m_home;

    void LogIn(quint16 flags)
    {
        UserRecord user;
        user.login = "olsen";
        user.flags = flags | UserRecord::Active;
        m_app->m_settings.modeUAEnable = 1;
        m_users->m_enabled = true;
        m_users->m_users = {user};
        m_users->m_currentUser = 0;
    }
    QString Audit() const { return AuditText::WithoutSeals(m_users->ReadAudit(QDate::currentDate())); }

    void Plug(LoggerDouble& logger, const QByteArray& file)
    {
        logger.WriteDataFile(file);
        logger.WritePdf(kStart);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_window->RefreshControls();
    }
    void Invoke(const QString& slot) { QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(slot))); }
    QStringList Saved() const { return QDir(m_home).entryList({"*.pdf"}, QDir::Files); }

private slots:
    void init()
    {
        qunsetenv("QUORV_DRIVES");
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        m_users = m_app->m_userAdmin;
        ui = m_window->ui;
        m_app->m_timer1Sec->stop();
        m_window->m_timer->stop();
        m_window->m_timer1s->stop();
        AppSettings& s = m_app->m_settings;
        s.automtion = kDoubleCheckOff;
        s.timeZone = "Europe/Paris";
        s.modeCelsius = true;
        s.language = 3;
        s.subFolder = 0;
        m_home = QuorvTest::HomeDir() + "/saved";
        QDir(m_home).removeRecursively();
        QVERIFY(QDir().mkpath(m_home));
        s.HomePath = m_home;
        s.prodPath = QuorvTest::HomeDir() + "/prod";
        QDir(s.prodPath).removeRecursively();
        QFile::remove(m_users->AuditFilePath(QDate::currentDate()));
    }
    void cleanup()
    {
        m_users->m_currentUser = -1;
        m_window.reset();
    }

    // The tab is out of the window, yet its form is whole and its slots connected.
    void tabIsHiddenButBuilt()
    {
        QCOMPARE(ui->m_tabWidget->indexOf(ui->m_tabDebug), -1);
        QCOMPARE(ui->m_pushButtonDebugSyncRTC->text(), QString("Sync RTC"));
        QCOMPARE(ui->m_dateEditDebugStatementBatchDate->displayFormat(), QString("MM/dd/yyyy"));
        // Copying the template onto a logger whose configuration does not locate its fields is
        // left to Configure.
        QVERIFY(ui->m_pushButtonDebugCreatePDF->isEnabled());
        QVERIFY(!ui->m_pushButtonDebugSavePDF->isEnabled());
        Invoke("on_m_pushButtonDebugShow_clicked");
        QCOMPARE(ui->m_listWidgetDebugInfo->count(), 1);
        QCOMPARE(ui->m_listWidgetDebugInfo->item(0)->text(), QString("loggerInternalStruct:760"));
    }

    void commandsWriteTheirLine_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("audit");
        QTest::newRow("Reset") << "on_m_pushButtonDebugReset_clicked" << "^\\.FF\\r\\n$"
                               << "Maintenance: Reset .FF: " + kSerial;
        QTest::newRow("Stop") << "on_m_pushButtonDebugStop_clicked" << "^\\.0E00\\r\\n$"
                              << "Maintenance: Stop .0E00: " + kSerial;
        QTest::newRow("SyncTime") << "on_m_pushButtonDebugSyncTime_clicked" << "^\\.31[0-9A-F]{14}\\r\\n$"
                                  << "Maintenance: SyncTime .31";
        QTest::newRow("Sync RTC") << "on_m_pushButtonDebugSyncRTC_clicked" << "^\\..+\\r\\n$"
                                  << "Maintenance: Sync RTC: " + kSerial;
    }
    void commandsWriteTheirLine()
    {
        QFETCH(QString, slot);
        QFETCH(QString, line);
        QFETCH(QString, audit);
        LoggerDouble logger("q7LcdMu");
        LogIn(UserRecord::Admin);
        Plug(logger, LcdMuFile());
        Invoke(slot);
        const QString written = QString::fromLatin1(logger.ReadFile("CMD.TXT"));
        QVERIFY2(QRegularExpression(line).match(written).hasMatch(), qPrintable(written));
        QVERIFY2(Audit().contains("\n" + audit), qPrintable(Audit()));
        QVERIFY(!Audit().contains("failed"));
    }

    // Without user administration a command leaves no trail: a trail without a user file reads
    // as a deleted user file, which would keep the next start in regulated mode with nobody in.
    void withoutUserAdministrationNoTrail()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, LcdMuFile());
        Invoke("on_m_pushButtonDebugSyncRTC_clicked");
        QVERIFY(logger.ReadFile("CMD.TXT").startsWith('.'));
        QVERIFY(!QFile::exists(m_users->AuditFilePath(QDate::currentDate())));
        MainWindow next;
        QVERIFY(!next.m_app->m_userAdmin->m_enabled);
    }

    // SyncTime's line holds the computer's clock: hour, minute, second, weekday, day, month,
    // year, each as the hexadecimal of the number itself.
    void syncTimeEncodesTheClock()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, LcdMuFile());
        const QDateTime before = QDateTime::currentDateTime();
        Invoke("on_m_pushButtonDebugSyncTime_clicked");
        const QString line = QString::fromLatin1(logger.ReadFile("CMD.TXT"));
        QCOMPARE(line.size(), 19);
        const QDate day = before.date();
        QCOMPARE(line.mid(9), QString::asprintf("%02X%02X%02X%02X\r\n", day.dayOfWeek(), day.day(), day.month(),
                                                day.year() - 2000));
        QCOMPARE(line.mid(3, 2).toInt(nullptr, 16), before.time().hour());
        QCOMPARE(ui->m_listWidgetDebugInfo->item(0)->text(), line);
    }

    // Without the Admin right every command stops before it writes: no command line, no
    // document, and the refusal is in the audit trail.
    void commandsNeedTheAdminRight()
    {
        ViewerRecorder viewer;
        LoggerDouble logger("q7LcdMu");
        LogIn(UserRecord::Viewer | UserRecord::Download | UserRecord::Configure);
        Plug(logger, LcdMuFile());
        ui->m_lineEditDebugStatementBatchSerial->setText("AB120001");
        ui->m_lineEditDebugStatementBatchNumber->setText("2");
        for (const QString& slot : kGuardedSlots)
            Invoke(slot);
        QVERIFY(!QFile::exists(logger.FilePath("CMD.TXT")));
        QVERIFY(Saved().isEmpty());
        QVERIFY(viewer.m_opened.isEmpty());
        const QString audit = Audit();
        for (const QString& command : kGuarded)
            QVERIFY2(audit.contains("Access denied: Maintenance: " + command), qPrintable(command));
        QVERIFY(!audit.contains("\nMaintenance: "));
    }

    void resetAndStopLeaveASingleUseLoggerAlone()
    {
        LoggerDouble logger("q7Lcd");
        LogIn(UserRecord::Admin);
        Plug(logger, LcdFile());
        Invoke("on_m_pushButtonDebugReset_clicked");
        Invoke("on_m_pushButtonDebugStop_clicked");
        QVERIFY(!QFile::exists(logger.FilePath("CMD.TXT")));
        QVERIFY(!Audit().contains("Maintenance: "));
    }

    // Every document of the tab for the open logger, named after its serial in the save folder,
    // each written whole and in the audit trail.
    void documentsOfTheOpenLogger()
    {
        LoggerDouble logger("q7LcdMu");
        LogIn(UserRecord::Admin);
        Plug(logger, LcdMuFile());
        AppSettings& s = m_app->m_settings;
        QVERIFY(QDir().mkpath(s.prodPath));
        s.csvSepIndex = 1;
        LogIdentity id;
        id.present = true;
        id.name = "q7LcdMuH";
        id.serial = kSerial;
        id.firmware = "5.08A";
        const QDateTime tested(QDate(2026, 12, 3), QTime(14, 5, 33));
        QVERIFY(QuorvTest::WriteTestFile(s.prodPath + "/QuorvManagerAdmin_2026.csv",
                                         (ProductionLogHeader(';')
                                          + ProductionLogLine(tested, id, s, tested, "ERROR...T=21.5 H=48 LowBatt", true))
                                             .toUtf8()));
        ui->m_pushButtonDebugGetFromConfig->click();
        QCOMPARE(ui->m_lineEditDebugStatementBatchSerial->text(), kSerial);
        QCOMPARE(ui->m_dateEditDebugStatementBatchDate->date(), QDate::currentDate());
        ui->m_lineEditDebugStatementBatchSerial->setText("AB120001");
        ui->m_lineEditDebugStatementBatchNumber->setText("3");
        ui->m_dateEditDebugStatementBatchDate->setDate(QDate(2026, 12, 3));
        for (const char* slot : {"on_m_pushButtonDebugCreateStatement_clicked",
                                 "on_m_pushButtonDebugCreateStatementBatch_clicked",
                                 "on_m_pushButtonDebugCreateStatementFromQrv_clicked",
                                 "on_m_pushButtonDebugCreateStatementForLot_clicked",
                                 "on_m_pushButtonDebugCreateHeatReport_clicked",
                                 "on_m_pushButtonDebugCreateQualityReport_clicked"})
            Invoke(slot);
        const QStringList expected{"QualityReport_" + kSerial + ".pdf",
                                   "QuorvStatementOfAccuracy_AB120001.pdf",
                                   "QuorvStatementOfAccuracy_AB120002.pdf",
                                   "QuorvStatementOfAccuracy_AB120003.pdf",
                                   "QuorvStatementOfAccuracy_" + kSerial + ".pdf",
                                   "QuorvVirusHeatTreatProtocolReport_" + kSerial + ".pdf",
                                   "Statement.pdf"};
        QCOMPARE(Saved(), expected);
        for (const QString& name : expected)
            QVERIFY2(PdfTest::QpdfCheckPasses(m_home + "/" + name), qPrintable(name));
        const QString quality = PdfTest::PdfText(m_home + "/QualityReport_" + kSerial + ".pdf").simplified();
        for (const char* text : {"03/12/2026", "14:05:33", "ERROR", "21.5°C", "48%RH", "LowBatt", "Configuration not set"})
            QVERIFY2(quality.contains(QString::fromUtf8(text)), text);
        QVERIFY(!quality.contains("Pass"));
        // The lot statement of the one open logger is named after the Serial field.
        QVERIFY(PdfTest::PdfText(m_home + "/QuorvStatementOfAccuracy_AB120001.pdf").contains(kSerial));
        QVERIFY(PdfTest::PdfText(m_home + "/QuorvStatementOfAccuracy_AB120003.pdf").contains("03/12/2026"));
        const QString audit = Audit();
        QVERIFY(audit.contains("Maintenance: Quality Report: " + m_home + "/QualityReport_" + kSerial + ".pdf"));
        QVERIFY(audit.contains("Maintenance: Statement Batch AB120003: "));
        QVERIFY(!audit.contains("failed"));
    }

    // A serial that holds a path stays one name in the save folder; a serial that leaves no
    // name writes nothing and says so.
    void namesFromSerialsStayInTheSaveFolder()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, LcdMuFile());
        m_app->m_loggers[0].m_serial = "../../evil";
        Invoke("on_m_pushButtonDebugCreateHeatReport_clicked");
        QCOMPARE(Saved(), QStringList{"QuorvVirusHeatTreatProtocolReport_.._.._evil.pdf"});
        QVERIFY(!QFile::exists(QuorvTest::HomeDir() + "/evil.pdf"));
        m_app->m_loggers[0].m_serial = "..";
        Invoke("on_m_pushButtonDebugCreateQualityReport_clicked");
        QCOMPARE(Saved().size(), 1);
        QVERIFY(ui->m_listWidgetDebugInfo->item(ui->m_listWidgetDebugInfo->count() - 1)->text().endsWith("failed"));
    }

    // Create PDF makes the family's logger template from the Configure tab in the save folder,
    // prepared as for the logger, and shows it; the logger and the record's configuration stay
    // as they were. A folder in the way of the file is told and nothing is shown.
    void createPdfPreparesTheTemplate_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("q7Lcd") << "q7Lcd" << LcdFile() << false;
        QTest::newRow("q7LcdMu") << "q7LcdMu" << LcdMuFile() << false;
        QTest::newRow("q7LcdMu, folder in the way") << "q7LcdMu" << LcdMuFile() << true;
    }
    void createPdfPreparesTheTemplate()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, file);
        QFETCH(bool, blocked);
        ViewerRecorder viewer;
        LoggerDouble logger(label);
        LogIn(UserRecord::Admin);
        Plug(logger, file);
        const QString path = m_home + "/abcd.pdf";
        if (blocked)
            QVERIFY(QDir().mkpath(path));
        const QMap<QString, QByteArray> drive = DriveFileBytes(logger);
        const QByteArray config = FactsOf(m_app->m_loggers[0]).config;
        ui->m_lineEditConfDeviceName->setText("Freezer 9");
        Invoke("on_m_pushButtonDebugCreatePDF_clicked");
        QCOMPARE(DriveFileBytes(logger), drive);
        QCOMPARE(FactsOf(m_app->m_loggers[0]).config, config);
        const QString audit = Audit();
        QVERIFY2(audit.contains("\nMaintenance: Create PDF " + m_app->m_loggers[0].m_serial + ": " + path), qPrintable(audit));
        if (blocked) {
            QVERIFY(audit.contains("failed"));
            QVERIFY(ui->m_listWidgetDebugInfo->item(0)->text().endsWith("failed"));
            QVERIFY(viewer.m_opened.isEmpty());
            return;
        }
        QVERIFY(!audit.contains("failed"));
        QCOMPARE(viewer.m_opened, QStringList{path});
        QVERIFY(PdfTest::QpdfCheckPasses(path));
        const QString text = PdfTest::PdfText(path);
        QVERIFY2(text.contains("Freezer 9"), qPrintable(text));
        // The placeholders are blanked once their positions are taken.
        QVERIFY2(!text.contains("xx005"), qPrintable(text));
    }

    // A save folder on a logger's drive takes none of the tab's documents: each is named as not
    // written, with the reason, in the tab's list and the audit trail, and the drive keeps its
    // files.
    void noDocumentOnALoggersDrive()
    {
        LoggerDouble logger("q7LcdMu");
        LogIn(UserRecord::Admin);
        Plug(logger, LcdMuFile());
        m_app->m_settings.HomePath = logger.RootPath().chopped(1);
        ui->m_lineEditDebugStatementBatchSerial->setText("AB120001");
        ui->m_lineEditDebugStatementBatchNumber->setText("2");
        const QMap<QString, QByteArray> drive = DriveFileBytes(logger);
        const QStringList commands{"on_m_pushButtonDebugCreateStatement_clicked",
                                   "on_m_pushButtonDebugCreateStatementBatch_clicked",
                                   "on_m_pushButtonDebugCreateStatementFromQrv_clicked",
                                   "on_m_pushButtonDebugCreateStatementForLot_clicked",
                                   "on_m_pushButtonDebugCreateHeatReport_clicked",
                                   "on_m_pushButtonDebugCreateQualityReport_clicked",
                                   "on_m_pushButtonDebugCreatePDF_clicked"};
        for (const QString& command : commands)
            Invoke(command);
        QCOMPARE(DriveFileBytes(logger), drive);
        QCOMPARE(QDir(logger.RootPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        QStringList refused;
        for (int row = 0; row < ui->m_listWidgetDebugInfo->count(); ++row) {
            const QString text = ui->m_listWidgetDebugInfo->item(row)->text();
            if (text.endsWith(": it would lie on a logger's drive failed"))
                refused << text;
        }
        // Two statements of the batch, one for the lot.
        QCOMPARE(refused.size(), commands.size() + 1);
        QCOMPARE(Audit().count(": it would lie on a logger's drive failed"), refused.size());
    }

    // Check CSV lists every matching line of every log and ends with the newest.
    void checkCsvShowsTheNewestLine()
    {
        LoggerDouble logger("q7LcdMu");
        Plug(logger, LcdMuFile());
        const QString prod = m_app->m_settings.prodPath;
        QVERIFY(QDir().mkpath(prod + "/2025"));
        const QString early = "10:00:00 01/02/2024," + kSerial + ",first\r\n";
        const QString later = "09:00:00 05/02/2024," + kSerial + ",second\r\n";
        QVERIFY(QuorvTest::WriteTestFile(prod + "/2025/a.csv", early.toUtf8()));
        QVERIFY(QuorvTest::WriteTestFile(prod + "/b.csv", (later + "11:00:00 09/02/2024,LX0000,other\r\n").toUtf8()));
        Invoke("on_m_pushButtonDebugCheckCSV_clicked");
        QListWidget* list = ui->m_listWidgetDebugInfo;
        QCOMPARE(list->item(0)->text(), QString("CheckCSV"));
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->item(list->count() - 1)->text(), "-->" + later);
    }
};

QUORV_TEST_WIDGETS_MAIN(TstMaintenance)
#include "tst_maintenance.moc"
} // namespace QUORV_TEST_UNIT
