#pragma once
// The login dialog: a user name and a password. It only collects them; the login procedure
// checks them and decides.

#include <QDialog>
#include <QString>

namespace Ui {
class CUserAdminPass;
}

class CUserAdminPass : public QDialog
{
    Q_OBJECT
public:
    explicit CUserAdminPass(QWidget* parent = nullptr);
    ~CUserAdminPass() override;

    QString m_userName; // as last finished in the user-name field
    QString m_password; // as last finished in the password field

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();

private:
    Ui::CUserAdminPass* ui;
};
