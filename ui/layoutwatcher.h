#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Runs its function once the event loop is back after a watched widget changed size, laid its
// children out again or came into view: not inside the layout's own resizing, which the
// function's changes would start over.
class LayoutWatcher : public QObject
{
public:
    LayoutWatcher(QObject* parent, std::function<void()> changed)
        : QObject(parent)
        , m_changed(std::move(changed))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show) && !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(this, [this] {
                m_queued = false;
                m_changed();
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_changed;
    bool m_queued = false;
};
