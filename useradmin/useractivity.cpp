/*
 * Looks at key, mouse button, wheel and touch events in passing, restarts the logout countdown
 * while a user is logged in, and lets every event travel on.
 */
#include "useractivity.h"

#include "cuseradmin.h"

#include <QEvent>

UserActivity::UserActivity(CUserAdmin* users)
    : QObject(users)
    , m_users(users)
{
}

bool UserActivity::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        if (m_users->m_currentUser >= 0)
            m_users->ResetLogoutCountdown();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
