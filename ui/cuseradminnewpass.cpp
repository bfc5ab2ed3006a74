/*
 * Takes the old password and a new one typed twice, and closes as accepted only when the new
 * entries agree and the old one is verified. UpdateState() keeps m_newPassword at the agreed entry
 * or empty. accept() tests that cheap condition before it runs the slow verification, and a
 * refusal leaves the dialog open.
 */
#include "cuseradminnewpass.h"
#include "textwidths.h"
#include "ui_cuseradminnewpass.h"

#include "app/version.h"
#include "useradmin/cuseradmin.h"
#include "platform/slotsbyname.h"

#include <QApplication>
#include <QMessageBox>

CUserAdminNewPass::CUserAdminNewPass(QWidget* parent, const QString& userName, const QString& currentPassword,
                                     const QString& previousPassword)
    : QDialog(parent)
    , m_userName(userName)
    , m_currentPassword(currentPassword)
    , m_previousPassword(previousPassword)
    , ui(new Ui::CUserAdminNewPass)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowTitle(ProgramTitle());
    // Hiding the old field does not skip the check: accept() still calls VerifyPassword() with the
    // empty stored password and the hidden field's text.
    if (m_currentPassword.isEmpty()) {
        ui->label->setText(tr("User Admin New Password.\nChoose the password of the administrator."));
        ui->label_14->hide();
        ui->m_lineEditOldPassword->hide();
    }
    UpdateState();
    FitWidthsToTexts(this);
}

CUserAdminNewPass::~CUserAdminNewPass() { delete ui; }

void CUserAdminNewPass::UpdateState()
{
    ui->m_lineEditUserName->setText(m_userName);
    const QString entry = ui->m_lineEditNewPassword->text();
    m_newPassword = !entry.isEmpty() && entry == ui->m_lineEditNewPassword_2->text() ? entry : QString();
}

void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged(const QString&) { UpdateState(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged(const QString&) { UpdateState(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged(const QString&) { UpdateState(); }

void CUserAdminNewPass::Refuse(const QString& text)
{
    QMessageBox::warning(this, ProgramTitle(), text);
    m_newPassword.clear();
}

void CUserAdminNewPass::accept()
{
    // An earlier refusal cleared m_newPassword although the entries may still agree, so it is
    // rebuilt from them here.
    UpdateState();
    if (m_newPassword.isEmpty()) {
        Refuse(tr("Enter the same new password twice."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool oldMatches = CUserAdmin::VerifyPassword(m_currentPassword, ui->m_lineEditOldPassword->text());
    // Restored before a refusal can open its message box, which would otherwise show the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!oldMatches) {
        // Clearing the field can run UpdateState() and fill m_newPassword again, so Refuse(),
        // which empties it, has to come afterwards.
        ui->m_lineEditOldPassword->clear();
        Refuse(tr("The old password is not right."));
        return;
    }
    QDialog::accept();
}
