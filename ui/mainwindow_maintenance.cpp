// The Maintenance (Debug) tab: statements of accuracy, the heat treatment and quality reports of
// the open loggers, raw commands to a connected logger and a few diagnostics. The window takes
// the tab out at start; whoever puts it back still needs the Admin right for every command, and
// each command leaves its outcome in the audit trail.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/commandfile.h"
#include "devices/driverdispatch.h"
#include "export/savenames.h"
#include "pdf/cpdf.h"
#include "production/productionrules.h"
#include "reports/productiontest.h"
#include "useradmin/cuseradmin.h"

#include <QDate>
#include <QDateTime>

namespace {

constexpr int kLoggerInternalStructSize = 760; // the q8 configuration block

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Why path takes no document of the tab, for the outcome: it names no file, or it lies on a
// logger's drive. Empty when it may take one.
QString RefusalOf(const QString& path, const LoggerDrives& drives)
{
    if (path.isEmpty())
        return MainWindow::tr("no file name");
    return drives.Hold(path) ? path + ": " + LoggerDrives::Refusal() : QString();
}

} // namespace

bool MainWindow::MaintenanceAllowed(const QString& command)
{
    return Authorize(UserRecord::Admin, "Maintenance: " + command);
}

// The outcome goes to the audit trail of the logged-in user; a failure also to the tab's list.
// Without user administration nothing is written: a trail without a user file would read as a
// deleted user file at the next start.
void MainWindow::MaintenanceDone(const QString& command, const QString& detail, bool ok)
{
    const QString text = "Maintenance: " + command + ": " + detail + (ok ? QString() : QStringLiteral(" failed"));
    if (!ok)
        ui->m_listWidgetDebugInfo->addItem(text);
    if (m_app->m_userAdmin->m_currentUser >= 0)
        AddAuditMessage(text);
}

LoggerRecord* MainWindow::MaintenanceRecord()
{
    const int current = m_app->m_current;
    return current >= 0 && current < m_app->m_loggers.size() ? &m_app->m_loggers[current] : nullptr;
}

// The save folder, asked again for every file, and a name whose serial part went through the
// data files' sanitiser; empty when the serial leaves no usable name.
QString MainWindow::MaintenancePath(const QString& prefix, const QString& serial)
{
    const QString name = SanitizeFileName(serial);
    if (name.isEmpty())
        return QString();
    return m_app->GetSaveFolder() + "/" + prefix + name + ".pdf";
}

void MainWindow::WriteMaintenanceDocument(const QString& command, const QString& path,
                                          const std::function<bool(CPdf&, const QString&)>& write)
{
    const QString refusal = RefusalOf(path, m_app->m_loggerDrives);
    CPdf pdf(this, m_app->m_settings, m_app->m_textTable);
    const bool ok = refusal.isEmpty() && write(pdf, path);
    MaintenanceDone(command, refusal.isEmpty() ? path : refusal, ok);
}

void MainWindow::on_m_pushButtonDebugCreateStatement_clicked()
{
    const LoggerRecord* record = MaintenanceRecord();
    if (!record || !MaintenanceAllowed("Create Statement"))
        return;
    const QString path = m_app->GetSaveFolder() + "/Statement.pdf";
    WriteMaintenanceDocument("Create Statement " + record->m_serial, path, [&](CPdf& pdf, const QString& to) {
        return pdf.CreateStatement(record->m_deviceName, record->m_serial, QDate::currentDate().toString(kDateFormat),
                                   to, record->m_firmwareVersion);
    });
}

void MainWindow::on_m_pushButtonDebugCreateStatementBatch_clicked()
{
    const LoggerRecord* record = MaintenanceRecord();
    if (!record || !MaintenanceAllowed("Statement Batch"))
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString serial = ui->m_lineEditDebugStatementBatchSerial->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString(kDateFormat);
    const int count = ui->m_lineEditDebugStatementBatchNumber->text().toInt();
    const int start = serial.right(4).toInt();
    const QString prefix = serial.left(4);
    for (int i = 0; i < count; ++i) {
        const QString one = prefix + QString::asprintf("%04d", start + i);
        WriteMaintenanceDocument("Statement Batch " + one, MaintenancePath("QuorvStatementOfAccuracy_", one),
                                 [&](CPdf& pdf, const QString& to) {
                                     return pdf.CreateStatement(name, one, date, to, record->m_firmwareVersion);
                                 });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementFromQrv_clicked()
{
    if (!MaintenanceRecord() || !MaintenanceAllowed("Statement from QRV"))
        return;
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString(kDateFormat);
    for (const LoggerRecord& record : std::as_const(m_app->m_loggers)) {
        WriteMaintenanceDocument("Statement from QRV " + record.m_serial,
                                 MaintenancePath("QuorvStatementOfAccuracy_", record.m_serial),
                                 [&](CPdf& pdf, const QString& to) {
                                     return pdf.CreateStatement(name, record.m_serial, date, to,
                                                                record.m_firmwareVersion);
                                 });
    }
}

void MainWindow::on_m_pushButtonDebugCreateStatementForLot_clicked()
{
    if (!MaintenanceRecord() || !MaintenanceAllowed("Statement for Lot"))
        return;
    QString serials;
    for (const LoggerRecord& record : std::as_const(m_app->m_loggers))
        serials += record.m_serial + ",";
    const QString name = ui->m_lineEditDebugStatementBatchName->text();
    const QString lot = ui->m_lineEditDebugStatementBatchSerial->text();
    const QString date = ui->m_dateEditDebugStatementBatchDate->date().toString(kDateFormat);
    WriteMaintenanceDocument("Statement for Lot " + lot + ": " + serials, MaintenancePath("QuorvStatementOfAccuracy_", lot),
                             [&](CPdf& pdf, const QString& to) {
                                 return pdf.CreateStatementForLot(name, serials, date, to);
                             });
}

void MainWindow::on_m_pushButtonDebugGetFromConfig_clicked()
{
    ui->m_lineEditDebugStatementBatchName->setText(ui->m_lineEditConfDeviceName->text());
    ui->m_lineEditDebugStatementBatchSerial->setText(ui->m_lineEditConfDeviceSerial->text());
    ui->m_dateEditDebugStatementBatchDate->setDate(QDate::currentDate());
}

void MainWindow::on_m_pushButtonDebugCreateHeatReport_clicked()
{
    if (!MaintenanceRecord() || !MaintenanceAllowed("Heat Report"))
        return;
    for (const LoggerRecord& record : std::as_const(m_app->m_loggers)) {
        WriteMaintenanceDocument("Heat Report", MaintenancePath("QuorvVirusHeatTreatProtocolReport_", record.m_serial),
                                 [&](CPdf& pdf, const QString& to) { return pdf.CreateHeatTreatReport(record, to); });
    }
}

void MainWindow::on_m_pushButtonDebugCreateQualityReport_clicked()
{
    if (!MaintenanceRecord() || !MaintenanceAllowed("Quality Report"))
        return;
    for (const LoggerRecord& record : std::as_const(m_app->m_loggers)) {
        const QString test = FindProductionTest(*m_app->m_file, m_app->m_settings.prodPath, record.m_serial);
        if (test.isEmpty())
            ui->m_listWidgetDebugInfo->addItem(tr("No production test found for %1").arg(record.m_serial));
        WriteMaintenanceDocument("Quality Report", MaintenancePath("QualityReport_", record.m_serial),
                                 [&](CPdf& pdf, const QString& to) { return pdf.CreateQualityReport(record, test, to); });
    }
}

// The family's logger-resident template made from the Configure tab, as the configuration road
// makes it, but kept in the save folder and shown instead of copied to the logger.
void MainWindow::on_m_pushButtonDebugCreatePDF_clicked()
{
    LoggerRecord* record = MaintenanceRecord();
    if (!record || (!IsQ7Type(record->m_type) && record->m_type != DeviceTypeORik) || !MaintenanceAllowed("Create PDF"))
        return;
    const QString path = m_app->GetSaveFolder() + "/abcd.pdf";
    const QString refusal = RefusalOf(path, m_app->m_loggerDrives);
    const bool ok = refusal.isEmpty() && PrepareLoggerTemplate(*record, path);
    MaintenanceDone("Create PDF " + record->m_serial, refusal.isEmpty() ? path : refusal, ok);
    if (ok)
        CPdf::OpenPdf(path);
}

// Reads the q7 logger's command file and lists its whole reply; sendClock sets its clock first.
void MainWindow::MaintenanceReply(const QString& command, bool sendClock)
{
    LoggerRecord* record = MaintenanceRecord();
    if (!record || !IsQ7Type(record->m_type) || !MaintenanceAllowed(command))
        return;
    bool sent = true;
    QString reply;
    WithDriver(*record, [&](auto& driver) {
        if constexpr (DriverTraits<std::decay_t<decltype(driver)>>::Q7Family) {
            if (sendClock)
                sent = driver.SendSetClock(*record);
            driver.ReadCommandReply(driver.m_dataPath);
            reply = driver.m_replyText;
        }
    });
    ui->m_listWidgetDebugInfo->addItem(reply);
    MaintenanceDone(command, record->m_serial, sent);
}

void MainWindow::on_m_pushButtonDebugReadCmd_clicked()
{
    MaintenanceReply("Read CMD.TXT", false);
}

void MainWindow::on_m_pushButtonDebugSyncRTC_clicked()
{
    MaintenanceReply("Sync RTC", true);
}

void MainWindow::on_m_pushButtonDebugSyncTime_clicked()
{
    LoggerRecord* record = MaintenanceRecord();
    if (!record || !MaintenanceAllowed("SyncTime"))
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    const QString line = QString::asprintf(".%02X%02X%02X%02X%02X%02X%02X%02X\r\n", 0x31, t.hour(), t.minute(), t.second(),
                                           d.dayOfWeek(), d.day(), d.month(), d.year() - 2000);
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(line);
    MaintenanceDone("SyncTime " + line.trimmed(), record->m_serial, WriteCommandFile(record->m_dataPath, line));
}

// A raw command line to a multi-use logger's command file.
void MainWindow::MaintenanceCommand(const QString& command, const QString& line)
{
    LoggerRecord* record = MaintenanceRecord();
    if (!record || (record->m_type != DeviceTypeQ7LcdMu && record->m_type != DeviceTypeQ7Mu)
        || !MaintenanceAllowed(command))
        return;
    QString dataPath;
    WithDriver(*record, [&](auto& driver) { dataPath = driver.m_dataPath; });
    MaintenanceDone(command + " " + line.trimmed(), record->m_serial, WriteCommandFile(dataPath, line));
}

void MainWindow::on_m_pushButtonDebugReset_clicked()
{
    MaintenanceCommand("Reset", QString::asprintf(".%02X\r\n", 255));
}

void MainWindow::on_m_pushButtonDebugStop_clicked()
{
    MaintenanceCommand("Stop", QString::asprintf(".%02X%02X\r\n", 14, 0));
}

void MainWindow::on_m_pushButtonDebugRefreshQRV_clicked()
{
    const LoggerRecord* record = MaintenanceRecord();
    if (!record || !MaintenanceAllowed("Refresh QRV"))
        return;
    m_app->ReloadLogger();
    MaintenanceDone("Refresh QRV", record->m_serial, true);
}

// How the newest production-log line of the current logger is found, step by step. An empty
// label would match every line, so the serial stands in then.
void MainWindow::on_m_pushButtonDebugCheckCSV_clicked()
{
    const LoggerRecord* record = MaintenanceRecord();
    if (!record || !MaintenanceAllowed("Check CSV"))
        return;
    QListWidget* list = ui->m_listWidgetDebugInfo;
    list->clear();
    list->addItem("CheckCSV");
    const QString text = record->m_label.isEmpty() ? record->m_serial : record->m_label;
    QStringList lines;
    if (!text.isEmpty()) {
        for (const QString& path : m_app->m_file->ListFiles(m_app->m_settings.prodPath, "*.csv", 0)) {
            list->addItem(path);
            for (const QString& line : m_app->m_file->FindLines(path, text)) {
                list->addItem("\t" + line);
                lines << line;
            }
        }
    }
    list->addItem("-->" + NewestTestRecord(lines));
    MaintenanceDone("Check CSV", text, true);
}

void MainWindow::on_m_pushButtonDebugSaveAllFiles_clicked()
{
    if (!MaintenanceAllowed("Save All Files"))
        return;
    QTreeWidget* tree = ui->m_treeWidgetLogger;
    for (int i = 0; i < m_app->m_loggers.size() && i < tree->topLevelItemCount(); ++i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        on_m_actionSave_triggered();
    }
    MaintenanceDone("Save All Files", QString::number(m_app->m_loggers.size()), true);
}

void MainWindow::on_m_pushButtonDebugShow_clicked()
{
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(QString("loggerInternalStruct:%1").arg(kLoggerInternalStructSize));
}

void MainWindow::on_m_pushButtonDebugCheckUpgrade_clicked()
{
    if (!MaintenanceAllowed("Check Upgrade"))
        return;
    m_app->FetchUpgradeInfo();
    MaintenanceDone("Check Upgrade", QString(), true);
}
