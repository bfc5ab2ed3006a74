// The once-a-second poll: version-check countdown, log-out countdown, logger detection,
// disconnection, the live reply of the current logger and the reloads of a recording logger.
#include "cmainapp.h"

#include "devices/driverdispatch.h"
#include "export/recordfiles.h"
#include "production/cproduction.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// Kinds in the order detection tries them; a kind is taken once DispatchType knows its driver.
constexpr quint16 kDetectionOrder[] = {DeviceTypeQ7Lcd, DeviceTypeQ7LcdMu, DeviceTypeQ7Mu, DeviceTypeORik};

// A refused drive's message stays long enough to be read beside a plugged-in logger.
constexpr int kRefusalSeconds = 60;

// The reply is read again on every tenth tick.
constexpr qint32 kStatusTicks = 10;

bool ShowsStartTab(const CMainApp& app)
{
    return (app.m_settings.automtion & AppSettings::AutoShowStartTab) && !app.m_parent->IsCalReportEnabled()
        && app.m_currentTemplateButton == -1 && !(app.m_settings.prodStatus & 1);
}

// A detected logger joins the list, becomes current and the window catches up on its next tick.
void AdoptLogger(CMainApp& app, const LoggerRecord& record)
{
    MainWindow* window = app.m_parent;
    // In regulated use a download that leaves no trace is not taken; the next tick tries again.
    if (app.m_userAdmin->m_currentUser >= 0 && !window->AddAuditMessage("Download: " + record.m_serial))
        return;
    app.m_loggers.append(record);
    app.m_current = qint32(app.m_loggers.size() - 1);
    // The tree may leave no record current (several were selected): the save follows the driver.
    app.m_downloadsToSave.append({DriverObject(app.m_loggers.last()), record.m_serial});
    window->ShowDamage();
    if (ShowsStartTab(app))
        window->ShowStartTab(app.m_settings.autoSetTab);
    // The box logger is never asked for its password and has no reply to show.
    if (IsQ7Type(record.m_type))
        window->ReadLoggerReply();
    else
        window->m_askLoggerPassword = 0;
    window->m_refreshPending = 1;
    window->m_alarmDelayLimitsPending = 1;
    window->m_autoSavePending = 1;
    app.ServerStepAtDetection(app.m_loggers.last());
    if (app.m_settings.prodStatus & 1)
        app.m_production->Step(1);
    app.m_replyRefreshCountdown = 1;
}

// A refused data file is reported once, until its reason changes or its drive goes away.
void ReportRefusal(CMainApp& app, const DriveRefusal& refusal)
{
    if (refusal.reason.isEmpty() || app.m_refusedDrives.value(refusal.dataPath) == refusal.reason)
        return;
    app.m_refusedDrives.insert(refusal.dataPath, refusal.reason);
    const QString drive = QDir::toNativeSeparators(QFileInfo(refusal.dataPath).absolutePath());
    app.m_parent->ShowStatusMessage(
        CMainApp::tr("The logger on %1 is not read: %2.").arg(drive, refusal.reason), kRefusalSeconds);
}

// A logger's drive counts as one from the moment it is seen, also one that waits behind a logger
// of its kind, whose file is refused or that the detection passes over.
void RememberLoggerDrives(CMainApp& app)
{
    for (quint16 kind : kDetectionOrder) {
        for (const QString& root : LoggerDriveRoots(kind))
            app.m_loggerDrives.Remember(root);
    }
}

// At most one new logger per tick, so the event loop runs between two whole-memory reads.
bool TakeNewLogger(CMainApp& app)
{
    for (quint16 kind : kDetectionOrder) {
        if (app.IsLoggerConnected(kind))
            continue;
        LoggerRecord record;
        DriveRefusal refusal;
        if (DetectLogger(kind, &app, &record, &refusal)) {
            app.m_refusedDrives.remove(record.m_dataPath);
            AdoptLogger(app, record);
            return true;
        }
        ReportRefusal(app, refusal);
    }
    return false;
}

// The current logger's reply one tick after it was taken, then on every tenth tick.
void RefreshReply(CMainApp& app)
{
    const LoggerRecord* record = app.CurrentRecord();
    if (!record || !record->m_connected)
        return;
    if (app.m_replyRefreshCountdown != 0 && --app.m_replyRefreshCountdown == 0)
        app.m_parent->ReadLoggerReply();
    const qint32 next = qMin(app.m_statusCountdown, kStatusTicks);
    if (next == 0) {
        app.m_statusCountdown = kStatusTicks - 1;
        return;
    }
    app.m_statusCountdown = next - 1;
    if (app.m_statusCountdown == 0) {
        app.m_parent->ReadLoggerReply();
        app.m_statusCountdown = kStatusTicks;
    }
}

// The reload that the window asks for after a Start/Stop command or a "Restart" configuration.
void PostCommandCountdown(CMainApp& app)
{
    if (app.m_reloadCountdown != 0 && --app.m_reloadCountdown == 0)
        app.ReloadLogger();
}

// A recording logger is reloaded once per period + 1 calls; the period is the shortest
// interval seen so far, within 10 to 60 s.
void PeriodicCountdown(CMainApp& app)
{
    const LoggerRecord* record = app.CurrentRecord();
    if (!record || !(record->m_statusFlags & 1))
        return;
    if (record->m_interval < quint32(app.m_reloadPeriod))
        app.m_reloadPeriod = qint32(record->m_interval);
    app.m_reloadPeriod = qBound(10, app.m_reloadPeriod, 60);

    if (app.m_reloadTick > app.m_reloadPeriod)
        app.m_reloadTick = app.m_reloadPeriod;
    if (app.m_reloadTick != 0) {
        if (--app.m_reloadTick == 0)
            app.ReloadLogger();
    } else if (app.m_settings.automtion & AppSettings::AutoPeriodicReload) {
        app.m_reloadTick = app.m_reloadPeriod;
    }
}

} // namespace

void CMainApp::Timer1Sec()
{
    if (m_upgradeCheckCountdown != 0 && --m_upgradeCheckCountdown == 0 && !m_settings.flagAutoUpgradeDisable)
        FetchUpgradeInfo();

    if (m_settings.modeUAEnable != 0) {
        if (m_userAdmin->m_enabled && m_userAdmin->m_logoutCountdown != 0 && m_userAdmin->m_currentUser >= 0) {
            if (--m_userAdmin->m_logoutCountdown == 0) {
                m_userAdmin->m_logoutPending = true;
                m_userAdmin->m_logoutTimedOut = true;
            }
        }
        if (m_userAdmin->m_currentUser < 0)
            return;
    }

    RememberLoggerDrives(*this);
    if (TakeNewLogger(*this))
        return;
    CheckDisconnected();

    const bool periodicReload = m_settings.automtion & AppSettings::AutoPeriodicReload;
    const bool doubleCheck = !(m_settings.automtion & AppSettings::AutoDoubleCheckOff);
    if (periodicReload) {
        RefreshReply(*this);
        ReloadCountdown();
    }
    if (doubleCheck)
        ReloadCountdown();
    // Without either option the reload after a command still comes, once per tick.
    if (!periodicReload && !doubleCheck && m_current != -1)
        PostCommandCountdown(*this);
}

bool CMainApp::IsLoggerConnected(quint16 deviceType) const
{
    for (const LoggerRecord& record : m_loggers) {
        if (record.m_connected && record.m_type == deviceType)
            return true;
    }
    return false;
}

qint32 CMainApp::IndexOfDriver(const QObject* driver) const
{
    for (qint32 i = 0; driver && i < m_loggers.size(); ++i) {
        if (DriverObject(m_loggers[i]) == driver)
            return i;
    }
    return -1;
}

void CMainApp::SelectFirstRecord()
{
    m_current = m_loggers.isEmpty() ? -1 : 0;
    m_selection = m_loggers.isEmpty() ? QList<qint32>() : QList<qint32>{0};
    m_selectedTrip = -1;
}

// A logger whose data file is gone was unplugged; a locked one had its password refused. The
// graph and the tree then show the same record. A drive that went away is held no more: plugged
// in again, it is read as a logger.
// A download whose automatic save is still to come is saved as it was read, its logger gone.
void CMainApp::KeepUnsavedDownload(const LoggerRecord& record)
{
    for (Download& download : m_downloadsToSave) {
        if (download.driver == DriverObject(record))
            download.unplugged = record;
    }
}

void CMainApp::CheckDisconnected()
{
    for (auto it = m_refusedDrives.begin(); it != m_refusedDrives.end();)
        it = QFile::exists(it.key()) ? std::next(it) : m_refusedDrives.erase(it);
    for (LoggerRecord& record : m_loggers) {
        if (!record.m_heldDrive.isEmpty() && !QFile::exists(record.m_heldDrive))
            record.m_heldDrive.clear();
    }
    for (int i = 0; i < m_loggers.size();) {
        const LoggerRecord& record = m_loggers[i];
        if (record.m_connected && (!QFile::exists(record.m_dataPath) || record.m_locked)) {
            KeepUnsavedDownload(record);
            m_loggers.removeAt(i);
            SelectFirstRecord();
            m_parent->RefreshControls();
            m_parent->UpdateGraph();
            m_parent->UpdateDataTable(m_current, false);
        } else {
            ++i;
        }
    }
}

void CMainApp::ReloadCountdown()
{
    if (m_current == -1)
        return;
    PostCommandCountdown(*this);
    PeriodicCountdown(*this);
}

void CMainApp::ReloadLogger()
{
    LoggerRecord* record = CurrentRecord();
    if (!record || !ReloadFromDrive(*record))
        return;
    m_parent->m_refreshPending = 1;
    m_parent->m_alarmDelayLimitsPending = 1;
    m_parent->ShowStatusMessage(tr("Reload Logger: ") + record->m_label, 4);
}

void CMainApp::Wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
