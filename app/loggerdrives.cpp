#include "loggerdrives.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The path made absolute as given, no part of it taken away, without a trailing "/".
QString AbsoluteText(const QString& path)
{
    QString absolute = QFileInfo(path).isRelative() ? QDir::currentPath() + "/" + path : path;
    while (absolute.size() > 1 && absolute.endsWith('/'))
        absolute.chop(1);
    return absolute;
}

// The absolute path with its links resolved part by part, as the system follows it: a link
// before ".." is resolved before the ".." is applied. Beyond the deepest part that is there (a
// file yet to be written, a drive gone) the rest is taken as given.
QString ResolvedPath(const QString& path)
{
    QString resolved = "/";
    bool there = true;
    for (const QString& part : AbsoluteText(path).split('/', Qt::SkipEmptyParts)) {
        const QString next = QDir::cleanPath(resolved + "/" + part);
        const QString canonical = there ? QFileInfo(next).canonicalFilePath() : QString();
        there = !canonical.isEmpty();
        resolved = there ? canonical : next;
    }
    return resolved;
}

bool LiesWithin(const QString& path, const QString& root)
{
    return path == root || path.startsWith(root.endsWith('/') ? root : root + "/");
}

} // namespace

void LoggerDrives::Remember(const QString& root)
{
    if (root.isEmpty())
        return;
    const QString resolved = ResolvedPath(root);
    if (!m_roots.contains(resolved))
        m_roots << resolved;
    SeenAs(root);
}

void LoggerDrives::SeenAs(const QString& path)
{
    const QString given = AbsoluteText(path);
    const QString resolved = ResolvedPath(given);
    if (resolved != given)
        m_seen.insert(given, resolved);
}

bool LoggerDrives::Hold(const QString& path) const
{
    if (path.isEmpty())
        return false;
    if (Within(ResolvedPath(path)))
        return true;
    const QString given = AbsoluteText(path);
    for (auto seen = m_seen.cbegin(); seen != m_seen.cend(); ++seen) {
        if (LiesWithin(given, seen.key()) && Within(ResolvedPath(seen.value() + given.mid(seen.key().size()))))
            return true;
    }
    return false;
}

bool LoggerDrives::Within(const QString& resolved) const
{
    return std::any_of(m_roots.cbegin(), m_roots.cend(), [&](const QString& root) { return LiesWithin(resolved, root); });
}

QString LoggerDrives::Refusal()
{
    return QCoreApplication::translate("MainWindow", "it would lie on a logger's drive");
}
