/*
 * Looks up values that whoever installed the program has set, and keeps the integrity key.
 * Ordinary values come from the first configuration folder whose file holds the key, while those
 * of regulated use come from one fixed file. TakeKeyAndGiveUpGroup must run first, because it
 * stores the key file's content and read error in Taken(), which UserAdminKey and
 * InstallationProblem use later.
 */
#include "installation.h"

#include "platform/drivefile.h"
#include "platform/startgroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Far more than either file holds; a larger one is no file of the installation.
constexpr qsizetype kMaxInstallationBytes = 1 << 20;
constexpr qsizetype kMaxKeyBytes = 4096;

// The system configuration folders of the XDG base directory rules, most important first.
QStringList SystemConfigDirs()
{
    QStringList dirs;
    const QStringList listed = qEnvironmentVariable("XDG_CONFIG_DIRS").split(':', Qt::SkipEmptyParts);
    for (const QString& dir : listed) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    // Relative entries were dropped above, so a variable holding nothing but those also ends up
    // with the default.
    if (dirs.isEmpty())
        dirs.append(QStringLiteral("/etc/xdg"));
    return dirs;
}

// Returns a reference so that tests can replace the path; KeyFile is derived from it and moves
// along.
QString& SystemInstallationFile()
{
    static QString path = QStringLiteral("/etc/xdg/Quorv/QuorvManagerInstall.conf");
    return path;
}

QString KeyFile() { return QFileInfo(SystemInstallationFile()).path() + QStringLiteral("/QuorvManagerInstall.key"); }

// The key file as read at start: kept in this process alone, never written anywhere.
struct TakenKey
{
    bool looked = false;
    // ENOENT stands for "no key file", which is no problem; another non-zero value means the file
    // is there but was not read.
    int error = ENOENT;
    QByteArray key;
};

TakenKey& Taken()
{
    static TakenKey taken;
    return taken;
}

// A file of the installation that is there but cannot be read whole stops the program: running
// as if it held nothing would run without the controls it sets.
QString Unreadable(const QString& path, int error, qsizetype maxBytes)
{
    if (error == 0 || error == ENOENT)
        return QString();
    return QCoreApplication::translate("Installation",
                                       "The installation file %1 is there, but this account cannot read it whole: "
                                       "%2.\n\nThe program does not start without it. Whoever installed the program "
                                       "can mend the file or its rights.")
        .arg(QDir::toNativeSeparators(path), Platform::ReadErrorText(error, maxBytes));
}

} // namespace

QVariant InstallationValue(const QString& key)
{
    for (const QString& dir : SystemConfigDirs()) {
        const QString path = dir + QStringLiteral("/Quorv/QuorvManagerInstall.conf");
        if (!QFileInfo::exists(path))
            continue;
        const QSettings install(path, QSettings::IniFormat);
        // Tests for presence, not content: a key with an empty value still decides, and later
        // folders are not asked.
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

bool TakeKeyAndGiveUpGroup(int* argc, char** argv)
{
    TakenKey& taken = Taken();
    QByteArray bytes;
    // Must come before GiveUpStartGroup, since the right to read the key file may come from that
    // group alone.
    taken.error = Platform::ReadBoundedFile(KeyFile(), &bytes, kMaxKeyBytes, true);
    // A line break at the end of the file is not part of the key.
    taken.key = bytes.trimmed();
    taken.looked = true;
    const bool otherGroup = Platform::StartedWithOtherGroup();
    if (const int error = Platform::GiveUpStartGroup()) {
        std::fprintf(stderr, "The program's group cannot be given up: %s\n", std::strerror(error));
        return false;
    }
    if (otherGroup)
        Platform::KeepSafeEnvironment(argc, argv);
    return true;
}

QByteArray UserAdminKey()
{
    const TakenKey& taken = Taken();
    // Falls back to the installation file only when no key file exists. After another read error
    // the key from there is not used in its place.
    if (taken.looked && taken.error != ENOENT)
        return taken.key;
    return SystemInstallationValue(QStringLiteral("userAdminKey")).toString().toUtf8();
}

QString InstallationProblem()
{
    const QString& path = SystemInstallationFile();
    QByteArray bytes;
    const QString problem = Unreadable(path, Platform::ReadBoundedFile(path, &bytes, kMaxInstallationBytes, true),
                                       kMaxInstallationBytes);
    if (!problem.isEmpty() || !Taken().looked)
        return problem;
    // Uses the error kept from the start; reading again now could fail merely because the group
    // has been given up.
    return Unreadable(KeyFile(), Taken().error, kMaxKeyBytes);
}

QUrl MakerServerAddress()
{
    const QUrl url(InstallationValue(QStringLiteral("makerServerAddress")).toString().trimmed(),
                   QUrl::StrictMode);
    // QUrl lowercases the scheme, so "HTTPS" passes too; "http" or a missing host gives an empty
    // address.
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() ? url : QUrl();
}
