#pragma once
// The user's part in tests of dialogs: answering the modal dialogs that the program opens, from
// inside the event loop they run (message boxes get the chosen button, once what the user does
// while one is open has run, and their texts are kept, colour dialogs a colour or a cancel, file
// dialogs a path or a cancel, any other dialog goes to m_other), and finishing an edit as typing
// and leaving the field does.

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTimer>

#include <functional>

class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QMessageBox::StandardButton button = QMessageBox::Ok)
        : m_button(button)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] { Answer(); });
        m_poll.start(5);
    }

    QMessageBox::StandardButton m_button;
    QColor m_color; // invalid: the colour dialog is cancelled
    QString m_path; // empty: the file dialog is cancelled
    std::function<void(QWidget*)> m_other;
    // Runs with each message box's text before the box is answered: what the user does meanwhile.
    std::function<void(const QString&)> m_whileOpen;
    QStringList m_texts;
    int m_answered = 0;
    int m_fileDialogs = 0;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The user's doings may run the event loop: their box waits for them.
        if (!modal || modal == m_busyWith)
            return;
        ++m_answered;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_texts << box->text();
            if (m_whileOpen) {
                const QScopedValueRollback<QWidget*> busy(m_busyWith, box);
                m_whileOpen(box->text());
            }
            QAbstractButton* button = box->button(m_button);
            button ? button->click() : box->reject();
        } else if (auto* colors = qobject_cast<QColorDialog*>(modal)) {
            if (m_color.isValid())
                colors->setCurrentColor(m_color);
            m_color.isValid() ? colors->accept() : colors->reject();
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            ++m_fileDialogs;
            if (!m_path.isEmpty())
                files->selectFile(m_path);
            QMetaObject::invokeMethod(files, m_path.isEmpty() ? "reject" : "accept");
        } else if (m_other) {
            m_other(modal);
        }
    }
    QTimer m_poll;
    QWidget* m_busyWith = nullptr;
};

inline void FinishEditing(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}
