// The password dialogs: choosing a password (or none) and asking for one.
#include <QApplication>

#include "testenv.h"

#include "ui/cpass.h"
#include "ui/cpassask.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace QUORV_TEST_UNIT {

namespace {

// The widgets in these tests are found by object name, so a rename in a form passes the compiler
// and shows up only when the test runs.
QPushButton* OkButton(const CPass& dialog)
{
    return dialog.findChild<QDialogButtonBox*>("m_buttonBox")->button(QDialogButtonBox::Ok);
}

} // namespace

// Each test builds its dialog on the stack and never calls exec(), so nothing blocks. It works the
// child widgets directly and reads the public result members after the closing click.
class TstPasswordDialogs : public QObject
{
    Q_OBJECT

private slots:
    // How the dialog is closed after the entries: the result and whether the caller takes it.
    void choose_data()
    {
        // Each row below must stream its values in exactly this order, one per column and of the
        // declared type. Qt Test stores a plain literal as a QString, which is why the text
        // columns are declared so.
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("choice"); // "none", "set" or "" (as preset)
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("ok"); // OK, else Cancel
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("no password, OK") << "" << false << "" << "" << "" << true << true << "" << true;
        QTest::newRow("new password") << "" << false << "set" << "abc" << "abc" << true << true << "abc" << true;
        // The current password has already selected the password button, so no choice is clicked.
        // "abc" against "abd" keeps OK disabled, and Cancel must then hand back "old".
        QTest::newRow("entries differ") << "old" << false << "" << "abc" << "abd" << false << false << "old" << false;
        QTest::newRow("remove password") << "old" << false << "none" << "" << "" << true << true << "" << true;
        // OK is enabled here, so the choice of no password was valid. Cancel must still drop it
        // and leave "old" unconfirmed.
        QTest::newRow("no password, then Cancel")
            << "old" << false << "none" << "" << "" << false << true << "old" << true;
        // Sixteen characters is the longest entry accepted; tooLongEntryIsDiscarded() covers the
        // seventeenth.
        QTest::newRow("16 characters") << "" << false << "set" << QString(16, 'x') << QString(16, 'x') << true << true
                                       << QString(16, 'x') << true;
        // With a required password the result is delivered but confirmed stays false, even after
        // OK. In this mode the flag cannot tell OK from Cancel; the result can, being "abc" here
        // and empty in the next row.
        QTest::newRow("required, valid") << "" << true << "" << "abc" << "abc" << true << true << "abc" << false;
        QTest::newRow("required, Cancel") << "" << true << "" << "abc" << "abc" << false << true << "" << false;
        // Two empty entries disable OK when a password is required, while the first row accepts
        // them.
        QTest::newRow("required, empty") << "" << true << "" << "" << "" << false << false << "" << false;
    }
    void choose()
    {
        QFETCH(QString, current);
        QFETCH(bool, required);
        QFETCH(QString, choice);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, ok);
        CPass dialog(nullptr, current, required);
        QCOMPARE(dialog.windowTitle(), QString("QuorvManager 1.26.02"));
        QCOMPARE(dialog.findChild<QRadioButton*>("m_radioButtonPass")->isChecked(), !current.isEmpty());
        // isHidden() reports an explicit hide. The dialog is never shown here, so isVisible()
        // would be false for every child and prove nothing.
        QCOMPARE(dialog.findChild<QRadioButton*>("m_radioButtonNoPass")->isHidden(), required);
        if (!choice.isEmpty())
            dialog.findChild<QRadioButton*>(choice == "none" ? "m_radioButtonNoPass" : "m_radioButtonPass")->click();
        dialog.findChild<QLineEdit*>("m_lineEditPass1")->setText(first);
        dialog.findChild<QLineEdit*>("m_lineEditPass2")->setText(second);
        QTEST(OkButton(dialog)->isEnabled(), "okEnabled");
        // In the required rows the current password is empty, so the password button is expected
        // to be unchecked. The entry group must be enabled there regardless of it.
        QCOMPARE(dialog.findChild<QGroupBox*>("m_groupBoxPass")->isEnabled(),
                 required || dialog.findChild<QRadioButton*>("m_radioButtonPass")->isChecked());
        // click() on a disabled button does nothing, so the rows that expect a disabled OK leave
        // through Cancel.
        if (ok)
            OkButton(dialog)->click();
        else
            dialog.findChild<QDialogButtonBox*>("m_buttonBox")->button(QDialogButtonBox::Cancel)->click();
        QTEST(dialog.m_newPassword, "result");
        QTEST(dialog.m_confirmed, "confirmed");
    }

    // The seventeenth character empties the first entry and warns; nothing is cut.
    void tooLongEntryIsDiscarded()
    {
        CPass dialog(nullptr, QString(), false);
        dialog.findChild<QRadioButton*>("m_radioButtonPass")->click();
        auto* first = dialog.findChild<QLineEdit*>("m_lineEditPass1");
        first->setText(QString(16, 'x'));
        QString warning;
        // The warning box runs its own event loop inside setText(), so the answer must be queued
        // beforehand. The timer fires in that loop, reads the text and closes the box; without it
        // setText() would not return.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->accept();
            }
        });
        first->setText(QString(17, 'x'));
        QCOMPARE(warning, QString("Maximum password length: 16 characters"));
        QVERIFY(first->text().isEmpty());
    }

    // Escape reaches the dialog through its key handling and not through the Cancel button. The
    // choice of no password made just before must be dropped on this way out too.
    void closedWithEscapeKeepsThePassword()
    {
        CPass dialog(nullptr, "old", false);
        dialog.findChild<QRadioButton*>("m_radioButtonNoPass")->click();
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.m_newPassword, QString("old"));
    }

    // The mark of a valid entry is a picture in both dialogs, not an empty label.
    void validMarkIsAPicture()
    {
        // With a password required there is no radio button to choose first; two equal entries are
        // enough for a valid state.
        CPass choose(nullptr, QString(), true);
        choose.findChild<QLineEdit*>("m_lineEditPass1")->setText("abc");
        choose.findChild<QLineEdit*>("m_lineEditPass2")->setText("abc");
        CPassAsk ask(nullptr, [](const QString& text) { return text == "abc"; }, false);
        ask.findChild<QLineEdit*>("m_lineEditPassword")->setText("abc");
        for (const QDialog* dialog : {static_cast<QDialog*>(&choose), static_cast<QDialog*>(&ask)}) {
            // Both checks are needed, because a label can be unhidden and still carry no pixmap.
            const auto* mark = dialog->findChild<QLabel*>("m_labelPass");
            QVERIFY(!mark->isHidden());
            QVERIFY(!mark->pixmap().isNull());
        }
    }

    // Both dialogs with a valid entry as the user sees them, when the tests are asked for
    // pictures.
    void pictures()
    {
        // The folder must already exist: saving a pixmap creates no directories, and the checks at
        // the end would fail.
        const QString folder = qEnvironmentVariable("QUORV_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_SCREENSHOTS names no folder");
        CPass choose(nullptr, "old", false);
        choose.findChild<QLineEdit*>("m_lineEditPass1")->setText("abc");
        choose.findChild<QLineEdit*>("m_lineEditPass2")->setText("abc");
        CPassAsk ask(nullptr, [](const QString& text) { return text == "abc"; }, false);
        ask.findChild<QLineEdit*>("m_lineEditPassword")->setText("abc");
        for (QDialog* dialog : {static_cast<QDialog*>(&choose), static_cast<QDialog*>(&ask)}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
        }
        QVERIFY(choose.grab().save(folder + "/password-choose.png"));
        QVERIFY(ask.grab().save(folder + "/password-ask.png"));
    }

    // One expected value per row serves three checks in ask(): the match flag, the OK button and
    // the mark must all agree.
    void ask_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("match");
        QTest::newRow("right") << "secret" << true;
        QTest::newRow("one character short") << "secre" << false;
        QTest::newRow("empty") << "" << false;
    }
    void ask()
    {
        QFETCH(QString, entry);
        // A test that would accept the empty entry: the dialog still refuses it.
        CPassAsk dialog(nullptr, [](const QString& text) { return text == "secret" || text.isEmpty(); }, true);
        dialog.findChild<QLineEdit*>("m_lineEditPassword")->setText(entry);
        QTEST(dialog.m_match, "match");
        QTEST(dialog.findChild<QPushButton*>("m_pushButtonOk")->isEnabled(), "match");
        QTEST(!dialog.findChild<QLabel*>("m_labelPass")->isHidden(), "match");
        // The title label is hidden when the third constructor argument is true.
        QVERIFY(dialog.findChild<QLabel*>("m_labelTitle")->isHidden());
    }
};

QUORV_TEST_WIDGETS_MAIN(TstPasswordDialogs)
#include "tst_passworddialogs.moc"
} // namespace QUORV_TEST_UNIT
