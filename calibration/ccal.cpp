#include "ccal.h"

#include "app/cmainapp.h"

CCal::CCal(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
{
}
