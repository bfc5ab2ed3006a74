#pragma once
// The user's part in tests of dialogs: answering the modal dialogs that the program opens, from
// inside the event loop they run (message boxes get the chosen button and their texts are kept,
// colour dialogs a colour or a cancel, file dialogs a path or a cancel, any other dialog goes to
// m_other), and finishing an edit as typing and leaving the field does.

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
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
    QStringList m_texts;
    int m_answered = 0;
    int m_fileDialogs = 0;

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++m_answered;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_texts << box->text();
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
};

inline void FinishEditing(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}
