#include "cuseradmin.h"

#include "app/logcategories.h"
#include "passwordhash.h"
#include "useractivity.h"

#include "app/cmainapp.h"
#include "app/installation.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

CUserAdmin::CUserAdmin(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
    const AppSettings& settings = parent->m_settings;
    m_sharedFolder = settings.modeRemoteFilePathUA != 0;
    m_folder = m_sharedFolder ? settings.filePathUA : QDir::homePath() + "/.QuorvManagerUA";
    m_userFile = m_folder + "/.ua.bin";
    qCDebug(lcUserAdmin).noquote() << "filePath:" << m_folder;
    qCDebug(lcUserAdmin).noquote() << "fileUA:" << m_userFile;
    // One level only: a remote folder whose share is missing is not made up locally.
    if (QDir().mkdir(m_folder))
        Platform::HideFolder(m_folder);
    if (QFileInfo(m_folder).isDir())
        Protect(m_folder, true);
    ReloadStore();
    m_logoutCountdown = m_timeoutMinutes * 60;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new UserActivity(this));
}

bool CUserAdmin::StaysOn() const
{
    if (InstallationValue(QStringLiteral("userAdminEnable")).toBool())
        return true;
    switch (m_storeState) {
    case StoreState::Ready:
        return QFileInfo::exists(m_userFile) && m_modeOn;
    case StoreState::FirstStart:
    case StoreState::Unreachable:
        return false;
    default:
        return true;
    }
}

bool CUserAdmin::SwitchOff()
{
    if (!Authorize(UserRecord::Admin, "Switch off user administration", "User administration switched off"))
        return false;
    m_modeOn = false;
    if (Save(m_userFile))
        return true;
    m_modeOn = true;
    return false;
}

void CUserAdmin::Protect(const QString& path, bool folder) const
{
    if (m_sharedFolder)
        return;
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile::setPermissions(path, folder ? owner | QFileDevice::ExeOwner : owner);
}

const UserRecord* CUserAdmin::CurrentUser() const
{
    if (m_currentUser < 0 || m_currentUser >= m_users.size())
        return nullptr;
    return &m_users[m_currentUser];
}

QString CUserAdmin::CurrentUserName() const
{
    const UserRecord* user = CurrentUser();
    return user ? user->login : QString();
}

int CUserAdmin::CurrentEmployeeNumber() const
{
    const UserRecord* user = CurrentUser();
    return user ? user->employeeNumber.toInt() : 0;
}

void CUserAdmin::SetCurrentUser(int index) { m_currentUser = index; }

QString CUserAdmin::CurrentUserInitials() const
{
    const UserRecord* user = CurrentUser();
    if (!user)
        return QString();
    return user->firstName.left(1) + "." + user->lastName;
}

void CUserAdmin::ResetLogoutCountdown() { m_logoutCountdown = m_timeoutMinutes * 60; }

QString CUserAdmin::HashPassword(const QString& clear) { return PasswordHash::Hash(clear); }

bool CUserAdmin::VerifyPassword(const QString& stored, const QString& entry)
{
    return PasswordHash::Verify(stored, entry);
}

bool CUserAdmin::HasRight(quint16 rights) const
{
    if (!m_enabled)
        return true;
    const UserRecord* user = CurrentUser();
    return user && (user->flags & (rights | UserRecord::Admin));
}

bool CUserAdmin::IsAdmin() const { return HasRight(UserRecord::Admin); }

bool CUserAdmin::CanConfigure() const { return HasRight(UserRecord::Configure); }

bool CUserAdmin::CanDownload() const { return HasRight(UserRecord::Download); }

bool CUserAdmin::CanView() const { return HasRight(UserRecord::Viewer); }

bool CUserAdmin::Authorize(quint16 rights, const QString& operation, const QString& entry)
{
    if (!m_enabled)
        return true;
    if (!HasRight(rights)) {
        WriteAudit("Access denied: " + operation);
        return false;
    }
    return entry.isEmpty() || WriteAudit(entry);
}
