// The Configure tab's fields tell their limits as the user types: a text field counts its
// characters against its length, and a character refused past the length brings the limit up
// at the field instead of vanishing; a text that goes into the logger takes out the characters
// the logger cannot keep, and every note of the field names them until the field is left. A
// time or duration field clicked selects the part clicked, so that digits typed then replace
// it, as in the number fields. A number field never keeps a cut number: a key that would take
// it past its range sets it to the nearest bound and says the range. Their tooltips show the
// count or the range.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "devices/configtab/configtabfields.h"

#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <functional>

namespace {

constexpr int kUnlimitedLength = 32767; // the toolkit's default maximum length
constexpr int kLimitSeconds = 5;
// The characters taken out of a logger text field since the user entered it.
constexpr char kLeftOut[] = "leftOutCharacters";

bool IsConfigureField(const QObject* field, const char* prefix)
{
    return field->objectName().startsWith(QLatin1String(prefix));
}

// What a text field says of its limits: the characters taken out, which a quick next key must
// not hide, then its length.
QString FieldNote(const QLineEdit* edit)
{
    QStringList notes;
    const QString leftOut = edit->property(kLeftOut).toString();
    if (!leftOut.isEmpty())
        notes << MainWindow::tr("The logger cannot keep the characters %1; they were left out.").arg(leftOut);
    if (edit->maxLength() < kUnlimitedLength)
        notes << MainWindow::tr("%1 of at most %2 characters").arg(edit->text().size()).arg(edit->maxLength());
    return notes.join(' ');
}

QString RangeText(const QDoubleSpinBox* spin)
{
    return MainWindow::tr("Allowed range: %1 to %2")
        .arg(spin->textFromValue(spin->minimum()) + spin->suffix(), spin->textFromValue(spin->maximum()) + spin->suffix());
}

// The text a typed key would leave in the editor: it replaces the selection or goes in at the
// cursor.
QString TextAfterKey(const QLineEdit* edit, const QString& typed)
{
    QString text = edit->text();
    int at = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        at = edit->selectionStart();
        text.remove(at, edit->selectedText().size());
    }
    return text.insert(at, typed);
}

// The number a field's text stands for, without its prefix, suffix and group separators.
bool NumberOf(const QDoubleSpinBox* spin, QString text, double* value)
{
    if (text.startsWith(spin->prefix()))
        text.remove(0, spin->prefix().size());
    if (text.endsWith(spin->suffix()))
        text.chop(spin->suffix().size());
    text.remove(spin->locale().groupSeparator());
    bool ok = false;
    *value = spin->locale().toDouble(text.trimmed(), &ok);
    return ok;
}

// Watches the number fields' keys; a field asked for its tooltip gets its range or its count.
class InputLimitFilter : public QObject
{
public:
    InputLimitFilter(QObject* parent, std::function<void(QWidget*, const QString&)> show)
        : QObject(parent)
        , m_show(std::move(show))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            SelectClickedSection(watched);
        } else if (event->type() == QEvent::FocusOut) {
            watched->setProperty(kLeftOut, QVariant());
        } else if (event->type() == QEvent::KeyPress) {
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(watched))
                return ClampTyped(spin, static_cast<QKeyEvent*>(event)->text());
        } else if (event->type() == QEvent::ToolTip) {
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(watched))
                spin->setToolTip(RangeText(spin));
            else if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                const QString note = FieldNote(edit);
                if (!note.isEmpty())
                    edit->setToolTip(note);
            }
        }
        return false;
    }

private:
    // The press put the cursor into a part of a time field's text; a click that selected nothing
    // selects that part. The field's own editor would put a typed digit beside its digits and
    // refuse the number that makes.
    static void SelectClickedSection(QObject* watched)
    {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        auto* field = edit ? qobject_cast<QDateTimeEdit*>(edit->parentWidget()) : nullptr;
        if (field && !edit->hasSelectedText())
            field->setSelectedSection(field->currentSection());
    }

    // True when the key was taken: a number beyond the range becomes the bound it passed. Any
    // other key the field refuses is left to it, with the range said.
    bool ClampTyped(QDoubleSpinBox* spin, const QString& typed)
    {
        auto* edit = spin->findChild<QLineEdit*>();
        if (!edit || typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        QString text = TextAfterKey(edit, typed);
        int position = 0;
        if (spin->validate(text, position) != QValidator::Invalid)
            return false;
        double value = 0.0;
        const bool beyond = NumberOf(spin, text, &value) && (value > spin->maximum() || value < spin->minimum());
        if (beyond) {
            spin->setValue(value > spin->maximum() ? spin->maximum() : spin->minimum());
            edit->end(false); // further digits are refused, not put before the bound
        }
        m_show(spin, RangeText(spin));
        return beyond;
    }

    std::function<void(QWidget*, const QString&)> m_show;
};

} // namespace

void MainWindow::ShowInputLimit(QWidget* field, const QString& text)
{
    field->setToolTip(text);
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), text, field);
    ShowStatusMessage(text, kLimitSeconds);
}

// A text typed or pasted into a field that goes into the logger keeps the characters the logger
// can keep; the others are taken out, and the field names them until it is left.
void MainWindow::KeepLoggerCharacters(QLineEdit* edit)
{
    QString text = edit->text();
    int cursor = edit->cursorPosition();
    const QString unkept = TakeOutUnkept(text, &cursor, kLastTextCharacter);
    if (unkept.isEmpty())
        return;
    edit->setText(text);
    edit->setCursorPosition(cursor);
    edit->setProperty(kLeftOut, edit->property(kLeftOut).toString() + unkept);
}

void MainWindow::SetUpInputLimits()
{
    auto* filter = new InputLimitFilter(this, [this](QWidget* field, const QString& text) { ShowInputLimit(field, text); });
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!IsConfigureField(edit, "m_lineEditConf"))
            continue;
        edit->installEventFilter(filter);
        const auto note = [this, edit] {
            const QString text = FieldNote(edit);
            if (!text.isEmpty())
                ShowInputLimit(edit, text);
        };
        const bool loggerText = edit == ui->m_lineEditConfDeviceName || edit == ui->m_lineEditConfDeviceSerial
            || edit == ui->m_lineEditConfDeviceDescription;
        connect(edit, &QLineEdit::textEdited, this, [this, edit, note, loggerText] {
            if (loggerText)
                KeepLoggerCharacters(edit);
            note();
        });
        connect(edit, &QLineEdit::inputRejected, this, note);
    }
    for (QDoubleSpinBox* spin : findChildren<QDoubleSpinBox*>()) {
        if (IsConfigureField(spin, "m_spinBoxConf"))
            spin->installEventFilter(filter);
    }
    for (QDateTimeEdit* field : findChildren<QDateTimeEdit*>()) {
        if (IsConfigureField(field, "m_timeEditConf") || IsConfigureField(field, "m_dateTimeEditConf"))
            field->findChild<QLineEdit*>()->installEventFilter(filter);
    }
}
