// The login and new-password dialogs on their own: titles, the login's shown whole, field
// limits and echo, what they hand back, and the new-password dialog's refusals on OK.
#include <QApplication>

#include "testenv.h"

#include "dialogdriver.h"

#include "useradmin/passwordhash.h"

#include <QLabel>
#include <QMessageBox>
#include <QStyle>

namespace QUORV_TEST_UNIT {

class TstUaDialogs : public QObject
{
    Q_OBJECT

    static QLineEdit* Field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }

private slots:
    void initTestCase() { PasswordHash::SetMinimumIterationsForTests(1000); }

    void loginDialogHandsBackWhatWasTyped()
    {
        CUserAdminPass dialog;
        QCOMPARE(dialog.windowTitle(), QString("QuorvManager 1.26.02"));
        QCOMPARE(dialog.height(), 142);
        QVERIFY(dialog.width() >= 234);
        QCOMPARE(Field(&dialog, "m_lineEditPassword")->maxLength(), 32);
        QCOMPARE(Field(&dialog, "m_lineEditPassword")->echoMode(), QLineEdit::Password);
        DialogDriver driver;
        UaSteps::LogIn(driver, "anna", "Anna1234");
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_userName, QString("anna"));
        QCOMPARE(dialog.m_password, QString("Anna1234"));
    }

    // A title bar as wide as the shown dialog holds the whole title in the bold of the dialog's
    // font a quarter larger, beside an icon and three buttons as wide as the bar is high.
    void loginTitleIsWhole()
    {
        CUserAdminPass dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QFont font = dialog.font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.25);
        const int bar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
        const QString title = dialog.windowTitle();
        QCOMPARE(QFontMetrics(font).elidedText(title, Qt::ElideMiddle, dialog.width() - 4 * bar), title);
    }

    void newPasswordDialogChecksOnOk()
    {
        const QString stored = PasswordHash::Hash("Anna1234");
        CUserAdminNewPass dialog(nullptr, "anna", stored, QString());
        QCOMPARE(dialog.windowTitle(), QString("QuorvManager 1.26.02"));
        QVERIFY(Field(&dialog, "m_lineEditUserName")->isReadOnly());
        QCOMPARE(Field(&dialog, "m_lineEditUserName")->text(), QString("anna"));
        for (const char* name : {"m_lineEditOldPassword", "m_lineEditNewPassword", "m_lineEditNewPassword_2"}) {
            QCOMPARE(Field(&dialog, name)->maxLength(), 32);
            QCOMPARE(Field(&dialog, name)->echoMode(), QLineEdit::Password);
        }
        QStringList boxes;
        DialogDriver driver;
        const auto answer = [&boxes](QMessageBox* box) {
            boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        };
        UaSteps::NewPassword(driver, "Anna1234", "Summer8y", "Summer9y");
        driver.Then<QMessageBox>(answer);
        UaSteps::NewPassword(driver, "Wrong123", "Summer8y");
        driver.Then<QMessageBox>(answer);
        UaSteps::NewPassword(driver, "Anna1234", "Summer8y");
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(boxes, QStringList({"Enter the same new password twice.", "The old password is not right."}));
        QCOMPARE(dialog.m_newPassword, QString("Summer8y"));
        QVERIFY(driver.m_unexpected.isEmpty());
    }

    // A new administration folder: nothing to verify, so no old password is asked.
    void firstPasswordAsksNoOldOne()
    {
        CUserAdminNewPass dialog(nullptr, "admin", QString(), QString());
        QVERIFY(Field(&dialog, "m_lineEditOldPassword")->isHidden());
        QVERIFY(dialog.findChild<QLabel*>("label")->text().contains("Choose the password of the administrator"));
        DialogDriver driver;
        UaSteps::NewPassword(driver, QString(), "Winter7x");
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.m_newPassword, QString("Winter7x"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstUaDialogs)
#include "tst_uadialogs.moc"
} // namespace QUORV_TEST_UNIT
