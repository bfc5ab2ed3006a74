#pragma once
// The certificate server's FTP password in the desktop's secret store (the Secret Service on
// Linux, through QtKeychain), never in the settings store. Where no secret service answers,
// nothing is stored: the password then lives in memory for the session only.

#include <QObject>
#include <QString>

#include <functional>

class CSecretStore : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Done, NotFound, NoService };
    using Done = std::function<void(Outcome outcome, const QString& password)>;

    explicit CSecretStore(QObject* parent);

    // Each runs done once, later, from the event loop, unless this object has gone by then.
    void ReadFtpPassword(Done done);
    // An empty password removes the stored one.
    void WriteFtpPassword(const QString& password, Done done);

    static constexpr const char* Service = "QuorvManager";
    static constexpr const char* FtpPasswordKey = "calCertFtpPass";
};
