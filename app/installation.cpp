#include "installation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// The system configuration folders of the XDG base directory rules, most important first.
QStringList SystemConfigDirs()
{
    QStringList dirs;
    const QStringList listed = qEnvironmentVariable("XDG_CONFIG_DIRS").split(':', Qt::SkipEmptyParts);
    for (const QString& dir : listed) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    if (dirs.isEmpty())
        dirs.append(QStringLiteral("/etc/xdg"));
    return dirs;
}

QString& SystemInstallationFile()
{
    static QString path = QStringLiteral("/etc/xdg/Quorv/QuorvManagerInstall.conf");
    return path;
}

} // namespace

QVariant InstallationValue(const QString& key)
{
    for (const QString& dir : SystemConfigDirs()) {
        const QString path = dir + QStringLiteral("/Quorv/QuorvManagerInstall.conf");
        if (!QFileInfo::exists(path))
            continue;
        const QSettings install(path, QSettings::IniFormat);
        if (install.contains(key))
            return install.value(key);
    }
    return QVariant();
}

QVariant SystemInstallationValue(const QString& key)
{
    const QString& path = SystemInstallationFile();
    if (!QFileInfo::exists(path))
        return QVariant();
    return QSettings(path, QSettings::IniFormat).value(key);
}

void SetSystemInstallationFileForTests(const QString& path) { SystemInstallationFile() = path; }

QUrl MakerServerAddress()
{
    const QUrl url(InstallationValue(QStringLiteral("makerServerAddress")).toString().trimmed(),
                   QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() ? url : QUrl();
}
