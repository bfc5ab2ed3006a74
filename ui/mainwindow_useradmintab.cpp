// The User / Admin tab: the user list and the form of the selected user. Every change is stored
// at once in the user file and written to the audit trail; each slot checks the administrator
// right itself, whatever reached it.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "useradmin/cuseradmin.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace {

const QString ExpiryFormat = QStringLiteral("hh:mm dd/MM/yyyy");
constexpr int LastEmployeeNumber = 99;

} // namespace

// A choice of a list made by typing: each typed key may pick another entry ("1", then "12"),
// and only the last one counts. The change is taken when the typing ends (the field left,
// Return); the arrows and the pop-up list give their change at once.
class TypedChoice : public QObject
{
public:
    TypedChoice(QWidget* field, std::function<void()> take)
        : QObject(field)
        , m_take(std::move(take))
    {
        field->installEventFilter(this);
    }
    // True while keys are being typed: the change waits for the end of the typing.
    bool Defer()
    {
        m_pending = m_pending || m_typing;
        return m_typing;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            m_typing = !key->text().isEmpty() && key->text().at(0).isPrint();
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                TakePending();
        } else if (event->type() == QEvent::FocusOut) {
            m_typing = false;
            TakePending();
        }
        return false;
    }

private:
    void TakePending()
    {
        if (std::exchange(m_pending, false))
            m_take();
    }

    std::function<void()> m_take;
    bool m_typing = false;
    bool m_pending = false;
};

void MainWindow::SetUpUserAdminTab()
{
    ui->m_dateEditUserAdminDate->setDateTime(QDateTime::currentDateTime());
    // What is typed into a field is stored when the typing ends, not digit by digit: each
    // store is audited and refills the form, and a half-typed expiry may lie in the past.
    ui->m_spinBoxUserAdminPassDuration->setKeyboardTracking(false);
    ui->m_dateTimeEditUserAdminPassExp->setKeyboardTracking(false);
    m_employeeNumberChoice = new TypedChoice(ui->m_comboBoxUserAdminEmployeeNb,
                                             [this] { on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged(); });
    // The tab applies the same password rule as every other path.
    ui->m_lineEditUserAdminPassword->setToolTip(CUserAdmin::PasswordRuleText());
    ui->m_lineEditUserAdminPassword2->setToolTip(CUserAdmin::PasswordRuleText());
}

// The row of an active user, or -1 for no row or a removed user's row.
int MainWindow::SelectedActiveUser() const
{
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    return row >= 0 && row < m_app->m_userAdmin->m_users.size() ? row : -1;
}

// A change of the form: the administrator's right, then its audit entry; false when either
// is missing and nothing is to be changed.
bool MainWindow::AdminChange(const QString& entry)
{
    return Authorize(UserRecord::Admin, "User / Admin", entry);
}

void MainWindow::FillUserList()
{
    QListWidget* list = ui->m_listWidgetUserAdminList;
    list->setCurrentRow(-1);
    list->clear();
    const CUserAdmin* users = m_app->m_userAdmin;
    for (const UserRecord& user : users->m_users)
        list->addItem(user.login);
    for (const UserRecord& user : users->m_disabledUsers)
        list->addItem(tr("%1-Disable").arg(user.login));
}

void MainWindow::FillEmployeeNumbers(int index)
{
    QComboBox* box = ui->m_comboBoxUserAdminEmployeeNb;
    m_updating = true;
    for (int number = 0; number <= LastEmployeeNumber; ++number)
        box->addItem(QString::number(number));
    const QList<UserRecord>& users = m_app->m_userAdmin->m_users;
    if (index >= 0 && index < users.size()) {
        const int number = users[index].employeeNumber.toInt();
        if (number >= 0 && number <= LastEmployeeNumber)
            box->setCurrentIndex(number);
    }
    m_updating = false;
}

void MainWindow::ShowUser()
{
    m_showingUser = true;
    CUserAdmin* users = m_app->m_userAdmin;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!ui->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_labelUAUnlock, ui->m_radioButtonUserAdminUnlockUser,
                                                      ui->m_radioButtonUserAdminUnlockAdmin})
        w->hide();
    ui->m_lineEditUserAdminTimeOut->setText(QString::number(users->m_timeoutMinutes));

    const int row = ui->m_listWidgetUserAdminList->currentRow();
    const int index = SelectedActiveUser();
    const QList<QWidget*> fields{ui->m_lineEditUserAdminUserName,      ui->m_lineEditUserAdminFirstName,
                                 ui->m_lineEditUserAdminLastName,      ui->m_lineEditUserAdminPassword,
                                 ui->m_lineEditUserAdminPassword2,     ui->m_comboBoxUserAdminEmployeeNb,
                                 ui->m_dateTimeEditUserAdminPassExp,   ui->m_spinBoxUserAdminPassDuration,
                                 ui->m_checkBoxUserAdminAccessAdmin,   ui->m_checkBoxUserAdminAccessViewer,
                                 ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
                                 ui->m_radioButtonUserAdminActiveYes,  ui->m_radioButtonUserAdminActiveNo,
                                 ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin};
    for (QWidget* w : fields)
        w->setEnabled(index >= 0);
    // Nobody removes the administrator account or the account they are logged in with.
    ui->m_pushButtonUserAdminRemove->setEnabled(
        row >= 0 && ui->m_listWidgetUserAdminList->item(row)->text() != QLatin1String("admin")
        && (index < 0 || index != users->m_currentUser));
    ui->m_comboBoxUserAdminEmployeeNb->clear();

    if (row < 0) {
        for (QLineEdit* edit : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                                ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                                ui->m_lineEditUserAdminPassword2})
            edit->clear();
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(QDateTime::currentDateTime());
        ui->m_spinBoxUserAdminPassDuration->setValue(0);
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                 ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
                 ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo,
                 ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin})
            b->setChecked(false);
    } else if (index >= 0) {
        UserRecord& user = users->m_users[index];
        const bool admin = user.flags & UserRecord::Admin;
        ui->m_lineEditUserAdminUserName->setEnabled(user.login == QLatin1String("New User"));
        ui->m_lineEditUserAdminUserName->setText(user.login);
        ui->m_lineEditUserAdminFirstName->setText(user.firstName);
        ui->m_lineEditUserAdminLastName->setText(user.lastName);
        if (admin)
            user.flags &= ~(UserRecord::Viewer | UserRecord::Download | UserRecord::Configure);
        FillEmployeeNumbers(index);
        ui->m_dateTimeEditUserAdminPassExp->setVisible(!admin);
        ui->m_labelUserAdminPassExp->setVisible(!admin);
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(user.expiry);
        ui->m_spinBoxUserAdminPassDuration->setValue(users->PasswordDays(index));
        ui->m_checkBoxUserAdminAccessAdmin->setChecked(user.flags & UserRecord::Admin);
        ui->m_checkBoxUserAdminAccessViewer->setChecked(user.flags & UserRecord::Viewer);
        ui->m_checkBoxUserAdminAccessDownload->setChecked(user.flags & UserRecord::Download);
        ui->m_checkBoxUserAdminAccessConfigure->setChecked(user.flags & UserRecord::Configure);
        ui->m_radioButtonUserAdminActiveYes->setChecked(user.flags & UserRecord::Active);
        ui->m_radioButtonUserAdminActiveNo->setChecked(!(user.flags & UserRecord::Active));
        ui->m_radioButtonUserAdminUnlockAdmin->setChecked(user.flags & UserRecord::UnlockByAdmin);
        ui->m_radioButtonUserAdminUnlockUser->setChecked(!(user.flags & UserRecord::UnlockByAdmin));
        ui->m_pushButtonUserAdminNew->setEnabled(users->IsUserComplete(index));
    }
    m_showingUser = false;
}

void MainWindow::ShowDisabledUser()
{
    for (QLineEdit* edit : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                            ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                            ui->m_lineEditUserAdminPassword2}) {
        edit->clear();
        edit->setEnabled(false);
    }
    ui->m_comboBoxUserAdminEmployeeNb->clear();
    ui->m_comboBoxUserAdminEmployeeNb->setEnabled(false);
    ui->m_dateTimeEditUserAdminPassExp->hide();
    ui->m_labelUserAdminPassExp->hide();
    ui->m_spinBoxUserAdminPassDuration->clear();
    ui->m_spinBoxUserAdminPassDuration->setEnabled(false);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
             ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure,
             ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo}) {
        b->setChecked(false);
        b->setEnabled(false);
    }
    ui->m_pushButtonUserAdminRemove->setEnabled(true);
}

void MainWindow::on_m_listWidgetUserAdminList_itemSelectionChanged()
{
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    if (row < 0)
        return;
    if (SelectedActiveUser() < 0) {
        ShowDisabledUser();
        return;
    }
    ShowUser();
    ui->m_lineEditUserAdminPassword->clear();
    ui->m_lineEditUserAdminPassword2->clear();
}

// Both password fields filled: they must agree and pass the password rule; the password is
// then stored and audited and the fields emptied. False when the form is not to be stored.
bool MainWindow::TakePassword(int row)
{
    QLineEdit* first = ui->m_lineEditUserAdminPassword;
    QLineEdit* second = ui->m_lineEditUserAdminPassword2;
    const QString entry = first->text();
    const QString repeated = second->text();
    if (entry.isEmpty() || repeated.isEmpty())
        return true;
    first->clear();
    second->clear();
    if (entry != repeated) {
        QMessageBox::warning(this, ProgramTitle(), tr("Warning!\n\nPassword incorrect, please retry..."));
        return false;
    }
    CUserAdmin* users = m_app->m_userAdmin;
    if (!AdminChange(QString()))
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool changed = users->SetPassword(row, entry);
    QApplication::restoreOverrideCursor();
    if (!changed) {
        QMessageBox::warning(this, ProgramTitle(), CUserAdmin::PasswordRuleText());
        return false;
    }
    AddAuditMessage("User: " + users->m_users[row].login + " Change password: **** --> ****");
    return true;
}

// The one writer of the form; each slot has checked the right and written its entry before.
void MainWindow::StoreUser()
{
    CUserAdmin* users = m_app->m_userAdmin;
    const int row = SelectedActiveUser();
    if (m_showingUser || row < 0 || !users->IsAdmin() || !TakePassword(row))
        return;
    UserRecord& user = users->m_users[row];
    user.login = ui->m_lineEditUserAdminUserName->text();
    user.firstName = ui->m_lineEditUserAdminFirstName->text();
    user.lastName = ui->m_lineEditUserAdminLastName->text();
    user.expiry = ui->m_dateTimeEditUserAdminPassExp->dateTime();
    const struct
    {
        QAbstractButton* button;
        quint16 flag;
    } bits[] = {{ui->m_checkBoxUserAdminAccessAdmin, UserRecord::Admin},
                {ui->m_checkBoxUserAdminAccessViewer, UserRecord::Viewer},
                {ui->m_checkBoxUserAdminAccessDownload, UserRecord::Download},
                {ui->m_checkBoxUserAdminAccessConfigure, UserRecord::Configure},
                {ui->m_radioButtonUserAdminUnlockAdmin, UserRecord::UnlockByAdmin},
                {ui->m_radioButtonUserAdminActiveYes, UserRecord::Active}};
    user.flags = 0;
    for (const auto& bit : bits) {
        if (bit.button->isChecked())
            user.flags |= bit.flag;
    }
    const QString login = user.login;
    // The save takes in what other workstations changed meanwhile: the lists are new.
    users->Save(users->m_userFile);
    for (UserRecord& stored : users->m_users) {
        if (stored.login == login && (stored.flags & UserRecord::Admin))
            stored.flags &= ~(UserRecord::Viewer | UserRecord::Download | UserRecord::Configure);
    }
    ShowUser();
}

void MainWindow::on_m_pushButtonUserAdminNew_clicked()
{
    CUserAdmin* users = m_app->m_userAdmin;
    if (!AdminChange(QString()))
        return;
    users->AddUser("New User");
    FillUserList();
    ui->m_listWidgetUserAdminList->setCurrentRow(int(users->m_users.size()) - 1);
    ShowUser();
    users->Save(users->m_userFile);
    // The button is disabled until the user is complete; the keys typed next are the name, in
    // place of "New User".
    ui->m_lineEditUserAdminUserName->setFocus(Qt::OtherFocusReason);
    ui->m_lineEditUserAdminUserName->selectAll();
}

// A removed user is kept in the disabled list for the record; removing that row deletes it.
void MainWindow::on_m_pushButtonUserAdminRemove_clicked()
{
    CUserAdmin* users = m_app->m_userAdmin;
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    const int active = int(users->m_users.size());
    if (row < 0 || row == users->m_currentUser || ui->m_listWidgetUserAdminList->item(row)->text() == "admin")
        return;
    if (row < active) {
        const QString login = users->m_users[row].login;
        if (!AdminChange("Remove user: " + login))
            return;
        UserRecord user = users->m_users.takeAt(row);
        if (!login.contains(QLatin1String("New User"))) {
            user.flags |= UserRecord::Disabled;
            users->m_disabledUsers.append(user);
        }
        // The logged-in user keeps their index.
        if (row < users->m_currentUser)
            --users->m_currentUser;
    } else {
        if (!AdminChange("Remove diabled user: " + users->m_disabledUsers[row - active].login))
            return;
        users->m_disabledUsers.removeAt(row - active);
    }
    FillUserList();
    ShowUser();
    users->Save(users->m_userFile);
    // No row is selected now and the button is disabled: the focus goes back to the list.
    ui->m_listWidgetUserAdminList->setFocus(Qt::OtherFocusReason);
}

// A double-click on the administrator deletes every removed user, each one audited.
void MainWindow::on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex& index)
{
    CUserAdmin* users = m_app->m_userAdmin;
    const int row = index.row();
    if (row < 0 || row >= users->m_users.size() || users->m_users[row].login != QLatin1String("admin"))
        return;
    while (!users->m_disabledUsers.isEmpty()) {
        if (!AdminChange("Remove diabled user: " + users->m_disabledUsers.first().login))
            return;
        users->m_disabledUsers.removeFirst();
    }
    FillUserList();
    ShowUser();
    users->Save(users->m_userFile);
}

// A name is set once, on a new user; it must be free among active and removed users, and a
// name holding "New User" would never be stored.
void MainWindow::on_m_lineEditUserAdminUserName_editingFinished()
{
    const int row = SelectedActiveUser();
    if (row < 0)
        return;
    QLineEdit* field = ui->m_lineEditUserAdminUserName;
    const QString name = field->text();
    if (name.isEmpty()) {
        field->setText(ui->m_listWidgetUserAdminList->item(row)->text());
        return;
    }
    CUserAdmin* users = m_app->m_userAdmin;
    if (users->IndexOfUserName(name) != -1 || name.contains(QLatin1String("New User"))) {
        field->clear();
        QMessageBox::warning(this, ProgramTitle(), tr("This user name is taken: ") + name);
        return;
    }
    const QString login = users->m_users[row].login;
    // A new user enters the trail with its name, when it is first stored.
    const QString entry = login == QLatin1String("New User")
        ? "Add new user: " + name
        : "User: " + login + " Change user name: " + login + "-->" + name;
    if (!AdminChange(entry)) {
        field->setText(login);
        return;
    }
    if (users->m_passwordDays.contains(login))
        users->m_passwordDays.insert(name, users->m_passwordDays.take(login));
    ui->m_listWidgetUserAdminList->item(row)->setText(name);
    StoreUser();
}

// A first or last name edited: stored and audited when it changed.
void MainWindow::NameEdited(QLineEdit* field, QString UserRecord::*name, const char* which)
{
    const int row = SelectedActiveUser();
    if (row < 0)
        return;
    const UserRecord& user = m_app->m_userAdmin->m_users[row];
    const QString old = user.*name;
    if (field->text() == old)
        return;
    if (AdminChange("User: " + user.login + " Change " + which + " name: " + old + "-->" + field->text()))
        StoreUser();
    else
        ShowUser();
}

void MainWindow::on_m_lineEditUserAdminFirstName_editingFinished()
{
    NameEdited(ui->m_lineEditUserAdminFirstName, &UserRecord::firstName, "first");
}

void MainWindow::on_m_lineEditUserAdminLastName_editingFinished()
{
    NameEdited(ui->m_lineEditUserAdminLastName, &UserRecord::lastName, "last");
}

void MainWindow::on_m_lineEditUserAdminPassword_editingFinished()
{
    if (AdminChange(QString()))
        StoreUser();
}

void MainWindow::on_m_lineEditUserAdminPassword_textChanged(const QString& text)
{
    if (text.isEmpty())
        ui->m_lineEditUserAdminPassword2->clear();
}

void MainWindow::on_m_lineEditUserAdminPassword2_editingFinished() { on_m_lineEditUserAdminPassword_editingFinished(); }

// Employee numbers name people in the window title: one number, one user.
void MainWindow::on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged()
{
    const int row = SelectedActiveUser();
    const int number = ui->m_comboBoxUserAdminEmployeeNb->currentIndex();
    if (m_updating || row < 0 || number < 0 || m_employeeNumberChoice->Defer())
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    UserRecord& user = users->m_users[row];
    if (number == user.employeeNumber.toInt())
        return;
    const int holder = users->IndexOfEmployeeNumber(number);
    if (holder != -1 && holder != row) {
        QMessageBox::warning(this, ProgramTitle(), tr("This employee ID is taken: ") + QString::number(number));
        ShowUser();
        return;
    }
    if (!AdminChange(QString("User: %1 Change employee number: %2 --> %3").arg(user.login, user.employeeNumber).arg(number))) {
        ShowUser();
        return;
    }
    user.employeeNumber = QString::number(number);
    StoreUser();
}

// An expiry in the past is not taken.
void MainWindow::on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime& dateTime)
{
    const int row = SelectedActiveUser();
    if (m_showingUser || row < 0)
        return;
    if (dateTime <= QDateTime::currentDateTime()) {
        m_showingUser = true;
        ui->m_dateTimeEditUserAdminPassExp->setDateTime(QDateTime::currentDateTime());
        m_showingUser = false;
        return;
    }
    const UserRecord& user = m_app->m_userAdmin->m_users[row];
    if (dateTime == user.expiry)
        return;
    if (AdminChange("User: " + user.login + " Change expiration date: " + user.expiry.toString(ExpiryFormat) + "-->"
                    + dateTime.toString(ExpiryFormat)))
        StoreUser();
    else
        ShowUser();
}

void MainWindow::on_m_spinBoxUserAdminPassDuration_valueChanged(int value)
{
    const int row = SelectedActiveUser();
    if (m_showingUser || row < 0)
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    UserRecord& user = users->m_users[row];
    if (!AdminChange("User: " + user.login + " Change password duration: " + QString::number(value) + " days")) {
        ShowUser();
        return;
    }
    users->m_passwordDays.insert(user.login, value);
    user.passwordChangeDate = QDate::currentDate().addDays(value);
    StoreUser();
}

// A user keeps at least one right; a single right takes the Administrator right away.
void MainWindow::AccessBoxClicked(QCheckBox* box, bool checked, const char* level)
{
    const int row = SelectedActiveUser();
    if (row < 0)
        return;
    QCheckBox* const boxes[] = {ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                                ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure};
    const bool anyOther = std::any_of(std::begin(boxes), std::end(boxes),
                                      [box](QCheckBox* other) { return other != box && other->isChecked(); });
    if (!checked && !anyOther) {
        box->setChecked(true);
        return;
    }
    const QString login = m_app->m_userAdmin->m_users[row].login;
    if (!AdminChange("User: " + login + " Change " + level + " access level: " + (checked ? "Enable" : "Disable"))) {
        ShowUser();
        return;
    }
    if (box != ui->m_checkBoxUserAdminAccessAdmin)
        ui->m_checkBoxUserAdminAccessAdmin->setChecked(false);
    StoreUser();
}

void MainWindow::on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessAdmin, checked, "admin");
}

void MainWindow::on_m_checkBoxUserAdminAccessViewer_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessViewer, checked, "viewer");
}

void MainWindow::on_m_checkBoxUserAdminAccessDownload_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessDownload, checked, "download");
}

void MainWindow::on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessConfigure, checked, "configure");
}

// The administrator account and the account in use stay active: without them nobody might
// be left to manage the users. The button already checked clicked again changes nothing.
void MainWindow::ActivePairClicked(bool yes)
{
    const int row = SelectedActiveUser();
    if (row < 0)
        return;
    CUserAdmin* users = m_app->m_userAdmin;
    const QString login = users->m_users[row].login;
    const bool kept = !yes && (login == QLatin1String("admin") || row == users->m_currentUser);
    const bool unchanged = bool(users->m_users[row].flags & UserRecord::Active) == yes;
    const QString entry = unchanged ? QString() : "User: " + login + " Change active: " + (yes ? "Yes" : "No");
    if (kept || !AdminChange(entry) || unchanged) {
        ShowUser();
        return;
    }
    ui->m_radioButtonUserAdminActiveYes->setChecked(yes);
    ui->m_radioButtonUserAdminActiveNo->setChecked(!yes);
    StoreUser();
}

void MainWindow::on_m_radioButtonUserAdminActiveYes_clicked() { ActivePairClicked(true); }

void MainWindow::on_m_radioButtonUserAdminActiveNo_clicked() { ActivePairClicked(false); }

void MainWindow::UnlockPairClicked(bool byAdmin)
{
    if (SelectedActiveUser() < 0 || !AdminChange(QString()))
        return;
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(byAdmin);
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!byAdmin);
    StoreUser();
}

void MainWindow::on_m_radioButtonUserAdminUnlockUser_clicked() { UnlockPairClicked(false); }

void MainWindow::on_m_radioButtonUserAdminUnlockAdmin_clicked() { UnlockPairClicked(true); }

// At least one minute: the automatic logout cannot be switched off from here. The time-out is
// kept in the user file, where users cannot change it; this account's own settings take it too,
// which would otherwise shorten it here. The field also finishes when the focus merely passes
// through it: a value left as it was is no change to audit.
void MainWindow::on_m_lineEditUserAdminTimeOut_editingFinished()
{
    CUserAdmin* users = m_app->m_userAdmin;
    bool number = false;
    const int minutes = ui->m_lineEditUserAdminTimeOut->text().toInt(&number);
    const bool unchanged = number && minutes == users->m_timeoutMinutes;
    const QString entry = unchanged ? QString() : QString("Change time out: %1 min").arg(minutes);
    if (!number || minutes < 1 || !AdminChange(entry) || unchanged) {
        ui->m_lineEditUserAdminTimeOut->setText(QString::number(users->m_timeoutMinutes));
        return;
    }
    users->SetTimeout(minutes);
    m_app->m_settings.UserAdminLogoutTime = minutes;
    m_app->m_file->SaveSettings(m_app->m_settings);
    users->SetOwnTimeout(minutes);
    users->ResetLogoutCountdown();
}
