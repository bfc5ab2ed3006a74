#include "ctable.h"

#include "app/cmainapp.h"

CTable::CTable(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_unitText(parent->m_settings.modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"))
{
}
