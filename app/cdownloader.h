#pragma once
// The client of the maker's web server: https GETs and form POSTs with the certificate checked, whose
// replies are taken only with status 200, an expected content type, a bounded size and a final
// address that is still https, and which give up after a time-out. Each reply goes to the
// callback of the request that asked for it. Nothing fetched is ever run.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What a request accepts.
struct FetchLimits
{
    qint64 maxBytes = 64 * 1024;
    int timeoutMs = 20000;     // the whole exchange, connection included
    QStringList contentTypes;  // accepted media types, such as "text/plain"; empty takes any
};

// The outcome of one request. A refused reply carries no body.
struct ServerReply
{
    bool ok = false;
    QString error;   // why the reply was refused, worded for the user
    QByteArray body; // Get: the reply's body
    QString path;    // Download: the saved file
};

// The fields of a form, names and values as text; the client encodes them.
using FormFields = QList<QPair<QString, QString>>;

class CDownloader : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const ServerReply&)>;

    explicit CDownloader(QObject* parent);

    // Fetches url; done runs once, later, from the event loop, and only while receiver lives.
    void Get(const QUrl& url, const FetchLimits& limits, QObject* receiver, Done done);
    // The same with fields sent as an "application/x-www-form-urlencoded" body: every byte of
    // their UTF-8 but letters, digits and "-._~" percent-encoded, so no value can add a field.
    void Post(const QUrl& url, const FormFields& fields, const FetchLimits& limits, QObject* receiver, Done done);
    static QByteArray FormBody(const FormFields& fields);
    // Why a received body is not to be kept; empty when it may be.
    using Check = std::function<QString(const QByteArray& body)>;
    // The same, with the body saved whole as DownloadFolder()/fileName. fileName must pass
    // IsSafeFileName; an earlier file of that name stays as it was unless the download succeeds
    // and check, when given, takes the body.
    void Download(const QUrl& url, const QString& fileName, const FetchLimits& limits, QObject* receiver,
                  Done done, Check check = {});

    // The program's own download folder, readable by the user only; created on demand.
    static QString DownloadFolder();
    // A plain name of letters, digits, ".", "_" and "-", not starting with ".", at most 64 long.
    static bool IsSafeFileName(const QString& name);

    QNetworkAccessManager* m_manager = nullptr;

private:
    // A GET, or a form POST of body when it is set.
    void Start(const QUrl& url, const FetchLimits& limits, QObject* receiver, Done done,
               const std::optional<QByteArray>& body = std::nullopt);
};
