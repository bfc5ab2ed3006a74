#include "testenv.h"

#include "app/installation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

namespace QuorvTest {

namespace {
QTemporaryDir& Root()
{
    static QTemporaryDir dir;
    return dir;
}
} // namespace

QString HomeDir() { return Root().filePath("home"); }
QString SystemConfigDir() { return Root().filePath("etc-xdg"); }

void IsolateEnvironment()
{
    QDir().mkpath(HomeDir());
    QDir().mkpath(Root().filePath("config"));
    QDir().mkpath(SystemConfigDir());
    QDir().mkpath(Root().filePath("tmp"));
    qputenv("HOME", HomeDir().toUtf8());
    qputenv("XDG_CONFIG_HOME", Root().filePath("config").toUtf8());
    qputenv("XDG_CONFIG_DIRS", SystemConfigDir().toUtf8());
    qputenv("TMPDIR", Root().filePath("tmp").toUtf8());
    qunsetenv("QUORV_DRIVES");
    // The fixed installation file of regulated use is the same private one.
    SetSystemInstallationFileForTests(InstallationFile());
    // Regulated mode does not start without the installation's integrity key.
    SetInstallationValue("userAdminKey", UserAdminKey);
    // No test reaches the secret store of the person running it: a test that wants one runs in a
    // session bus of its own (withkeyring.sh), which says so.
    if (qEnvironmentVariable("QUORV_TEST_KEYRING") != QLatin1String("1"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Root().filePath("no-session-bus")).toUtf8());
}

QString InstallationFile() { return SystemConfigDir() + "/Quorv/QuorvManagerInstall.conf"; }

void SetInstallationValue(const QString& key, const QString& value)
{
    QSettings install(InstallationFile(), QSettings::IniFormat);
    install.setValue(key, value);
}

void SetInstallationCipherKey(const QString& value) { SetInstallationValue("stringCipherKey", value); }

bool WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadTestFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

namespace {
// Mounts made by a test stay inside its own process: the namespace is made once, at the first
// small file system, and its mounts do not propagate back.
bool PrivateMounts()
{
    static const bool made = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return made;
}

QString FillerPath(const QString& root) { return root + "/.filler"; }
} // namespace

SmallFileSystem::SmallFileSystem(int kilobytes)
{
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    m_mounted = m_dir.isValid() && PrivateMounts()
                && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallFileSystem::Fill(qint64 freeBytes)
{
    QFile filler(FillerPath(Path()));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::Truncate))
        return false;
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) {
    }
    const qint64 full = filler.size();
    return freeBytes == 0 || filler.resize(qMax<qint64>(0, full - freeBytes));
}

void SmallFileSystem::Empty() { QFile::remove(FillerPath(Path())); }

FullDisk::FullDisk(const QString& name, const QByteArray& old)
    : m_name(name)
    , m_old(old)
{
    m_ready = m_disk.IsMounted() && QDir().mkpath(QFileInfo(FilePath()).absolutePath())
              && WriteTestFile(FilePath(), old) && m_disk.Fill();
}

bool FullDisk::OldFileKept() const
{
    QStringList files = QFileInfo(FilePath()).absoluteDir().entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QFileInfo(FillerPath(Root())).fileName());
    return ReadTestFile(FilePath()) == m_old && files == QStringList{QFileInfo(FilePath()).fileName()};
}

} // namespace QuorvTest
