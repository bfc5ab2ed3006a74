/*
 * Runs one Python script as two child processes, one serving HTTPS and one FTPS, and works with
 * them through files in a single temporary folder. Starting either server first makes sure of the
 * shared certificate, then launches the script and waits for the port file it writes. Routes go
 * out as routes.json and requests come back in requests.log, so both can be used while the HTTPS
 * server runs. The destructor ends whichever processes still run.
 */
#include "localservers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kStartMs = 15000;

// QStringLiteral takes a literal, so the build has to define the macro as a quoted string.
QString Script() { return QStringLiteral(QUORV_SERVER_DOUBLE); }

} // namespace

LocalServers::LocalServers()
{
    // Nothing of the tests leaves this computer, whatever the environment says.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    for (const char* name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    // Leaves an empty routes.json behind, so the path handed to the HTTPS server names a file
    // before a test sets its first route.
    SetRoutes(QJsonObject());
    QDir(m_dir.path()).mkpath("ftproot");
}

LocalServers::~LocalServers()
{
    // The members, the folder among them, still exist while this runs, so a killed server is
    // waited for before its files disappear.
    for (QProcess* process : {&m_https, &m_ftps}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

bool LocalServers::MakeCertificate()
{
    // Both servers share one certificate: the second start must not replace the key files given to
    // the first.
    if (!m_certificate.isNull())
        return true;
    QProcess openssl;
    openssl.setWorkingDirectory(m_dir.path());
    // Clients connect to a bare address, so it has to appear as an IP entry in subjectAltName for
    // the host check to match; -nodes keeps the key free of a passphrase.
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-keyout", "key.pem", "-out", "cert.pem", "-days", "2", "-subj",
                              "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    if (!openssl.waitForFinished(kStartMs) || openssl.exitCode() != 0) {
        qWarning() << "openssl:" << openssl.readAllStandardError();
        return false;
    }
    const QList<QSslCertificate> made = QSslCertificate::fromPath(m_dir.filePath("cert.pem"));
    if (made.isEmpty())
        return false;
    m_certificate = made.first();
    // Trusted here and nowhere else, and nothing else is trusted during the test.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({m_certificate});
    QSslConfiguration::setDefaultConfiguration(config);
    return true;
}

// Callers name the port file twice: among the arguments for the script, and as portFile for the
// polling below.
bool LocalServers::Launch(QProcess& process, const QStringList& arguments, const QString& portFile, quint16* port)
{
    // A port file from an earlier launch would be taken at once for the new server's port.
    QFile::remove(portFile);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's interpreter, which the install list's Python packages belong to.
    process.start("/usr/bin/python3", QStringList{Script()} + arguments);
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired() && process.state() != QProcess::NotRunning) {
        QFile file(portFile);
        // The first port file that opens settles the result, so it must hold the complete number
        // as soon as it exists; text that is no number gives 0 and false.
        if (file.open(QIODevice::ReadOnly)) {
            *port = quint16(file.readAll().trimmed().toUInt());
            return *port != 0;
        }
        QThread::msleep(20);
    }
    qWarning() << "The local server did not start:" << arguments.first();
    return false;
}

bool LocalServers::StartHttps()
{
    if (!MakeCertificate())
        return false;
    return Launch(m_https,
                  {"https", m_dir.filePath("cert.pem"), m_dir.filePath("key.pem"), m_dir.filePath("routes.json"),
                   m_dir.filePath("requests.log"), m_dir.filePath("https.port")},
                  m_dir.filePath("https.port"), &m_httpsPort);
}

bool LocalServers::StartFtps(const QString& user, const QString& password)
{
    if (!MakeCertificate())
        return false;
    return Launch(m_ftps,
                  {"ftps", m_dir.filePath("cert.pem"), m_dir.filePath("key.pem"), FtpsRoot(), user, password,
                   m_dir.filePath("ftps.port")},
                  m_dir.filePath("ftps.port"), &m_ftpsPort);
}

void LocalServers::SetRoutes(const QJsonObject& routes)
{
    m_routes = routes;
    QFile file(m_dir.filePath("routes.json"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(m_routes).toJson());
}

void LocalServers::SetRoute(const QString& path, const QJsonObject& route)
{
    // The file is rewritten whole each time, so a new route is added to the remembered set; the
    // same path again replaces its earlier route.
    QJsonObject routes = m_routes;
    routes.insert(path, route);
    SetRoutes(routes);
}

QUrl LocalServers::HttpsBase() const { return QUrl(QString("https://127.0.0.1:%1/").arg(m_httpsPort)); }

QStringList LocalServers::RequestLog() const
{
    QFile file(m_dir.filePath("requests.log"));
    // A log that can't be opened, as right after ClearRequestLog, counts as no requests.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void LocalServers::ClearRequestLog() { QFile::remove(m_dir.filePath("requests.log")); }

QString LocalServers::FtpsRoot() const { return m_dir.filePath("ftproot"); }
