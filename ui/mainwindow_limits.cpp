// The Configure tab's text fields tell their limits as the user types: a field counts its
// characters against its length, and a character refused past the length brings the limit up
// at the field instead of vanishing.
#include "mainwindow.h"

#include <QLineEdit>
#include <QToolTip>

namespace {

constexpr int kUnlimitedLength = 32767; // the toolkit's default maximum length
constexpr int kLimitSeconds = 5;

bool IsConfigureField(const QObject* field, const char* prefix)
{
    return field->objectName().startsWith(QLatin1String(prefix));
}

QString LengthText(const QLineEdit* edit)
{
    return MainWindow::tr("%1 of at most %2 characters").arg(edit->text().size()).arg(edit->maxLength());
}

} // namespace

void MainWindow::ShowInputLimit(QWidget* field, const QString& text)
{
    field->setToolTip(text);
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    ShowStatusMessage(text, kLimitSeconds);
}

void MainWindow::SetUpInputLimits()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!IsConfigureField(edit, "m_lineEditConf"))
            continue;
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            if (edit->maxLength() < kUnlimitedLength)
                ShowInputLimit(edit, LengthText(edit));
        });
        connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
            if (edit->maxLength() < kUnlimitedLength)
                ShowInputLimit(edit, LengthText(edit));
        });
    }
}
