// Images from the maker's server: kept only when the manifest carries the maker's signature
// and lists the image's digest, and only under a checked name in the private folder. The test
// makes its own key pair; the "server" is a table of files.
#include "firmwarefixture.h"

#include "devices/firmware/firmwaredownload.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "testenv.h"

namespace QUORV_TEST_UNIT {

namespace {

using FirmwareFixture::KeyPair;

// Lower-case hex, 64 characters for SHA-256, the form in which the manifest lists an image.
QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

} // namespace

// Each test signs its own texts with the pairs below. The maker's public key is the one checked
// against, so a refusal can be traced to the signature, the digest, the name or the fetch.
class TestFirmwareDownload : public QObject
{
    Q_OBJECT

    KeyPair m_maker;
    // A working pair whose public key is never given to the code under test: its signatures are
    // well formed and still have to fail.
    KeyPair m_stranger;

    // One line per image: digest, two spaces, name. The signature covers these exact bytes, so
    // sign the returned text as it is. QMap iterates in name order, so the same images give the
    // same text.
    QByteArray Manifest(const QMap<QString, QByteArray>& images) const
    {
        QByteArray text;
        for (auto it = images.begin(); it != images.end(); ++it)
            text += Digest(it.value()) + "  " + it.key().toLatin1() + "\n";
        return text;
    }

private slots:
    // Runs first. A failure here skips the other tests, which would otherwise report a missing key
    // where they expect another reason.
    void initTestCase()
    {
        QVERIFY(!m_maker.publicKey.isEmpty());
        QVERIFY(!m_stranger.publicKey.isEmpty());
    }

    void signedManifest()
    {
        const QByteArray image("image bytes");
        const QByteArray text = Manifest({{"q7Lcd_5_10a.qvf", image}});
        QString why;
        const auto manifest = FirmwareManifest::Verify(text, m_maker.Sign(text), m_maker.publicKey, &why);
        // Has to stay ahead of the Lists calls: it leaves the test before an empty result is
        // dereferenced.
        QVERIFY2(manifest, qPrintable(why));
        QVERIFY(manifest->Lists("q7Lcd_5_10a.qvf", image));
        // Name and digest must match together: first the listed name with other bytes, then the
        // right bytes under an unlisted name.
        QVERIFY(!manifest->Lists("q7Lcd_5_10a.qvf", image.left(5)));
        QVERIFY(!manifest->Lists("q7Lcd_5_11a.qvf", image));

        QVERIFY(!FirmwareManifest::Verify(text, m_stranger.Sign(text), m_maker.publicKey, &why));
        QVERIFY(why.contains("signature"));
        // The added line break lists nothing new, yet the signature no longer fits the text.
        QVERIFY(!FirmwareManifest::Verify(text + "\n", m_maker.Sign(text), m_maker.publicKey, &why));
        QVERIFY(!FirmwareManifest::Verify(text, m_maker.Sign(text), QByteArray(), &why));
        QVERIFY(why.contains("No maker's key"));
    }

    void serverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "q7Lcd_5_10a.qvf" << true;
        // The underscore in the prefix "q7Lcd_" is what keeps q7LcdMu names out.
        QTest::newRow("another family's prefix") << "q7LcdMu_5_10a.qvf" << false;
        // Starts with the right prefix, so a prefix test alone would let it through.
        QTest::newRow("climbing out") << "q7Lcd_../../.bashrc" << false;
        QTest::newRow("separator") << "q7Lcd_5_10a/x.qvf" << false;
        QTest::newRow("absolute") << "/etc/q7Lcd_5_10a.qvf" << false;
        QTest::newRow("no letter") << "q7Lcd_5_10.qvf" << false;
        QTest::newRow("other extension") << "q7Lcd_5_10a.exe" << false;
    }
    void serverNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(IsServerImageName(name, "q7Lcd_"), accepted);
    }

    // The whole road with a table for a server: what the server hands over decides whether an
    // image is kept, and a kept image lies in the download folder under the listed name.
    void download_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("tamper");
        QTest::addColumn<QString>("error");
        QTest::newRow("signed image") << "q7Lcd_5_10a.qvf" << "" << "";
        QTest::newRow("truncated download") << "q7Lcd_5_10a.qvf" << "truncate" << "not the one the maker signed";
        QTest::newRow("stranger's signature") << "q7Lcd_5_10a.qvf" << "stranger" << "signature";
        QTest::newRow("no key installed") << "q7Lcd_5_10a.qvf" << "nokey" << "No maker's key";
        QTest::newRow("not in the manifest") << "q7Lcd_5_11a.qvf" << "" << "not the one the maker signed";
        QTest::newRow("path in the list") << "../q7Lcd_5_10a.qvf" << "" << "no firmware image";
        QTest::newRow("image missing") << "q7Lcd_6_00a.qvf" << "" << "could not be fetched";
        QTest::newRow("no server") << "q7Lcd_5_10a.qvf" << "noserver" << "No maker's server";
    }
    void download()
    {
        QFETCH(QString, listed);
        QFETCH(QString, tamper);
        QFETCH(QString, error);
        const QByteArray image(5000, 'x');
        QMap<QString, QByteArray> server;
        server["q7LcdFirmware.txt"] = listed.toLatin1() + "\r\n";
        // 6_00a is listed here but not served, so its row fails at the fetch; 5_11a is served
        // below but not listed, so its row fails at the digest.
        const QByteArray manifest = Manifest({{"q7Lcd_5_10a.qvf", image}, {"q7Lcd_6_00a.qvf", "gone"}});
        server[FirmwareManifestName] = manifest;
        server[FirmwareSignatureName] = (tamper == "stranger" ? m_stranger : m_maker).Sign(manifest);
        server["q7Lcd_5_10a.qvf"] = tamper == "truncate" ? image.left(4096) : image;
        server["q7Lcd_5_11a.qvf"] = image;
        // Served under the path as well, so that the row is refused for its name and not for a
        // missing file.
        server["../q7Lcd_5_10a.qvf"] = image;
        QStringList asked;
        // Answers inside the call, so the whole run is over when Start returns and no event loop
        // is needed.
        FirmwareFetch fetch = [&](const QString& name, const FirmwareDone& done) {
            asked << name;
            done(server.contains(name), server.value(name));
        };
        QTemporaryDir folder;
        FirmwareDownload download(nullptr, tamper == "noserver" ? FirmwareFetch() : fetch,
                                  tamper == "nokey" ? QByteArray() : m_maker.publicKey, folder.path());
        // Start values that neither outcome produces: an empty path below proves that finished was
        // called with one.
        QString path = "unset", why = "unset";
        int calls = 0;
        // Must be set before Start, which already reports through it.
        download.finished = [&](const QString& p, const QString& e) {
            path = p;
            why = e;
            ++calls;
        };
        download.Start("q7LcdFirmware.txt", "q7Lcd_");
        QCOMPARE(calls, 1);
        QVERIFY(!download.Running());
        // Every string contains the empty one, so for the successful row this line proves nothing;
        // the path and the folder's content do.
        QVERIFY2(why.contains(error), qPrintable(why));
        const QStringList kept = QDir(folder.path()).entryList(QDir::Files);
        if (error.isEmpty()) {
            QCOMPARE(path, folder.filePath("q7Lcd_5_10a.qvf"));
            QCOMPARE(kept, QStringList{"q7Lcd_5_10a.qvf"});
        } else {
            QVERIFY(path.isEmpty());
            QVERIFY(kept.isEmpty());
            // Where "../q7Lcd_5_10a.qvf" would land if the name were joined to the folder
            // unchecked.
            QVERIFY(!QFile::exists(QFileInfo(folder.path()).dir().filePath("q7Lcd_5_10a.qvf")));
        }
        // A refused list never asks for the image.
        if (tamper.isEmpty() && listed.startsWith(".."))
            QCOMPARE(asked, QStringList{"q7LcdFirmware.txt"});
    }

    // An answer that comes after the download was started again belongs to the old run.
    void lateAnswerIsDropped()
    {
        // Holds the answers back, so the test decides when each run hears from the server.
        QList<FirmwareDone> pending;
        FirmwareDownload download(nullptr, [&](const QString&, const FirmwareDone& done) { pending << done; },
                                  m_maker.publicKey, QDir::tempPath());
        int calls = 0;
        download.finished = [&](const QString&, const QString&) { ++calls; };
        download.Start("q7LcdFirmware.txt", "q7Lcd_");
        download.Start("q7LcdFirmware.txt", "q7Lcd_");
        QCOMPARE(pending.size(), 2);
        // A good answer on purpose: if the old run still counted, it would lead to a further
        // request and pending would grow to 3.
        pending[0](true, "q7Lcd_5_10a.qvf");
        QCOMPARE(pending.size(), 2);
        // The current run's failure is still reported, and it is the only report: neither the
        // restart nor the late answer called finished.
        pending[1](false, QByteArray());
        QCOMPARE(calls, 1);
    }
};

QUORV_TEST_MAIN(TestFirmwareDownload)
#include "tst_firmwaredownload.moc"
} // namespace QUORV_TEST_UNIT
