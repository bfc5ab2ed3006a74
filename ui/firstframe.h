#pragma once
// The moment a window's first frame is on the screen. QUORV_EXIT_WHEN_SHOWN (any value) makes a
// program print that moment and quit, so that a script can time the start. Header only: the
// plain-window benchmark shares it without linking the program's libraries.

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

class FirstFrame : public QObject
{
public:
    // Runs action once, from the event loop, after the first paint of window or of any widget in
    // it has been handed to the screen (the backing store is flushed in the same pass as the paint).
    static void Then(QWidget* window, std::function<void()> action)
    {
        QCoreApplication::instance()->installEventFilter(new FirstFrame(window, std::move(action)));
    }

    // With QUORV_EXIT_WHEN_SHOWN set, prints "shown <milliseconds since the epoch>" once the
    // first frame is shown, then quits.
    static void ExitWhenShownIfAsked(QWidget* window)
    {
        if (qEnvironmentVariableIsEmpty("QUORV_EXIT_WHEN_SHOWN"))
            return;
        Then(window, [] {
            std::printf("shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == m_window) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    FirstFrame(QWidget* window, std::function<void()> action)
        : QObject(window)
        , m_window(window)
        , m_action(std::move(action))
    {
    }

    QWidget* m_window;
    std::function<void()> m_action;
};
