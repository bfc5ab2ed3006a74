// The configuration road: the Configure tab written to a plugged-in logger by its driver, the
// read-back check and the report on the status-bar progress bar; and the Start / Stop command.
#include "mainwindow.h"
#include "app/logcategories.h"
#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "app/commandfile.h"
#include "devices/configtab/configtab.h"
#include "devices/drivecommon.h"
#include "devices/driverdispatch.h"
#include "pdf/cpdf.h"
#include "platform/stagingfile.h"
#include "useradmin/cuseradmin.h"
#include "app/version.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QVariant>

namespace {

constexpr int kReadyCountdown = 4;         // seconds from the last write to "Ready" without the check
constexpr int kDoneCountdown = 5;
constexpr int kVerifyDelayMs = 200;         // the logger takes its new files before the re-read
constexpr int kPastToleranceSecs = 10;
constexpr int kFailureSeconds = 60;         // what a read-back found wrong stays to be read
constexpr int kNotWrittenSeconds = 10;


// The logger-resident template of the driver's family.
void WriteTemplate(CPdf& pdf, Cq7Lcd&, LoggerRecord& record, const QString& path)
{
    pdf.CreateTemplateLcd(&record, path);
}

void WriteTemplate(CPdf& pdf, Cq7LcdMu&, LoggerRecord& record, const QString& path)
{
    pdf.CreateTemplateLcdMu(&record, path);
}

void WriteTemplate(CPdf& pdf, CoRik&, LoggerRecord& record, const QString& path)
{
    pdf.CreateTemplateSmart(&record, path);
}

void WriteTemplate(CPdf& pdf, Cq7Mu&, LoggerRecord& record, const QString& path)
{
    pdf.CreateTemplateMu(&record, path);
}

// False when no file came out. The file is emptied rather than removed: its name stays this
// account's own (a private staging file) and an earlier template cannot pass for this one.
template <class Driver>
bool CreateTemplate(CPdf& pdf, Driver& driver, LoggerRecord& record, const QString& path)
{
    QFile::resize(path, 0);
    WriteTemplate(pdf, driver, record, path);
    return QFileInfo(path).size() > 0;
}

// The settings' time-zone code into the family's sector.
template <class Driver>
void SetTimeZoneCode(Driver& driver, qint32 gmt)
{
    driver.Quorv.gmtCode = quint8(gmt);
}

// What a family adds between the settings and the clock command: a q7LcdMu logger that asks for
// a statement of accuracy and holds a calibration gets the Calibration tab's calibration again.
void ModelExtras(MainWindow&, Cq7Lcd&) {}
void ModelExtras(MainWindow&, Cq7Mu&) {}

void ModelExtras(MainWindow& window, Cq7LcdMu& driver)
{
    if (window.IsStatementOfAccuracyChecked() && TestBit(driver.Quorv.intTemp.alarmStatus, Q7LcdMuBit::CoefficientsValid)) {
        window.ClearCalibration();
        window.SetCalibration();
    }
}

// The box logger in raw-data mode applies no calibration to either probe; the external probe is
// recorded raw when the calibration options ask for it.
void ModelExtras(MainWindow& window, CoRik& driver)
{
    const AppSettings& settings = window.m_app->m_settings;
    if (settings.calRawData) {
        SetBit(driver.Quorv.intTemp.alarmStatus, ORikBit::Calibrated, false);
        SetBit(driver.Quorv.extTemp.alarmStatus, ORikBit::Calibrated, false);
    }
    SetBit(driver.Quorv.intTemp.alarmStatus, ORikBit::ExtTempRaw, settings.calExtBrute);
}

// A step of the road that reaches the drive: its failure stops the road and is logged.
bool Step(bool ok, const char* tag)
{
    if (!ok)
        qCDebug(lcUi) << tag << false;
    return ok;
}

enum class RoadResult { WriteFailed, Written, Verified, VerifyFailed };

// The tab and the time zone into the driver's configuration, then the family's template at
// pdfPath with its placeholders recorded there; false when the template could not be made or
// prepared.
template <class Driver>
bool PrepareTemplate(MainWindow& window, Driver& driver, LoggerRecord& record, CPdf& pdf, const QString& pdfPath)
{
    ConfigTab(driver).ConfigFromUi(window.ui, record.m_connected);
    SetTimeZoneCode(driver, window.m_app->m_settings.GMT);
    pdf.m_userInitials = window.m_app->m_userAdmin->CurrentUserInitials();
    // The logger's PDF tells of the configuration written, not of the recording the record holds.
    LoggerRecord configured = ConfiguredRecord(driver, record);
    bool ok = Step(CreateTemplate(pdf, driver, configured, pdfPath), "CreateTemplate:");
    driver.SetPdfFile(pdfPath);
    ok = ok && Step(driver.PreparePdfTemplate(pdfPath), "PreparePdfTemplate:");
    driver.SetPdfFile(pdfPath);
    return ok;
}

// The template road, then the settings and what the model adds, into the driver's
// configuration; false when the template could not be made or prepared.
template <class Driver>
bool PrepareConfiguration(MainWindow& window, Driver& driver, LoggerRecord& record, CPdf& pdf,
                          const QString& pdfPath)
{
    window.SetProgress(25, 0);
    const bool ok = PrepareTemplate(window, driver, record, pdf, pdfPath);
    ConfigTab(driver).ConfigFromSettings(record);
    ModelExtras(window, driver);
    return ok;
}

// Tab, settings and clock into the logger, then the PDF and the data file; nothing more is
// written once a step failed. With the check on, everything is read back; failures receives what
// the read-back found wrong.
template <class Driver>
RoadResult WriteConfiguration(MainWindow& window, Driver& driver, LoggerRecord& record, const QString& pdfPath,
                              QStringList* failures)
{
    CMainApp& app = *window.m_app;
    const AppSettings& settings = app.m_settings;
    CPdf pdf(&app, settings, app.m_textTable);
    bool ok = PrepareConfiguration(window, driver, record, pdf, pdfPath);
    ok = ok && Step(driver.SendSetClock(record), "SendSetClock:");
    window.SetProgress(50, 0);
    ok = ok && Step(driver.CopyPdf(pdfPath, driver.m_dataPath), "CopyPdf:");
    ok = ok && Step(driver.WriteConfig(driver.m_dataPath), "WriteConfig:");
    window.SetProgress(75, 0);
    if (!ok)
        return RoadResult::WriteFailed;
    if (settings.automtion & AppSettings::AutoDoubleCheckOff)
        return RoadResult::Written;

    const QString label = record.m_label;
    window.ShowStatusMessage(MainWindow::tr("Verifying Logger: ") + label, 4);
    window.m_progressBar->setFormat(MainWindow::tr("Verifying Logger: ") + label);
    window.m_progressBar->setStyleSheet(window.m_progressBar->property("defaultStyleSheet").toString()
                                        + " QProgressBar::chunk { background: rgb(200,165,0); }");
    QCoreApplication::processEvents();
    app.Wait(kVerifyDelayMs);
    if (!VerifyConfiguration(driver, record.m_dataPath, pdfPath, failures))
        return RoadResult::VerifyFailed;
    driver.FillRecord(record);
    return RoadResult::Verified;
}

// The box logger takes its data file before its PDF, then the commands that make it read them;
// it answers nothing, so nothing is read back. failures receives why a command was not written.
RoadResult WriteConfiguration(MainWindow& window, CoRik& driver, LoggerRecord& record, const QString& pdfPath,
                              QStringList* failures)
{
    CMainApp& app = *window.m_app;
    CPdf pdf(&app, app.m_settings, app.m_textTable);
    driver.m_commandError.clear();
    bool ok = PrepareConfiguration(window, driver, record, pdf, pdfPath);
    ok = ok && Step(driver.SendSetClock(record), "SendSetClock:");
    ok = ok && Step(driver.WriteConfig(driver.m_dataPath), "WriteConfig:");
    ok = ok && Step(driver.CopyPdf(pdfPath, driver.m_dataPath), "CopyPdf:");
    window.SetProgress(50, 0);
    QFile::remove(pdfPath);
    for (const char* command : {".0C\r\n", ".0B00\r\n"})
        ok = ok && Step(driver.SendCommand(record, QString::fromLatin1(command)), "SendCommand:");
    window.SetProgress(75, 0);
    if (!driver.m_commandError.isEmpty())
        failures->append(driver.m_commandError);
    return ok ? RoadResult::Written : RoadResult::WriteFailed;
}

} // namespace

// Nothing goes to the logger, so its driver gets back the configuration the logger holds: a
// later save or table of the record must not show settings that were never sent.
bool MainWindow::PrepareLoggerTemplate(LoggerRecord& record, const QString& pdfPath)
{
    bool ok = false;
    WithDriver(record, [&](auto& driver) {
        const auto logger = driver.Quorv;
        CPdf pdf(m_app, m_app->m_settings, m_app->m_textTable);
        ok = PrepareTemplate(*this, driver, record, pdf, pdfPath);
        driver.Quorv = logger;
    });
    return ok;
}

bool MainWindow::IsStatementOfAccuracyChecked() const { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }

// An enabled start or stop time 10 s or more in the past is refused before anything is written.
bool MainWindow::StartStopTimesAhead()
{
    const QDateTime limit = QDateTime::currentDateTime().addSecs(-kPastToleranceSecs);
    const struct
    {
        QCheckBox* box;
        QDateTimeEdit* edit;
        QString text;
    } moments[] = {
        {ui->m_checkBoxConfStartTime, ui->m_dateTimeEditConfStartTime, tr("The autostart timer is past.")},
        {ui->m_checkBoxConfStopTime, ui->m_dateTimeEditConfStopTime, tr("The autostop timer is past.")},
    };
    for (const auto& moment : moments) {
        if (moment.box->isChecked() && moment.edit->dateTime() <= limit) {
            QMessageBox::warning(this, ProgramTitle(), moment.text);
            moment.edit->setFocus();
            return false;
        }
    }
    return true;
}

void MainWindow::ConfigureLogger(bool removeTemplate)
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size() || !StartStopTimesAhead())
        return;
    // The road runs nested event loops in which the 1 s poll may drop or add records, so it
    // works on a copy and writes it back to the record of the same logger afterwards.
    LoggerRecord record = m_app->m_loggers[m_app->m_current];
    const QString label = record.m_label;
    // A report still pending from an earlier configuration must not land on this one.
    m_configCountdown = 0;
    m_configuredPath.clear();

    if (record.m_type == DeviceTypeQ8) {
        if (Authorize(UserRecord::Configure, "Configure: " + label))
            TakeConfigureTab();
        return;
    }
    if (!record.m_connected) {
        QMessageBox::warning(this, ProgramTitle(), tr("Only a connected logger can be configured: ") + label);
        return;
    }
    if (!AlarmLevelsValid(record))
        return;
    if (!IsQ7Type(record.m_type) && record.m_type != DeviceTypeORik)
        return;
    // The logger's recording is dealt with only for a user who may configure.
    if (m_app->m_userAdmin->HasRight(UserRecord::Configure) && !SaveBeforeErasing()) {
        ShowStatusMessage(tr("Nothing was written to the logger: ") + label, kNotWrittenSeconds);
        return;
    }
    // The logger's PDF is staged in a file of this account's own, gone when the road ends unless
    // the caller keeps it to compare with the drive's.
    std::unique_ptr<QTemporaryFile> staged = Platform::MakePrivateStagingFile(".pdf");
    if (!staged) {
        QMessageBox::warning(this, ProgramTitle(), tr("No temporary file can be made for the logger's PDF."));
        return;
    }
    if (!Authorize(UserRecord::Configure, "Configure: " + label, "Configure: " + label))
        return;

    ShowStatusMessage(tr("Configure Logger: ") + label, 4);
    m_progressBar->setFormat(tr("Configure Logger: ") + label);
    m_progressBar->setToolTip(QString());
    SetProgress(0, 0);

    RoadResult result = RoadResult::WriteFailed;
    QStringList failures;
    const QString dataPath = record.m_dataPath;
    m_stagedTemplate.reset();
    WithDriver(record, [&](auto& driver) {
        result = WriteConfiguration(*this, driver, record, staged->fileName(), &failures);
        if (!removeTemplate)
            m_stagedTemplate = std::move(staged);
        // The turn-off comes after the read-back, which needs the logger's clock reply. The box
        // logger has none.
        if constexpr (DriverTraits<std::decay_t<decltype(driver)>>::Q7Family) {
            if (result != RoadResult::WriteFailed && ui->m_checkBoxConfTurnOff->isChecked()
                && !Step(driver.SendTurnOff(record), "SendTurnOff:"))
                result = RoadResult::WriteFailed;
        }
    });

    // Whatever the road gave, the record shows what the drive holds now.
    for (LoggerRecord& listed : m_app->m_loggers) {
        if (listed.m_connected && listed.m_dataPath == dataPath) {
            listed = record;
            ReloadFromDrive(listed);
            m_refreshPending = 1;
        }
    }

    switch (result) {
    case RoadResult::WriteFailed:
        ReportConfigurationFailed(tr("Configuration Failed, Logger: "), label, failures);
        break;
    case RoadResult::VerifyFailed:
        ReportConfigurationFailed(tr("Verification Failed, Logger: "), label, failures);
        break;
    case RoadResult::Written:
        // Reported when the countdown runs out, counted from the last write.
        m_configuredPath = dataPath;
        m_configuredLabel = label;
        SetProgress(75, kReadyCountdown);
        break;
    case RoadResult::Verified:
        m_configuredPath = dataPath;
        m_configuredLabel = label;
        m_progressBar->setValue(99);
        ConfigurationDone(true);
        break;
    }
}

void MainWindow::ReportConfigurationFailed(const QString& text, const QString& label, const QStringList& failures)
{
    SetProgress(100, 0);
    const QString why = failures.join("; ");
    ShowStatusMessage(why.isEmpty() ? text + label : text + label + ": " + why, why.isEmpty() ? 4 : kFailureSeconds);
    m_progressBar->setToolTip(why);
    m_progressBar->setFormat(text + label);
    m_progressBar->setStyleSheet(m_progressBar->property("defaultStyleSheet").toString()
                                 + " QProgressBar::chunk { background: rgb(200,0,0); }");
    QCoreApplication::processEvents();
}

// "Ready" only for the configuration that armed it, and only once; the record that was
// configured is found by its data file, whichever record is selected now.
void MainWindow::ConfigurationDone(bool force)
{
    if (m_configCountdown == 0 && !force)
        return;
    --m_configCountdown;
    if (m_configCountdown > 0 && !force)
        return;
    m_configCountdown = 0;
    if (m_configuredPath.isEmpty() || m_progressBar->value() == 100)
        return;
    const QString path = m_configuredPath;
    m_configuredPath.clear();
    SetProgress(100, kDoneCountdown);
    m_progressBar->setFormat(tr("Ready, please disconnect logger: ") + m_configuredLabel);
    QCoreApplication::processEvents();
    for (LoggerRecord& record : m_app->m_loggers) {
        if (record.m_connected && record.m_dataPath == path)
            record.m_sampleCount = 0;
    }
    m_refreshPending = 1;
}

// A stop time without a start time may end the recording before it starts: the user confirms.
bool MainWindow::ConfirmStopWithoutStart()
{
    if (ui->m_checkBoxConfStartTime->isChecked() || !ui->m_checkBoxConfStopTime->isChecked())
        return true;
    const auto answer = QMessageBox::question(
        this, ProgramTitle(),
        tr("Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, "
           "which ends the recording."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Ok;
}

void MainWindow::on_m_pushButtonConfigureLogger_clicked()
{
    if (!ConfirmStopWithoutStart())
        return;
    ConfigureLogger(true);
    if (m_startStopRole == StartStopRole::Restart)
        m_app->m_reloadCountdown = 5;
}

void MainWindow::on_m_actionProgramLogger_triggered() { ConfigureLogger(true); }

// Stop a recording logger, start an armed or stopped one; the logger is read again next second.
void MainWindow::on_m_pushButtonStartStopLogger_clicked()
{
    if (m_app->m_current < 0 || m_app->m_current >= m_app->m_loggers.size())
        return;
    const LoggerRecord& record = m_app->m_loggers[m_app->m_current];
    const quint32 flags = record.m_statusFlags;
    QString command;
    if (flags & (1u << 0))
        command = QString::asprintf(".%02X%02X\r\n", 0x0E, 0);
    else if (flags & ((1u << 5) | (1u << 6) | (1u << 13)))
        command = QString::asprintf(".%02X%02X\r\n", 0x0E, 1);
    // A record opened from a file has no logger to take the command.
    if (!command.isEmpty() && record.m_connected && IsQ7Type(record.m_type)) {
        const bool stop = flags & (1u << 0);
        const QString entry = (stop ? "Stop logger: " : "Start logger: ") + record.m_label;
        if (!Authorize(UserRecord::Configure, "Start/Stop: " + record.m_label, entry))
            return;
        WithDriver(record, [&](auto& driver) { WriteCommandFile(driver.m_dataPath, command); });
    }
    m_app->m_reloadCountdown = 1;
}
