#pragma once
// Users, login state, the automatic log-out countdown and the per-day audit trail.

#include <QObject>
#include <QString>

class CMainApp;

class CUserAdmin : public QObject
{
    Q_OBJECT
public:
    explicit CUserAdmin(CMainApp* parent);

    void WriteAudit(const QString& text);
    QString AuditFilePath(const QDate& day) const;
    QString CurrentUserInitials() const;
    void ResetLogoutCountdown();

    CMainApp* m_app;
    QString m_folder;   // the administration folder
    QString m_userFile; // m_folder + "/.ua.bin"
    quint8 m_enabled = 0;
    qint32 m_currentUser = -1; // -1: nobody logged in
    qint32 m_logoutMinutes = 3;
    qint32 m_logoutCountdown = 180; // seconds
    quint8 m_logoutPending = 0;
    quint8 m_auditAutoLogout = 0;
};
