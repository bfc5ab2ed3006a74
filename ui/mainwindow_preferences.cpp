// Opening the preferences dialog, from its action or from the time-zone notice, and showing
// the open records again afterwards.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "citaliantimezone.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "devices/driverdispatch.h"
#include "preferences/csettings.h"
#include "useradmin/cuseradmin.h"

namespace {

constexpr int kItalian = 6;

} // namespace

void MainWindow::on_m_actionPreferences_triggered() { RunPreferences(); }

// Preferences are an administrator's: the right is checked here, whichever way the dialog is
// asked for. The dialog edits the record in place; it is saved whatever the dialog ended with
// (a cancelled dialog has put the record back).
void MainWindow::RunPreferences()
{
    if (!Authorize(UserRecord::Admin, "Preferences", "Preferences"))
        return;
    AppSettings& settings = m_app->m_settings;
    const bool celsius = settings.modeCelsius;
    const QString ftpPassword = settings.calCertFtpPass;
    const qint32 current = m_app->m_current;
    {
        CSettings dialog(this, &settings, current >= 0 && current < m_app->m_loggers.size()
                                              ? &m_app->m_loggers[current]
                                              : nullptr);
        dialog.exec();
    }
    m_app->m_file->SaveSettings(settings);
    if (settings.calCertFtpPass != ftpPassword)
        m_app->KeepFtpPassword(settings.calCertFtpPass);

    const qint32 now = m_app->m_current;
    if (settings.modeCelsius != celsius) {
        // A connected logger is read again from its drive; the core drops it at its next tick.
        if (now >= 0 && now < m_app->m_loggers.size() && m_app->m_loggers[now].m_connected)
            m_app->m_loggers[now].m_locked = 1;
        ShowRecordsInUnit();
    } else if (now != -1) {
        UpdateGraph();
        UpdateDataTable(now, false);
    }
    RefreshControls();
}

// Every open record in the temperature unit of the settings: the values are decoded again from
// each record's driver, then the graph and the Data tab's table are drawn anew.
void MainWindow::ShowRecordsInUnit()
{
    for (LoggerRecord& record : m_app->m_loggers)
        WithDriver(record, [&](auto& driver) { driver.DecodeData(record, false); });
    UpdateGraph();
    UpdateDataTable(m_app->m_current, false);
}

// Once per run, users of the Italian interface whose zone is not one hour east of UTC are asked
// to check the time zone. A declined notice stays declined; the store learns it at its next save.
void MainWindow::ShowTimeZoneNotice()
{
    AppSettings& s = m_app->m_settings;
    if (!isVisible() || s.flagItalianTimeZone || s.language != kItalian || ((s.GMT >> 4) & 0x0F) == 1)
        return;
    s.flagItalianTimeZone = true;
    CItalianTimeZone notice(this);
    if (notice.exec() == QDialog::Accepted)
        RunPreferences();
}
