/*
 * Lets the user choose no password or type a new one twice, and leaves the outcome in
 * m_newPassword. The radio buttons and both entries lead to UpdateState(), which decides when OK
 * is enabled. The OK and Cancel slots set m_newPassword before they close the dialog, falling back
 * to the password passed in.
 */
#include "cpass.h"
#include "textwidths.h"
#include "ui_cpass.h"
#include "app/version.h"
#include "platform/slotsbyname.h"

#include <QMessageBox>
#include <QPushButton>

CPass::CPass(QWidget* parent, const QString& password, bool requirePassword)
    : QDialog(parent)
    , m_password(password)
    , m_newPassword(password)
    , m_requirePassword(requirePassword)
    , ui(new Ui::CPass)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowTitle(ProgramTitle());
    ui->m_labelPass->setText(QString());
    ui->m_labelPass->hide();
    (password.isEmpty() ? ui->m_radioButtonNoPass : ui->m_radioButtonPass)->setChecked(true);
    if (m_requirePassword) {
        ui->m_radioButtonNoPass->hide();
        ui->m_radioButtonPass->hide();
    }
    // setChecked() does not emit clicked, so no slot has run for the initial choice yet; this call
    // sets the group box and OK to match it.
    UpdateState();
    FitWidthsToTexts(this);
}

CPass::~CPass() { delete ui; }

bool CPass::EntryValid() const
{
    return !ui->m_lineEditPass1->text().isEmpty() && ui->m_lineEditPass1->text() == ui->m_lineEditPass2->text();
}

void CPass::UpdateState()
{
    const bool valid = EntryValid();
    // A required but empty password leaves the hidden "No Password" button checked, so the button
    // counts only when a password is optional.
    const bool noPassword = !m_requirePassword && ui->m_radioButtonNoPass->isChecked();
    ui->m_groupBoxPass->setEnabled(m_requirePassword || ui->m_radioButtonPass->isChecked());
    ui->m_labelPass->setVisible(valid);
    ui->m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(valid || noPassword);
    if (!m_requirePassword)
        m_confirmed = noPassword || valid;
}

void CPass::on_m_radioButtonNoPass_clicked() { UpdateState(); }
void CPass::on_m_radioButtonPass_clicked() { UpdateState(); }
void CPass::on_m_lineEditPass2_textChanged(const QString&) { UpdateState(); }

// A longer entry is discarded whole rather than cut, so that no one sets a password they did
// not type.
void CPass::on_m_lineEditPass1_textChanged(const QString& text)
{
    if (text.size() > MaxLength) {
        // clear() emits textChanged, so this slot runs again with an empty text and disables OK
        // before the warning opens. 16 characters stay, 17 are cleared.
        ui->m_lineEditPass1->clear();
        QMessageBox::warning(this, windowTitle(), tr("Maximum password length: 16 characters"));
    }
    UpdateState();
}

void CPass::on_m_buttonBox_accepted()
{
    const bool valid = EntryValid();
    if (m_requirePassword) {
        m_newPassword = valid ? ui->m_lineEditPass1->text() : m_password;
    } else {
        // Two equal entries count only while the password button is checked; typed text left
        // behind after a switch to "No Password" is ignored.
        m_newPassword = valid && ui->m_radioButtonPass->isChecked() ? ui->m_lineEditPass1->text() : m_password;
        if (ui->m_radioButtonNoPass->isChecked())
            m_newPassword.clear();
    }
    accept();
}

void CPass::on_m_buttonBox_rejected()
{
    m_newPassword = m_password;
    reject();
}
