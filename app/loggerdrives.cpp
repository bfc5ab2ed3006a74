#include "loggerdrives.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The absolute path with its links resolved as far as it exists: a file yet to be written, or a
// drive gone, keeps its missing part as given beyond the deepest folder that is there.
QString ResolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString rest;
    while (!QFileInfo::exists(existing) && existing != "/") {
        rest = "/" + QFileInfo(existing).fileName() + rest;
        existing = QFileInfo(existing).absolutePath();
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

bool LiesWithin(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root.endsWith('/') ? root : root + "/");
}

} // namespace

void LoggerDrives::Remember(const QString& dataPath)
{
    if (dataPath.isEmpty())
        return;
    const QString root = ResolvedPath(QFileInfo(dataPath).absolutePath());
    if (!m_roots.contains(root))
        m_roots << root;
}

bool LoggerDrives::Hold(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const QString resolved = ResolvedPath(path);
    for (const QString& root : m_roots) {
        if (LiesWithin(resolved, root))
            return true;
    }
    return false;
}

QString LoggerDrives::Refusal()
{
    return QCoreApplication::translate("MainWindow", "it would lie on a logger's drive");
}
