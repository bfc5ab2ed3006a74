// User administration on the window's side: the login procedure and the logout, the rights
// checks and audit entries of the operations, the audit view, the free audit message and the
// backup and restore of the administration folder.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "cuseradminnewpass.h"
#include "cuseradminpass.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/integrity.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int LoginCancelled = -2;
constexpr int MaxAuditMessage = 512;

QString StoreProblem(const CUserAdmin& users)
{
    switch (users.m_storeState) {
    case CUserAdmin::StoreState::Unreachable:
        if (users.m_folder.isEmpty())
            return MainWindow::tr("The installation forces user administration on, but names no administration "
                                  "folder (\"userAdminFolder\").");
        return MainWindow::tr("The user administration folder cannot be reached.");
    case CUserAdmin::StoreState::Unreadable:
        return MainWindow::tr("The user file cannot be read.") + " (" + users.m_storeReason + ")";
    case CUserAdmin::StoreState::Missing:
        return MainWindow::tr("The user file is missing, but the folder holds an audit trail.");
    case CUserAdmin::StoreState::NoFirstStart:
        return MainWindow::tr("The administration folder holds no user file, and the installation allows no first "
                              "start there (\"userAdminFirstStart\").");
    default:
        return MainWindow::tr("The user file was changed outside the program.");
    }
}

// The file this account could not write, when it is known: a line for a refusal to end with.
QString UnwritableFile(const CUserAdmin& users)
{
    if (users.m_unwritableFile.isEmpty())
        return QString();
    return "\n"
        + MainWindow::tr("%1 cannot be written: %2")
              .arg(QDir::toNativeSeparators(users.m_unwritableFile), users.m_unwritableReason);
}

// In regulated use an operation whose audit entry cannot be written is not done.
void TellNotDone(QWidget* parent, const CUserAdmin& users, const QString& operation)
{
    QMessageBox::warning(parent, ProgramTitle(),
                         MainWindow::tr("The audit trail cannot be written, so this was not done: ") + operation
                             + UnwritableFile(users));
}

QString ShownTime(const QDateTime& time) { return time.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// Never "wrong password" for a refusal whose reason is another.
QString LoginRefusal(const CUserAdmin& users, int answer)
{
    switch (answer) {
    case CUserAdmin::LoginBlocked:
        return MainWindow::tr("The audit trail or the user file failed its check. Only an administrator can log in "
                              "until the folder is restored or the damage is acknowledged.");
    case CUserAdmin::LoginClockAhead:
        return MainWindow::tr("This computer's clock shows %1, but the audit trail holds a later time, %2. Accounts "
                              "are judged by the later time, by which this account has expired, until an "
                              "administrator logs in and confirms the right time.")
            .arg(ShownTime(users.m_clock()), ShownTime(users.TrustedNow()));
    default:
        return MainWindow::tr("Wrong user name or password");
    }
}

// The audit trail's own words for the same, never translated.
QString StoreProblemEntry(const CUserAdmin& users)
{
    switch (users.m_storeState) {
    case CUserAdmin::StoreState::Unreachable:
        return "User file refused: folder unreachable";
    case CUserAdmin::StoreState::Unreadable:
        return "User file refused: unreadable (" + users.m_storeReason + ")";
    case CUserAdmin::StoreState::Missing:
        return "User file refused: missing";
    case CUserAdmin::StoreState::NoFirstStart:
        return "User file refused: missing, and no first start allowed";
    default:
        return "User file refused: changed outside the program";
    }
}

} // namespace

bool MainWindow::AddAuditMessage(const QString& text)
{
    const bool written = m_app->m_userAdmin->WriteAudit(text);
    ShowAudit(QDate::currentDate());
    return written;
}

bool MainWindow::Authorize(quint16 rights, const QString& operation, const QString& entry)
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!users->m_enabled)
        return true;
    const bool allowed = users->HasRight(rights);
    const bool authorized = users->Authorize(rights, operation, entry);
    ShowAudit(QDate::currentDate());
    if (authorized)
        return true;
    if (allowed)
        TellNotDone(this, *users, operation);
    else
        ShowStatusMessage(tr("Access denied: ") + operation, 4);
    return false;
}

// The day's file as people read it, seals left out, from its first entry; a failed check of
// the whole trail and a broken chain of the day are said first.
void MainWindow::ShowAudit(const QDate& day)
{
    CUserAdmin* users = m_app->m_userAdmin;
    const QString text = users->ReadAudit(day);
    QString shown = AuditText::WithoutSeals(text);
    const QString problem = users->m_enabled ? users->VerifyTrail() : QString();
    if (!problem.isEmpty())
        shown = tr("WARNING: the audit trail or the user file failed its check:") + "\n" + problem + "\n\n" + shown;
    const int broken = users->FirstBrokenAuditEntry(day);
    if (broken >= 0)
        shown = tr("WARNING: this audit trail was changed outside the program, from entry %1 on.").arg(broken + 1)
            + "\n\n" + shown;
    QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
    view->setPlainText(shown);
    view->moveCursor(QTextCursor::Start);
    view->verticalScrollBar()->setValue(0);
}

// Returns only once a user is logged in, or false when the login was cancelled: the program
// then ends. The window stays hidden meanwhile.
bool MainWindow::Login()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!users->m_enabled)
        return true;
    hide();
    for (;;) {
        if (!EnsureUserStore())
            return false;
        users->VerifyTrail();
        const int index = AskLogin();
        if (index == LoginCancelled)
            return false;
        if (index < 0) {
            QMessageBox::warning(nullptr, ProgramTitle(), LoginRefusal(*users, index));
            continue;
        }
        users->SetCurrentUser(index);
        if (!AcceptTrailProblem() || !ConfirmTimeWhenAhead() || !ChangePasswordWhenDue()) {
            users->SetCurrentUser(-1);
            continue;
        }
        // A login that leaves no trace is no login.
        if (users->WriteAudit("Login"))
            break;
        users->SetCurrentUser(-1);
        QMessageBox::warning(nullptr, ProgramTitle(),
                             tr("The audit trail cannot be written, so nobody can log in.") + UnwritableFile(*users));
    }
    if (!users->m_modeOn) {
        users->m_modeOn = true;
        if (users->Save(users->m_userFile))
            users->WriteAudit("User administration switched on");
    }
    FinishLogin();
    return true;
}

void MainWindow::FinishLogin()
{
    CUserAdmin* users = m_app->m_userAdmin;
    FillUserList();
    ShowUser();
    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg(ProgramName, ProgramVersion, users->CurrentUserName(),
                            QString::number(users->CurrentEmployeeNumber())));
    ui->m_tabUserAdmin->setEnabled(users->IsAdmin());
    ui->m_dateEditUserAdminDate->setDateTime(QDateTime::currentDateTime());
    users->ResetLogoutCountdown();
    ShowAudit(QDate::currentDate());
    RefreshControls();
    on_m_listWidgetUserAdminList_itemSelectionChanged();
    show();
}

// A usable user store, or the administrator's first password, before anybody logs in. Without
// the installation's key nothing could be sealed, so regulated use does not start at all.
bool MainWindow::EnsureUserStore()
{
    if (!Integrity::HasKey()) {
        QMessageBox::critical(
            nullptr, ProgramTitle(),
            tr("User administration is on, but this installation has no integrity key, so nobody can log in.\n\n"
               "Set the installation value \"userAdminKey\" in /etc/xdg/Quorv/QuorvManagerInstall.conf "
               "to a random value of at least %1 bytes, for example the output of "
               "\"openssl rand -hex 32\", the same on every workstation that shares the user administration "
               "folder.")
                .arg(Integrity::MinKeyBytes));
        return false;
    }
    switch (m_app->m_userAdmin->m_storeState) {
    case CUserAdmin::StoreState::Ready:
        return true;
    case CUserAdmin::StoreState::FirstStart:
        return ChooseAdministratorPassword();
    default:
        return RecoverUserStore();
    }
}

bool MainWindow::ChooseAdministratorPassword()
{
    CUserAdmin* users = m_app->m_userAdmin;
    while (users->m_storeState == CUserAdmin::StoreState::FirstStart) {
        CUserAdminNewPass dialog(nullptr, "admin", QString(), QString());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool created = users->CreateAdministrator(dialog.m_newPassword);
        QApplication::restoreOverrideCursor();
        if (!created)
            QMessageBox::warning(nullptr, ProgramTitle(), CUserAdmin::PasswordRuleText());
    }
    return EnsureUserStore();
}

// A user file that is there but cannot be trusted keeps everybody out until it is readable
// again or restored from a backup; it is never replaced by a new one.
bool MainWindow::RecoverUserStore()
{
    CUserAdmin* users = m_app->m_userAdmin;
    users->WriteAudit(StoreProblemEntry(*users));
    for (;;) {
        QMessageBox box(QMessageBox::Critical, ProgramTitle(),
                        StoreProblem(*users) + "\n" + users->m_folder + "\n\n"
                            + tr("Nobody can log in until it can be read again or is restored from a backup."),
                        QMessageBox::Retry | QMessageBox::Close);
        QPushButton* restore = box.addButton(tr("Restore..."), QMessageBox::ActionRole);
        box.exec();
        if (box.clickedButton() != restore && box.clickedButton() != box.button(QMessageBox::Retry))
            return false;
        if (box.clickedButton() == restore)
            RestoreAdministration();
        users->ReloadStore();
        if (users->m_storeState == CUserAdmin::StoreState::Ready)
            return true;
    }
}

// An administrator who logs in while the check failed restores the folder or acknowledges the
// damage (audited); anything else voids the login.
bool MainWindow::AcceptTrailProblem()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (users->m_trailProblem.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Critical, ProgramTitle(),
                    tr("The audit trail or the user file failed its check:") + "\n" + users->m_trailProblem + "\n"
                        + users->m_folder + "\n\n"
                        + tr("Restore the folder from a backup, or acknowledge the damage: the acknowledgement "
                             "is written to the audit trail and the folder is then taken as it is."),
                    QMessageBox::Cancel);
    QPushButton* acknowledge = box.addButton(tr("Acknowledge"), QMessageBox::AcceptRole);
    QPushButton* restore = box.addButton(tr("Restore..."), QMessageBox::ActionRole);
    box.exec();
    if (box.clickedButton() == acknowledge)
        return users->AcknowledgeTrail();
    if (box.clickedButton() == restore)
        RestoreAdministration();
    return false;
}

// An administrator who logs in while the audit trail holds a time later than this computer's
// clock is shown both, and confirms this clock or not; a login that only this clock admits is
// void without the confirmation.
bool MainWindow::ConfirmTimeWhenAhead()
{
    CUserAdmin* users = m_app->m_userAdmin;
    const QDateTime ahead = users->TrailTimeAhead();
    if (!ahead.isValid() || !users->IsAdmin())
        return true;
    QMessageBox box(QMessageBox::Warning, ProgramTitle(),
                    tr("The audit trail holds a time later than this computer's clock: %1, while the clock shows %2.")
                            .arg(ShownTime(ahead), ShownTime(users->m_clock()))
                        + "\n\n"
                        + tr("If this computer's clock is right, confirm it: the confirmation is written to the audit "
                             "trail, and expiry and password dates are judged by this clock from then on."),
                    QMessageBox::Cancel);
    QPushButton* confirm = box.addButton(tr("Confirm the time"), QMessageBox::AcceptRole);
    box.exec();
    if (box.clickedButton() != confirm)
        return !users->m_clockConfirmationForced;
    if (users->ConfirmClock())
        return true;
    TellNotDone(nullptr, *users, "Confirm the time");
    return false;
}

int MainWindow::AskLogin()
{
    CUserAdminPass dialog;
    if (dialog.exec() != QDialog::Accepted)
        return LoginCancelled;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int index = m_app->m_userAdmin->Login(dialog.m_userName, dialog.m_password);
    QApplication::restoreOverrideCursor();
    return index;
}

// A password whose change date has come, judged by the trusted time, is changed before the login
// goes on; cancelling voids the login. The user is the logged-in one, wherever a save puts them.
bool MainWindow::ChangePasswordWhenDue()
{
    CUserAdmin* users = m_app->m_userAdmin;
    const QDate due = users->m_users[users->m_currentUser].passwordChangeDate;
    if (due.isValid() && due > users->TrustedNow().date() && !users->m_passwordChangeForced)
        return true;
    for (;;) {
        const UserRecord user = users->m_users[users->m_currentUser];
        CUserAdminNewPass dialog(this, user.login, user.password, user.previousPassword);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool changed = users->SetPassword(users->m_currentUser, dialog.m_newPassword);
        QApplication::restoreOverrideCursor();
        if (changed)
            break;
        QMessageBox::warning(this, ProgramTitle(), CUserAdmin::PasswordRuleText());
    }
    const int index = users->m_currentUser;
    const QString login = users->m_users[index].login;
    users->m_users[index].passwordChangeDate = users->TrustedNow().date().addDays(users->PasswordDays(index));
    users->m_passwordChangeForced = false;
    users->Save(users->m_userFile);
    AddAuditMessage("User: " + login + " Change password: **** --> ****");
    return true;
}

// The logout itself comes with the window's next tick.
void MainWindow::on_m_actionUserAdminLogout_triggered()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!users->m_enabled || users->m_currentUser < 0)
        return;
    users->WriteAudit("Logout");
    users->m_logoutPending = true;
}

void MainWindow::on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime& dateTime) { ShowAudit(dateTime.date()); }

// The field keeps at most 512 characters: the one before the cursor goes until it fits.
void MainWindow::on_m_plainTextEditUserAdminMessage_textChanged()
{
    QPlainTextEdit* field = ui->m_plainTextEditUserAdminMessage;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!field->toPlainText().isEmpty());
    if (field->toPlainText().size() > MaxAuditMessage)
        field->textCursor().deletePreviousChar();
}

void MainWindow::on_m_pushButtonUserAdminAddAuditMessage_clicked()
{
    const QString text = ui->m_plainTextEditUserAdminMessage->toPlainText();
    if (text.isEmpty() || !Authorize(UserRecord::Admin, "Add message", "Message: " + text))
        return;
    ui->m_plainTextEditUserAdminMessage->clear();
}

void MainWindow::on_m_actionUserAdminBackup_triggered()
{
    m_app->FindNetworkIdentity();
    if (!Authorize(UserRecord::Admin, "User / Admin Backup", "Backup Audit Trail: (MAC:" + m_app->m_macAddress + ")"))
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("%1 Backup Destination Path").arg(ProgramName), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return;
    if (m_app->m_userAdmin->Backup(folder))
        QMessageBox::information(this, ProgramTitle(), tr("Backup done.\n%1\nSuccess").arg(folder));
    else
        QMessageBox::warning(this, ProgramTitle(), tr("Backup Failed.\nError"));
}

// The users restored into the folder are read at the next start.
void MainWindow::on_m_actionUserAdminRestore_triggered()
{
    if (Authorize(UserRecord::Admin, "User / Admin Restore") && RestoreAdministration())
        close();
}

// The user file keeps it off from the next start; the user's own settings follow.
void MainWindow::on_m_actionUserAdminSwitchOff_triggered()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!Authorize(UserRecord::Admin, "Switch off user administration"))
        return;
    if (QMessageBox::question(this, ProgramTitle(),
                              tr("Switch off user administration? From the next start nobody logs in and "
                                 "nothing is written to the audit trail."))
        != QMessageBox::Yes)
        return;
    const bool off = users->SwitchOff();
    ShowAudit(QDate::currentDate());
    if (!off) {
        QMessageBox::warning(this, ProgramTitle(), tr("User administration stays on: the user file cannot be written."));
        return;
    }
    m_app->m_settings.modeUAEnable = 0;
    m_app->m_file->SaveSettings(m_app->m_settings);
    QMessageBox::information(this, ProgramTitle(),
                             tr("User administration is off from the next start.\nRestart the Application..."));
    close();
}

// Also reached from the login, while nobody is logged in, when the user file cannot be used: an
// administrator of the backup then logs in for it first, and the restore is written in their
// name.
bool MainWindow::RestoreAdministration()
{
    CUserAdmin* users = m_app->m_userAdmin;
    QWidget* parent = isVisible() ? this : nullptr;
    m_app->FindNetworkIdentity();
    const QString entry = "Restore Audit Trail: (MAC:" + m_app->m_macAddress + ")";
    const bool loggedIn = users->m_currentUser >= 0;
    if (loggedIn && !users->WriteAudit(entry)) {
        TellNotDone(parent, *users, "Restore");
        return false;
    }
    ShowAudit(QDate::currentDate());
    const QString folder =
        QFileDialog::getExistingDirectory(parent, tr("%1 Restore Path").arg(ProgramName), QString(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty())
        return false;
    if (!users->CheckRestoreIntegrity(folder)) {
        QMessageBox::warning(parent, ProgramTitle(), tr("Restore Failed.\nError"));
        return false;
    }
    if (!loggedIn && !LogInToBackup(folder, entry))
        return false;
    if (!users->Restore(folder)) {
        QMessageBox::warning(parent, ProgramTitle(), tr("Restore Failed.\nError"));
        return false;
    }
    QMessageBox::information(parent, ProgramTitle(),
                             tr("Restore done.\n%1\nSuccess\nRestart the Application...").arg(folder));
    return true;
}

// An administrator of the backup's user file: their name and password, checked there. A wrong
// one is audited and restores nothing.
bool MainWindow::LogInToBackup(const QString& folder, const QString& entry)
{
    CUserAdmin* users = m_app->m_userAdmin;
    CUserAdminPass dialog;
    dialog.setWindowTitle(tr("Administrator login for the restore"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    UserRecord admin;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool admitted = users->IsBackupAdministrator(folder, dialog.m_userName, dialog.m_password, &admin);
    QApplication::restoreOverrideCursor();
    if (!admitted) {
        users->WriteAudit("Restore refused, no administrator of the backup: " + dialog.m_userName);
        QMessageBox::warning(nullptr, ProgramTitle(),
                             tr("Only an administrator of the backup can restore it: wrong user name or password."));
        return false;
    }
    if (users->WriteAuditAs(admin, entry))
        return true;
    TellNotDone(nullptr, *users, "Restore");
    return false;
}
