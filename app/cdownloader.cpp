/*
 * Runs each request through one path: Start checks the address, sends it, gathers the body under a
 * time and size bound, and hands the finished reply to the caller's callback if the receiver still
 * exists. The handlers of one request share an Exchange, whose refusal text is set before the
 * reply is aborted and so decides the outcome. Download adds a name check before that path and a
 * content check and an atomic save after it. Failures found before anything is sent also arrive
 * through the event loop, so callers see one order of events.
 */
#include "cdownloader.h"

#include "atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// What one request gathers while its reply arrives.
struct Exchange
{
    QByteArray body;
    QString refusal; // set when the reply was cut short on purpose
};

QString MediaType(const QNetworkReply* reply)
{
    // "Text/Plain; charset=utf-8" gives "text/plain"; a missing header gives an empty string.
    const QString header = reply->header(QNetworkRequest::ContentTypeHeader).toString();
    return header.section(';', 0, 0).trimmed().toLower();
}

// The refusal of a finished reply, empty when it is acceptable.
QString Refusal(QNetworkReply* reply, const Exchange& exchange, const FetchLimits& limits)
{
    // Tested first: an aborted reply also carries a network error of its own, which would hide the
    // real reason.
    if (!exchange.refusal.isEmpty())
        return exchange.refusal;
    if (reply->error() == QNetworkReply::InsecureRedirectError || reply->url().scheme() != QLatin1String("https"))
        return CDownloader::tr("The server sent the request to an unprotected address.");
    // The attribute is unset when no HTTP answer came, which toInt turns into 0; an answer such as
    // 404 also sets error() but is reported by its status below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && status == 0)
        return CDownloader::tr("The server cannot be reached: ") + reply->errorString();
    if (status != 200)
        return CDownloader::tr("The server answered with an error: %1").arg(status);
    const QString type = MediaType(reply);
    if (!limits.contentTypes.isEmpty() && !limits.contentTypes.contains(type, Qt::CaseInsensitive))
        return CDownloader::tr("The server's answer is of an unexpected kind: ") + type;
    return QString();
}

void Deliver(QObject* receiver, const CDownloader::Done& done, const ServerReply& reply)
{
    // The receiver comes from a QPointer, which reads as null once the object is destroyed; the
    // outcome is then dropped.
    if (receiver)
        done(reply);
}

ServerReply Refused(const QString& error)
{
    ServerReply reply;
    reply.error = error;
    return reply;
}

} // namespace

CDownloader::CDownloader(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{
    // https to https only; a redirect to plain http ends the request.
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void CDownloader::Get(const QUrl& url, const FetchLimits& limits, QObject* receiver, Done done)
{
    Start(url, limits, receiver, std::move(done));
}

void CDownloader::Post(const QUrl& url, const FormFields& fields, const FetchLimits& limits, QObject* receiver,
                       Done done)
{
    Start(url, limits, receiver, std::move(done), FormBody(fields));
}

QByteArray CDownloader::FormBody(const FormFields& fields)
{
    QByteArrayList pairs;
    // Encoding both sides before joining keeps the separators unambiguous: name "a&b" with value
    // "1=2" becomes "a%26b=1%3D2".
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

void CDownloader::Download(const QUrl& url, const QString& fileName, const FetchLimits& limits, QObject* receiver,
                           Done done, Check check)
{
    if (!IsSafeFileName(fileName)) {
        QPointer<QObject> guard(receiver);
        // Deferred so that done never runs inside the caller's own call; the receiver may die
        // before the timer fires, hence the guard.
        QTimer::singleShot(0, this, [guard, done, fileName] {
            Deliver(guard, done, Refused(tr("This file name is not accepted: ") + fileName));
        });
        return;
    }
    // This callback runs only through Deliver, so the receiver has just been found alive and done
    // can be called directly.
    Start(url, limits, receiver, [done, fileName, check](const ServerReply& fetched) {
        if (!fetched.ok) {
            done(fetched);
            return;
        }
        // The check sees the body before anything is written, so a rejected download leaves an
        // earlier file untouched.
        if (const QString refusal = check ? check(fetched.body) : QString(); !refusal.isEmpty()) {
            done(Refused(refusal));
            return;
        }
        ServerReply saved;
        saved.path = DownloadFolder() + "/" + fileName;
        QString error;
        // The folder test must come first: with an empty folder the path would be "/" plus the
        // name, at the root of the file system.
        saved.ok = !DownloadFolder().isEmpty() && WriteFileAtomic(saved.path, fetched.body, &error);
        if (!saved.ok) {
            saved.error = tr("The download cannot be saved: ") + error;
            saved.path.clear();
        }
        done(saved);
    });
}

void CDownloader::Start(const QUrl& url, const FetchLimits& limits, QObject* receiver, Done done,
                        const std::optional<QByteArray>& body)
{
    QPointer<QObject> guard(receiver);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        QTimer::singleShot(0, this, [guard, done] {
            Deliver(guard, done, Refused(tr("No protected address of the maker's server is set.")));
        });
        return;
    }
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(3);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = nullptr;
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        reply = m_manager->post(request, *body);
    } else {
        reply = m_manager->get(request);
    }
    // Shared by the lambdas below, so it lives as long as one of them does.
    auto exchange = std::make_shared<Exchange>();

    auto refuse = [reply, exchange](const QString& why) {
        if (exchange->refusal.isEmpty())
            exchange->refusal = why;
        // abort() makes the reply emit finished, possibly before it returns, so the refusal has to
        // be stored by then.
        reply->abort();
    };
    // The whole exchange is bounded, not only the pauses between bytes.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, [refuse] { refuse(tr("The server did not answer in time.")); });
    deadline->start(limits.timeoutMs);

    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limits, refuse] {
        // Without a Content-Length header this is 0 and passes; the count of received bytes then
        // sets the bound.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced > limits.maxBytes)
            refuse(tr("The server's answer is too large."));
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, exchange, limits, refuse] {
        if (!exchange->refusal.isEmpty())
            return;
        // Reads at most one byte beyond the limit, enough to prove the excess without storing the
        // rest: with a limit of 65536 and 65000 bytes held, it asks for 537, and a total of 65537
        // is refused.
        exchange->body += reply->read(limits.maxBytes + 1 - exchange->body.size());
        if (exchange->body.size() > limits.maxBytes)
            refuse(tr("The server's answer is too large."));
    });
    connect(reply, &QNetworkReply::finished, this, [reply, exchange, limits, guard, done] {
        // Deletion waits for the event loop because the reply is still emitting this signal and is
        // read below; the deadline timer, its child, goes with it.
        reply->deleteLater();
        // Takes bytes still buffered when the reply ended; a refused reply has been aborted and is
        // not read again.
        if (exchange->refusal.isEmpty() && exchange->body.size() <= limits.maxBytes)
            exchange->body += reply->read(limits.maxBytes + 1 - exchange->body.size());
        if (exchange->body.size() > limits.maxBytes && exchange->refusal.isEmpty())
            exchange->refusal = tr("The server's answer is too large.");
        ServerReply result;
        result.error = Refusal(reply, *exchange, limits);
        result.ok = result.error.isEmpty();
        if (result.ok)
            result.body = exchange->body;
        Deliver(guard, done, result);
    });
}

QString CDownloader::DownloadFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        return QString();
    const QString folder = base + "/downloads";
    if (!QDir().mkpath(folder))
        return QString();
    // Applied on each call, so a folder that already existed is narrowed to its owner too.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

bool CDownloader::IsSafeFileName(const QString& name)
{
    // Anchored, so the whole name must match: "fw-1.2.bin" passes, ".bin" and "a/b" do not. One
    // first character and up to 63 more make the limit of 64, and an empty name fails.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-][A-Za-z0-9._-]{0,63}")));
    return pattern.match(name).hasMatch();
}
