// The Template tab through the real window offscreen: its buttons from the settings, what a
// selection tells the production bench, the administrator mode behind its password (and the
// Admin right under user administration), and the button editor. Pictures of the tab and the
// editor when QUORV_FORM_SHOTS names a folder.
#include <QApplication>

#include "testenv.h"

#include "modalanswerer.h"

#include "app/cmainapp.h"
#include "app/loggerrecord.h"
#include "ui/cpass.h"
#include "ui/cpassask.h"
#include "ui/ctemplatebutton.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"
#include "uafixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <functional>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// Answers the tab's dialogs: the set-password dialog gets `m_newPassword` twice (empty: Cancel),
// the ask dialog `m_entry` (then OK when it opened, else a close), the editor `m_edit` and then
// OK or Cancel.
class Operator : public ModalAnswerer
{
public:
    // Each branch counts its dialog before answering it, so a cancelled dialog counts as well. The
    // handler is a lambda that captures this: it reads the fields when a dialog opens, not when
    // the object is made, which is why tests may set them after construction and change them
    // between two clicks. The object must outlive every dialog it is to answer.
    Operator()
    {
        m_other = [this](QWidget* modal) {
            if (auto* pass = qobject_cast<CPass*>(modal)) {
                ++m_setAsked;
                if (m_newPassword.isEmpty())
                    return pass->reject();
                pass->findChild<QLineEdit*>("m_lineEditPass1")->setText(m_newPassword);
                pass->findChild<QLineEdit*>("m_lineEditPass2")->setText(m_newPassword);
                // OK is pressed through the dialog's own button box rather than by calling
                // accept(), so whatever the dialog does on OK runs as it would for a user.
                pass->findChild<QDialogButtonBox*>("m_buttonBox")->button(QDialogButtonBox::Ok)->click();
            } else if (auto* ask = qobject_cast<CPassAsk*>(modal)) {
                ++m_asked;
                ask->findChild<QLineEdit*>("m_lineEditPassword")->setText(m_entry);
                QPushButton* ok = ask->findChild<QPushButton*>("m_pushButtonOk");
                // A click on a disabled button does nothing and would leave the modal dialog open,
                // so the dialog is rejected when the entry did not enable OK.
                ok->isEnabled() ? ok->click() : ask->reject();
            } else if (auto* editor = qobject_cast<CTemplateButton*>(modal)) {
                ++m_edited;
                // An empty std::function throws when called, so a test that sets no edit goes
                // straight to the button.
                if (m_edit)
                    m_edit(*editor);
                // The edit runs before the button is pressed, so m_ok alone decides whether the
                // typed values are taken or dropped.
                editor->findChild<QDialogButtonBox*>("buttonBox")->button(m_ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            }
        };
    }
    QString m_newPassword;
    QString m_entry;
    std::function<void(CTemplateButton&)> m_edit;
    bool m_ok = true;
    int m_setAsked = 0;
    int m_asked = 0;
    int m_edited = 0;
};

// Writes a 512-byte file that is zero but for the marker in byte 0 and the device type in byte 1.
// Calling it again with the same name writes the same path again, so tests that need two templates
// at once use two names.
QString TemplateFile(const QString& name, int type)
{
    const QString path = QuorvTest::HomeDir() + "/" + name;
    QByteArray bytes(512, '\0');
    bytes[0] = char(SectorMarker);
    bytes[1] = char(type);
    QuorvTest::WriteTestFile(path, bytes);
    return path;
}

// Saves a real PNG, so a null icon in a test comes from the tab's decision and not from an
// undecodable file. The picture is 64 by 64, which differs from the 80 by 80 icon size the tab is
// expected to set.
QString PictureFile()
{
    const QString path = QuorvTest::HomeDir() + "/fridge.png";
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path);
    return path;
}

// Reads through a QSettings object of its own, with the same organization and application names as
// in init(), so a value seen here was written to the store and not just to m_app->m_settings. A
// missing key gives an invalid QVariant, which toInt() turns into 0 and toString() into an empty
// string: those two results do not prove that something was written.
QVariant Stored(const QString& key) { return QSettings("Quorv", "QuorvManagerAdmin").value("Settings/" + key); }

} // namespace

// Every test runs on a new MainWindow built by init() and destroyed by cleanup(). The tests reach
// into the window's private state for set-up and checks, but enter through real clicks where a
// dialog or a right is what they are about.
class TstTemplateTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Borrowed from m_window along with ui: both pointers are set by init() and must not be used
    // once cleanup() has reset the window.
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;

    // Indexes count from 0 as in the settings, widget names from 1: Button(13) finds
    // m_pushButtonTemplate_14. Caption() follows the same rule.
    QPushButton* Button(int index) const
    {
        return ui->m_tabTemplate->findChild<QPushButton*>(QString("m_pushButtonTemplate_%1").arg(index + 1));
    }
    QLabel* Caption(int index) const
    {
        return ui->m_tabTemplate->findChild<QLabel*>(QString("m_labelTemplateButton_%1").arg(index + 1));
    }
    // Refers to the live settings entry. Assigning through it neither stores the entry nor redraws
    // its button, so tests that check the drawing call RefreshTemplateTab() afterwards.
    TemplateButton& Entry(int index) { return m_app->m_settings.templateButtons[index]; }
    // Uses isHidden() because the window is not shown in these tests, and isVisible() would be
    // false for every widget in it. The result is true only when all three buttons are out and the
    // info label is hidden; a false result says just that one of these four does not hold.
    bool AdminButtonsShown() const
    {
        return !ui->m_pushButtonTemplateButtonEnable->isHidden() && !ui->m_pushButtonTemplateButtonDisable->isHidden()
            && !ui->m_pushButtonTemplateButtonEdit->isHidden() && ui->m_labelTemplateButtonInfo->isHidden();
    }
    // Calls a slot by name, past the enabled or hidden state of its button. A failing QVERIFY
    // leaves only this helper, though the test is still marked as failed.
    void Invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(m_window.get(), slot)); }
    // Administrator mode entered through the box, the password chosen on the way.
    void EnterAdmin()
    {
        // Both answers carry the same password, so the helper works with either dialog: the first
        // call in a test meets the one that sets the password, a later call the one that asks for
        // it. The box must be unchecked beforehand, as the click toggles it.
        Operator op;
        op.m_newPassword = "bench-admin";
        op.m_entry = "bench-admin";
        ui->m_checkBoxTemplateButtonAdmin->click();
        QVERIFY(ui->m_checkBoxTemplateButtonAdmin->isChecked());
    }

private slots:
    // Runs once before the first init(), so the hashes made by the tests come after the minimum is
    // lowered.
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }
    void init()
    {
        // The store is prepared before the window is constructed, since the constructed window is
        // expected to reflect it: the checks at the end of init() want the Template page present
        // and the mode read as 1. Removing the password makes the first click on the administrator
        // box a first use in every test.
        QSettings store("Quorv", "QuorvManagerAdmin");
        store.setValue("Settings/appVersion", "1.26.02"); // a store that is read at all
        store.setValue("Settings/modeUAEnable", 0);
        store.setValue("Settings/modeTemplateEnable", 1);
        store.remove("Settings/templateButtonPass");
        QDir(UaFixture::LocalFolder()).removeRecursively();
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        StopWindowTimers(*m_window);
        m_app->m_settings.HomePath = QuorvTest::HomeDir();
        QVERIFY(ui->m_tabWidget->indexOf(ui->m_tabTemplate) >= 0);
        QCOMPARE(m_app->m_settings.modeTemplateEnable, 1);
    }
    void cleanup()
    {
        // Drops the user that the user administration test signs in. This has to come before the
        // reset, because m_app was obtained from the window. Qt Test calls cleanup() after a
        // failed test too, so no user is carried into the next one.
        m_app->m_userAdmin->m_currentUser = -1;
        m_window.reset();
    }

    // What each button shows from its entry, used or in administrator mode.
    void buttonsFollowTheSettings_data()
    {
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("picture"); // "good", "missing" or empty
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("icon");
        QTest::newRow("in use") << 1 << "good" << false << true << true;
        QTest::newRow("any non-zero value is in use") << 7 << "good" << false << true << true;
        QTest::newRow("unused is hidden") << 0 << "good" << false << false << false;
        // The picture is readable here and the icon is still expected to be null: an unused entry
        // shows its caption but not its picture.
        QTest::newRow("unused shown to the administrator, without picture") << 0 << "good" << true << true << false;
        QTest::newRow("unreadable picture") << 1 << "missing" << false << true << false;
        QTest::newRow("no picture") << 1 << "" << true << true << false;
    }
    void buttonsFollowTheSettings()
    {
        QFETCH(int, enabled);
        QFETCH(QString, picture);
        QFETCH(bool, admin);
        QFETCH(bool, visible);
        QFETCH(bool, icon);
        const QString path = picture == "good" ? PictureFile() : picture == "missing" ? "/nowhere/fridge.png" : "";
        // An entry in the middle of the row of 30, so that the first button and the last caption
        // can stand for the unused ones.
        Entry(13) = {enabled, "Vaccines 2-8", path, TemplateFile("vaccines.qrv", DeviceTypeQ7Lcd)};
        // setChecked() does not emit clicked(), so the mode is set without a password dialog and
        // no Operator is needed. The refresh below then redraws the tab for that state, with -1
        // for no selection.
        ui->m_checkBoxTemplateButtonAdmin->setChecked(admin);
        m_window->RefreshTemplateTab(-1);

        QCOMPARE(!Button(13)->isHidden(), visible);
        QCOMPARE(!Caption(13)->isHidden(), visible);
        QCOMPARE(Caption(13)->text(), QString("Vaccines 2-8"));
        QCOMPARE(!Button(13)->icon().isNull(), icon);
        // The size is expected for each entry that names a picture, also when the file is missing
        // or the entry is unused and the icon stays null.
        if (!path.isEmpty())
            QCOMPARE(Button(13)->iconSize(), QSize(80, 80));
        QCOMPARE(AdminButtonsShown(), admin);
        // The text is checked in administrator mode too, where the label is hidden: it is kept up
        // to date whether or not it can be seen.
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Select a Template"));
        // The other 29 entries are unused: only the administrator sees them.
        QCOMPARE(!Button(0)->isHidden(), admin);
        QCOMPARE(!Caption(29)->isHidden(), admin);
        QVERIFY(!Caption(13)->isEnabled());
    }

    // A selection points the bench at the file and its model; a second click lets go.
    void selectionPointsTheBench_data()
    {
        QTest::addColumn<int>("type"); // -1: no such file
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("prompt");
        // The prompt says q7LcdSu while the device name given to the bench stays q7Lcd, so the two
        // must not be derived from one another.
        QTest::newRow("q7Lcd") << int(DeviceTypeQ7Lcd) << "q7Lcd" << "Ready: Connect a q7LcdSu...";
        QTest::newRow("q7LcdMu") << int(DeviceTypeQ7LcdMu) << "q7LcdMu" << "Ready: Connect a q7LcdMu...";
        QTest::newRow("q7Mu") << int(DeviceTypeQ7Mu) << "q7Mu" << "Ready: Connect a q7Mu...";
        QTest::newRow("box logger") << int(DeviceTypeORik) << "oRik" << "Ready: Connect a logger...";
        // A file that cannot be read still leaves a definite model, q7LcdMu, but the prompt names
        // none, as it does for a box logger.
        QTest::newRow("unreadable file") << -1 << "q7LcdMu" << "Ready: Connect a logger...";
    }
    void selectionPointsTheBench()
    {
        QFETCH(int, type);
        QFETCH(QString, deviceName);
        QFETCH(QString, prompt);
        const QString file = type < 0 ? QuorvTest::HomeDir() + "/gone.qrv" : TemplateFile("t.qrv", type);
        Entry(4) = {1, "Five", QString(), file};
        Entry(5) = {1, "Six", QString(), TemplateFile("six.qrv", DeviceTypeQ7Mu)};
        AppSettings& s = m_app->m_settings;
        // Starts with all 32 bits set, so each bit that a selection clears shows up. Keeping bits
        // 18-31 (0xFFFC0000), bit 8 (0x100) and bit 0 (0x1) gives the 0xFFFC0101 expected below.
        s.prodStatus = 0xFFFFFFFFu;
        m_window->RefreshTemplateTab(-1);

        Button(4)->click();
        QCOMPARE(m_app->m_currentTemplateButton, 4);
        QCOMPARE(s.prodTemplate, file);
        QCOMPARE(s.prodDeviceName, deviceName);
        // Bench and configure on, bits 1-7 and 10-17 off; bits 18 and up kept. With the version
        // check off the Production tab's refresh takes the firmware upgrade (bit 9) off too.
        QCOMPARE(s.prodStatus, 0xFFFC0101u);
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), prompt);
        QVERIFY(Button(4)->isChecked() && !Button(5)->isChecked());
        QVERIFY(Caption(4)->isEnabled() && !Caption(5)->isEnabled());
        QVERIFY(Caption(4)->styleSheet().contains("font-weight: bold"));

        Button(5)->click(); // another button takes over
        QCOMPARE(s.prodDeviceName, QString("q7Mu"));
        QVERIFY(!Button(4)->isChecked() && Button(5)->isChecked());
        // The caption's enabled state and its bold style both mark the selection, so both have to
        // be taken back when another button takes over.
        QVERIFY(!Caption(4)->isEnabled() && Caption(4)->styleSheet().isEmpty());

        Button(5)->click(); // the selected one again: deselected
        QCOMPARE(m_app->m_currentTemplateButton, -1);
        // Deselecting clears bit 0 alone: 0xFFFC0101 becomes 0xFFFC0100, with bit 8 still on.
        QCOMPARE(s.prodStatus, 0xFFFC0100u);
        QVERIFY(!Button(5)->isChecked() && !Caption(5)->isEnabled());
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Select a Template"));
        QCOMPARE(s.prodDeviceName, QString("q7Mu")); // kept from the last selection
    }

    // Another page lets go of the template; with none selected the bench keeps its state.
    void leavingThePageDeselects()
    {
        Entry(0) = {1, "One", QString(), TemplateFile("one.qrv", DeviceTypeQ7LcdMu)};
        m_window->RefreshTemplateTab(-1);
        // The Template page has to be the current one first, otherwise the switch to the Configure
        // page would not be a change away from it.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        Button(0)->click();
        QCOMPARE(m_app->m_settings.prodStatus & 1u, 1u);
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        QCOMPARE(m_app->m_currentTemplateButton, -1);
        QCOMPARE(m_app->m_settings.prodStatus & 1u, 0u);
        QVERIFY(!Button(0)->isChecked());

        m_app->m_settings.prodStatus = 1; // the Production tab switched the bench on itself
        // No template is selected now, so leaving must not touch the bench. Clearing bit 0 on
        // every leave would turn the 1 into 0 and switch off a bench that was started elsewhere.
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        ui->m_tabWidget->setCurrentWidget(ui->m_configure);
        QCOMPARE(m_app->m_settings.prodStatus, 1u);
    }

    // Administrator mode: a password is chosen on first use and asked afterwards.
    void adminModeNeedsThePassword_data()
    {
        QTest::addColumn<QString>("stored"); // the password stored before; empty: none
        QTest::addColumn<QString>("typed");  // chosen or entered; empty: the dialog is cancelled
        QTest::addColumn<bool>("admin");
        QTest::newRow("first use, password chosen") << "" << "s3cret" << true;
        QTest::newRow("first use, cancelled") << "" << "" << false;
        QTest::newRow("right password") << "s3cret" << "s3cret" << true;
        QTest::newRow("wrong password") << "s3cret" << "secret" << false;
        QTest::newRow("closed without entry") << "s3cret" << "" << false;
    }
    void adminModeNeedsThePassword()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, admin);
        // A reference to the live setting, so the checks further down see what the dialog put
        // there.
        QString& pass = m_app->m_settings.templateButtonPass;
        pass = PasswordHash::Hash(stored);
        Operator op;
        op.m_newPassword = typed;
        // Both dialogs would get the same text; the two counters then tell which one opened.
        // Exactly one is expected in each row.
        op.m_entry = typed;
        ui->m_checkBoxTemplateButtonAdmin->click();

        QCOMPARE(op.m_setAsked, stored.isEmpty() ? 1 : 0);
        QCOMPARE(op.m_asked, stored.isEmpty() ? 0 : 1);
        QCOMPARE(ui->m_checkBoxTemplateButtonAdmin->isChecked(), admin);
        QCOMPARE(AdminButtonsShown(), admin);
        if (stored.isEmpty() && admin) {
            // Only the slow salted hash is kept, in memory and in the store.
            QVERIFY(PasswordHash::IsHashed(pass));
            QVERIFY(!pass.contains(typed));
            // The hash is salted, so it cannot be compared with a second hash of the same
            // password; Verify() has to check it. The stored copy, by contrast, must equal the one
            // in memory character for character.
            QVERIFY(PasswordHash::Verify(pass, typed));
            QCOMPARE(Stored("templateButtonPass").toString(), pass);
        } else if (stored.isEmpty()) {
            QVERIFY(pass.isEmpty());
        }

        // Leaving asks nothing.
        ui->m_checkBoxTemplateButtonAdmin->setChecked(true);
        // The box was set to checked just before because the rows that were refused left it
        // unchecked, and a click would then try to enter the mode instead of leaving it. The total
        // of 1 below is the dialog from the first click.
        ui->m_checkBoxTemplateButtonAdmin->click();
        QVERIFY(!AdminButtonsShown());
        QCOMPARE(op.m_setAsked + op.m_asked, 1);
    }

    // After three wrong passwords the box takes no try for a while, the right password included.
    void wrongPasswordsPause()
    {
        m_app->m_settings.templateButtonPass = PasswordHash::Hash("s3cret");
        Operator op;
        op.m_entry = "guess";
        // A refused try leaves the box unchecked, so each further click is a new try to enter and
        // not a way out.
        for (int i = 0; i < 3; ++i)
            ui->m_checkBoxTemplateButtonAdmin->click();
        QCOMPARE(op.m_asked, 3);
        op.m_entry = "s3cret";
        ui->m_checkBoxTemplateButtonAdmin->click();
        // The count stays at 3: the click was refused before any password dialog opened, so the
        // right password was never read. The one text collected is the message shown instead.
        QCOMPARE(op.m_asked, 3);
        QVERIFY(!ui->m_checkBoxTemplateButtonAdmin->isChecked());
        QCOMPARE(op.m_texts.size(), 1);
        QVERIFY(op.m_texts[0].startsWith("Too many wrong passwords."));

        // Moves the end of the pause one second into the past instead of waiting for it. The time
        // is in UTC, as the pause is kept.
        m_window->m_templateAdminRetryAt = QDateTime::currentDateTimeUtc().addSecs(-1);
        ui->m_checkBoxTemplateButtonAdmin->click();
        QCOMPARE(op.m_asked, 4);
        QVERIFY(ui->m_checkBoxTemplateButtonAdmin->isChecked());
        // A right password also clears the failure count, so earlier wrong tries do not count
        // towards the next pause.
        QCOMPARE(m_window->m_templateAdminFailures, 0);
    }

    // Under user administration only an administrator is asked for the password.
    void userAdministrationNeedsTheAdminRight_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("asked");
        QTest::newRow("configure right") << int(UserRecord::Viewer | UserRecord::Configure) << false;
        QTest::newRow("admin right") << int(UserRecord::Admin) << true;
    }
    void userAdministrationNeedsTheAdminRight()
    {
        QFETCH(int, flags);
        QFETCH(bool, asked);
        CUserAdmin* users = m_app->m_userAdmin;
        UserRecord user;
        user.login = "olsen";
        user.flags = quint16(flags) | UserRecord::Active;
        // The window was built with user administration off, so the setting, the enabled flag, the
        // user list and the current user are all put in place by hand. Index 0 is the single user
        // in the list.
        m_app->m_settings.modeUAEnable = 1;
        users->m_enabled = true;
        users->m_users = {user};
        users->m_currentUser = 0;
        m_app->m_settings.templateButtonPass = PasswordHash::Hash("s3cret");
        Operator op;
        // The right password is ready in both rows, so the user's right alone decides the outcome.
        // Without it no dialog opens and the box goes back to unchecked.
        op.m_entry = "s3cret";
        ui->m_checkBoxTemplateButtonAdmin->click();
        QCOMPARE(op.m_asked, asked ? 1 : 0);
        QCOMPARE(ui->m_checkBoxTemplateButtonAdmin->isChecked(), asked);
    }

    // Enable, Edit and Disable store the entry at once; outside administrator mode they do nothing.
    void administratorChangesAreStored()
    {
        Entry(2) = {0, QString(), QString(), QString()};
        // Administrator mode comes before the selection because an unused entry's button is hidden
        // outside it.
        EnterAdmin();
        Button(2)->click();
        QVERIFY(ui->m_pushButtonTemplateButtonEnable->isEnabled() && !ui->m_pushButtonTemplateButtonDisable->isEnabled());
        ui->m_pushButtonTemplateButtonEnable->click();
        QCOMPARE(Entry(2).enabled, 1);
        // Store keys end in the index counted from 0, so entry 2 is templateButtonEnable2 although
        // its widget is m_pushButtonTemplate_3.
        QCOMPARE(Stored("templateButtonEnable2").toInt(), 1);
        QVERIFY(!ui->m_pushButtonTemplateButtonEnable->isEnabled() && ui->m_pushButtonTemplateButtonDisable->isEnabled());

        const QString file = TemplateFile("cold.qrv", DeviceTypeQ7LcdMu);
        {
            Operator op;
            // The path is typed before the caption, so a caption keystroke that reset the path
            // would be noticed. keyClicks() sends key events, which makes the line edits emit
            // textEdited(); setText() would not.
            op.m_edit = [&](CTemplateButton& editor) {
                QTest::keyClicks(editor.findChild<QLineEdit*>("m_lineEditTextTemplate"), file);
                QTest::keyClicks(editor.findChild<QLineEdit*>("m_lineEditText"), "Cold chain");
            };
            ui->m_pushButtonTemplateButtonEdit->click();
            QCOMPARE(op.m_edited, 1);
            QCOMPARE(Entry(2).text, QString("Cold chain"));
            QCOMPARE(Entry(2).templateFile, file); // typed by hand, kept through the caption's keystrokes
            QCOMPARE(Stored("templateButtonText2").toString(), QString("Cold chain"));
            QCOMPARE(Stored("templateButtonFile2").toString(), file);
            QCOMPARE(Caption(2)->text(), QString("Cold chain"));
            // The edited entry is the selected one, so the bench has to follow to the new file
            // without another click.
            QCOMPARE(m_app->m_settings.prodTemplate, file);

            op.m_ok = false;
            op.m_edit = [](CTemplateButton& editor) { editor.findChild<QLineEdit*>("m_lineEditText")->setText("Lost"); };
            ui->m_pushButtonTemplateButtonEdit->click();
            // The count shows that the editor did open, so the unchanged caption comes from Cancel
            // and not from a click that reached nothing.
            QCOMPARE(op.m_edited, 2);
            QCOMPARE(Entry(2).text, QString("Cold chain"));
        }

        // Outside administrator mode a call reaches nothing.
        ui->m_checkBoxTemplateButtonAdmin->click();
        {
            Operator op;
            // Called by name so that the slots' own check of the mode is tested, not the state of
            // the buttons.
            Invoke("on_m_pushButtonTemplateButtonDisable_clicked");
            Invoke("on_m_pushButtonTemplateButtonEdit_clicked");
            QCOMPARE(op.m_edited, 0);
            QCOMPARE(Entry(2).enabled, 1);
        }

        EnterAdmin();
        ui->m_pushButtonTemplateButtonDisable->click();
        // Disable resets the whole entry to a default one, with caption, picture and file, and
        // does not just clear its enabled value.
        QCOMPARE(Entry(2), TemplateButton());
        QCOMPARE(Stored("templateButtonEnable2").toInt(), 0);
        QCOMPARE(Stored("templateButtonFile2").toString(), QString());
        // The selection stays on the emptied entry. With no template file left to name a model,
        // the prompt falls back to the general one.
        QCOMPARE(ui->m_labelTemplateButtonInfo->text(), QString("Ready: Connect a logger..."));
    }

    // The editor alone: its title, the paths from the file dialogs and the ones typed.
    void editorKeepsEveryPath()
    {
        const TemplateButton entry{0, "Old", "/p/old.png", "/t/old.qrv"};
        CTemplateButton editor(m_window.get(), 0, entry, &m_app->m_settings);
        QCOMPARE(editor.findChild<QLabel*>("m_labelTemplate")->text(), QString("Template #0"));
        QVERIFY(editor.windowTitle().startsWith("QuorvManager Admin 1.26.02 QLib:"));
        // The window is passed in but does not become the Qt parent, so the editor on the stack is
        // destroyed by this scope alone.
        QVERIFY(!editor.parentWidget());

        auto* picture = editor.findChild<QLineEdit*>("m_lineEditTextPicture");
        picture->setFocus();
        QTest::keyClicks(picture, "x"); // unfinished picture path
        // Typing in the caption must leave the unfinished picture path as it is, even though no
        // such file exists.
        QTest::keyClicks(editor.findChild<QLineEdit*>("m_lineEditText"), "!");
        QCOMPARE(picture->text(), QString("/p/old.pngx"));

        Operator op; // the file dialogs: cancelled, then a choice
        editor.findChild<QPushButton*>("m_pushButtonTemplate")->click();
        // A cancelled file dialog must keep the path that was there and not replace it with the
        // empty result.
        QCOMPARE(editor.GetTemplateButton().templateFile, QString("/t/old.qrv"));
        op.m_path = TemplateFile("new.qrv", DeviceTypeQ7Mu);
        editor.findChild<QPushButton*>("m_pushButtonTemplate")->click();
        QCOMPARE(op.m_fileDialogs, 2);
        const TemplateButton result = editor.GetTemplateButton();
        QCOMPARE(result.text, QString("Old!"));
        QCOMPARE(result.picture, QString("/p/old.pngx"));
        // Compared as QFileInfo because a file dialog may spell the same path differently;
        // QFileInfo compares the files they refer to.
        QCOMPARE(QFileInfo(result.templateFile), QFileInfo(op.m_path));
    }

    // Makes pictures for a person to look at and compares them with nothing. It is skipped unless
    // the variable names a folder, which must already exist for the saves to succeed.
    void saveTabPictures()
    {
        const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_FORM_SHOTS not set");
        const QString picture = PictureFile();
        const char* names[] = {"Vaccines", "Blood", "Insulin", "Frozen", "Pharma 15-25", "Export"};
        for (int i = 0; i < 6; ++i)
            Entry(i) = {1, names[i], picture, TemplateFile("shot.qrv", DeviceTypeQ7Lcd)};
        m_window->resize(1000, 800);
        m_window->show();
        ui->m_tabWidget->setCurrentWidget(ui->m_tabTemplate);
        m_window->RefreshTemplateTab(-1);
        Button(2)->click();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/TemplateTab.png"));
        ui->m_checkBoxTemplateButtonAdmin->setChecked(true);
        // Passes 2 to keep the third button selected in the redraw; -1 would show the
        // administrator view without a selection.
        m_window->RefreshTemplateTab(2);
        QTest::qWait(100);
        QVERIFY(m_window->grab().save(folder + "/TemplateTabAdmin.png"));
        CTemplateButton editor(m_window.get(), 2, Entry(2), &m_app->m_settings);
        // Opened with show(), which does not block as a modal dialog would, so no Operator is
        // needed to close it before the picture is taken.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QTest::qWait(100);
        QVERIFY(editor.grab().save(folder + "/CTemplateButton.png"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstTemplateTab)
#include "tst_templatetab.moc"
} // namespace QUORV_TEST_UNIT
