#pragma once
// Upload of files to an FTP server over explicit TLS (AUTH TLS, protected data channel), with the
// server's certificate and name checked. The transfer runs inside the event loop; the password
// stays in memory and is wiped when the upload ends.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;

struct FtpsTarget
{
    QString host; // name or address, no scheme
    quint16 port = 21;
    QString folder; // on the server, "/"-separated, relative to the login folder
    QString user;
    QString password;
    QList<QSslCertificate> caCertificates; // trusted issuers; empty: the system's
    int timeoutMs = 30000;                 // the whole upload
};

class CFtpsUpload : public QObject
{
    Q_OBJECT

public:
    // error is empty when every file arrived.
    using Done = std::function<void(const QString& error)>;

    explicit CFtpsUpload(QObject* parent);
    ~CFtpsUpload() override;

    // Sends the local files one after another into target.folder under their own names; done
    // runs once, later, while receiver lives. The first failing file ends the upload.
    void Upload(const FtpsTarget& target, const QStringList& localPaths, QObject* receiver, Done done);
    bool IsBusy() const { return m_transfer != nullptr; }

    // Names that can travel in a command to the server: letters, digits, ".", "_", "-".
    static bool IsSafeName(const QString& name);
    static bool IsSafeFolder(const QString& folder);
    static bool IsSafeHost(const QString& host);

private:
    struct Transfer;
    void Poll();
    bool StartNextFile();
    void Finish(const QString& error);
    QString Check(const FtpsTarget& target, const QStringList& localPaths) const;

    Transfer* m_transfer = nullptr;
    QTimer* m_poll = nullptr;
};
