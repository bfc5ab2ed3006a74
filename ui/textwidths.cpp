#include "textwidths.h"

#include "layoutwatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

namespace {

// The width the widget's text, or its contents, need; 0 for a widget without either.
int TextWidth(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->wordWrap() || label->text().isEmpty() ? 0 : label->minimumSizeHint().width();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return 0;
        // The text and icon with the button's margins, without the style's least button width.
        const QStyle* style = w->style();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin) + style->pixelMetric(QStyle::PM_DefaultFrameWidth));
        return w->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + icon + margins;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w))
        return w->sizeHint().width();
    // A box or page holds its contents at no less than their widths.
    if (qobject_cast<QGroupBox*>(w) || qobject_cast<QTabWidget*>(w) || w->layout())
        return w->minimumSizeHint().width();
    return 0;
}

} // namespace

void FitWidthsToTexts(QWidget* root)
{
    // Measured in the fonts and style the widgets are shown with.
    root->ensurePolished();
    // Inner widgets first: a group box's width follows its contents'.
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        QWidget* w = *it;
        const int width = TextWidth(w);
        if (w->minimumWidth() > 0 && w->minimumWidth() < width)
            w->setMinimumWidth(width);
        if (w->maximumWidth() < width)
            w->setMaximumWidth(width);
    }
}

void KeepWidthsFitToTexts(QWidget* root)
{
    FitWidthsToTexts(root);
    // A page out of sight is measured when it comes into view, not at every refresh of its texts.
    auto* watcher = new LayoutWatcher(root, [root] {
        if (root->isVisible())
            FitWidthsToTexts(root);
    });
    root->installEventFilter(watcher);
    // A page of a tab widget counts its widgets once it shows.
    for (QTabWidget* pages : root->findChildren<QTabWidget*>()) {
        QObject::connect(pages, &QTabWidget::currentChanged, watcher, [root] {
            QMetaObject::invokeMethod(root, [root] { FitWidthsToTexts(root); }, Qt::QueuedConnection);
        });
    }
}
