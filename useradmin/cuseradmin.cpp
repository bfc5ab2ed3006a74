#include "cuseradmin.h"

#include "app/logcategories.h"
#include "folderlock.h"
#include "passwordhash.h"
#include "useractivity.h"

#include "app/cmainapp.h"
#include "app/installation.h"
#include "app/regularfile.h"
#include "platform/process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <cstring>

void (*CUserAdmin::s_writeStepForTests)(const char* step) = nullptr;

namespace {

QString LockRefusal(QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("held by another workstation");
    case QLockFile::PermissionError:
        return QString::fromLocal8Bit(std::strerror(EACCES));
    default:
        return QStringLiteral("cannot be made");
    }
}

// Qt's own wait doubles its pause each time (six tries in two seconds), so a workstation that
// writes without a break could hold the lock at every one of them; short, even tries share it.
bool TakeLock(QLockFile& lock, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

// Where the installation forces user administration on, it names the folder too: neither the
// user's own settings nor the home folder can move it.
CUserAdmin::CUserAdmin(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_forced(SystemInstallationValue(QStringLiteral("userAdminEnable")).toBool())
{
    m_monotonic.start();
    const AppSettings& settings = parent->m_settings;
    bool made = false;
    if (m_forced) {
        m_sharedFolder = true;
        m_folder = SystemInstallationValue(QStringLiteral("userAdminFolder")).toString();
    } else {
        m_sharedFolder = settings.modeRemoteFilePathUA != 0;
        m_folder = m_sharedFolder ? settings.filePathUA : QDir::homePath() + "/.QuorvManagerUA";
        // One level only: a remote folder whose share is missing is not made up locally.
        made = QDir().mkdir(m_folder);
        if (made)
            Platform::HideFolder(m_folder);
    }
    m_userFile = m_folder + "/.ua.bin";
    qCDebug(lcUserAdmin).noquote() << "filePath:" << m_folder;
    qCDebug(lcUserAdmin).noquote() << "fileUA:" << m_userFile;
    // A shared folder the program did not make keeps the rights its installer gave it.
    if (made || !m_sharedFolder)
        ProtectFolder(m_folder);
    ReloadStore();
    m_logoutCountdown = m_timeoutMinutes * 60;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new UserActivity(this));
}

CUserAdmin::~CUserAdmin() = default;

bool CUserAdmin::StaysOn() const
{
    if (m_forced)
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
    if (m_forced
        || !Authorize(UserRecord::Admin, "Switch off user administration", "User administration switched off"))
        return false;
    m_modeOn = false;
    if (Save(m_userFile))
        return true;
    m_modeOn = true;
    return false;
}

QFileDevice::Permissions CUserAdmin::FilePermissions() const
{
    return m_sharedFolder ? RegularFile::GroupPermissions : RegularFile::OwnerPermissions;
}

void CUserAdmin::ProtectFolder(const QString& path) const
{
    const QFileDevice::Permissions group = m_sharedFolder ? QFileDevice::ExeGroup : QFileDevice::Permissions();
    RegularFile::SetFolderPermissions(path, FilePermissions() | QFileDevice::ExeOwner | group);
}

void CUserAdmin::Step(const char* name) const
{
    if (s_writeStepForTests)
        s_writeStepForTests(name);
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

void CUserAdmin::SetOwnTimeout(int minutes)
{
    m_ownTimeoutMinutes = minutes;
    ApplyTimeout();
}

bool CUserAdmin::SetTimeout(int minutes)
{
    m_adminTimeoutMinutes = minutes;
    ApplyTimeout();
    return Save(m_userFile);
}

int CUserAdmin::TimeoutLimit() const
{
    if (m_adminTimeoutMinutes > 0)
        return m_adminTimeoutMinutes;
    const int installed = SystemInstallationValue(QStringLiteral("userAdminLogoutTime")).toInt();
    return installed > 0 ? installed : DefaultTimeoutMinutes;
}

// A user's own settings are theirs to edit: under user administration they only shorten it.
void CUserAdmin::ApplyTimeout()
{
    if (!m_enabled) {
        m_timeoutMinutes = m_ownTimeoutMinutes > 0 ? m_ownTimeoutMinutes : DefaultTimeoutMinutes;
        return;
    }
    const int limit = TimeoutLimit();
    m_timeoutMinutes = m_ownTimeoutMinutes > 0 ? qMin(m_ownTimeoutMinutes, limit) : limit;
}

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

// A lock file is a few short lines: anything else in its place (a pipe that would hang the read
// of its owner, a link to a device) is refused.
bool CUserAdmin::LockFolder()
{
    if (m_lockDepth > 0) {
        ++m_lockDepth;
        return true;
    }
    constexpr qint64 MaxLockBytes = 4096;
    QString error;
    const qint64 size = m_folder.isEmpty() ? -1 : RegularFile::Size(LockPath(), &error);
    if (size < 0 || size > MaxLockBytes)
        return Unwritable(LockPath(), size < 0 ? error : QString("larger than %1 bytes").arg(MaxLockBytes));
    auto lock = std::make_unique<QLockFile>(LockPath());
    if (!TakeLock(*lock, LockWaitMs))
        return Unwritable(LockPath(), LockRefusal(lock->error()));
    // Made with the umask's mode: others lose it, the workstations' group still reads it to tell
    // a stale lock.
    QFile::setPermissions(LockPath(), FilePermissions());
    m_lock = std::move(lock);
    m_lockDepth = 1;
    return true;
}

bool CUserAdmin::Unwritable(const QString& path, const QString& reason)
{
    m_unwritableFile = path;
    m_unwritableReason = reason;
    return false;
}

void CUserAdmin::UnlockFolder()
{
    if (--m_lockDepth == 0)
        m_lock.reset();
}
