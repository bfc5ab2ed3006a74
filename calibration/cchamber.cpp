#include "cchamber.h"

#include "app/cmainapp.h"

CChamber::CChamber(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
}
