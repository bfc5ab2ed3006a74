// The certificate upload against a local FTP server that demands TLS: files arrive whole, and a
// wrong password, an untrusted server, an unsafe name and a server that never answers each end
// the upload with a reason that never holds the password.
#include "app/ftpsupload.h"
#include "localservers.h"
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QTcpServer>
#include <QtTest>

namespace QUORV_TEST_UNIT {

namespace {

// The server is started with this pair and Target() sends it, so a change here reaches both sides.
// The password is also the text that RunUpload and passwordNeverOnDisk search for.
const QString kUser = "lab";
const QString kPassword = "S3cret-Pa55";

} // namespace

class TestServerUpload : public QObject
{
    Q_OBJECT

private:
    // Returns the reason the upload ended with, which is empty on success. Every upload in these
    // tests goes through here and so is also checked for a single answer and for a message without
    // the password.
    QString RunUpload(const FtpsTarget& target, const QStringList& paths)
    {
        // An empty text means success, so the starting value must not be empty, or an upload that
        // gave no answer would look like one that worked.
        QString error = "<no answer>";
        int calls = 0;
        m_upload->Upload(target, paths, this, [&](const QString& reason) {
            error = reason;
            ++calls;
        });
        // The lambdas give the checks a void function to return from. A failed check marks the
        // test as failed, but RunUpload still goes on and returns.
        [&] { QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 40000)); }();
        QTest::qWait(50);
        [&] { QCOMPARE(calls, 1); }();
        [&] { QVERIFY2(!error.contains(kPassword), "the password is never part of a message"); }();
        return error;
    }

    // A target the server accepts. The refusal tests begin with it and spoil one thing, so the
    // refusal can be put down to that one change.
    FtpsTarget Target() const
    {
        FtpsTarget target;
        target.host = "127.0.0.1";
        target.port = m_servers.FtpsPort();
        target.folder = "calCert";
        target.user = kUser;
        target.password = kPassword;
        // The test server's own certificate is what makes it trusted; with this list emptied, the
        // "server not trusted" row expects the same server to be refused.
        target.caCertificates = {m_servers.Certificate()};
        target.timeoutMs = 15000;
        return target;
    }

    QString LocalFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_files.filePath(name);
        QuorvTest::WriteTestFile(path, bytes);
        return path;
    }

    LocalServers m_servers;
    QTemporaryDir m_files;
    CFtpsUpload* m_upload = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_servers.StartFtps(kUser, kPassword));
        // The folder has to exist beforehand: the "missing folder" row shows that an upload into
        // an absent one fails.
        QVERIFY(QDir(m_servers.FtpsRoot()).mkpath("calCert"));
        m_upload = new CFtpsUpload(this);
    }

    void uploadsEveryFile()
    {
        // The multiplier is odd, so the bytes run through all 256 values before they repeat: byte
        // 37 is 259 - 256 = 3. Line feeds, carriage returns and zeros all occur, so a transfer
        // that treated the file as text or cut it short would show in the comparison.
        QByteArray pdf(70000, '\0');
        for (int i = 0; i < pdf.size(); ++i)
            pdf[i] = char(i * 7);
        const QStringList paths{LocalFile("CalCert_LM1234_20260101.pdf", pdf),
                                LocalFile("CalCert_LM1234_Latest.pdf", "latest"),
                                LocalFile("LM1234.ini", "[Settings]\nsensorId=LM1234\n")};
        QCOMPARE(RunUpload(Target(), paths), QString());
        const QDir folder(m_servers.FtpsRoot() + "/calCert");
        QCOMPARE(QuorvTest::ReadTestFile(folder.filePath("CalCert_LM1234_20260101.pdf")), pdf);
        QCOMPARE(QuorvTest::ReadTestFile(folder.filePath("CalCert_LM1234_Latest.pdf")), QByteArray("latest"));
        QCOMPARE(QuorvTest::ReadTestFile(folder.filePath("LM1234.ini")), QByteArray("[Settings]\nsensorId=LM1234\n"));
        // The answer has been given by now, so the uploader must be free for another upload.
        QVERIFY(!m_upload->IsBusy());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("wrong password") << "password" << "failed";
        QTest::newRow("server not trusted") << "trust" << "failed";
        QTest::newRow("missing folder") << "folder" << "failed";
        // The line break would end the folder command and start a second one, DELE, on the control
        // connection.
        QTest::newRow("folder with a command") << "injection" << "folder is not valid";
        QTest::newRow("host with a path") << "host" << "address is not valid";
        QTest::newRow("name with a blank") << "name" << "cannot be sent";
        QTest::newRow("missing file") << "missing" << "cannot be read";
    }

    void refusals()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        FtpsTarget target = Target();
        // No other test uses this name, so its absence from the server's folder at the end is the
        // work of the refused upload alone.
        QStringList paths{LocalFile("CalCert_LM9_Latest.pdf", "x")};
        if (change == "password")
            target.password = "wrong";
        else if (change == "trust")
            target.caCertificates.clear(); // the system's issuers, which never signed the test's
        else if (change == "folder")
            target.folder = "nowhere";
        else if (change == "injection")
            target.folder = "calCert\r\nDELE x";
        else if (change == "host")
            target.host = "127.0.0.1/x";
        else if (change == "name")
            paths = {LocalFile("Cal Cert.pdf", "x")};
        else if (change == "missing")
            paths = {m_files.filePath("absent.pdf")};

        const QString error = RunUpload(target, paths);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QVERIFY(!QFile::exists(m_servers.FtpsRoot() + "/calCert/CalCert_LM9_Latest.pdf"));
    }

    // A server that accepts the connection and never speaks ends the upload at its time limit.
    void silentServer()
    {
        QTcpServer silent;
        // Listening without a port number takes any free one. Connections are accepted by the
        // socket, but no code here answers them.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        FtpsTarget target = Target();
        target.port = silent.serverPort();
        // The bound of 10000 below lies between this limit and the 15000 that Target() sets, so
        // the test fails if the upload ignores the shorter limit.
        target.timeoutMs = 1500;
        QElapsedTimer clock;
        clock.start();
        const QString error = RunUpload(target, {LocalFile("a.pdf", "x")});
        QVERIFY(!error.isEmpty());
        QVERIFY(clock.elapsed() < 10000);
    }

    // Nothing on this computer holds the password after an upload.
    void passwordNeverOnDisk()
    {
        // The search starts one level above the test's home folder to take in its neighbours, and
        // includes hidden files, where settings tend to be kept. Qt runs test slots in the order
        // of their declaration, so the uploads above have already happened.
        QDirIterator it(QDir(QuorvTest::HomeDir() + "/..").absolutePath(), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!QuorvTest::ReadTestFile(path).contains(kPassword.toUtf8()), qPrintable(path));
        }
    }
};

QUORV_TEST_MAIN(TestServerUpload)
#include "tst_serverupload.moc"
} // namespace QUORV_TEST_UNIT
