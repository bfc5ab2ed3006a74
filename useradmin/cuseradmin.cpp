#include "cuseradmin.h"

#include "app/cfile.h"
#include "app/cmainapp.h"

#include <QDateTime>
#include <QDir>

CUserAdmin::CUserAdmin(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
    const AppSettings& settings = parent->m_settings;
    m_folder = settings.modeRemoteFilePathUA != 0 ? settings.filePathUA
                                                  : QDir::homePath() + "/.QuorvManagerUA";
    m_userFile = m_folder + "/.ua.bin";
    m_logoutCountdown = m_logoutMinutes * 60;
}

QString CUserAdmin::AuditFilePath(const QDate& day) const
{
    return m_folder + "/.QuorvManagerAudit-" + day.toString("yyMMdd") + ".txt";
}

// One entry: a header line with the time and the user, the message, an empty line.
void CUserAdmin::WriteAudit(const QString& text)
{
    QDir().mkpath(m_folder);
    const QDateTime now = QDateTime::currentDateTime();
    const QString header = tr("%1 - User: %2\n").arg(now.toString("dd/MM/yy hh:mm:ss"), QString());
    m_app->m_file->AppendText(AuditFilePath(now.date()), header + text + "\n\n");
}

// Nobody can log in until the user store exists, so there are no initials yet.
QString CUserAdmin::CurrentUserInitials() const { return QString(); }

void CUserAdmin::ResetLogoutCountdown() { m_logoutCountdown = m_logoutMinutes * 60; }

bool CUserAdmin::HasRight(quint16 flag) const
{
    if (!m_enabled)
        return true;
    if (m_currentUser < 0 || m_currentUser >= m_users.size())
        return false;
    const quint16 flags = m_users[m_currentUser].flags;
    return flags & (flag | UserRecord::Admin);
}

bool CUserAdmin::IsAdmin() const { return HasRight(UserRecord::Admin); }

bool CUserAdmin::CanConfigure() const { return HasRight(UserRecord::Configure); }

bool CUserAdmin::CanDownload() const { return HasRight(UserRecord::Download); }

bool CUserAdmin::CanView() const { return HasRight(UserRecord::Viewer); }
