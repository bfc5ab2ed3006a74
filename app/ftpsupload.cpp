/*
 * Sends a list of local files through one curl multi handle, one file at a time, driven by a timer
 * in the event loop. Upload checks the request, builds a Transfer that owns the buffers and the
 * file curl points into, and starts the first file. The timer then calls Poll, which moves curl on
 * and, when a file is done, starts the next one or ends the upload. Finish frees the Transfer and
 * then tells the receiver. A non-null m_transfer means busy, so it is cleared before the callback
 * runs.
 */
#include "ftpsupload.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

namespace {

// How often the transfer is moved on from the event loop.
constexpr int kPollMs = 20;
// Upper limit for connecting; StartNextFile lowers it when less than this is left of the time for
// the whole upload.
constexpr int kConnectTimeoutMs = 10000;

// libcurl, with its TLS, directory and name libraries, is loaded by the first upload rather than
// at start: most runs never upload. It is the system's library, found as the loader finds the
// program's own libraries.
struct CurlLibrary
{
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    QString error; // why it could not be loaded; empty once loaded

    // Loaded and initialised once, on first use; kept loaded for the program's life.
    static const CurlLibrary& Get()
    {
        static const CurlLibrary curl = Load();
        return curl;
    }

private:
    static CurlLibrary Load()
    {
        CurlLibrary curl;
        // With version 4 QLibrary looks for libcurl.so.4 on Linux, so the unversioned link of a
        // development package is not needed. The library stays loaded after this local object
        // goes, since the QLibrary destructor does not unload it.
        QLibrary library(QStringLiteral("curl"), 4);
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            return function != nullptr;
        };
        // The chain stops at the first function that is missing, so errorString below still
        // describes that one.
        const bool complete = resolve(curl.global_init, "curl_global_init")
            && resolve(curl.easy_init, "curl_easy_init") && resolve(curl.easy_setopt, "curl_easy_setopt")
            && resolve(curl.easy_cleanup, "curl_easy_cleanup") && resolve(curl.easy_strerror, "curl_easy_strerror")
            && resolve(curl.multi_init, "curl_multi_init")
            && resolve(curl.multi_add_handle, "curl_multi_add_handle")
            && resolve(curl.multi_remove_handle, "curl_multi_remove_handle")
            && resolve(curl.multi_perform, "curl_multi_perform")
            && resolve(curl.multi_info_read, "curl_multi_info_read")
            && resolve(curl.multi_cleanup, "curl_multi_cleanup");
        if (!complete)
            curl.error = library.errorString();
        else if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            curl.error = QStringLiteral("curl_global_init failed");
        return curl;
    }
};

// Curl calls this for the next piece of the upload. A result of 0 tells it the file has ended, so
// a read error must not come back as 0: it aborts the transfer instead.
size_t ReadFromFile(char* buffer, size_t size, size_t count, void* file)
{
    const qint64 read = static_cast<QFile*>(file)->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

// An empty list gives an empty bundle, which StartNextFile takes as "use the system's issuers".
QByteArray PemBundle(const QList<QSslCertificate>& certificates)
{
    QByteArray pem;
    for (const QSslCertificate& certificate : certificates)
        pem += certificate.toPem();
    return pem;
}

void Wipe(QByteArray& bytes) { bytes.fill('\0'); }

} // namespace

// State of one upload. It lives on the heap at a fixed address because curl keeps pointers to file
// and errorText while a file is being sent.
struct CFtpsUpload::Transfer
{
    FtpsTarget target;
    QByteArray password;
    QByteArray caBundle;
    QStringList files;
    // Index of the file to start next, so it is already 1 while the first file is sent and equals
    // files.size() during the last.
    int next = 0;
    QFile file;
    // Runs from the start of the upload across all files; the time limit of each file is what
    // remains of timeoutMs.
    QElapsedTimer clock;
    QPointer<QObject> receiver;
    Done done;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    void EndFile()
    {
        // The handle leaves the multi handle before it is freed, and the file closes last because
        // curl reads from it until then. Clearing the pointer makes a second call harmless, as
        // happens when the destructor follows StartNextFile.
        if (easy) {
            CurlLibrary::Get().multi_remove_handle(multi, easy);
            CurlLibrary::Get().easy_cleanup(easy);
            easy = nullptr;
        }
        file.close();
    }

    ~Transfer()
    {
        EndFile();
        if (multi)
            CurlLibrary::Get().multi_cleanup(multi);
        Wipe(password);
        target.password.fill(QChar(0));
    }
};

CFtpsUpload::CFtpsUpload(QObject* parent)
    : QObject(parent)
    , m_poll(new QTimer(this))
{
    m_poll->setInterval(kPollMs);
    connect(m_poll, &QTimer::timeout, this, &CFtpsUpload::Poll);
}

// Ends a running upload without calling done.
CFtpsUpload::~CFtpsUpload() { delete m_transfer; }

bool CFtpsUpload::IsSafeName(const QString& name)
{
    // The first character may not be a dot, which rules out "." and ".." as well as hidden files.
    // Slashes, spaces and line breaks do not match, and a name has at most 128 characters.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-][A-Za-z0-9._-]{0,127}")));
    return pattern.match(name).hasMatch();
}

bool CFtpsUpload::IsSafeFolder(const QString& folder)
{
    if (folder.isEmpty())
        return true;
    // Splitting keeps empty parts, and IsSafeName refuses them: "certs/new" passes, while
    // "/certs", "certs/" and "a//b" do not.
    const QStringList parts = folder.split('/');
    for (const QString& part : parts) {
        if (!IsSafeName(part))
            return false;
    }
    return true;
}

bool CFtpsUpload::IsSafeHost(const QString& host)
{
    // One letter or digit and up to 252 more characters make at most 253. A colon does not match,
    // so neither "host:port" nor an IPv6 address is accepted.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]([A-Za-z0-9.-]{0,252})")));
    return pattern.match(host).hasMatch();
}

QString CFtpsUpload::Check(const FtpsTarget& target, const QStringList& localPaths) const
{
    if (m_transfer)
        return tr("An upload is already running.");
    if (!IsSafeHost(target.host) || target.port == 0)
        return tr("The certificate server's address is not valid: ") + target.host;
    if (!IsSafeFolder(target.folder))
        return tr("The certificate server's folder is not valid: ") + target.folder;
    if (localPaths.isEmpty())
        return tr("There is nothing to upload.");
    for (const QString& path : localPaths) {
        const QFileInfo info(path);
        if (!IsSafeName(info.fileName()))
            return tr("This file name cannot be sent to the server: ") + info.fileName();
        if (!info.isFile() || !info.isReadable())
            return tr("This file cannot be read: ") + path;
    }
    // Asked last because the first call of Get loads the library; a request refused above does not
    // cost that.
    if (const QString& error = CurlLibrary::Get().error; !error.isEmpty())
        return tr("The upload cannot be started: %1").arg(error);
    return QString();
}

void CFtpsUpload::Upload(const FtpsTarget& target, const QStringList& localPaths, QObject* receiver, Done done)
{
    const QString refusal = Check(target, localPaths);
    if (!refusal.isEmpty()) {
        QPointer<QObject> guard(receiver);
        // Posted rather than called, so done does not run before Upload has returned. An upload
        // already running is left untouched, since m_transfer is not set here.
        QTimer::singleShot(0, this, [guard, done, refusal] {
            if (guard)
                done(refusal);
        });
        return;
    }
    m_transfer = new Transfer;
    m_transfer->target = target;
    m_transfer->password = target.password.toUtf8();
    m_transfer->caBundle = PemBundle(target.caCertificates);
    m_transfer->files = localPaths;
    m_transfer->receiver = receiver;
    m_transfer->done = std::move(done);
    m_transfer->multi = CurlLibrary::Get().multi_init();
    m_transfer->clock.start();
    // On failure m_transfer stays set until Finish runs, so a second Upload made in between is
    // refused as busy.
    if (!m_transfer->multi || !StartNextFile()) {
        // Reported from the event loop like every other outcome.
        QTimer::singleShot(0, this, [this] { Finish(tr("The upload cannot be started.")); });
        return;
    }
    m_poll->start();
}

// Needs t.next to be below files.size(): Check refuses an empty list, and Poll compares the two
// before calling. On false the caller must call Finish, which releases what was opened so far.
bool CFtpsUpload::StartNextFile()
{
    Transfer& t = *m_transfer;
    t.EndFile();
    const QString path = t.files.at(t.next++);
    t.file.setFileName(path);
    if (!t.file.open(QIODevice::ReadOnly))
        return false;

    QUrl url;
    // The scheme is "ftp" because TLS is negotiated on the plain FTP port by the option below;
    // "ftps" would mean TLS from the first byte. Curl takes the path after the first slash as
    // relative to the login folder.
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(t.target.host);
    url.setPort(t.target.port);
    const QString folder = t.target.folder.isEmpty() ? QString() : t.target.folder + "/";
    url.setPath("/" + folder + QFileInfo(path).fileName());
    const QByteArray address = url.toEncoded();
    // At least 1, because curl reads a timeout of 0 as no limit. With 30000 ms in all and 25000
    // gone, this file gets 5000 for everything, connecting included; with 12000 gone it gets
    // 18000, of which connecting may take 10000.
    const qint64 left = qMax<qint64>(1, t.target.timeoutMs - t.clock.elapsed());

    const CurlLibrary& curl = CurlLibrary::Get();
    CURL* easy = curl.easy_init();
    if (!easy)
        return false;
    t.easy = easy;
    t.errorText[0] = '\0';
    // The options go through a variadic function, so each number must have exactly the type curl
    // reads, long or curl_off_t; hence the casts and the L suffixes.
    curl.easy_setopt(easy, CURLOPT_URL, address.constData());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    // ALL makes the transfer fail when the server refuses TLS for the control or the data
    // connection, rather than go on in clear text.
    curl.easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.caBundle.isEmpty()) {
        // Curl copies the blob, so this local may go out of scope.
        curl_blob blob{t.caBundle.data(), size_t(t.caBundle.size()), CURL_BLOB_COPY};
        curl.easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        // Drops the default certificate folder, so that only the target's own issuers count.
        curl.easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    const QByteArray user = t.target.user.toUtf8();
    curl.easy_setopt(easy, CURLOPT_USERNAME, user.constData());
    curl.easy_setopt(easy, CURLOPT_PASSWORD, t.password.constData());
    curl.easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl.easy_setopt(easy, CURLOPT_READFUNCTION, ReadFromFile);
    curl.easy_setopt(easy, CURLOPT_READDATA, &t.file);
    curl.easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(t.file.size()));
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(left));
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(qMin<qint64>(left, kConnectTimeoutMs)));
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    return curl.multi_add_handle(t.multi, easy) == CURLM_OK;
}

void CFtpsUpload::Poll()
{
    if (!m_transfer)
        return;
    Transfer& t = *m_transfer;
    int running = 0;
    const CurlLibrary& curl = CurlLibrary::Get();
    curl.multi_perform(t.multi, &running);
    int queued = 0;
    // A handle just added by StartNextFile has no message yet, so the loop then ends and the next
    // tick moves that file on.
    while (CURLMsg* message = curl.multi_info_read(t.multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Copied out, because the message is no longer valid once its handle is removed from the
        // multi handle.
        const CURLcode code = message->data.result;
        if (code != CURLE_OK) {
            const QString detail = QString::fromUtf8(t.errorText[0] ? t.errorText : curl.easy_strerror(code));
            // The text is built before Finish deletes the Transfer; t dangles afterwards, so each
            // call of Finish here is followed by a return.
            Finish(tr("The upload of %1 failed: %2").arg(QFileInfo(t.file.fileName()).fileName(), detail));
            return;
        }
        if (t.next >= t.files.size()) {
            Finish(QString());
            return;
        }
        if (!StartNextFile()) {
            Finish(tr("This file cannot be read: ") + t.file.fileName());
            return;
        }
    }
}

void CFtpsUpload::Finish(const QString& error)
{
    m_poll->stop();
    Transfer* done = m_transfer;
    m_transfer = nullptr;
    if (!done)
        return;
    // Both are copied out since they live in the Transfer. With that deleted and m_transfer null,
    // the callback may start a new upload at once.
    const QPointer<QObject> receiver = done->receiver;
    const Done callback = done->done;
    delete done;
    if (receiver)
        callback(error);
}
