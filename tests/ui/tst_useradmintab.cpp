// The User / Admin tab through the real window offscreen: an administrator adds, edits,
// disables and removes users, sets the time-out, writes a message, backs the folder up and
// restores it; each change lands in the user file and in the audit trail. A user without the
// administrator right changes nothing, even through the slots.
#include <QApplication>

#include "testenv.h"

#include "dialogdriver.h"
#include "uafixture.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

// Tests run against a real MainWindow whose user file and audit trail lie in a temporary folder of
// their own. init() makes the folder and the dialog driver, StartAs() fills the folder, logs in
// and builds the window, and cleanup() takes it down again. Dialogs are modal, so their answers
// are queued on the driver before the step that opens them. Results are read in three places: the
// widgets, the user file through Stored(), and the trail through NewMessages().
class TstUserAdminTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Empty until StartAs() has run, so the helpers that reach through it or through ui need a
    // start first.
    std::unique_ptr<MainWindow> m_window;
    // Owned here though a plain pointer: made in init(), deleted in cleanup().
    DialogDriver* m_driver = nullptr;
    // Borrowed from m_window; valid from StartAs() until cleanup() resets the window.
    Ui::MainWindow* ui = nullptr;
    // Texts of the message boxes answered through AnswerBox(), in the order they came up. A box
    // without a queued answer does not appear here.
    QStringList m_boxes;

    // The running window's own object, so it shows changes in memory whether or not they were
    // saved; Stored() shows the file.
    CUserAdmin* Users() const { return m_window->m_app->m_userAdmin; }
    // Read from the folder again on each call, so an entry written a moment ago is included.
    QStringList Messages() const { return UaFixture::Messages(m_folder->path()); }
    // The entries written since the login.
    QStringList NewMessages() const { return Messages().mid(m_loginEntries); }
    // Length of the trail once the login is over. NewMessages() skips that many entries, so
    // expected lists need not name what the start itself wrote.
    int m_loginEntries = 0;

    // The order matters: the users and settings must be on disk, and the login answers queued,
    // before the MainWindow constructor runs, because the login dialog opens inside it. A user who
    // logs in here must also be among others, unless it is the administrator, whom the folder
    // holds in any case.
    void StartAs(const QString& login, const QString& password, const QList<UserRecord>& others)
    {
        UaFixture::WriteUsers(m_folder->path(), others);
        UaSteps::LogIn(*m_driver, login, password);
        UaFixture::StoreSettings(m_folder->path());
        m_window = std::make_unique<MainWindow>();
        // Stops the timers so that nothing happens between two steps by itself; a test that needs
        // them running calls ShowRunning().
        StopWindowTimers(*m_window);
        ui = m_window->ui;
        ui->m_tabWidget->setCurrentWidget(ui->m_tabUserAdmin);
        // Checks that the queued login steps were used up. A failed QVERIFY in a helper returns
        // from the helper only, so the calling test still goes on.
        QVERIFY(m_driver->Done());
        // Taken last, after the login has written its entries; taken earlier, those entries would
        // turn up in NewMessages().
        m_loginEntries = int(Messages().size());
    }
    void StartAsAdmin(const QList<UserRecord>& others = {})
    {
        StartAs("admin", UaFixture::AdminPassword, others);
    }
    // Queues the answer to one message box: its text is kept in m_boxes, then its first button is
    // clicked. Call it once for each box expected, before the action that opens it, since that
    // action returns only when the box is closed.
    void AnswerBox()
    {
        m_driver->Then<QMessageBox>([this](QMessageBox* box) {
            m_boxes << box->text();
            box->buttons().first()->click();
        });
    }
    // Takes the row's text as shown, so a removed user is selected as "bob-Disable", not "bob".
    // Exactly one row must match, which also catches a user listed twice.
    void Select(const QString& text)
    {
        const QList<QListWidgetItem*> items = ui->m_listWidgetUserAdminList->findItems(text, Qt::MatchExactly);
        QVERIFY2(items.size() == 1, qPrintable(text));
        ui->m_listWidgetUserAdminList->setCurrentItem(items.first());
    }
    // Replaces the field's text and ends with Return, which makes the line edit emit
    // editingFinished, the signal the window's slots act on. The keys are sent to the field
    // itself, wherever the focus is; Keys() is the helper that depends on the focus.
    static void Enter(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Keys as a keyboard sends them: each to the widget that has the focus when it is pressed,
    // delay milliseconds apart, the event loop and the window's timers running in between.
    static void Keys(const QString& text, int delay)
    {
        // The focus widget is asked for again before each character. If a slot or timer moves the
        // focus in the middle of a word, the rest lands elsewhere, as it would for a user, and the
        // test sees it. toLatin1() limits the text to Latin-1 characters.
        for (const QChar c : text) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus, "no widget has the focus");
            QTest::keyClick(focus, c.toLatin1(), Qt::NoModifier, delay);
        }
    }
    // The same for a key without a character, such as Tab or Return.
    static void Press(Qt::Key key, int delay)
    {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus, "no widget has the focus");
        QTest::keyClick(focus, key, Qt::NoModifier, delay);
    }
    // The window shown and active, its timers running, as a user has it.
    void ShowRunning()
    {
        // Restarts the timers that StartAs() stopped, so this comes after it.
        m_window->m_timer->start();
        m_window->m_timer1s->start();
        m_window->m_app->m_timer1Sec->start();
        m_window->show();
        // QApplication::focusWidget() is null while no window of the program is active, and Keys()
        // and Press() would then fail.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    // Row texts from top to bottom: active users first, then the removed ones with "-Disable"
    // after the name.
    QStringList ListTexts() const
    {
        QStringList texts;
        for (int row = 0; row < ui->m_listWidgetUserAdminList->count(); ++row)
            texts << ui->m_listWidgetUserAdminList->item(row)->text();
        return texts;
    }
    // The users as the next start reads them.
    QList<UserRecord> Stored() const
    {
        // A second application object, built while the window is still open, loads the users
        // afresh. A change that is only in the window's memory is therefore missing here. The
        // active users come first with the administrator at index 0, so value(1) is the first
        // other user.
        CMainApp app(nullptr);
        return app.m_userAdmin->m_users + app.m_userAdmin->m_disabledUsers;
    }

private slots:
    // Runs once before the first test. The time a password hash takes grows with its iterations,
    // and these tests make and verify many, so the minimum is lowered to 1000.
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    // Runs before each test and each data row, so no users, trail entries or queued answers carry
    // over from the one before.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_driver = new DialogDriver;
        m_boxes.clear();
    }
    void cleanup()
    {
        // A dialog that opened without a queued answer fails the test here, even when the test's
        // own comparisons passed.
        QVERIFY2(m_driver->m_unexpected.isEmpty(), qPrintable(m_driver->m_unexpected.join(", ")));
        // The window goes first, while its driver and its folder still exist; resetting m_folder
        // deletes the directory from disk.
        m_window.reset();
        delete m_driver;
        m_folder.reset();
    }

    void newUserIsNamedAndGivenRights();
    void passwordsFollowTheRule();
    void editsOfAnAdministratorAndRemoval();
    void generalGroup();
    void onlyChangesAreAudited();
    void withoutAdminRightNothingChanges();
    // Qt Test takes the rows from the slot with the same name plus _data and runs the test once
    // for each, with init() and cleanup() around every run.
    void viewerCallingEachWritingSlotChangesNothing_data();
    void viewerCallingEachWritingSlotChangesNothing();
    void backupAndRestoreActions();
    void typedAtSpeedLandsInItsFields_data();
    void typedAtSpeedLandsInItsFields();
    void focusFollowsNewAndRemove_data();
    void focusFollowsNewAndRemove();
    void formPage();
    void screenshots();
};

// Follows one new user from the placeholder row to the stored record. The expected trail near the
// end is complete, so a refused or repeated step that wrote an entry would break the comparison.
void TstUserAdminTab::newUserIsNamedAndGivenRights()
{
    StartAsAdmin();
    QVERIFY(ui->m_tabUserAdmin->isEnabled());
    QCOMPARE(ListTexts(), QStringList({"admin"}));
    // New adds a row in the window only. The button stays disabled until that user has a name, so
    // there is one unnamed user at a time.
    ui->m_pushButtonUserAdminNew->click();
    QCOMPARE(ListTexts(), QStringList({"admin", "New User"}));
    QCOMPARE(ui->m_listWidgetUserAdminList->currentRow(), 1);
    QVERIFY(ui->m_lineEditUserAdminUserName->isEnabled());
    QVERIFY(!ui->m_checkBoxUserAdminAccessAdmin->isChecked()); // a new user has no right yet
    QVERIFY(!ui->m_checkBoxUserAdminAccessViewer->isChecked());
    QVERIFY(ui->m_radioButtonUserAdminActiveYes->isChecked());
    // The administrator holds number 0, as the refusal further down shows, so the new user is
    // offered 1.
    QCOMPARE(ui->m_comboBoxUserAdminEmployeeNb->currentText(), QString("1"));
    QVERIFY(!ui->m_pushButtonUserAdminNew->isEnabled());
    QCOMPARE(Stored().size(), 1); // not in the file before it is named

    // One answer for each refused name. The placeholder stays selected and its name field enabled,
    // so the next name can be entered straight away.
    AnswerBox();
    Enter(ui->m_lineEditUserAdminUserName, "admin");
    AnswerBox();
    Enter(ui->m_lineEditUserAdminUserName, "New Users"); // the user file would never keep it
    QCOMPARE(m_boxes, QStringList({"This user name is taken: admin", "This user name is taken: New Users"}));
    Enter(ui->m_lineEditUserAdminUserName, "anna");
    // A name is given once: after it is accepted the field is locked, and from then on the trail
    // and the file know the user by it.
    QVERIFY(!ui->m_lineEditUserAdminUserName->isEnabled());
    Enter(ui->m_lineEditUserAdminFirstName, "Anna");
    Enter(ui->m_lineEditUserAdminLastName, "Berg");
    Enter(ui->m_lineEditUserAdminFirstName, "Anna"); // unchanged: nothing
    ui->m_checkBoxUserAdminAccessViewer->click();
    // The second click would leave the user without any right, so the box is checked again. No
    // entry is written for it: the expected trail has a single line for the viewer right.
    ui->m_checkBoxUserAdminAccessViewer->click(); // the last right stays
    QVERIFY(ui->m_checkBoxUserAdminAccessViewer->isChecked());
    ui->m_checkBoxUserAdminAccessDownload->click();
    AnswerBox();
    // In this box the index equals the number shown. Picking 0 is refused with a message and the
    // user keeps 1, which is why the later entry reads "1 --> 12" and not "0 --> 12".
    ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(0); // the administrator's number
    QCOMPARE(m_boxes.last(), QString("This employee ID is taken: 0"));
    ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(12);
    QCOMPARE(ListTexts(), QStringList({"admin", "anna"}));

    QCOMPARE(NewMessages(), QStringList({"Add new user: anna",
                                         "User: anna Change first name: -->Anna",
                                         "User: anna Change last name: -->Berg",
                                         "User: anna Change viewer access level: Enable",
                                         "User: anna Change download access level: Enable",
                                         "User: anna Change employee number: 1 --> 12"}));
    // value() gives a default record when the index is out of range, so a user missing from the
    // file fails the comparisons below instead of stopping the program.
    const UserRecord anna = Stored().value(1);
    QCOMPARE(anna.login, QString("anna"));
    QCOMPARE(anna.firstName, QString("Anna"));
    QCOMPARE(anna.employeeNumber, QString("12"));
    // Viewer and Download were clicked; Active and UnlockByAdmin come with a new user. The whole
    // value is compared, so an extra right would fail as well.
    QCOMPARE(anna.flags, quint16(UserRecord::Viewer | UserRecord::Download | UserRecord::Active
                                 | UserRecord::UnlockByAdmin));
    // The view on the tab follows the file without being reloaded by the test; an entry ends with
    // an empty line.
    QVERIFY(ui->m_plainTextEditUserAdminAudit->toPlainText().endsWith("Change employee number: 1 --> 12\n\n"));
}

// Three pairs are entered. "abc" twice matches but breaks the rule, "Summer8y" and "Summer9y"
// differ, and "Summer8y" twice is accepted. The first two open one box each, and only the third
// reaches the trail and the file.
void TstUserAdminTab::passwordsFollowTheRule()
{
    StartAsAdmin({UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    Select("anna");
    AnswerBox();
    Enter(ui->m_lineEditUserAdminPassword, "abc");
    Enter(ui->m_lineEditUserAdminPassword2, "abc");
    AnswerBox();
    Enter(ui->m_lineEditUserAdminPassword, "Summer8y");
    Enter(ui->m_lineEditUserAdminPassword2, "Summer9y");
    Enter(ui->m_lineEditUserAdminPassword, "Summer8y");
    Enter(ui->m_lineEditUserAdminPassword2, "Summer8y");
    // An accepted password is cleared from the form.
    QVERIFY(ui->m_lineEditUserAdminPassword->text().isEmpty());
    QCOMPARE(m_boxes, QStringList({CUserAdmin::PasswordRuleText(), "Warning!\n\nPassword incorrect, please retry..."}));
    QCOMPARE(NewMessages(), QStringList({"User: anna Change password: **** --> ****"}));
    const UserRecord anna = Stored().value(1);
    // Passwords are stored as hashes, so they are checked with Verify() and not compared as text.
    // The replaced password moves to previousPassword; the two refused pairs left no trace there.
    QVERIFY(PasswordHash::Verify(anna.password, "Summer8y"));
    QVERIFY(PasswordHash::Verify(anna.previousPassword, "Anna1234"));
    // This echo mode shows the characters while they are being typed and masks them otherwise,
    // unlike the login dialog's plain Password mode.
    QCOMPARE(ui->m_lineEditUserAdminPassword->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(ui->m_lineEditUserAdminPassword->toolTip(), CUserAdmin::PasswordRuleText());
}

// Covers the rules that tie one setting to another: what the administrator account cannot lose,
// what excludes the Admin right, and the two steps of removal, first disabling a user and then
// deleting the record.
void TstUserAdminTab::editsOfAnAdministratorAndRemoval()
{
    UserRecord carl = UaFixture::Person("carl", "Carl1234", UserRecord::Viewer | UserRecord::Disabled, "9");
    StartAsAdmin({UaFixture::Person("bob", "Bob12345", UserRecord::Admin, "8")});
    // Carl is put into the list in memory, past the window, so the list has to be filled again by
    // hand to show him.
    Users()->m_disabledUsers << carl;
    m_window->FillUserList();
    QCOMPARE(ListTexts(), QStringList({"admin", "bob", "carl-Disable"}));

    Select("admin");
    QVERIFY(!ui->m_pushButtonUserAdminRemove->isEnabled());
    // The click is undone and writes no entry, as the expected trail below shows.
    ui->m_radioButtonUserAdminActiveNo->click(); // the administrator account stays active
    QVERIFY(ui->m_radioButtonUserAdminActiveYes->isChecked());

    Select("bob");
    // A user with the Admin right has no password expiry to set, so the field is hidden. Ticking
    // Download takes the Admin right away and brings the field back.
    QVERIFY(ui->m_dateTimeEditUserAdminPassExp->isHidden());
    ui->m_checkBoxUserAdminAccessDownload->click();
    QVERIFY(!ui->m_checkBoxUserAdminAccessAdmin->isChecked());
    QVERIFY(!ui->m_dateTimeEditUserAdminPassExp->isHidden());
    ui->m_radioButtonUserAdminActiveNo->click();
    // The radio buttons are not auto-exclusive (see formPage()), and Qt then toggles such a button
    // on each click. The second click on No would leave it unchecked unless the slot set the pair
    // again. The two clicks give one "Change active: No" entry.
    ui->m_radioButtonUserAdminActiveNo->click();
    QVERIFY(ui->m_radioButtonUserAdminActiveNo->isChecked());
    QVERIFY(!ui->m_radioButtonUserAdminActiveYes->isChecked());
    ui->m_spinBoxUserAdminPassDuration->setValue(30);
    // Yesterday is not accepted: the field goes to the present instead. The 60 seconds allow for
    // the time between setting and checking.
    ui->m_dateTimeEditUserAdminPassExp->setDateTime(QDateTime::currentDateTime().addDays(-1));
    QVERIFY(ui->m_dateTimeEditUserAdminPassExp->dateTime() > QDateTime::currentDateTime().addSecs(-60));
    // Selecting another user and coming back fills the form from bob's record, so the 30 read next
    // was kept by the record and not just left in the spin box.
    Select("admin");
    Select("bob");
    QCOMPARE(ui->m_spinBoxUserAdminPassDuration->value(), 30);
    // The duration is stored as a date: 30 days set today give today plus 30.
    QCOMPARE(Stored().value(1).passwordChangeDate, QDate::currentDate().addDays(30));

    // The first Remove only disables bob. He joins the end of the removed users, after carl, with
    // his form locked but Remove still enabled.
    ui->m_pushButtonUserAdminRemove->click();
    QCOMPARE(ListTexts(), QStringList({"admin", "carl-Disable", "bob-Disable"}));
    Select("bob-Disable");
    QVERIFY(!ui->m_lineEditUserAdminFirstName->isEnabled());
    QVERIFY(!ui->m_checkBoxUserAdminAccessViewer->isEnabled());
    QVERIFY(ui->m_pushButtonUserAdminRemove->isEnabled());
    // Remove on a user who is already disabled deletes the record for good, under a trail entry of
    // its own.
    ui->m_pushButtonUserAdminRemove->click();
    QCOMPARE(ListTexts(), QStringList({"admin", "carl-Disable"}));
    // The administrator's double-click deletes every removed user.
    const QModelIndex admin = ui->m_listWidgetUserAdminList->model()->index(0, 0);
    // Row 0 is the administrator. The slot is called by name with that row's index, in place of a
    // real double-click.
    QMetaObject::invokeMethod(m_window.get(), "on_m_listWidgetUserAdminList_doubleClicked", Q_ARG(QModelIndex, admin));
    QCOMPARE(ListTexts(), QStringList({"admin"}));
    QCOMPARE(Stored().size(), 1);

    QCOMPARE(NewMessages(), QStringList({"User: bob Change download access level: Enable",
                                         "User: bob Change active: No",
                                         "User: bob Change password duration: 30 days", "Remove user: bob",
                                         "Remove diabled user: bob", "Remove diabled user: carl"}));
}

// Covers the time-out, messages written into the trail by hand, and the trail's view, ending with
// a trail file altered behind the program's back.
void TstUserAdminTab::generalGroup()
{
    StartAsAdmin();
    QCOMPARE(ui->m_lineEditUserAdminTimeOut->text(), QString("3"));
    Enter(ui->m_lineEditUserAdminTimeOut, "10");
    QCOMPARE(Users()->m_timeoutMinutes, 10);
    // The countdown runs in seconds and starts anew with the new value: 10 minutes give 600.
    QCOMPARE(Users()->m_logoutCountdown, 600);
    QCOMPARE(m_window->m_app->m_settings.UserAdminLogoutTime, 10);
    // Kept in the user file: the next start takes it, where the own settings alone give no more
    // than the default.
    QCOMPARE(CMainApp(nullptr).m_userAdmin->m_timeoutMinutes, 10);
    // Zero, a negative number and text are refused, and the field shows the last valid value
    // again.
    for (const QString& refused : {"0", "-5", "abc"}) {
        Enter(ui->m_lineEditUserAdminTimeOut, refused);
        QCOMPARE(ui->m_lineEditUserAdminTimeOut->text(), QString("10"));
    }
    QCOMPARE(Users()->m_timeoutMinutes, 10);

    QVERIFY(!ui->m_pushButtonUserAdminAddAuditMessage->isEnabled());
    ui->m_plainTextEditUserAdminMessage->setFocus();
    // 590 letters, a line break and "line two" make 599 characters, cut to 512. The cut falls
    // within the letters, so the entry below is 512 times "x", without the second line.
    ui->m_plainTextEditUserAdminMessage->insertPlainText(QString(590, 'x') + "\nline two");
    QCOMPARE(ui->m_plainTextEditUserAdminMessage->toPlainText().size(), 512);
    QVERIFY(ui->m_pushButtonUserAdminAddAuditMessage->isEnabled());
    ui->m_pushButtonUserAdminAddAuditMessage->click();
    QVERIFY(ui->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    // The button is enabled only while there is text to add, so a message cannot be added twice by
    // a second click.
    QVERIFY(!ui->m_pushButtonUserAdminAddAuditMessage->isEnabled());
    QCOMPARE(NewMessages(), QStringList({"Change time out: 10 min", "Message: " + QString(512, 'x')}));
    // The view opens at the day's first entry, however long the day.
    for (int i = 0; i < 40; ++i)
        m_window->AddAuditMessage("Download: LS9A12345" + QString::number(i % 10));
    m_window->ShowAudit(QDate::currentDate());
    QPlainTextEdit* view = ui->m_plainTextEditUserAdminAudit;
    // Proves that the 40 entries are longer than the view; otherwise a scroll value of 0 would say
    // nothing about where it opens.
    QVERIFY(view->verticalScrollBar()->maximum() > 0);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QCOMPARE(view->textCursor().position(), 0);

    // A day without entries leaves the view empty. An entry written now is still appended to it,
    // and the chosen date stays as it was.
    ui->m_dateEditUserAdminDate->setDate(QDate(2001, 1, 1));
    QVERIFY(ui->m_plainTextEditUserAdminAudit->toPlainText().isEmpty());
    m_window->AddAuditMessage("Download: LS9A123456");
    QVERIFY(ui->m_plainTextEditUserAdminAudit->toPlainText().endsWith("\nDownload: LS9A123456\n\n"));
    QCOMPARE(ui->m_dateEditUserAdminDate->date(), QDate(2001, 1, 1));

    // A changed entry is told above the view.
    const QString path = Users()->AuditFilePath(QDate::currentDate());
    // The file is edited directly, with a replacement of the same length, so only the content of
    // one entry differs. ShowAudit() then has to read the file again to notice.
    QByteArray text = QuorvTest::ReadTestFile(path);
    text.replace("Change time out: 10 min", "Change time out: 99 min");
    QVERIFY(QuorvTest::WriteTestFile(path, text));
    m_window->ShowAudit(QDate::currentDate());
    QVERIFY(ui->m_plainTextEditUserAdminAudit->toPlainText().startsWith(
        QString("WARNING: this audit trail was changed outside the program, from entry %1 on.")
            .arg(m_loginEntries + 1)));
}

// A field left as it was changes nothing to audit: the time-out entered again or passed through
// on the way to Remove, the Active button that is checked already clicked again.
void TstUserAdminTab::onlyChangesAreAudited()
{
    StartAsAdmin({UaFixture::Person("bob", "Bob12345", UserRecord::Viewer, "8")});
    ShowRunning();
    // 3 is the value already in force, as generalGroup() shows.
    Enter(ui->m_lineEditUserAdminTimeOut, "3");
    Select("bob");
    ui->m_radioButtonUserAdminActiveYes->click();
    QVERIFY(ui->m_radioButtonUserAdminActiveYes->isChecked());
    ui->m_lineEditUserAdminTimeOut->setFocus();
    // A real mouse click takes the focus from the time-out field, which ends its editing with the
    // old value; QPushButton's click() would leave the focus where it was. Only the removal may
    // reach the trail.
    QTest::mouseClick(ui->m_pushButtonUserAdminRemove, Qt::LeftButton);
    QCOMPARE(ListTexts(), QStringList({"admin", "bob-Disable"}));
    QCOMPARE(NewMessages(), QStringList({"Remove user: bob"}));
    QCOMPARE(Users()->m_timeoutMinutes, 3);
}

// The tab is disabled for other users; its slots refuse them too, and say so in the trail.
void TstUserAdminTab::withoutAdminRightNothingChanges()
{
    // Anna logs in with the Viewer right alone, so she must also be one of the users written to
    // the folder.
    StartAs("anna", "Anna1234", {UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7")});
    QVERIFY(!ui->m_tabUserAdmin->isEnabled());
    QVERIFY(!ui->m_actionUserAdminBackup->isVisible());
    ui->m_listWidgetUserAdminList->setCurrentRow(1);
    // The slots are called by name because clicking a disabled button does nothing in Qt. The four
    // calls give three entries: the message field is still empty, and adding an empty message is
    // not recorded as an attempt.
    for (const char* slot : {"on_m_pushButtonUserAdminNew_clicked", "on_m_radioButtonUserAdminActiveYes_clicked",
                             "on_m_pushButtonUserAdminAddAuditMessage_clicked", "on_m_actionUserAdminBackup_triggered"})
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot));
    // With text in the field the same slot is refused under its own wording, the fourth entry.
    ui->m_plainTextEditUserAdminMessage->setPlainText("hello");
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonUserAdminAddAuditMessage_clicked"));
    QCOMPARE(Stored().size(), 2);
    QVERIFY(Stored().value(1).flags & UserRecord::Active);
    QCOMPARE(NewMessages(), QStringList({"Access denied: User / Admin", "Access denied: User / Admin",
                                         "Access denied: User / Admin Backup", "Access denied: Add message"}));
}

void TstUserAdminTab::viewerCallingEachWritingSlotChangesNothing_data()
{
    // Each row is named after its slot, so a failure shows at once which one let a change through.
    // A new slot that writes the user file belongs in this table.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("entry");
    const QString denied = "Access denied: User / Admin";
    for (const char* slot :
         {"on_m_pushButtonUserAdminNew_clicked", "on_m_pushButtonUserAdminRemove_clicked",
          "on_m_lineEditUserAdminUserName_editingFinished", "on_m_lineEditUserAdminFirstName_editingFinished",
          "on_m_lineEditUserAdminLastName_editingFinished", "on_m_lineEditUserAdminPassword_editingFinished",
          "on_m_lineEditUserAdminPassword2_editingFinished", "on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged",
          "on_m_radioButtonUserAdminActiveYes_clicked", "on_m_radioButtonUserAdminActiveNo_clicked",
          "on_m_radioButtonUserAdminUnlockUser_clicked", "on_m_radioButtonUserAdminUnlockAdmin_clicked",
          "on_m_lineEditUserAdminTimeOut_editingFinished", "on_m_checkBoxUserAdminAccessAdmin_clicked",
          "on_m_checkBoxUserAdminAccessViewer_clicked", "on_m_checkBoxUserAdminAccessDownload_clicked",
          "on_m_checkBoxUserAdminAccessConfigure_clicked", "on_m_spinBoxUserAdminPassDuration_valueChanged",
          "on_m_dateTimeEditUserAdminPassExp_dateTimeChanged", "on_m_listWidgetUserAdminList_doubleClicked"})
        QTest::newRow(slot) << QString(slot) << denied;
    // Kept apart from the loop because its refusal is worded differently.
    QTest::newRow("on_m_actionUserAdminSwitchOff_triggered")
        << "on_m_actionUserAdminSwitchOff_triggered" << "Access denied: Switch off user administration";
}

// Anna fills bob's form with the Admin right, a new name, a password and another number, and
// calls each slot that writes the user file: the file stays as it was, each call is audited.
void TstUserAdminTab::viewerCallingEachWritingSlotChangesNothing()
{
    QFETCH(QString, slot);
    QFETCH(QString, entry);
    StartAs("anna", "Anna1234",
            {UaFixture::Person("anna", "Anna1234", UserRecord::Viewer, "7"),
             UaFixture::Person("bob", "Bob12345", UserRecord::Viewer, "8"),
             UaFixture::Person("carl", "Carl1234", UserRecord::Viewer | UserRecord::Disabled, "9")});
    // Taken after the login, so anything the start wrote is already part of the reference. The
    // live file is ".ua.bin"; a backup calls it "ua.bin".
    const QByteArray before = QuorvTest::ReadTestFile(m_folder->filePath(".ua.bin"));
    // Row 2 is bob, after the administrator and anna. The double-click acts on the administrator's
    // row, where it would delete the removed users; carl is there to be lost if the slot did not
    // refuse.
    ui->m_listWidgetUserAdminList->setCurrentRow(slot.contains("doubleClicked") ? 0 : 2);
    // setChecked() and setText() emit neither clicked nor editingFinished, so filling the form
    // calls none of these slots yet.
    ui->m_checkBoxUserAdminAccessAdmin->setChecked(true);
    ui->m_lineEditUserAdminUserName->setText("boss");
    ui->m_lineEditUserAdminFirstName->setText("Boss");
    ui->m_lineEditUserAdminLastName->setText("Boss");
    ui->m_lineEditUserAdminPassword->setText("Hacker123");
    ui->m_lineEditUserAdminPassword2->setText("Hacker123");
    ui->m_lineEditUserAdminTimeOut->setText("999");
    // Changing the combo box does emit currentIndexChanged. The flag keeps the window from acting
    // on it; otherwise a refusal from this line would come first in the trail and the slot under
    // test would not be what the first entry reports.
    m_window->m_updating = true;
    ui->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(42);
    m_window->m_updating = false;
    const QByteArray name = slot.toLatin1();
    bool called = false;
    // invokeMethod() finds a slot by name and argument types, so slots that take a value are
    // called with one that would change something: a right switched on, 365 days, an expiry five
    // years ahead.
    if (slot.contains("Access"))
        called = QMetaObject::invokeMethod(m_window.get(), name, Q_ARG(bool, true));
    else if (slot.contains("PassDuration"))
        called = QMetaObject::invokeMethod(m_window.get(), name, Q_ARG(int, 365));
    else if (slot.contains("PassExp"))
        called = QMetaObject::invokeMethod(m_window.get(), name, Q_ARG(QDateTime, QDateTime::currentDateTime().addYears(5)));
    else if (slot.contains("doubleClicked"))
        called = QMetaObject::invokeMethod(m_window.get(), name,
                                           Q_ARG(QModelIndex, ui->m_listWidgetUserAdminList->model()->index(0, 0)));
    else
        called = QMetaObject::invokeMethod(m_window.get(), name);
    // False when no slot fits the name and arguments, for example after a rename. Without this
    // check, a slot that was never called could pass for one that left the file alone.
    QVERIFY(called);
    QCOMPARE(QuorvTest::ReadTestFile(m_folder->filePath(".ua.bin")), before);
    // value(0) is an empty string when nothing was written, so a silent refusal fails too.
    QCOMPARE(NewMessages().value(0), entry);
    // The field reads 999, but the time-out in force is still the default.
    QCOMPARE(Users()->m_timeoutMinutes, 3);
}

void TstUserAdminTab::backupAndRestoreActions()
{
    StartAsAdmin();
    QTemporaryDir backup;
    // The first backup is cancelled in the folder dialog. It shows no box but is still in the
    // trail, hence two entries for one finished backup.
    m_driver->Then<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    ui->m_actionUserAdminBackup->trigger();
    UaSteps::ChooseFolder(*m_driver, backup.path());
    AnswerBox();
    ui->m_actionUserAdminBackup->trigger();
    QCOMPARE(m_boxes, QStringList({"Backup done.\n" + backup.path() + "\nSuccess"}));
    const QString mac = m_window->m_app->m_macAddress;
    QCOMPARE(NewMessages(), QStringList({"Backup Audit Trail: (MAC:" + mac + ")", "Backup Audit Trail: (MAC:" + mac + ")"}));

    QByteArray copy = QuorvTest::ReadTestFile(backup.filePath("ua.bin"));
    // Flips the lowest bit of one byte, enough for the restore to refuse the copy. The same XOR
    // further down turns the byte back, so the second restore gets the file as it was backed up.
    copy[40] = char(copy[40] ^ 1);
    QVERIFY(QuorvTest::WriteTestFile(backup.filePath("ua.bin"), copy));
    UaSteps::ChooseFolder(*m_driver, backup.path());
    AnswerBox();
    ui->m_actionUserAdminRestore->trigger();
    QCOMPARE(m_boxes.last(), QString("Restore Failed.\nError"));
    // After a failed restore the window stays open; after a successful one it closes, because the
    // program has to be restarted to use the restored users.
    QVERIFY(m_window->isVisible());

    copy[40] = char(copy[40] ^ 1);
    QVERIFY(QuorvTest::WriteTestFile(backup.filePath("ua.bin"), copy));
    UaSteps::ChooseFolder(*m_driver, backup.path());
    AnswerBox();
    ui->m_actionUserAdminRestore->trigger();
    QCOMPARE(m_boxes.last(), "Restore done.\n" + backup.path() + "\nSuccess\nRestart the Application...");
    QVERIFY(!m_window->isVisible());
    // The two backup entries are skipped. Both restores are in the trail, the failed one as well.
    QCOMPARE(NewMessages().mid(2), QStringList({"Restore Audit Trail: (MAC:" + mac + ")",
                                                "Restore Audit Trail: (MAC:" + mac + ")"}));
}

// A new user filled in from the keyboard at typing speed, Tab between the fields and the
// window's timers running: each text lands in its field and is stored there, and the trail
// gets the names and a masked password change, never the password.
void TstUserAdminTab::typedAtSpeedLandsInItsFields_data()
{
    // The same typing at two speeds, so that the running timers fall between different keys.
    QTest::addColumn<int>("delay"); // milliseconds between two keys
    QTest::newRow("130 ms a key") << 130;
    QTest::newRow("40 ms a key") << 40;
}

void TstUserAdminTab::typedAtSpeedLandsInItsFields()
{
    QFETCH(int, delay);
    // "olsen" is a user the list's search would find by the first letters of "Other".
    StartAsAdmin({UaFixture::Person("olsen", "Olsen123", UserRecord::Viewer, "5")});
    ShowRunning();
    QTest::mouseClick(ui->m_pushButtonUserAdminNew, Qt::LeftButton);
    QTest::mouseClick(ui->m_lineEditUserAdminUserName, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ui->m_lineEditUserAdminUserName);
    // Selects the placeholder text, so the first letter replaces it; without this the name would
    // be typed into "New User".
    QTest::keyClick(ui->m_lineEditUserAdminUserName, Qt::Key_A, Qt::ControlModifier); // "New User" goes
    // Name, first and last name, the password twice, the employee number, through the five
    // sections of the account's expiry to the password's days, then past the Administrator box
    // to tick Viewer.
    for (const QString& text : {"viewer2", "Otto", "Other", "Other2026x", "Other2026x", "12"}) {
        Keys(text, delay);
        Press(Qt::Key_Tab, delay);
    }
    for (int section = 0; section < 5; ++section)
        Press(Qt::Key_Tab, delay);
    Keys("30", delay);
    Press(Qt::Key_Tab, delay);
    QCOMPARE(QApplication::focusWidget(), ui->m_checkBoxUserAdminAccessAdmin);
    Press(Qt::Key_Tab, delay);
    Press(Qt::Key_Space, delay);
    // Lets the timers run on after the last key, so that a late refresh of the form would show in
    // the checks below.
    QTest::qWait(300);

    QCOMPARE(ListTexts(), QStringList({"admin", "olsen", "viewer2"}));
    QCOMPARE(ui->m_listWidgetUserAdminList->currentRow(), 2);
    QCOMPARE(ui->m_lineEditUserAdminUserName->text(), QString("viewer2"));
    QCOMPARE(ui->m_lineEditUserAdminFirstName->text(), QString("Otto"));
    QCOMPARE(ui->m_lineEditUserAdminLastName->text(), QString("Other"));
    QVERIFY(ui->m_lineEditUserAdminPassword->text().isEmpty());
    QVERIFY(ui->m_lineEditUserAdminPassword2->text().isEmpty());
    QCOMPARE(ui->m_comboBoxUserAdminEmployeeNb->currentText(), QString("12"));
    QCOMPARE(ui->m_spinBoxUserAdminPassDuration->value(), 30);
    QVERIFY(ui->m_checkBoxUserAdminAccessViewer->isChecked());
    QVERIFY(!ui->m_checkBoxUserAdminAccessAdmin->isChecked());
    const QList<UserRecord> stored = Stored();
    QCOMPARE(stored.size(), 3);
    // Olsen's record must be untouched: had the keys for "Other" gone to the list, the selection
    // could have jumped to him and the text changed his name.
    QCOMPARE(stored[1].lastName, QString("Olsen"));
    const UserRecord& viewer = stored[2];
    QCOMPARE(viewer.login, QString("viewer2"));
    QCOMPARE(viewer.firstName, QString("Otto"));
    QCOMPARE(viewer.lastName, QString("Other"));
    QVERIFY(PasswordHash::Verify(viewer.password, "Other2026x"));
    QCOMPARE(viewer.employeeNumber, QString("12"));
    QCOMPARE(viewer.passwordChangeDate, QDate::currentDate().addDays(30));
    QCOMPARE(viewer.flags, quint16(UserRecord::Viewer | UserRecord::Active | UserRecord::UnlockByAdmin));
    // The entries follow the Tab order. The two password fields give one masked entry, and passing
    // the expiry's sections gives none.
    QCOMPARE(NewMessages(), QStringList({"Add new user: viewer2", "User: viewer2 Change first name: -->Otto",
                                         "User: viewer2 Change last name: -->Other",
                                         "User: viewer2 Change password: **** --> ****",
                                         "User: viewer2 Change employee number: 1 --> 12",
                                         "User: viewer2 Change password duration: 30 days",
                                         "User: viewer2 Change viewer access level: Enable"}));
    // "2026x" is the end of the typed password, so even part of it in the view would be found.
    QVERIFY(!ui->m_plainTextEditUserAdminAudit->toPlainText().contains("2026x"));
}

void TstUserAdminTab::focusFollowsNewAndRemove_data()
{
    QTest::addColumn<int>("pause"); // milliseconds between the click and the first key
    // Zero catches a focus that is set too late; 1500 leaves the running timers time to move it
    // away again before the first key.
    QTest::newRow("typed at once") << 0;
    QTest::newRow("typed after a pause") << 1500;
}

// After New the keys typed are the new user's name, and Tab leads on through the form: nothing,
// the password least of all, reaches the message for the trail. After Remove the keys go to
// the user list, never into the time-out.
void TstUserAdminTab::focusFollowsNewAndRemove()
{
    QFETCH(int, pause);
    StartAsAdmin();
    ShowRunning();
    QTest::mouseClick(ui->m_pushButtonUserAdminNew, Qt::LeftButton);
    QTest::qWait(pause);
    // Nothing is clicked or selected first, unlike in typedAtSpeedLandsInItsFields(): New itself
    // has to put the focus into the name field with the placeholder selected, or the stored name
    // would not be plain "viewer2".
    for (const QString& text : {"viewer2", "Otto", "Other", "Other2026x", "Other2026x"}) {
        Keys(text, 20);
        Press(Qt::Key_Tab, 20);
    }
    QCOMPARE(ui->m_plainTextEditUserAdminMessage->toPlainText(), QString());
    QCOMPARE(ListTexts(), QStringList({"admin", "viewer2"}));
    const UserRecord viewer = Stored().value(1);
    QCOMPARE(viewer.lastName, QString("Other"));
    QVERIFY(PasswordHash::Verify(viewer.password, "Other2026x"));

    QTest::mouseClick(ui->m_pushButtonUserAdminRemove, Qt::LeftButton);
    QTest::qWait(pause);
    QCOMPARE(QApplication::focusWidget(), ui->m_listWidgetUserAdminList);
    // "10" and Return would be a valid time-out, as generalGroup() shows, so a focus left in that
    // field would change it from 3 to 10.
    Keys("10", 20);
    Press(Qt::Key_Return, 20);
    QCOMPARE(ListTexts(), QStringList({"admin", "viewer2-Disable"}));
    QCOMPARE(ui->m_lineEditUserAdminTimeOut->text(), QString("3"));
    QCOMPARE(Users()->m_timeoutMinutes, 3);
    // Looks through the whole trail, the login's entries included.
    QVERIFY(!Messages().join('\n').contains("2026x"));
}

// The page's limits and its place at the head of the window's focus chain. The form's fields
// follow each other, so that Tab never leads from one name into the user list; the list comes
// after them, with its buttons.
void TstUserAdminTab::formPage()
{
    StartAsAdmin();
    for (QLineEdit* field : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                             ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                             ui->m_lineEditUserAdminPassword2})
        QCOMPARE(field->maxLength(), 16);
    QCOMPARE(ui->m_lineEditUserAdminTimeOut->maxLength(), 4);
    QCOMPARE(ui->m_lineEditUserAdminTimeOut->maximumWidth(), 64);
    QCOMPARE(ui->m_listWidgetUserAdminList->maximumWidth(), 186);
    QCOMPARE(ui->m_spinBoxUserAdminPassDuration->minimum(), 0);
    QCOMPARE(ui->m_spinBoxUserAdminPassDuration->maximum(), 365);
    QCOMPARE(ui->m_dateTimeEditUserAdminPassExp->displayFormat(), QString("hh:mm dd/MM/yyyy"));
    QCOMPARE(ui->m_dateEditUserAdminDate->displayFormat(), QString("dd/MM/yyyy"));
    QVERIFY(ui->m_plainTextEditUserAdminAudit->isReadOnly());
    QVERIFY(ui->m_plainTextEditUserAdminAudit->centerOnScroll());
    // Qt makes auto-exclusive radio buttons with the same parent one group. Active and Unlock are
    // two separate pairs, so the window's slots keep each pair consistent instead.
    QVERIFY(!ui->m_radioButtonUserAdminActiveYes->autoExclusive());
    QVERIFY(!ui->m_radioButtonUserAdminUnlockAdmin->autoExclusive());
    QCOMPARE(ui->m_tabWidget->tabText(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin)), QString("User / Admin"));

    // The last name is not on this page: it is where Tab goes on after the trail's view, which
    // fixes the page's place ahead of it.
    const QStringList expected{
        "m_lineEditUserAdminUserName",       "m_lineEditUserAdminFirstName",     "m_lineEditUserAdminLastName",
        "m_lineEditUserAdminPassword",       "m_lineEditUserAdminPassword2",     "m_comboBoxUserAdminEmployeeNb",
        "m_dateTimeEditUserAdminPassExp",    "m_spinBoxUserAdminPassDuration",   "m_checkBoxUserAdminAccessAdmin",
        "m_checkBoxUserAdminAccessViewer",   "m_checkBoxUserAdminAccessDownload", "m_checkBoxUserAdminAccessConfigure",
        "m_radioButtonUserAdminActiveYes",   "m_radioButtonUserAdminActiveNo",   "m_radioButtonUserAdminUnlockUser",
        "m_radioButtonUserAdminUnlockAdmin", "m_listWidgetUserAdminList",        "m_pushButtonUserAdminNew",
        "m_pushButtonUserAdminRemove",       "m_lineEditUserAdminTimeOut",       "m_plainTextEditUserAdminMessage",
        "m_pushButtonUserAdminAddAuditMessage", "m_dateEditUserAdminDate",      "m_plainTextEditUserAdminAudit",
        "m_timeEditConfAlarmDelayIntTempLL"};
    QStringList chain;
    QWidget* widget = m_window->ui->m_lineEditUserAdminUserName;
    // The focus chain is a ring, so the walk ends when it is back at the name field.
    // chain.isEmpty() lets it start there, and 200 is an upper limit on the names collected.
    while (chain.size() < 200 && (chain.isEmpty() || widget != m_window->ui->m_lineEditUserAdminUserName)) {
        // The chain also holds widgets that are not in the list, such as containers; they are
        // passed over, so only the order of the named ones counts.
        if (expected.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    QCOMPARE(chain.mid(0, expected.size()), expected);
}

// For looking at the dialogs and the tab: with QUORV_FORM_SHOTS naming a folder, saves their
// pictures there (see the developer notes in README.md).
void TstUserAdminTab::screenshots()
{
    const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
    // Without the variable the test is reported as skipped, so an ordinary run writes no pictures.
    if (folder.isEmpty())
        QSKIP("QUORV_FORM_SHOTS not set");
    UserRecord anna = UaFixture::Person("anna", "Anna1234", UserRecord::Viewer | UserRecord::Download, "7");
    anna.firstName = "Anna";
    anna.lastName = "Berg";
    StartAsAdmin({anna, UaFixture::Person("bob", "Bob12345", UserRecord::Configure, "8")});
    // Added in memory only, to have a removed user in the picture; FillUserList() then shows him.
    Users()->m_disabledUsers << UaFixture::Person("carl", "Carl1234", UserRecord::Viewer | UserRecord::Disabled, "9");
    m_window->FillUserList();
    m_window->AddAuditMessage("Download: LS9A123456");
    m_window->AddAuditMessage("Configure: LS9A123456");
    Select("anna");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::qWait(300);
    // save() returns false when the picture cannot be written, for example because the folder does
    // not exist.
    QVERIFY(m_window->grab().save(folder + "/useradmin_tab.png"));

    CUserAdminPass login;
    // show() returns at once, where exec() would wait for an answer, so the test can type into the
    // dialog and take its picture.
    login.show();
    QVERIFY(QTest::qWaitForWindowExposed(&login));
    QTest::keyClicks(login.findChild<QLineEdit*>("m_lineEditUserName"), "anna");
    QTest::keyClicks(login.findChild<QLineEdit*>("m_lineEditPassword"), "Anna1234");
    QTest::qWait(200);
    QVERIFY(login.grab().save(folder + "/login_dialog.png"));
    // The third argument is the stored hash of the old password, not the password itself.
    CUserAdminNewPass change(nullptr, "anna", anna.password, QString());
    change.show();
    QVERIFY(QTest::qWaitForWindowExposed(&change));
    QTest::qWait(200);
    QVERIFY(change.grab().save(folder + "/newpassword_dialog.png"));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc file has to be included after it.
QUORV_TEST_WIDGETS_MAIN(TstUserAdminTab)
#include "tst_useradmintab.moc"
} // namespace QUORV_TEST_UNIT
