#pragma once
// The maker's servers as the tests see them: an HTTPS and an FTPS server of serverdouble.py on
// 127.0.0.1, with a certificate made for the run and trusted by this test process alone.

#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

class LocalServers
{
public:
    LocalServers();
    ~LocalServers();

    // Each false when the server did not come up (the reason goes to the test log).
    bool StartHttps();
    bool StartFtps(const QString& user, const QString& password);

    // The answers of the HTTPS server, by path: {"status", "type", "body", "size", "delay",
    // "location"}; read again by the server for every request.
    void SetRoutes(const QJsonObject& routes);
    void SetRoute(const QString& path, const QJsonObject& route);
    QUrl HttpsBase() const; // "https://127.0.0.1:<port>/"
    QStringList RequestLog() const;
    void ClearRequestLog();

    quint16 FtpsPort() const { return m_ftpsPort; }
    QString FtpsRoot() const;

    QSslCertificate Certificate() const { return m_certificate; }

private:
    bool MakeCertificate();
    bool Launch(QProcess& process, const QStringList& arguments, const QString& portFile, quint16* port);

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QProcess m_https;
    QProcess m_ftps;
    quint16 m_httpsPort = 0;
    quint16 m_ftpsPort = 0;
    QJsonObject m_routes;
};

// A window built while makerServerAddress names these servers would load its home page and ask
// for the version from them: stores the settings of an installed program with both off.
inline void StoreSettingsWithoutHomePage()
{
    QSettings store("Quorv", "QuorvManagerAdmin");
    store.setValue("Settings/appVersion", "1.26.02");
    store.setValue("Settings/curveColor", 0xFF000000u);
    store.setValue("Settings/backgroundColor", 0xFFFFFFFFu);
    store.setValue("Settings/flagAutoUpgradeDisable", true);
    store.sync();
}
