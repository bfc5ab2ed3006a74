/*
 * Wraps a message that is too long for one line and raises the bar's minimum height to hold it.
 * MessageRect() supplies the room for both FitHeight() and paintEvent(), so measuring and drawing
 * agree on when to wrap. The height is fitted again when the message changes or the bar is
 * resized.
 */
#include "cstatusbar.h"

#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>

namespace {

// Used for measuring and for drawing; different flags in the two places could give a height that
// does not suit the drawn lines.
constexpr Qt::Alignment kMessageFlags = Qt::AlignLeading | Qt::AlignVCenter;
// Room the bar keeps above and below its lines, as it does around a single one.
constexpr int kVerticalMargin = 6;

} // namespace

CStatusBar::CStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, [this] { FitHeight(); });
}

QRect CStatusBar::MessageRect() const
{
    int left = 6;
    // In a bar 500 wide with a visible child at x = 380, right goes from 488 to 378, which leaves
    // 372 for the message.
    int right = width() - 12;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        if (layoutDirection() == Qt::RightToLeft)
            left = qMax(left, child->x() + child->width() + 2);
        else
            right = qMin(right, child->x() - 2);
    }
    return QRect(left, 0, qMax(0, right - left), height());
}

void CStatusBar::FitHeight()
{
    const QString message = currentMessage();
    const QRect room = MessageRect();
    int needed = 0;
    if (!message.isEmpty() && fontMetrics().horizontalAdvance(message) > room.width())
        needed = fontMetrics().boundingRect(room, kMessageFlags | Qt::TextWordWrap, message).height()
            + kVerticalMargin;
    // A new minimum can resize the bar and so bring resizeEvent() back here; at the same width
    // that pass finds the same height and stops.
    if (needed != minimumHeight())
        setMinimumHeight(needed);
}

void CStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    FitHeight();
}

// A message that fits on one line is drawn as the bar always draws it; a longer one wraps.
void CStatusBar::paintEvent(QPaintEvent* event)
{
    const QString message = currentMessage();
    const QRect room = MessageRect();
    if (message.isEmpty() || fontMetrics().horizontalAdvance(message) <= room.width()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // The base class would draw the message on a single line, so it is not called here, and the
    // panel and the frames around the visible children have to be drawn too.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || qobject_cast<QSizeGrip*>(child))
            continue;
        QStyleOption frame;
        frame.rect = child->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, child);
    }
    painter.setPen(palette().windowText().color());
    painter.drawText(room, kMessageFlags | Qt::TextWordWrap, message);
}
