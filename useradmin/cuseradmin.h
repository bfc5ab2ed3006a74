#pragma once
// Users, login state, the automatic log-out countdown and the per-day audit trail of the
// regulated-use mode. Every operation that changes or exports data or a logger asks Authorize
// first: it checks the logged-in user's right and writes the operation's audit entry.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

class CMainApp;

// One user of the administration, in the order of the user file.
struct UserRecord
{
    enum Flag : quint16 {
        Admin = 1 << 0,
        Viewer = 1 << 1,
        Download = 1 << 2,
        Configure = 1 << 3,
        Disabled = 1 << 13,      // removed; kept in the disabled list for the record
        UnlockByAdmin = 1 << 14, // who may unblock the account: an administrator, else the user
        Active = 1 << 15,
    };
    static constexpr quint16 Rights = Admin | Viewer | Download | Configure;

    QString login;
    QString firstName;
    QString lastName;
    QString password;         // stored form, never clear text
    QString previousPassword; // stored form
    QString employeeNumber;   // decimal text
    QDateTime expiry;         // logins are refused from this moment on
    QDate passwordChangeDate; // from this day on a login asks for a new password; null: at once
    quint16 flags = 0;
};

class CUserAdmin : public QObject
{
    Q_OBJECT
public:
    // What the administration folder holds. Only Ready and FirstStart let anybody in: a user
    // file that is there but cannot be trusted is never replaced by a default one.
    enum class StoreState {
        Ready,       // the users are loaded and their tag holds
        FirstStart,  // a new folder: the administrator chooses a password before anything else
        Unreachable, // the folder cannot be reached or created
        Unreadable,  // the user file cannot be read
        Missing,     // no user file, but the folder holds an audit trail
        Tampered,    // the user file's tag does not match, or its form is not one we write
    };

    static constexpr int MaxFailedLogins = 5;
    static constexpr int LockMinutes = 15;
    static constexpr int PasswordMinLength = 8;
    static constexpr int DefaultPasswordDays = 365;
    // Login's answer while the audit trail or the user file failed its check and the user is
    // no administrator.
    static constexpr int LoginBlocked = -3;

    explicit CUserAdmin(CMainApp* parent);

    // Whether user administration is on; then nobody works without logging in.
    bool IsActive() const { return m_enabled; }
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
    bool Save(const QString& path);
    bool AddUser(const QString& login);
    bool CreateAdministrator(const QString& password);
    int IndexOfEmployeeNumber(int number) const;
    int IndexOfUserName(const QString& login) const;
    QString CurrentUserName() const;
    int CurrentEmployeeNumber() const;
    void SetCurrentUser(int index);
    void ResetLogoutCountdown();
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
    // "M.Olsen" for Mara Olsen; empty while nobody is logged in.
    QString CurrentUserInitials() const;

    // Audit trail
    bool WriteAudit(const QString& text);
    QString ReadAudit(const QDate& day) const;
    QString AuditFilePath(const QDate& day) const;
    // -1 when every entry of the day's file carries its seal, else the index of the first
    // entry that does not.
    int FirstBrokenAuditEntry(const QDate& day) const;
    // The whole trail against the head record and the user file's generation: empty when they
    // agree, else the audit text of the first problem, which is kept in m_trailProblem and
    // written to the trail once. While one stands only an administrator logs in.
    QString VerifyTrail();
    // An administrator takes the folder as it is: audited, and the head record then holds its
    // present state and the damaged entries as acknowledged.
    bool AcknowledgeTrail();
    QString HeadPath() const { return m_folder + "/.ua.head"; }

    // Backup and restore of the administration folder
    bool Backup(const QString& destination);
    bool CheckRestoreIntegrity(const QString& folder) const;
    bool Restore(const QString& folder);
    static qint32 FileByteSum(const QString& path);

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
    bool m_enabled = false;
    bool m_logoutPending = false;
    bool m_logoutTimedOut = false; // the pending logout comes from the countdown
    qint32 m_currentUser = -1;     // index in m_users; -1: nobody logged in
    qint32 m_timeoutMinutes = 3;
    qint32 m_logoutCountdown = 180; // seconds

private:
    const UserRecord* CurrentUser() const;
    StoreState ReadStore(const QByteArray& bytes);
    void Migrate(const QString& version);
    bool HasSealedAudit() const;
    int Admit(int index, const QString& password);
    void CountFailedLogin(const QString& name);
    void Lock(const QString& login);
    QString SystemName() const;
    // Workstations sharing the folder take turns at its files through this lock.
    QString LockPath() const { return m_folder + "/.audit.lock"; }
    static constexpr int LockWaitMs = 2000;
    void TakeState(const QVariantMap& state);
    QVariantMap State(qint64 generation) const;
    QString TrailCheck() const;
    bool RebaseHead();
    // Owner-only files and folders, unless the folder is a configured shared one.
    void Protect(const QString& path, bool folder = false) const;

    // Kept in the user file, so that a restart lifts no lock.
    QHash<QString, int> m_failedLogins;
    QHash<QString, QDateTime> m_lockedUntil;
    QString m_auditedProblem;
};
