#include "ccalreport.h"

#include "app/cmainapp.h"

#include <QTimer>

CCalReport::CCalReport(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_timer(new QTimer(this))
{
    connect(m_timer, SIGNAL(timeout()), this, SLOT(Timer()));
    m_timer->start(1000);
}

// The automatic calibration process steps here once it exists; idle until then.
void CCalReport::Timer() {}
