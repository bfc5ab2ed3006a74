#pragma once
// Answers the modal dialogs a test makes the program open, in order. Each step names the
// dialog class it expects and what to do with it; a dialog that no step expects is written
// down and rejected, so a test fails instead of hanging. The steps run from the event loop,
// also inside the program's own nested loops.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

class DialogDriver : public QObject
{
public:
    DialogDriver()
    {
        connect(&m_poll, &QTimer::timeout, this, &DialogDriver::Poll);
        m_poll.start(5);
    }

    template <class Dialog> DialogDriver& Then(std::function<void(Dialog*)> act)
    {
        m_steps.enqueue([act](QWidget* widget) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog)
                act(dialog);
            return dialog != nullptr;
        });
        return *this;
    }

    bool Done() const { return m_steps.isEmpty(); }
    QStringList m_unexpected; // class names of dialogs no step expected

private:
    void Poll()
    {
        QWidget* active = QApplication::activeModalWidget();
        if (active == m_handled)
            return;
        m_handled = active;
        if (!active)
            return;
        // The step runs after this tick, so that the dialogs it opens do not stop the polling.
        QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(active)] {
            if (!target)
                return;
            // Taken off before it runs: the dialogs it opens belong to the next steps.
            if (!m_steps.isEmpty() && m_steps.dequeue()(target))
                return;
            m_unexpected << target->metaObject()->className();
            if (auto* dialog = qobject_cast<QDialog*>(target.data()))
                dialog->reject();
            else
                target->close();
        });
    }

    QQueue<std::function<bool(QWidget*)>> m_steps;
    QPointer<QWidget> m_handled;
    QTimer m_poll;
};

// Steps for the user administration's dialogs, typed as a user types them.
#include "ui/cuseradminnewpass.h"
#include "ui/cuseradminpass.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace UaSteps {

// On a real display a dialog not yet active takes no focus, and its edits would never
// finish; the offscreen platform activates it at once.
inline void Type(QWidget* dialog, const char* field, const QString& text)
{
    if (!dialog->isActiveWindow()) {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
    }
    auto* edit = dialog->findChild<QLineEdit*>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline void ClickOk(QWidget* dialog)
{
    QPushButton* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The login dialog: name and password typed, then OK clicked.
inline void LogIn(DialogDriver& driver, const QString& name, const QString& password)
{
    driver.Then<CUserAdminPass>([name, password](CUserAdminPass* dialog) {
        Type(dialog, "m_lineEditUserName", name);
        Type(dialog, "m_lineEditPassword", password);
        ClickOk(dialog);
    });
}

// The new-password dialog: the old password (when it asks for one) and the new one twice.
inline void NewPassword(DialogDriver& driver, const QString& oldPassword, const QString& newPassword,
                        const QString& repeated = QString())
{
    driver.Then<CUserAdminNewPass>([=](CUserAdminNewPass* dialog) {
        if (!oldPassword.isNull())
            Type(dialog, "m_lineEditOldPassword", oldPassword);
        Type(dialog, "m_lineEditNewPassword", newPassword);
        Type(dialog, "m_lineEditNewPassword_2", repeated.isNull() ? newPassword : repeated);
        ClickOk(dialog);
    });
}

// The folder dialog: the folder chosen.
inline void ChooseFolder(DialogDriver& driver, const QString& folder)
{
    driver.Then<QFileDialog>([folder](QFileDialog* dialog) {
        dialog->setDirectory(folder);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace UaSteps
