#include "cchamber.h"

#include "app/cmainapp.h"

#include <QFile>

CChamber::CChamber(CMainApp* parent)
    : QObject(parent)
    , m_app(parent)
    , m_path(parent ? parent->m_settings.chamberLookupTablePath : QString())
{
    if (m_path.isEmpty() || !QFile::exists(m_path))
        return;
    LoadLookupTables(m_path);
    int width = 0, height = 0;
    for (const auto& level : std::as_const(m_tables)) {
        for (const ChamberTable& table : level) {
            height = std::max(height, int(table.size()));
            width = std::max(width, table.isEmpty() ? 0 : int(table.first().size()));
        }
    }
    m_tableSize = QSize(width, height);
    if (!m_tables.isEmpty())
        m_levelCount = int(m_tables.size());
}

void CChamber::LoadLookupTables(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (!ParseChamberTables(file.readAll(), m_tableSize, m_tables) || m_tables.isEmpty())
        return;
    if (m_app)
        m_app->m_settings.chamberLookupTablePath = m_path;
}

double CChamber::Lookup(int level, int setPoint, int row, int col) const
{
    return LookupChamberTable(m_tables, m_tableSize, level, setPoint, row, col);
}
