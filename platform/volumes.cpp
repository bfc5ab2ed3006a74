#include "volumes.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

#include <fcntl.h>
#include <poll.h>

namespace Platform {

namespace {

QString WithTrailingSlash(const QString& path)
{
    return path.endsWith('/') ? path : path + '/';
}

QList<Volume> ReadOsVolumes()
{
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (storage.isValid() && storage.isReady())
            volumes.append({WithTrailingSlash(storage.rootPath()), storage.name()});
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.rootPath < b.rootPath; });
    return volumes;
}

// The kernel flags a mount or unmount on an open mount table with POLLPRI/POLLERR, so the
// volume list is read again only after a change. Without the table every call reads it.
bool MountTableChanged()
{
    static const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    pollfd watch{fd, POLLPRI, 0};
    if (::poll(&watch, 1, 0) < 0)
        return true;
    return (watch.revents & (POLLPRI | POLLERR)) != 0;
}

QList<Volume> OsVolumes()
{
    static QList<Volume> cached;
    static bool filled = false;
    if (MountTableChanged() || !filled) {
        cached = ReadOsVolumes();
        filled = true;
    }
    return cached;
}

// QUORV_DRIVES="folder=label;folder=label": the label follows the last '=', so a folder name
// may itself hold '='.
QList<Volume> SimulatedVolumes()
{
    QList<Volume> volumes;
    const QStringList entries = qEnvironmentVariable("QUORV_DRIVES").split(';', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const qsizetype split = entry.lastIndexOf('=');
        if (split <= 0)
            continue;
        const QString folder = entry.left(split);
        if (QFileInfo(folder).isDir())
            volumes.append({WithTrailingSlash(folder), entry.mid(split + 1)});
    }
    return volumes;
}

} // namespace

QList<Volume> ListVolumes()
{
    return OsVolumes() + SimulatedVolumes();
}

} // namespace Platform
