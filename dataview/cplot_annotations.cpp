// Text notes on the graph: Shift + click adds one, a click selects it, dragging moves it and
// the keyboard edits it with a caret shown as "|". A q7LcdMu recording keeps its notes.
#include "cplot.h"

#include <QKeyEvent>

namespace {

constexpr QChar Caret('|');

// Takes the text by value, so stripping the caret leaves the string shown by the item untouched
// until setText is called.
QString WithoutCaret(QString text) { return text.remove(Caret); }

} // namespace

// Shared by new and restored notes. The plot owns the item; m_annotations keeps a plain pointer,
// and its order matters because m_selectedAnnotation is an index into it.
QCPItemText* CPlot::MakeAnnotation(const QString& text, double key, double value, QCustomPlot* plot,
                                   const AppSettings& settings)
{
    auto* item = new QCPItemText(plot);
    // Plot coordinates tie the note to a time and a value, so it moves with the curves on zoom or
    // pan.
    item->position->setType(QCPItemPosition::ptPlotCoords);
    item->position->setCoords(key, value);
    item->setText(text);
    item->setColor(settings.textColor);
    item->setBrush(QBrush(settings.backgroundColor));
    const QFont font("Helvetica", 16);
    item->setFont(font);
    // The same font in both states, so a note does not change its size or face when it is
    // selected.
    item->setSelectedFont(font);
    item->setSelectable(true);
    // With no selection rectangle and item selection switched on, a click on a note sets the
    // selected flag that FindSelectedText looks for.
    plot->setSelectionRectMode(QCP::srmNone);
    plot->setInteraction(QCP::iSelectItems, true);
    m_annotations.append(item);
    return item;
}

void CPlot::AddTextAnnotation(const QPoint& mouse, QCustomPlot* plot, const AppSettings& settings)
{
    const double key = plot->xAxis->pixelToCoord(mouse.x());
    const double value = plot->yAxis->pixelToCoord(mouse.y());
    QCPItemText* item = MakeAnnotation(PlaceholderText, key, value, plot, settings);
    // Selecting the new note at once lets the next key press reach it through FindSelectedText,
    // without another click.
    item->setSelected(true);
    m_caret = int(item->text().size());
    m_pendingText.clear();
    plot->replot();
}

// The saved notes of a q7LcdMu recording come back with it; their items went with the last
// drawing.
void CPlot::RestoreAnnotations(const PlotDeviceInfo& info, QCustomPlot* plot, const AppSettings& settings)
{
    m_annotations.clear();
    for (const PlotAnnotation& saved : info.annotations) {
        MakeAnnotation(saved.text, saved.x, saved.y, plot, settings);
        m_caret = int(saved.text.size());
    }
    m_pendingText.clear();
}

// The first selected note in list order wins. When none is selected the old index stays, and
// ApplyPendingText needs it to find the note whose edit was open.
bool CPlot::FindSelectedText(QCustomPlot*)
{
    for (int i = 0; i < m_annotations.size(); ++i) {
        if (m_annotations[i]->selected()) {
            m_selectedAnnotation = i;
            return true;
        }
    }
    return false;
}

// Works on the index left by an earlier FindSelectedText and returns true only if the note was
// moved. Drag and zoom are off while it moves, so the graph does not pan along with it.
bool CPlot::MoveSelectedText(const QPoint& mouse, QCustomPlot* plot)
{
    if (m_selectedAnnotation < 0 || m_selectedAnnotation >= m_annotations.size())
        return false;
    QCPItemText* item = m_annotations[m_selectedAnnotation];
    if (!item->selected()) {
        EnableDragZoom(plot, true);
        return false;
    }
    item->position->setCoords(plot->xAxis->pixelToCoord(mouse.x()), plot->yAxis->pixelToCoord(mouse.y()));
    plot->replot();
    EnableDragZoom(plot, false);
    return true;
}

// Each key press strips the caret, changes the bare text and m_caret, then writes the text back
// with the caret inserted. Keys that leave the edit open return editMode unchanged; without a
// selected note the result is false.
bool CPlot::EditAnnotation(bool editMode, QCustomPlot* plot, QKeyEvent* event)
{
    if (!FindSelectedText(plot))
        return false;
    QCPItemText* item = m_annotations[m_selectedAnnotation];
    QString text = WithoutCaret(item->text());
    // An empty m_pendingText means no edit is open. The first key therefore stores the text that
    // Escape brings back and puts the caret at the end.
    if (m_pendingText.isEmpty()) {
        m_pendingText = text;
        m_caret = int(text.size());
    }

    // Ends the open edit; the result is whether edit mode stays on.
    const auto finish = [&]() {
        bool result = false;
        if (m_selectedAnnotation >= 0 && m_selectedAnnotation < m_annotations.size()) {
            QCPItemText* edited = m_annotations[m_selectedAnnotation];
            // Read before the note is deselected below: a note that is still selected gives false,
            // which ends edit mode.
            result = !edited->selected();
            if (edited->selected()) {
                edited->setSelected(false);
                plot->replot();
            }
        }
        m_pendingText.clear();
        plot->replot();
        EnableDragZoom(plot, true);
        return result;
    };

    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        item->setText(m_pendingText);
        return finish();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The bare text is set, so the caret disappears from the committed note.
        item->setText(text);
        m_pendingText = text;
        m_textCommitted = true;
        return finish();
    case Qt::Key_Delete:
        if (shift) {
            // removeItem deletes the item, so its pointer must leave the list too and the index
            // goes to -1; finish is not used here because it would look up the note again.
            plot->removeItem(item);
            m_annotations.removeAt(m_selectedAnnotation);
            m_pendingText.clear();
            m_selectedAnnotation = -1;
            plot->replot();
            EnableDragZoom(plot, true);
            return false;
        }
        // Delete takes the character after the caret and Backspace the one before it: "abc" with
        // the caret at 1 becomes "ac" with caret 1, or "bc" with caret 0.
        if (m_caret < text.size())
            text.remove(m_caret, 1);
        break;
    case Qt::Key_Backspace:
        if (m_caret > 0)
            text.remove(--m_caret, 1);
        break;
    case Qt::Key_Left:
        m_caret = std::max(0, m_caret - 1);
        break;
    case Qt::Key_Right:
        m_caret = std::min(int(text.size()), m_caret + 1);
        break;
    default:
        // Keys that carry no text, such as Shift alone, only redraw the note.
        if (event->text().isEmpty())
            break;
        // The first typed character replaces the placeholder.
        if (text == PlaceholderText) {
            text.clear();
            m_caret = 0;
        }
        text.insert(m_caret, event->text());
        m_caret += int(event->text().size());
        break;
    }
    m_caret = std::clamp(m_caret, 0, int(text.size()));
    // "abc" with the caret at 1 is shown as "a|bc".
    item->setText(text.left(m_caret) + Caret + text.mid(m_caret));
    plot->replot();
    return editMode;
}

// A click elsewhere throws the open edit away.
void CPlot::ApplyPendingText(QCustomPlot* plot)
{
    // Does nothing unless an edit is open; Return and Escape clear m_pendingText, so a finished
    // edit is not undone by the next click.
    if (m_annotations.isEmpty() || m_selectedAnnotation == -1 || m_pendingText.isEmpty())
        return;
    if (m_selectedAnnotation < m_annotations.size())
        m_annotations[m_selectedAnnotation]->setText(m_pendingText);
    m_pendingText.clear();
    plot->replot();
}

QList<PlotAnnotation> CPlot::SavedAnnotations() const
{
    QList<PlotAnnotation> saved;
    for (int i = 0; i < m_annotations.size(); ++i) {
        const QCPItemText* item = m_annotations[i];
        // A note in an open edit is saved with its text from before the edit, the same text a
        // click elsewhere would restore; the others are saved as shown, less the caret.
        const bool open = i == m_selectedAnnotation && !m_pendingText.isEmpty();
        const QPointF at = item->position->coords();
        saved.append({open ? m_pendingText : WithoutCaret(item->text()), at.x(), at.y()});
    }
    return saved;
}
