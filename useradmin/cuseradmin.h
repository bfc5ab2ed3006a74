#pragma once
// Users, login state, the automatic log-out countdown and the per-day audit trail.

#include <QList>
#include <QObject>
#include <QString>

class CMainApp;

// One user of the administration; flags bit 0 Admin, 1 Viewer, 2 Download, 3 Configure.
struct UserRecord
{
    enum Flag : quint16 { Admin = 1 << 0, Viewer = 1 << 1, Download = 1 << 2, Configure = 1 << 3 };

    QString login;
    quint16 flags = 0;
};

class CUserAdmin : public QObject
{
    Q_OBJECT
public:
    explicit CUserAdmin(CMainApp* parent);

    void WriteAudit(const QString& text);
    QString AuditFilePath(const QDate& day) const;
    QString CurrentUserInitials() const;
    void ResetLogoutCountdown();

    // Rights of the logged-in user; all true while user administration is off, all false while
    // nobody is logged in. An administrator has every right.
    bool IsAdmin() const;
    bool CanConfigure() const;
    bool CanDownload() const;
    bool CanView() const;

    CMainApp* m_app;
    QString m_folder;   // the administration folder
    QString m_userFile; // m_folder + "/.ua.bin"
    quint8 m_enabled = 0;
    qint32 m_currentUser = -1; // -1: nobody logged in
    qint32 m_logoutMinutes = 3;
    qint32 m_logoutCountdown = 180; // seconds
    quint8 m_logoutPending = 0;
    quint8 m_auditAutoLogout = 0;
    QList<UserRecord> m_users;

private:
    bool HasRight(quint16 flag) const;
};
