// Calibration certificates: the report page's PDF button (certificate and calibration file of
// the current logger), the Calibration tab's one-point certificate, the automatic certificate
// process over every open logger, stepped by the report's 1 s timer, and the upload of the
// certificates last written, which only an administrator's click starts.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/ftpsupload.h"
#include "app/version.h"
#include "calibration/caltable.h"
#include "calibration/ccalreport.h"
#include "calibration/certificate.h"
#include "calibration/certificateprocess.h"
#include "calibration/certificatesources.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "useradmin/cuseradmin.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include <algorithm>

namespace {

LoggerRecord* CertRecord(CMainApp& app)
{
    if (app.m_current < 0 || app.m_current >= app.m_loggers.size())
        return nullptr;
    return &app.m_loggers[app.m_current];
}

// A q7LcdMu logger storing raw readings is calibrated by a table and gets no certificate.
bool UnscaledSamples(const LoggerRecord& record)
{
    return record.m_type == DeviceTypeQ7LcdMu && record.m_q7LcdMu && record.m_q7LcdMu->Quorv.RawData();
}

// The plateaus a calibration table takes: selected, with the logger steady over them.
QList<CalTablePoint> TablePoints(const CalReportAnalysis& report)
{
    QList<CalTablePoint> points;
    for (const CalPlateau& p : CalReportAnalysis::SelectedPlateaus(report.m_plateaus, report.m_selected)) {
        if (p.LoggerStable())
            points.append({p.refAverage, p.logAverage});
    }
    return points;
}

} // namespace

void MainWindow::SetUpCertificates()
{
    CCalReport& report = *m_app->m_calReport;
    CertificateProcess::Steps& steps = report.m_process.m_steps;
    CertificateProcess::Server& server = report.m_process.m_server;
    steps.loggerCount = [this] { return int(m_app->m_loggers.size()); };
    steps.hasCurrent = [this] { return CertRecord(*m_app) != nullptr; };
    steps.currentSerial = [this] {
        const LoggerRecord* record = CertRecord(*m_app);
        return record ? record->m_serial : QString();
    };
    steps.selectLoggerRow = [this](int row) { SelectLoggerRow(row); };
    steps.setAsFound = [this] { on_m_radioButtonCalReportAsFound_clicked(true); };
    steps.setAsLeft = [this] { on_m_radioButtonCalReportAsLeft_clicked(true); };
    steps.setAdjust = [this] { SetCalReportAdjust(true); };
    steps.clearCalibrationReply = [&server] {
        if (server.clearReply)
            server.clearReply();
    };
    // The box logger brings its calibration along; without a server channel nothing was asked.
    steps.calibrationReply = [this, &server] {
        const LoggerRecord* record = CertRecord(*m_app);
        if (!server.replyArrived || !record || record->m_type == DeviceTypeORik)
            return CertificateProcess::Reply::NotAsked;
        if (server.replyFailed && server.replyFailed())
            return CertificateProcess::Reply::Failed;
        return server.replyArrived() ? CertificateProcess::Reply::Arrived : CertificateProcess::Reply::Waiting;
    };
    steps.createCertificate = [this] {
        const QString error = CreateCalCertReport();
        if (error.isEmpty())
            KeepCertificatesForUpload();
        return error;
    };
    // The run waits on the coefficient-file request that showing the logger sends.
    constexpr quint8 calReply = CMainApp::ReplyCalArrived | CMainApp::ReplyCalFailed;
    server.replyArrived = [this] { return (m_app->m_serverReplies & CMainApp::ReplyCalArrived) != 0; };
    server.replyFailed = [this] { return (m_app->m_serverReplies & CMainApp::ReplyCalFailed) != 0; };
    server.clearReply = [this] { m_app->m_serverReplies &= quint8(~calReply); };
    steps.clearSensorId = [this] { m_app->m_settings.calibration.sensorId.clear(); };
    steps.restoreReportKind = [this] {
        const LoggerRecord* record = CertRecord(*m_app);
        if (record->m_firstCal)
            on_m_radioButtonCalReportFirstCal_clicked(true);
        else if (record->m_asFound)
            on_m_radioButtonCalReportAsFound_clicked(true);
        else
            on_m_radioButtonCalReportAsLeft_clicked(true);
    };
    steps.updateGraph = [this] { UpdateGraph(); };
    steps.status = [this](const QString& text, int seconds) { ShowStatusMessage(text, seconds); };
    steps.warning = [this](const QString& text) { QMessageBox::warning(this, ProgramTitle(), text); };
    connect(&report, &CCalReport::processStepped, this, &MainWindow::ShowCertificateProcessState);
}

// The Auto button is down while a run is on.
void MainWindow::ShowCertificateProcessState()
{
    ui->m_pushButtonCalRepAuto->setChecked(m_app->m_calReport->m_autoState != CertificateProcess::Idle);
}

void MainWindow::on_m_pushButtonCalRepAuto_clicked()
{
    // A new run's certificates replace those an upload would have sent.
    CertificateProcess& process = m_app->m_calReport->m_process;
    if (process.m_autoState == CertificateProcess::Idle)
        m_certUploadFiles.clear();
    process.Toggle();
    ShowCertificateProcessState();
}

void MainWindow::SelectLoggerRow(int row)
{
    if (QTreeWidgetItem* item = ui->m_treeWidgetLogger->topLevelItem(row))
        ui->m_treeWidgetLogger->setCurrentItem(item);
}

QString MainWindow::CreateCalCertReport()
{
    // An upload after this sends only what this logger got.
    m_certPath.clear();
    m_certLatestPath.clear();
    LoggerRecord* record = CertRecord(*m_app);
    if (!record)
        return tr("No logger is open.");
    CCalReport& report = *m_app->m_calReport;
    AppSettings& settings = m_app->m_settings;
    const QDate calibrationDate = ui->m_dateEditCalRepDate->date(), dueDate = ui->m_dateEditCalRepDue->date();
    const bool unscaled = UnscaledSamples(*record);
    if (!unscaled) {
        CalCertificate certificate(report);
        if (!certificate.CreateCalCert(*record, settings, calibrationDate, dueDate,
                                       ui->m_radioButtonCalReportFirstCal->isChecked()))
            return certificate.m_error;
        m_certPath = certificate.m_certPath;
        m_certLatestPath = certificate.m_certLatestPath;
    }
    if (report.m_plateaus.isEmpty())
        return {};
    // Any plateau the fit took shows the adjustment was applied, whichever plateau comes first.
    const bool fitted = std::any_of(report.m_plateaus.begin(), report.m_plateaus.end(),
                                    [](const CalPlateau& p) { return p.fitted; });
    if (!fitted && !unscaled)
        return {};
    CalibrationPoints& cal = settings.calibration;
    cal.calDate = calibrationDate;
    cal.calDue = dueDate;
    settings.CalHomePath = ui->m_lineEditCalReportPdfPath->text();
    cal.sensorId = record->m_serial;
    bool written = false;
    QString error;
    if (fitted) {
        written = CalReportAnalysis::IsHighTemperatureModel(record->m_deviceName)
            ? CFile::WriteCalFileAmbient(settings, false, nullptr, &error)
            : CFile::WriteCalFile(settings, false, nullptr, &error);
    } else {
        cal.calTable = MakeCalTable(TablePoints(report));
        written = WriteCalTableFile(settings, cal.calTable, false, nullptr, &error);
    }
    if (written)
        return QString();
    const QString text = tr("The calibration file was not written into %1 for %2.").arg(settings.CalHomePath, record->m_serial);
    return error.isEmpty() ? text : text + " " + error;
}

void MainWindow::LoadCalReportLoggers()
{
    AppSettings& s = m_app->m_settings;
    const QStringList files = ReportLoggerFiles(s.calRepLoggerPath, s.calRepRefFile, s.calRepRefFileHum);
    // Without logger files there the loggers already open stay: nothing replaces them.
    if (files.isEmpty())
        return;
    // Opening the report's loggers must not switch away from the report page.
    const quint16 automation = s.automtion;
    s.automtion &= quint16(~1u);
    on_m_actionCloseAllFiles_triggered();
    OpenFiles(files);
    s.automtion = automation;
    CCalReport& report = *m_app->m_calReport;
    report.m_syncOffset = 0;
    report.LoadReference(s.calRepRefFile);
    report.LoadReferenceHum(s.calRepRefFileHum);
}

void MainWindow::PrepareCalReport()
{
    if (!IsCalReportEnabled())
        return;
    LoadCalReportLoggers();
    CCalReport& report = *m_app->m_calReport;
    report.m_syncOffset = 0;
    report.m_refShift = 0;
    ChamberPosition position;
    if (ReferencePosition(m_app->m_settings.calRepRefFile, position)) {
        report.m_refCol = position.col;
        report.m_refRow = position.row;
        report.m_refLevel = position.level;
    }
    const LoggerRecord* record = CertRecord(*m_app);
    // A high-temperature model is analysed on its first channel.
    if (record && CalReportAnalysis::IsHighTemperatureModel(record->m_deviceName)) {
        for (LoggerRecord& each : m_app->m_loggers)
            each.m_channelShown[1] = false;
    }
    ShowCalReportSettings();
}

void MainWindow::on_m_pushButtonCalRepPdf_clicked()
{
    m_certUploadFiles.clear();
    const QString error = CreateCalCertReport();
    if (!error.isEmpty()) {
        QMessageBox::warning(this, ProgramTitle(), error);
        return;
    }
    KeepCertificatesForUpload();
    if (!m_certPath.isEmpty())
        ShowStatusMessage(tr("Certificate written: ") + m_certPath, 10);
}

QStringList MainWindow::CertificateUploadFiles() const
{
    QStringList files;
    for (const QString& path : {m_certPath, m_certLatestPath}) {
        if (!path.isEmpty())
            files << QFileInfo(path).fileName();
    }
    const QString id = m_app->m_settings.calibration.sensorId.trimmed();
    if (!id.isEmpty() && QFileInfo(m_app->m_settings.calRepPdfPath + "/" + id + ".ini").isFile())
        files << id + ".ini";
    return files;
}

void MainWindow::ManualCalibration()
{
    const LoggerRecord* record = CertRecord(*m_app);
    const CalibrationPoints& cal = m_app->m_settings.calibration;
    if (!record || UnscaledSamples(*record) || cal.calNbPoint == 0)
        return;
    CCalReport& report = *m_app->m_calReport;
    CalPlateau point;
    point.refAverage = cal.calRef[0];
    point.logAverage = cal.calLogg[0];
    report.m_plateaus = {point};
    CalCertificate certificate(report);
    if (!certificate.CreateManualCalCert(*record, m_app->m_settings, ui->m_dateEditCalDate->date(),
                                         ui->m_dateEditCalDue->date())) {
        QMessageBox::warning(this, ProgramTitle(), certificate.m_error);
        return;
    }
    m_certPath = certificate.m_certPath;
    m_certLatestPath = certificate.m_certLatestPath;
    m_certUploadFiles.clear();
    KeepCertificatesForUpload();
    ShowStatusMessage(tr("Certificate written: ") + m_certPath, 10);
}

void MainWindow::on_m_pushButtonManualCal_clicked() { ManualCalibration(); }

void MainWindow::KeepCertificatesForUpload()
{
    // Files of another folder than those kept would be sent from the wrong place.
    if (m_certUploadFolder != m_app->m_settings.calRepPdfPath)
        m_certUploadFiles.clear();
    m_certUploadFolder = m_app->m_settings.calRepPdfPath;
    for (const QString& name : CertificateUploadFiles()) {
        if (!m_certUploadFiles.contains(name))
            m_certUploadFiles << name;
    }
}

void MainWindow::on_m_pushButtonCalRepUpload_clicked() { UploadCertificates(); }

// Certificates leave the computer only when an administrator asks for it; the right is checked
// here, whichever way the upload is asked for, and the files sent are in the audit trail.
void MainWindow::UploadCertificates()
{
    const AppSettings& s = m_app->m_settings;
    if (m_certUploadFiles.isEmpty()) {
        QMessageBox::information(this, ProgramTitle(), tr("No certificate has been written to upload."));
        return;
    }
    if (s.calCertServerAddress.trimmed().isEmpty()) {
        QMessageBox::information(this, ProgramTitle(), tr("No certificate server is set in the preferences."));
        return;
    }
    if (m_app->m_ftps->IsBusy()) {
        ShowStatusMessage(tr("An upload is under way."), 10);
        return;
    }
    // The right before the password is asked; the entry once the files are about to go.
    const QString operation = "Upload certificates";
    if (!Authorize(UserRecord::Admin, operation) || (s.calCertFtpPass.isEmpty() && !AskFtpPassword())
        || !Authorize(UserRecord::Admin, operation, operation + ": " + m_certUploadFiles.join(' ')))
        return;
    ShowStatusMessage(tr("Upload CalCert Report:%1").arg(m_certUploadFiles.join(' ')), 30);
    m_app->FtpUpload(m_certUploadFolder, m_certUploadFiles, this, [this](const QString& error) {
        if (error.isEmpty()) {
            ShowStatusMessage(tr("Certificates uploaded."), 10);
            return;
        }
        ShowStatusMessage(QString(), 0);
        QMessageBox::warning(this, ProgramTitle(), tr("FTP Error: %1").arg(error));
    });
}

// Without a password from the secret store the upload asks for it; it is kept for this session
// only.
bool MainWindow::AskFtpPassword()
{
    AppSettings& s = m_app->m_settings;
    bool ok = false;
    const QString password = QInputDialog::getText(
        this, ProgramTitle(), tr("Password of the certificate server account %1:").arg(s.calCertFtpUser),
        QLineEdit::Password, QString(), &ok);
    if (!ok || password.isEmpty())
        return false;
    s.calCertFtpPass = password;
    return true;
}
