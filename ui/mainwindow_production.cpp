// The production bench's roads through the window: the firmware upgrade dialog for its firmware
// step and the application's server channel for its calibration steps.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "cfirmware.h"

#include "app/cmainapp.h"
#include "production/cproduction.h"

namespace {

// Bits of CMainApp::m_serverRequests, set while a request waits for its answer.
constexpr quint8 kDatesPending = 1;
constexpr quint8 kCalFilePending = 4;
constexpr quint8 kCalFileReplies = CMainApp::ReplyCalArrived | CMainApp::ReplyNotFound | CMainApp::ReplyCalFailed;

} // namespace

void MainWindow::ConnectProductionBench()
{
    CProduction* bench = m_app->m_production;
    bench->m_upgradeFirmware = [this](const LoggerRecord& logger, const QString& file) {
        return UpgradeFirmwareOnBench(logger, file);
    };
    BenchServer& server = bench->m_server;
    server.requestCalibration = [this] {
        // An earlier request's answer is not this logger's.
        m_app->m_serverReplies &= quint8(~kCalFileReplies);
        GetCalibration();
        return (m_app->m_serverRequests & kCalFilePending) != 0;
    };
    server.calibrationAnswer = [this] {
        const quint8 replies = m_app->m_serverReplies;
        if ((m_app->m_serverRequests & kCalFilePending) || !(replies & CMainApp::ReplyCalArrived))
            return BenchServer::Answer::Pending;
        // A failed or refused request leaves only the calibration an earlier logger left.
        if (replies & (CMainApp::ReplyNotFound | CMainApp::ReplyCalFailed))
            return BenchServer::Answer::NotFound;
        return BenchServer::Answer::Ready;
    };
    server.requestDates = [this] {
        AskCalibrationDates();
        return (m_app->m_serverRequests & kDatesPending) != 0;
    };
    server.datesPending = [this] { return (m_app->m_serverRequests & kDatesPending) != 0; };
}

// The dialog closes itself once the logger runs the new image; a run that stopped keeps the
// dialog open with its reason until the operator closes it.
bool MainWindow::UpgradeFirmwareOnBench(const LoggerRecord& logger, const QString& file)
{
    CFirmware dialog(this, logger, QString());
    dialog.SetFirmwareFile(file);
    dialog.UpgradeStep(true);
    return dialog.exec() == QDialog::Accepted;
}
