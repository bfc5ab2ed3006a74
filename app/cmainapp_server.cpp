// The application's exchanges with the maker's servers: the certificate upload.
#include "cmainapp.h"

#include "ftpsupload.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// "host[:port]/folder": without a "/" the whole text is both host and folder.
FtpsTarget CertificateServer(const AppSettings& settings)
{
    const QString address = settings.calCertServerAddress.trimmed();
    const qsizetype slash = address.indexOf('/');
    const QString hostPort = slash < 0 ? address : address.left(slash);
    FtpsTarget target;
    target.folder = slash < 0 ? address : address.mid(slash + 1);
    const qsizetype colon = hostPort.lastIndexOf(':');
    target.host = colon < 0 ? hostPort : hostPort.left(colon);
    if (colon >= 0) {
        bool ok = false;
        const uint port = hostPort.mid(colon + 1).toUInt(&ok);
        target.port = ok && port <= 0xFFFF ? quint16(port) : 0;
    }
    target.user = settings.calCertFtpUser;
    target.password = settings.calCertFtpPass;
    // One trust list for every connection of the program.
    target.caCertificates = QSslConfiguration::defaultConfiguration().caCertificates();
    return target;
}

} // namespace

void CMainApp::FtpUpload(const QString& folder, const QStringList& fileNames, QObject* receiver,
                         std::function<void(const QString& error)> done)
{
    QStringList paths;
    for (const QString& name : fileNames) {
        // A name is sent to the server as it is, so it is a plain name of the folder.
        if (!CFtpsUpload::IsSafeName(name.trimmed())) {
            const QPointer<QObject> guard(receiver);
            const QString error = tr("This file name cannot be sent to the server: ") + name;
            QTimer::singleShot(0, this, [guard, done, error] {
                if (guard)
                    done(error);
            });
            return;
        }
        paths.append(folder + "/" + name.trimmed());
    }
    m_ftps->Upload(CertificateServer(m_settings), paths, receiver, std::move(done));
}
