#include "ctable.h"

#include "app/cmainapp.h"
#include "devices/driverdispatch.h"

CTable::CTable(CMainApp* app)
    : QObject(app)
    , m_app(app)
    , m_humUnit(QStringLiteral("%"))
    , m_luxUnit(QStringLiteral("Lux"))
{
    SetUnits();
}

const AppSettings& CTable::Settings() const { return m_app->m_settings; }

void CTable::SetUnits() { m_tempUnit = Settings().modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"); }

QList<TableSource> CTable::Sources(const QList<int>& selection) const
{
    QList<TableSource> sources;
    for (int index : selection) {
        if (index < 0 || index >= m_app->m_loggers.size())
            continue;
        const LoggerRecord& record = m_app->m_loggers.at(index);
        DriverFacts facts = FactsOf(record);
        sources.append({&record, ConfigView(record.m_type, std::move(facts.config)), facts.downloadTime,
                        facts.f0Total});
    }
    return sources;
}

double CTable::ToDisplayUnit(double celsius) const
{
    return Settings().modeCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}
