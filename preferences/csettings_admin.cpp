// The Calibration, User / Admin and Admin pages: calibration folder and configuration flags,
// where user administration keeps its files, and the certificate upload account.
#include "csettings.h"
#include "ui_csettings.h"

#include "app/cmainapp.h"
#include "ui/mainwindow.h"
#include "useradmin/cuseradmin.h"

// No m_updating is needed for these fields, because setText does not emit editingFinished.
void CSettings::ShowPathsPages()
{
    const AppSettings& s = *m_settings;
    ui->m_lineEditSettingsCalHomePath->setText(s.CalHomePath);
    ui->m_lineEditSettingsAdminCalCertServerAddress->setText(s.calCertServerAddress);
    ui->m_lineEditSettingsAdminCalCertFtpUser->setText(s.calCertFtpUser);
    ui->m_lineEditSettingsAdminCalCertFtpPass->setText(s.calCertFtpPass);
}

// Where the users and the audit trail live is for a logged-in administrator to change.
void CSettings::ShowUserAdminPage()
{
    // Any value other than 0 counts as remote; the handlers store only 0 and 1.
    const bool remote = m_settings->modeRemoteFilePathUA != 0;
    (remote ? ui->m_radioButtonUARemote : ui->m_radioButtonUALocal)->setChecked(true);
    ui->m_lineEditUARemotePath->setText(m_settings->filePathUA);
    const bool admin = MayChangeUserAdmin();
    ui->m_radioButtonUALocal->setEnabled(admin);
    ui->m_radioButtonUARemote->setEnabled(admin);
    // The path needs both conditions: an administrator in local mode sees the stored path greyed
    // out, and it is still there after switching back to remote.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelUARemotePath, ui->m_lineEditUARemotePath,
                                                      ui->m_pushButtonUAPath})
        w->setEnabled(admin && remote);
}

bool CSettings::MayChangeUserAdmin()
{
    const CUserAdmin* users = m_parent ? m_parent->m_app->m_userAdmin : nullptr;
    // The order matters: the null test comes first, and IsAdmin is asked only when m_currentUser
    // holds an index of 0 or more.
    return users && users->IsActive() && users->m_currentUser >= 0 && users->IsAdmin();
}

// A change of the folder stands only with its audit entry; without one the folder stays.
void CSettings::KeepUserAdminChange()
{
    AppSettings& s = *m_settings;
    // Nothing is recorded when user administration is off or when both fields equal the copy from
    // the opening. A changed path counts even if the mode stayed the same.
    if (s.modeUAEnable == 0
        || (s.modeRemoteFilePathUA == m_saved.modeRemoteFilePathUA && s.filePathUA == m_saved.filePathUA))
        return;
    // For the folder D:/ua the entry reads "User / Admin settings path: Remote path D:/ua".
    const QString entry = s.modeRemoteFilePathUA != 0 ? "User / Admin settings path: Remote path " + s.filePathUA
                                                      : QString("User / Admin settings path: Local machine");
    // The rights are asked again here because the user may have changed since the edit. A true
    // result also proves m_parent is not null, so the Authorize call has to stay second.
    if (MayChangeUserAdmin() && m_parent->Authorize(UserRecord::Admin, entry, entry))
        return;
    // Only these two fields go back; the other changes made in the dialog are kept.
    s.modeRemoteFilePathUA = m_saved.modeRemoteFilePathUA;
    s.filePathUA = m_saved.filePathUA;
}

void CSettings::on_m_lineEditSettingsCalHomePath_editingFinished()
{
    m_settings->CalHomePath = ui->m_lineEditSettingsCalHomePath->text();
}

void CSettings::on_m_pushButtonCalHomePath_clicked()
{
    // The %1 in the title is filled with the program name by PickFolder. An empty result means the
    // user cancelled, and the old folder stays.
    const QString folder = PickFolder(tr("%1 Calibration Path"), m_settings->CalHomePath);
    if (folder.isEmpty())
        return;
    m_settings->CalHomePath = folder;
    // The chosen folder is so far only in the record, so the refresh has to bring it into the line
    // edit. The typed path above needs none.
    UpdateUi();
}

void CSettings::on_m_checkBoxRawData_clicked(bool checked) { m_settings->calRawData = checked; }
void CSettings::on_m_checkBoxExtBrute_clicked(bool checked) { m_settings->calExtBrute = checked; }
void CSettings::on_m_checkBoxForceLcdOn_clicked(bool checked) { m_settings->calForceLcdOn = checked; }
void CSettings::on_m_checkBoxCalAsFound_clicked(bool checked) { m_settings->flagCalAsFound = checked; }

void CSettings::on_m_radioButtonUALocal_clicked()
{
    if (m_updating || !MayChangeUserAdmin())
        return;
    m_settings->modeRemoteFilePathUA = 0;
    UpdateUi();
}

void CSettings::on_m_radioButtonUARemote_clicked()
{
    if (m_updating || !MayChangeUserAdmin())
        return;
    m_settings->modeRemoteFilePathUA = 1;
    // The refresh enables the path field and its button, which depend on the mode just stored.
    UpdateUi();
}

void CSettings::on_m_lineEditUARemotePath_editingFinished()
{
    // editingFinished also comes when the field merely loses the focus, so this can run without
    // any change of the text.
    if (m_updating || !MayChangeUserAdmin())
        return;
    m_settings->filePathUA = ui->m_lineEditUARemotePath->text();
    UpdateUi();
}

void CSettings::on_m_pushButtonUAPath_clicked()
{
    if (!MayChangeUserAdmin())
        return;
    const QString folder = PickFolder(tr("%1 User / Admin Path"), m_settings->filePathUA);
    if (folder.isEmpty())
        return;
    m_settings->filePathUA = folder;
    UpdateUi();
}

void CSettings::on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished()
{
    m_settings->calCertServerAddress = ui->m_lineEditSettingsAdminCalCertServerAddress->text();
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished()
{
    m_settings->calCertFtpUser = ui->m_lineEditSettingsAdminCalCertFtpUser->text();
}

void CSettings::on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished()
{
    m_settings->calCertFtpPass = ui->m_lineEditSettingsAdminCalCertFtpPass->text();
}
