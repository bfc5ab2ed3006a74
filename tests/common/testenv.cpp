#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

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
    // Regulated mode does not start without the installation's integrity key.
    SetInstallationValue("userAdminKey", UserAdminKey);
    // No test reaches the secret store of the person running it: a test that wants one runs in a
    // session bus of its own (withkeyring.sh), which says so.
    if (qEnvironmentVariable("QUORV_TEST_KEYRING") != QLatin1String("1"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Root().filePath("no-session-bus")).toUtf8());
}

void SetInstallationValue(const QString& key, const QString& value)
{
    QSettings install(SystemConfigDir() + "/Quorv/QuorvManagerInstall.conf", QSettings::IniFormat);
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

} // namespace QuorvTest
