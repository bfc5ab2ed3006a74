#pragma once
// The new-password dialog: the old password and the new one twice. OK is taken only when the
// old password is right and the two new entries agree; the caller applies the password rule
// and stores the password. Checking a password takes a deliberate second, so it is done on OK,
// not on every key. With no stored password (a new administration folder) there is no old one
// to give.

#include <QDialog>
#include <QString>

namespace Ui {
class CUserAdminNewPass;
}

class CUserAdminNewPass : public QDialog
{
    Q_OBJECT
public:
    CUserAdminNewPass(QWidget* parent, const QString& userName, const QString& currentPassword,
                      const QString& previousPassword);
    ~CUserAdminNewPass() override;

    QString m_userName;
    QString m_currentPassword;  // stored form
    QString m_newPassword;      // the accepted new password, or empty
    QString m_previousPassword; // stored form

    void accept() override;

private slots:
    void on_m_lineEditOldPassword_textChanged(const QString& text);
    void on_m_lineEditNewPassword_textChanged(const QString& text);
    void on_m_lineEditNewPassword_2_textChanged(const QString& text);

private:
    void UpdateState();
    void Refuse(const QString& text);

    Ui::CUserAdminNewPass* ui;
};
