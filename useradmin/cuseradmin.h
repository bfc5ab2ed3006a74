#pragma once
// Users, login state, the automatic log-out countdown and the per-day audit trail of the
// regulated-use mode. Every operation that changes or exports data or a logger asks Authorize
// first: it checks the logged-in user's right and writes the operation's audit entry.
//
// The administration folder may be shared by several workstations: each change of the user
// file is made to the file as it is now, and each write, of the user file or of an audit entry,
// under the folder's lock and announced in the head record first, so that a crash at any
// moment leaves a folder the next start completes or rolls back.

#include "trailcheck.h"
#include "userstore.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileDevice>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CMainApp;
class QLockFile;

class CUserAdmin : public QObject
{
    Q_OBJECT
public:
    // What the administration folder holds. Only Ready and FirstStart let anybody in: a user
    // file that is there but cannot be trusted is never replaced by a default one.
    enum class StoreState {
        Ready,        // the users are loaded and their tag holds
        FirstStart,   // a new folder: the administrator chooses a password before anything else
        Unreachable,  // the folder cannot be reached or created, or the installation names none
        Unreadable,   // the user file cannot be read
        Missing,      // no user file, but the folder holds an audit trail
        Tampered,     // the user file's tag does not match, or its form is not one we write
        NoFirstStart, // no user file, and the installation allows no first start
    };

    static constexpr int MaxFailedLogins = 5;
    static constexpr int LockMinutes = 15;
    static constexpr int PasswordMinLength = 8;
    static constexpr int DefaultPasswordDays = 365;
    static constexpr int DefaultTimeoutMinutes = 3;
    // Workstations' clocks differ by a little: a difference within this is no news.
    static constexpr qint64 ClockToleranceMs = 60 * 1000;
    // Login's answer while the audit trail or the user file failed its check and the user is
    // no administrator.
    static constexpr int LoginBlocked = -3;
    // Login's answer when the password is right but the account has expired by the audit
    // trail's latest time alone, which is later than this computer's clock.
    static constexpr int LoginClockAhead = -4;

    explicit CUserAdmin(CMainApp* parent);
    ~CUserAdmin() override;

    // Whether user administration is on; then nobody works without logging in.
    bool IsActive() const { return m_enabled; }
    // Whether the installation forces user administration on; it then names the folder too.
    bool IsForced() const { return m_forced; }
    // Whether the folder keeps user administration on whatever the user's own settings say:
    // the installation forces it, or the folder holds a user file that does not say it was
    // switched off, or administration files that cannot be trusted.
    bool StaysOn() const;
    // A logged-in administrator switches it off in the user file; audited.
    bool SwitchOff();

    // Rights of the logged-in user; all true while user administration is off, all false while
    // nobody is logged in. An administrator has every right.
    bool HasRight(quint16 rights) const;
    bool IsAdmin() const;
    bool CanConfigure() const;
    bool CanDownload() const;
    bool CanView() const;

    // The check inside an operation: true when it may go on. With user administration off it is
    // always true and writes nothing. Otherwise the logged-in user needs one of `rights`
    // (UserRecord flags); `entry`, when not empty, is then written to the audit trail, and an
    // entry that cannot be written refuses the operation. A refusal is audited as
    // "Access denied: " + operation.
    bool Authorize(quint16 rights, const QString& operation, const QString& entry = QString());

    // User store
    bool ReloadStore();
    bool Load(const QString& path);
    // This workstation's changes since the file was last read, written into the file as it is
    // now; the lists then hold the file as written. False when nothing was written.
    bool Save(const QString& path);
    // The file as it is now, with the changes not yet saved kept.
    bool Refresh();
    bool AddUser(const QString& login);
    bool CreateAdministrator(const QString& password);
    int IndexOfEmployeeNumber(int number) const;
    int IndexOfUserName(const QString& login) const;
    QString CurrentUserName() const;
    int CurrentEmployeeNumber() const;
    void SetCurrentUser(int index);
    void ResetLogoutCountdown();
    // The idle time-out of this user's own settings, below 1 when the user set none: under user
    // administration it can make the administrator's (or the installation's) shorter, never longer.
    void SetOwnTimeout(int minutes);
    // The administrator's idle time-out, kept in the user file; the caller audits it.
    bool SetTimeout(int minutes);
    static QString HashPassword(const QString& clear);
    static bool VerifyPassword(const QString& stored, const QString& entry);

    // Login and passwords
    int Login(const QString& name, const QString& password);
    bool IsLocked(const QString& login) const;
    bool IsUserComplete(int index) const;
    static bool CheckPasswordRule(const UserRecord& user, const QString& password);
    // Length, digit and capital: what a password that logs in must still have.
    static bool IsStrong(const QString& password);
    static QString PasswordRuleText();
    bool SetPassword(int index, const QString& clear);
    // Days a new password holds for the user: the duration the administrator chose.
    int PasswordDays(int index) const;
    // True after a login whose password no longer meets the rule: it is changed at once.
    bool m_passwordChangeForced = false;
    // True after an administrator's login that this computer's clock admits and the audit
    // trail's latest time does not: the time is confirmed at once, or the login is void.
    bool m_clockConfirmationForced = false;
    // "M.Olsen" for Mara Olsen; empty while nobody is logged in.
    QString CurrentUserInitials() const;
    // The time expiry and password changes are judged by: the clock, or the latest time the
    // audit trail has seen when the clock is behind it.
    QDateTime TrustedNow() const;
    // The audit trail's latest time when it is later than this computer's clock by more than
    // the tolerance (a clock set back, or an entry written by a clock that was ahead); invalid
    // otherwise.
    QDateTime TrailTimeAhead() const;
    // A logged-in administrator takes this computer's clock as the right time: audited with both
    // times, and the trail's latest time is then the confirmed one.
    bool ConfirmClock();

    // Audit trail
    bool WriteAudit(const QString& text);
    // An entry in the name of a user who is not logged in here: the administrator of a backup
    // who restores it from the login.
    bool WriteAuditAs(const UserRecord& user, const QString& text);
    QString ReadAudit(const QDate& day) const;
    QString AuditFilePath(const QDate& day) const;
    // -1 when nothing was found in the day's file, else the first place where something was,
    // acknowledged or not.
    int FirstBrokenAuditEntry(const QDate& day) const;
    // The whole trail against the head record and the user file's generation: empty when they
    // agree, else the audit text of the first problem, which is kept in m_trailProblem and
    // written to the trail once. While one stands only an administrator logs in.
    QString VerifyTrail();
    // An administrator takes the folder as it is: audited, and the head record then holds its
    // present state and the damage found as acknowledged.
    bool AcknowledgeTrail();
    QString HeadPath() const { return m_folder + "/.ua.head"; }

    // Backup and restore of the administration folder
    bool Backup(const QString& destination);
    bool CheckRestoreIntegrity(const QString& folder) const;
    // Whether name and password open the account of an active administrator in the backup's
    // user file; that user in *admin.
    bool IsBackupAdministrator(const QString& folder, const QString& name, const QString& password,
                               UserRecord* admin) const;
    bool Restore(const QString& folder);
    static qint32 FileByteSum(const QString& path);

    // Tests stop the program between the steps of a write: called with the step's name.
    static void (*s_writeStepForTests)(const char* step);

    CMainApp* m_app;
    QList<UserRecord> m_users;         // active users, in file order
    QList<UserRecord> m_disabledUsers; // removed users
    QString m_folder;                  // the administration folder
    QString m_userFile;                // m_folder + "/.ua.bin"
    bool m_sharedFolder = false;       // a configured shared folder keeps the share's permissions
    QString m_trailProblem;
    bool m_modeOn = true;              // the user file's word: user administration on
    qint64 m_generation = 0;           // of the user file, counted up by every save
    QHash<QString, int> m_passwordDays; // by login
    StoreState m_storeState = StoreState::Unreachable;
    QString m_storeReason;             // why the user file was refused, as the system says it
    // The last file of the folder this workstation could not write, and why: what a refusal names.
    QString m_unwritableFile;
    QString m_unwritableReason;
    bool m_enabled = false;
    bool m_logoutPending = false;
    bool m_logoutTimedOut = false; // the pending logout comes from the countdown
    qint32 m_currentUser = -1;     // index in m_users; -1: nobody logged in
    qint32 m_timeoutMinutes = DefaultTimeoutMinutes; // the one that applies
    qint32 m_logoutCountdown = 180; // seconds
    // The workstation's clock; tests move it.
    std::function<QDateTime()> m_clock;

private:
    class FolderLock;
    friend class FolderLock;

    const UserRecord* CurrentUser() const;
    bool FirstStartAllowed() const;
    bool IsNewFolder() const;
    bool OlderFormAllowed() const;
    // The administrator's time-out, else the installation's, else the default one.
    int TimeoutLimit() const;
    void ApplyTimeout();
    void Migrate(const QString& version);
    bool Write(const QString& path, bool olderFileAllowed);
    UserStore Mine() const;
    void TakeStore(const UserStore& store);
    // The user file as it is now when its tag holds; nothing, and *problem empty, when there is
    // no user file.
    std::optional<UserStore> ReadCurrent(const QString& path, bool olderAllowed, QString* problem) const;
    qint64 CurrentGeneration(bool olderAllowed) const;
    int Admit(int index, const QString& password);
    bool IsCurrent(const UserRecord& user) const;
    void CountFailedLogin(const QString& name);
    void Lock(const QString& login);
    // A lock ends LockMinutes after this clock at the latest, whatever clock set it.
    void BoundLock(const QString& login);
    QString SystemName() const;
    // Workstations sharing the folder take turns at its files through this lock.
    QString LockPath() const { return m_folder + "/.audit.lock"; }
    static constexpr int LockWaitMs = 2000;
    bool LockFolder();
    // Kept for what a refusal names; false.
    bool Unwritable(const QString& path, const QString& reason);
    void UnlockFolder();
    // The head record, with a write that a crash cut short completed or rolled back (audited).
    std::optional<TrailHead> OpenHead(QString* problem, bool* settled);
    // The head a write goes on from: the folder's, or a new one for a folder that holds nothing yet.
    std::optional<TrailHead> HeadToWriteOn(bool* settled);
    bool WriteHead(const TrailHead& head);
    QList<DayFile> ReadDays() const;
    TrailState WalkTrail(TrailHead& head) const;
    bool AppendAudit(const QString& who, const QString& text);
    bool AppendEntry(std::optional<TrailHead>& head, const QString& who, const QString& text, const QDateTime& time);
    QString TrailCheck();
    bool RebaseHead();
    void Step(const char* name) const;
    // Files never readable or writable by others: owner-only in a local folder, the group's
    // too in a shared one (the workstations' accounts).
    QFileDevice::Permissions FilePermissions() const;
    // A folder the program made, the same way.
    void ProtectFolder(const QString& path) const;
    // Temporary files that writes killed before their end left beside the folder's files (a
    // share without unnamed temporary files); only under the folder's lock, when nobody writes.
    void RemoveLeftTemporaries() const;

    bool m_forced = false;
    int m_ownTimeoutMinutes = 0; // below 1: none set
    int m_adminTimeoutMinutes = 0; // kept in the user file; 0: none set
    // This clock's offset from the monotonic one when it was last told behind the trail: a
    // workstation's clock step is written once.
    std::optional<qint64> m_toldClockOffset;
    QElapsedTimer m_monotonic; // runs from the construction, whatever the clock does
    // Kept in the user file, so that a restart lifts no lock.
    QHash<QString, int> m_failedLogins;
    QHash<QString, QDateTime> m_lockedUntil;
    QString m_auditedProblem;
    // The user file as this workstation last read or wrote it: what its changes are made from.
    UserStore m_loaded;
    std::unique_ptr<QLockFile> m_lock;
    int m_lockDepth = 0;
};
