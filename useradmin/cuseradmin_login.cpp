// The login check, the lock-out after repeated failures (kept in the user file, so that a
// restart lifts none) and the one password rule that every path setting a password applies.
// Expiry is judged by the trusted time, a lock-out by this clock and never for longer than it
// lasts: a clock set back opens nothing, and no clock that was ahead locks anybody out for good.
#include "cuseradmin.h"

#include "audittext.h"
#include "folderlock.h"
#include "passwordhash.h"
#include "trailhead.h"

#include <algorithm>

// The users as the file now holds them: another workstation may have locked, unlocked or
// changed an account since.
int CUserAdmin::Login(const QString& name, const QString& password)
{
    Refresh();
    m_clockConfirmationForced = false;
    BoundLock(name);
    if (IsLocked(name)) {
        WriteAudit("Login refused, account locked: " + name);
        return -1;
    }
    for (int i = 0; i < m_users.size() && !password.isEmpty(); ++i) {
        const UserRecord& user = m_users[i];
        if (user.login != name || !(user.flags & UserRecord::Active) || !user.expiry.isValid()
            || !PasswordHash::Verify(user.password, password))
            continue;
        if (IsCurrent(user)) {
            m_clockConfirmationForced = user.expiry <= TrustedNow();
            return Admit(i, password);
        }
        if (user.expiry > m_clock()) {
            WriteAudit("Login refused, account expired by the audit trail's latest time "
                       + AuditText::TimeText(TrustedNow()) + ", the clock shows " + AuditText::TimeText(m_clock())
                       + ": " + name);
            return LoginClockAhead;
        }
        break;
    }
    CountFailedLogin(name);
    return -1;
}

// An account that has expired by the trail's latest time alone may be one that this clock, set
// back, would open, or one that an entry written by a clock that was ahead closed: an
// administrator still comes in, to confirm the right time; everybody else waits for that.
bool CUserAdmin::IsCurrent(const UserRecord& user) const
{
    return user.expiry > TrustedNow()
        || ((user.flags & UserRecord::Admin) && TrailTimeAhead().isValid() && user.expiry > m_clock());
}

// While the audit trail or the user file failed its check, only an administrator comes in, to
// restore the folder or acknowledge the damage. The save may move the user in the list.
int CUserAdmin::Admit(int index, const QString& password)
{
    const QString login = m_users[index].login;
    if (!m_trailProblem.isEmpty() && !(m_users[index].flags & UserRecord::Admin)) {
        WriteAudit("Login refused, audit trail check failed: " + login);
        return LoginBlocked;
    }
    const bool failed = m_failedLogins.remove(login);
    if (m_lockedUntil.remove(login) || failed)
        Save(m_userFile);
    m_passwordChangeForced = !IsStrong(password);
    for (int i = 0; i < m_users.size(); ++i) {
        if (m_users[i].login == login)
            return i;
    }
    return -1;
}

// A name that is no user's is not written: people type their password there by mistake. The
// count is taken from the file and written back under one hold of the folder's lock, so that
// failures at two workstations add up.
void CUserAdmin::CountFailedLogin(const QString& name)
{
    FolderLock lock(this);
    Refresh();
    const int index = IndexOfUserName(name);
    if (index < 0 || index >= m_users.size()) {
        WriteAudit("Login failed: unknown user name");
        return;
    }
    WriteAudit("Login failed: " + name);
    if (++m_failedLogins[name] < MaxFailedLogins) {
        Save(m_userFile);
        return;
    }
    m_failedLogins.remove(name);
    Lock(name);
}

// An account that an administrator unblocks is made inactive until one does; the others, and
// the administrator account itself, which nobody else might be left to unblock, are refused for
// a while.
void CUserAdmin::Lock(const QString& login)
{
    const bool byAdmin = m_users[IndexOfUserName(login)].flags & UserRecord::UnlockByAdmin;
    if (login == QLatin1String("admin") || !byAdmin) {
        m_lockedUntil[login] = m_clock().addSecs(LockMinutes * 60);
        Save(m_userFile);
        WriteAudit(QString("Account locked for %1 min: ").arg(LockMinutes) + login);
        return;
    }
    for (UserRecord& same : m_users) {
        if (same.login == login)
            same.flags &= ~UserRecord::Active;
    }
    Save(m_userFile);
    WriteAudit("Account locked: " + login);
}

// A lock that would end later was set by a clock that was ahead, or this clock was set back
// since: either way it lasts its time from now, and no longer.
void CUserAdmin::BoundLock(const QString& login)
{
    const QDateTime until = m_lockedUntil.value(login);
    const QDateTime latest = m_clock().addSecs(LockMinutes * 60);
    if (!until.isValid() || until <= latest)
        return;
    m_lockedUntil[login] = latest;
    Save(m_userFile);
}

bool CUserAdmin::IsLocked(const QString& login) const
{
    const QDateTime until = m_lockedUntil.value(login);
    return until.isValid() && m_clock() < until;
}

QDateTime CUserAdmin::TrustedNow() const
{
    const QDateTime now = m_clock();
    const std::optional<TrailHead> head = TrailHead::Read(HeadPath());
    const qint64 behind = head ? head->latestTime - now.toMSecsSinceEpoch() : 0;
    return behind > 0 ? now.addMSecs(behind) : now;
}

QDateTime CUserAdmin::TrailTimeAhead() const
{
    const QDateTime trusted = TrustedNow();
    return m_clock().msecsTo(trusted) > ClockToleranceMs ? trusted : QDateTime();
}

bool CUserAdmin::IsUserComplete(int index) const
{
    if (index < 0 || index >= m_users.size())
        return false;
    const UserRecord& user = m_users[index];
    if (user.login == QLatin1String("admin"))
        return true;
    if (user.login == QLatin1String("New User"))
        return false;
    return !user.firstName.isEmpty() && !user.lastName.isEmpty() && !user.employeeNumber.isEmpty()
        && !user.password.isEmpty();
}

bool CUserAdmin::IsStrong(const QString& password)
{
    const bool digit = std::any_of(password.begin(), password.end(), [](QChar c) { return c.isNumber(); });
    const bool capital = std::any_of(password.begin(), password.end(), [](QChar c) { return c.isUpper(); });
    return password.size() >= PasswordMinLength && digit && capital;
}

// Strong, not the login, and neither the current nor the previous password.
bool CUserAdmin::CheckPasswordRule(const UserRecord& user, const QString& password)
{
    return IsStrong(password) && password.compare(user.login, Qt::CaseInsensitive) != 0
        && !PasswordHash::Verify(user.password, password) && !PasswordHash::Verify(user.previousPassword, password);
}

QString CUserAdmin::PasswordRuleText()
{
    return tr("A password has at least 8 characters, including a digit and a capital letter. It must differ "
              "from the user name and from the current and the previous password.");
}

int CUserAdmin::PasswordDays(int index) const
{
    if (index < 0 || index >= m_users.size())
        return DefaultPasswordDays;
    return m_passwordDays.value(m_users[index].login, DefaultPasswordDays);
}

bool CUserAdmin::SetPassword(int index, const QString& clear)
{
    if (index < 0 || index >= m_users.size() || !CheckPasswordRule(m_users[index], clear))
        return false;
    UserRecord& user = m_users[index];
    user.previousPassword = user.password;
    user.password = PasswordHash::Hash(clear);
    return Save(m_userFile);
}
