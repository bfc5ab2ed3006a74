// The maker-server client against a local HTTPS server: what it accepts, what it refuses, and
// that a refused download leaves the saved file as it was.
#include "app/cdownloader.h"
#include "localservers.h"
#include "testenv.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace QUORV_TEST_UNIT {

namespace {

// The short form of a route. Cases that need a size, a delay or a location write the JSON object
// out themselves.
QJsonObject Route(int status, const QString& type, const QString& body)
{
    return QJsonObject{{"status", status}, {"type", type}, {"body", body}};
}

} // namespace

// One server and one downloader serve all the tests here. Routes and the request log outlive a
// test, so a test that reads the log clears it first, and a route another test set is still there
// until it is replaced.
class TestServerDownloader : public QObject
{
    Q_OBJECT

private:
    // Runs one request and waits for its one answer.
    ServerReply Fetch(const QUrl& url, const FetchLimits& limits, const std::optional<QString>& saveAs = {})
    {
        ServerReply answer;
        int calls = 0;
        auto done = [&](const ServerReply& reply) {
            answer = reply;
            ++calls;
        };
        // An optional that holds a name chooses Download, even when that name is empty; only an
        // absent one means Get. The empty row of downloadNames depends on this difference.
        if (saveAs)
            m_downloader->Download(url, *saveAs, limits, this, done);
        else
            m_downloader->Get(url, limits, this, done);
        // The wait is far longer than the 3000 in m_limits, so a slow request has to be ended by
        // the client's own limit. The marker text contains none of the errors that replies looks
        // for.
        if (!QTest::qWaitFor([&] { return calls > 0; }, 20000))
            answer.error = "<no answer>";
        // Events go on running for a moment, so that a second call of the callback would be
        // counted before the check below.
        QTest::qWait(50);
        // QCOMPARE leaves its function with a plain return, which a function returning a
        // ServerReply does not allow; the lambda gives it a void one. A failure is recorded, but
        // Fetch itself goes on to its return.
        [&] { QCOMPARE(calls, 1); }();
        return answer;
    }
    QUrl At(const QString& path) const { return m_servers.HttpsBase().resolved(QUrl(path)); }

    LocalServers m_servers;
    CDownloader* m_downloader = nullptr;
    // The rows of replies sit on these limits: a size of 1000 passes and 1001 does not, a delay of
    // 5 seconds exceeds 3000 ms, and text/plain is the one kind accepted.
    FetchLimits m_limits{1000, 3000, {"text/plain"}};

private slots:
    // The server starts first because At() builds its addresses from the server's base. The
    // downloader is a child of the test object, which deletes it.
    void initTestCase()
    {
        QVERIFY(m_servers.StartHttps());
        m_downloader = new CDownloader(this);
    }

    void replies_data()
    {
        QTest::addColumn<QJsonObject>("route");
        QTest::addColumn<bool>("accepted");
        // The error column is a part of the expected message, not the whole of it; accepted rows
        // leave it empty and expect no message at all.
        QTest::addColumn<QString>("error");

        QTest::newRow("plain text") << Route(200, "text/plain; charset=utf-8", "Ver=1.26.03\n") << true << "";
        QTest::newRow("error page") << Route(500, "text/html", "<html>Internal error</html>") << false
                                    << "error: 500";
        QTest::newRow("missing page") << Route(404, "text/plain", "Not Found") << false << "error: 404";
        QTest::newRow("web page instead of text") << Route(200, "text/html", "<script>x()</script>") << false
                                                  << "unexpected kind";
        QTest::newRow("announced too large") << QJsonObject{{"status", 200}, {"size", 1001}} << false
                                             << "too large";
        QTest::newRow("exactly the limit") << QJsonObject{{"status", 200}, {"size", 1000}} << true << "";
        QTest::newRow("too slow") << QJsonObject{{"status", 200}, {"body", "late"}, {"delay", 5}} << false
                                  << "in time";
        // Nothing has to listen on port 9. The expected word is about protection, so a redirect
        // that was followed and merely failed to connect would not satisfy the row.
        QTest::newRow("redirect to plain http")
            << QJsonObject{{"status", 302}, {"location", "http://127.0.0.1:9/page.txt"}} << false
            << "unprotected";
        // The location is relative, so it resolves to the same https server, where replies has put
        // the target page.
        QTest::newRow("redirect to its own https page")
            << QJsonObject{{"status", 302}, {"location", "/target.txt"}} << true << "";
    }

    void replies()
    {
        QFETCH(QJsonObject, route);
        QFETCH(bool, accepted);
        QFETCH(QString, error);
        // Both routes are set anew for each row, so nothing of the row before remains; only the
        // last redirect row gets as far as the target.
        m_servers.SetRoute("/page.txt", route);
        m_servers.SetRoute("/target.txt", Route(200, "text/plain", "moved here"));

        const ServerReply reply = Fetch(At("page.txt"), m_limits);
        QCOMPARE(reply.ok, accepted);
        if (accepted) {
            QVERIFY(reply.error.isEmpty());
            QVERIFY(!reply.body.isEmpty());
        } else {
            QVERIFY2(reply.error.contains(error), qPrintable(reply.error));
            // The text of a refused answer is withheld too: the caller does not see the "Not
            // Found" that came with the 404.
            QVERIFY(reply.body.isEmpty());
        }
    }

    // Only https addresses are asked at all; an unknown certificate is not trusted.
    void refusedAddresses()
    {
        m_servers.ClearRequestLog();
        m_servers.SetRoute("/page.txt", Route(200, "text/plain", "x"));
        // Three ways to be refused: a plain http address, an empty one, and an https address
        // without a host.
        for (const QUrl& url : {QUrl("http://127.0.0.1:9/page.txt"), QUrl(), QUrl("https:///page.txt")}) {
            const ServerReply reply = Fetch(url, m_limits);
            QVERIFY(!reply.ok);
            QVERIFY(!reply.error.isEmpty());
        }
        QVERIFY(m_servers.RequestLog().isEmpty());

        // By name the certificate (made for 127.0.0.1) does not match.
        QUrl byName = At("page.txt");
        // Only the host changes; port and path still lead to the same server, so what is left to
        // refuse is the name the certificate does not cover.
        byName.setHost("localhost");
        QVERIFY(!Fetch(byName, m_limits).ok);
    }

    // A form's values reach the server only as encoded body data: text made to look like more
    // fields, a query or another line stays inside its one value, and the address has no query.
    void formPostEncodesItsValues()
    {
        m_servers.ClearRequestLog();
        m_servers.SetRoute("/update.php", Route(200, "text/plain", "done"));
        const QString hostile = " SERIAL=LM1&set=x+y #z\n?a=b%20 GET";
        bool answered = false;
        // The flag is set before the check because a failing QVERIFY2 returns from the lambda at
        // once; set afterwards, the wait below would run its full 20 seconds.
        m_downloader->Post(At("update.php"), {{"set", hostile}}, m_limits, this, [&](const ServerReply& reply) {
            answered = true;
            QVERIFY2(reply.ok, qPrintable(reply.error));
        });
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 20000));
        // A space becomes %20, = becomes %3D, & becomes %26, + becomes %2B and the line feed %0A.
        // The percent sign already in the text becomes %25, so its "%20" is sent as "%2520" and
        // does not turn into a space.
        const QString body = "set=%20SERIAL%3DLM1%26set%3Dx%2By%20%23z%0A%3Fa%3Db%2520%20GET";
        QCOMPARE(m_servers.RequestLog(), QStringList{"POST /update.php " + body});
        // This checks the expected text rather than the client: without its first four characters,
        // "set=", it decodes back to the original value.
        QCOMPARE(QUrl::fromPercentEncoding(body.mid(4).toLatin1()), hostile);
    }

    // The body is saved whole in the private folder under an allowed name; a refused download
    // leaves the earlier file as it was.
    void download()
    {
        m_servers.SetRoute("/image.bin", Route(200, "application/octet-stream", "IMAGE-1"));
        // These limits replace m_limits because that accepts only text/plain. The largest size is
        // 100, and the second download below announces 101.
        const FetchLimits limits{100, 3000, {"application/octet-stream"}};
        ServerReply reply = Fetch(At("image.bin"), limits, "image.bin");
        QVERIFY2(reply.ok, qPrintable(reply.error));
        QCOMPARE(reply.path, CDownloader::DownloadFolder() + "/image.bin");
        QCOMPARE(QuorvTest::ReadTestFile(reply.path), QByteArray("IMAGE-1"));
        // Masking with ReadOther leaves one bit to look at; an empty result means that other
        // accounts cannot read the folder.
        QCOMPARE(QFile::permissions(CDownloader::DownloadFolder()) & QFile::ReadOther, QFile::Permissions());

        m_servers.SetRoute("/image.bin", QJsonObject{{"status", 200}, {"type", "application/octet-stream"},
                                                     {"size", 101}});
        reply = Fetch(At("image.bin"), limits, "image.bin");
        QVERIFY(!reply.ok);
        // The earlier file is still on disk, so the empty path is what keeps a caller from taking
        // it for the new download.
        QVERIFY(reply.path.isEmpty());
        QCOMPARE(QuorvTest::ReadTestFile(CDownloader::DownloadFolder() + "/image.bin"), QByteArray("IMAGE-1"));
    }

    void downloadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "q7LcdMu_V5.12.qvf" << true;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("hidden") << ".profile" << false;
        QTest::newRow("folder") << "a/b.qvf" << false;
        QTest::newRow("backslash") << "a\\b.qvf" << false;
        QTest::newRow("drive") << "C:b.qvf" << false;
        QTest::newRow("blank") << "a b.qvf" << false;
        QTest::newRow("empty") << "" << false;
        // A pattern whose end anchor also matches just before a final line feed would let this
        // name through.
        QTest::newRow("line break") << "a.qvf\n" << false;
    }

    void downloadNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(CDownloader::IsSafeFileName(name), safe);
        if (safe)
            return;
        // Only unsafe names come this far. The empty log at the end shows that the name is judged
        // before anything is sent, not when the file is saved.
        m_servers.ClearRequestLog();
        const ServerReply reply = Fetch(At("image.bin"), m_limits, name);
        QVERIFY(!reply.ok);
        QVERIFY(m_servers.RequestLog().isEmpty());
    }

    // The answer goes to the one who asked, and not at all once that one is gone.
    void answerFollowsItsReceiver()
    {
        // The delay leaves time to delete the receiver while the request is still under way; the
        // one-second wait below then lasts well past the moment of the answer.
        m_servers.SetRoute("/page.txt", QJsonObject{{"status", 200}, {"body", "x"}, {"delay", 0.3}});
        int calls = 0;
        auto* receiver = new QObject;
        m_downloader->Get(At("page.txt"), m_limits, receiver, [&](const ServerReply&) { ++calls; });
        delete receiver;
        QTest::qWait(1000);
        QCOMPARE(calls, 0);
    }
};

QUORV_TEST_MAIN(TestServerDownloader)
#include "tst_serverdownloader.moc"
} // namespace QUORV_TEST_UNIT
