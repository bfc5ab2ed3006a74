#include "cproduction.h"

#include "app/cmainapp.h"

#include <QTimer>

CProduction::CProduction(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, SIGNAL(timeout()), this, SLOT(Timer()));
    m_timer->start(100);
}

// The bench's steps come with the production line; while idle there is nothing to do.
void CProduction::Step(int source)
{
    Q_UNUSED(source);
}

void CProduction::Timer() { Step(0); }
