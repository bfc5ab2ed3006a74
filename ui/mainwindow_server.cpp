// The window's side of the maker-server exchanges: calibration dates on the Configure tab, the
// coefficient file on the Calibration tab, "Get, Set & Configure", Update Calibration Dates and
// the update check of the Help menu. The requests themselves go through the application core.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/serverprotocol.h"
#include "devices/driverdispatch.h"
#include "devices/q7mu/q7musector.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {

// "day-month-year", the numbers read as far as they go; invalid when they do not make a date.
QDate ServerDate(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})-(\\d{1,2})-(\\d{1,4})"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return QDate();
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

} // namespace

void MainWindow::on_m_actionGetCalibrationDates_triggered() { AskCalibrationDates(); }

void MainWindow::AskCalibrationDates()
{
    if (const LoggerRecord* record = m_app->CurrentRecord())
        m_app->RequestCalDates(record->m_serial);
}

void MainWindow::SetCalibrationDatesFromServer(const QString& item)
{
    const bool due = item.startsWith(QStringLiteral("CalDue="));
    if (!due && !item.startsWith(QStringLiteral("CalDate=")))
        return;
    const QDate date = ServerDate(item.mid(item.indexOf('=') + 1));
    if (date.isValid())
        (due ? ui->m_dateEditConfCalDue : ui->m_dateEditConfCalDate)->setDate(date);
    if (!due)
        return;
    ShowStatusMessage(tr("Get Calibration Dates: ") + ui->m_dateEditConfCalDue->text(), 4);
    if (!m_configureAfterCalDates)
        return;
    m_configureAfterCalDates = false;
    // A logger is configured only with dates the server really gave.
    if (date.isValid())
        ConfigureLogger(true);
}

// The reply is read through a private temporary file and taken only once it has been read whole.
bool MainWindow::LoadCalibrationFromServer(const QString& text)
{
    const LoggerRecord* record = m_app->CurrentRecord();
    const QString id = ServerProtocol::SensorId(text);
    if (!record || !ServerProtocol::IsValidSerial(id))
        return false;
    QTemporaryFile staged(QDir::tempPath() + "/calibration-XXXXXX.ini");
    const QByteArray bytes = text.toUtf8();
    if (!staged.open() || staged.write(bytes) != bytes.size() || !staged.flush())
        return false;
    CalibrationPoints points = m_app->m_settings.calibration;
    const bool read = IsHighTemperatureModel(record->m_deviceName) ? CFile::ReadCalFileAmbient(staged.fileName(), points)
                                                                   : CFile::ReadCalFile(staged.fileName(), points);
    if (!read) {
        ShowStatusMessage(tr("The server's calibration file cannot be read: ") + id, 10);
        return false;
    }
    points.calFileName = QDir::homePath() + "/" + id + ".ini";
    m_app->m_settings.calibration = points;
    UpdateCalibrationTab();
    ui->m_dateEditConfCalDate->setDate(points.calDate);
    ui->m_dateEditConfCalDue->setDate(points.calDue);
    return true;
}

// A q7 logger's calibration is set once the server's file arrives; a box logger's is read from
// the logger at once and asks nothing of the server.
void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
    ui->m_pushButtonCalSet->setChecked(false);
    const LoggerRecord* record = m_app->CurrentRecord();
    if (record && IsQ7Type(record->m_type))
        m_app->m_serverReplies |= CMainApp::ReplySetCalibration;
    GetCalibration();
}

void MainWindow::on_m_pushButtonCalGetSetConf_clicked() { m_calSequenceState = 10; }

// "Get, Set & Configure", one step per tick of the 10 ms timer.
void MainWindow::CalSequenceStep()
{
    CalibrationPoints& points = m_app->m_settings.calibration;
    if (m_calSequenceState == 10) {
        points.calFileName.clear();
        GetCalibration();
        m_calSequenceState = 20;
    } else if (m_calSequenceState == 20) {
        if (m_app->m_serverRequests & 4)
            return;
        m_calSequenceState = 0;
        if (points.calFileName.isEmpty())
            return;
        ui->m_pushButtonCalSet->setChecked(true);
        if (SetCalibration())
            ConfigureLogger(true);
    }
}

void MainWindow::on_m_pushButtonCalDateUpdate_clicked()
{
    const LoggerRecord* record = m_app->CurrentRecord();
    if (!record)
        return;
    const QString operation = "Update calibration dates: " + record->m_serial;
    if (!Authorize(UserRecord::Configure, operation, operation))
        return;
    m_calDatesCountdown = 2;
    QDate calDate;
    QDate dueDate;
    m_app->UpdateCalDates(ui->m_comboBoxCalDateUpdate->currentIndex(), calDate, dueDate);
}

// Two seconds after Update Calibration Dates, and not before the server has taken them, the
// dates are asked back and the logger is configured with them.
void MainWindow::CalDatesCountdownStep()
{
    if (m_calDatesCountdown == 0)
        return;
    if (m_calDatesCountdown == 1 && (m_app->m_serverRequests & 64))
        return;
    if (--m_calDatesCountdown != 0)
        return;
    const LoggerRecord* record = m_app->CurrentRecord();
    if (!record || !record->m_connected)
        return;
    m_configureAfterCalDates = true;
    AskCalibrationDates();
}

// Asked by the user, whatever the automatic check is set to: the answer is shown also when the
// program is up to date.
void MainWindow::on_m_actionCheckForUpdates_triggered()
{
    m_app->m_manualUpgradeCheck = true;
    m_app->FetchUpgradeInfo();
}
