// The Configure tab's fields tell their limits as the user types: a text field counts its
// characters against its length, and a key that a field refuses (a character past the length,
// a digit that would leave a level's range) brings the limit up at the field instead of vanishing.
#include "mainwindow.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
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

QString RangeText(const QAbstractSpinBox* spin)
{
    const QLocale locale;
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin))
        return MainWindow::tr("Values from %1 to %2")
            .arg(locale.toString(real->minimum(), 'f', real->decimals()),
                 locale.toString(real->maximum(), 'f', real->decimals()));
    if (const auto* whole = qobject_cast<const QSpinBox*>(spin))
        return MainWindow::tr("Values from %1 to %2").arg(locale.toString(whole->minimum()), locale.toString(whole->maximum()));
    return QString();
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
    for (QAbstractSpinBox* spin : findChildren<QAbstractSpinBox*>()) {
        auto* edit = spin->findChild<QLineEdit*>();
        if (!edit || !IsConfigureField(spin, "m_spinBoxConf"))
            continue;
        connect(edit, &QLineEdit::inputRejected, this, [this, spin] { ShowInputLimit(spin, RangeText(spin)); });
    }
}
