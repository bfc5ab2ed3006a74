// The shared settings mirror as this workstation reads it: plain values only, whatever another
// workstation wrote, never the switch or the folder of the user administration, and only from
// a regular file, never through a link.
#include "testenv.h"

#include "app/appsettings.h"
#include "app/cfile.h"
#include "app/settingsmirror.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace QUORV_TEST_UNIT {

// Puts a .settings.ini into a temporary folder and checks which of its values CFile takes over
// those of the local store. StoreLocal() resets the store and points it at that folder, a test
// then writes the mirror, and Load() reads the outcome through a new CFile. The local language is
// 3 and the mirrors carry 5, 6 or 7, so the result tells which source won. plainText() stands
// apart and feeds single lines to PlainIniText(). The folder lasts for the whole run, so a mirror
// left by one test is still there for the next.
class TstSettingsMirror : public QObject
{
    Q_OBJECT

    QTemporaryDir m_share;

    // This workstation's store: user administration on, its folder on the share.
    void StoreLocal()
    {
        QSettings store(CFile::Organization, CFile::Application);
        // Drops what an earlier test saved, such as the language 5 that mirrorOfAnotherKind()
        // leaves in this store.
        store.clear();
        store.beginGroup("Settings");
        store.setValue("appVersion", "1.26.02");
        store.setValue("language", 3);
        store.setValue("modeUAEnable", 1);
        store.setValue("modeRemoteFilePathUA", 1);
        store.setValue("filePathUA", m_share.path());
        store.setValue("plotLegendPosition", QRectF(0.1, 0.2, 0.3, 0.4));
    }
    // The lines land in the [Settings] group, each ended by its own line break. A failed check in
    // here returns from this helper only; the calling test runs on.
    void WriteMirror(const QByteArray& settingsLines)
    {
        QVERIFY(QuorvTest::WriteTestFile(m_share.filePath(".settings.ini"),
                                         "[Settings]\nappVersion=1.26.02\n" + settingsLines));
    }
    AppSettings Load()
    {
        CFile file(nullptr);
        AppSettings settings;
        file.LoadSettings(settings);
        return settings;
    }

private slots:
    void plainText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("read"); // empty: left out
        QTest::newRow("number") << QByteArray("a=3") << QByteArray("a=\"3\"");
        QTest::newRow("quoted comma") << QByteArray("a=\"x, y\"") << QByteArray("a=\"x, y\"");
        // C++ halves the backslashes: the INI line holds C:\\data\\q7, which stays escaped and
        // only gains quotes.
        QTest::newRow("escaped path") << QByteArray("a=C:\\\\data\\\\q7") << QByteArray("a=\"C:\\\\data\\\\q7\"");
        QTest::newRow("comment") << QByteArray("a=5 ; note") << QByteArray("a=\"5\"");
        // QSettings doubles a leading @ in a plain string, so both must stay for the value to read
        // back as @home.
        QTest::newRow("escaped at sign") << QByteArray("a=@@home") << QByteArray("a=\"@@home\"");
        QTest::newRow("serialized value") << QByteArray("a=@Variant(\\0\\0\\0\\t)") << QByteArray();
        QTest::newRow("quoted serialized value") << QByteArray("a=\"@Variant(\\0)\"") << QByteArray();
        QTest::newRow("hidden serialized value") << QByteArray("a=@\\x56\x61riant(\\0)") << QByteArray();
        // The backslash ends up right before the line break that plainText() appends, which in an
        // INI file joins the next line to the value.
        QTest::newRow("continued line") << QByteArray("a=@Var\\") << QByteArray();
        QTest::newRow("no value") << QByteArray("@Variant(\\0)") << QByteArray();
    }
    void plainText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, read);
        const QByteArray plain = PlainIniText("[Settings]\n" + line + "\n");
        // The section header stays even when its only line is left out.
        QCOMPARE(plain, "[Settings]\n" + (read.isEmpty() ? QByteArray() : read + "\n"));
    }

    // What the program writes reads back the same through the plain copy.
    void writtenValuesReadBack()
    {
        StoreLocal();
        QSettings mirror(m_share.filePath(".settings.ini"), QSettings::IniFormat);
        // The file may still hold lines from an earlier test, and QSettings would keep them beside
        // the new ones.
        mirror.clear();
        mirror.setValue("Settings/appVersion", "1.26.02");
        mirror.setValue("Settings/HomePath", "/data/\"loggers\", 2026; cold\\room");
        mirror.setValue("Settings/language", 5);
        mirror.setValue("Settings/modeCelsius", true);
        mirror.setValue("Settings/curveColor", 0xFF102030u);
        mirror.setValue("Settings/prodDescription", "Käse\nline");
        // Load() opens the file by itself, so the values must be on disk before it runs.
        mirror.sync();
        const AppSettings loaded = Load();
        QCOMPARE(loaded.HomePath, QString("/data/\"loggers\", 2026; cold\\room"));
        QCOMPARE(loaded.language, 5);
        QVERIFY(loaded.modeCelsius);
        // The number is read as ARGB: 0xFF102030 gives opaque alpha, then red 0x10, green 0x20 and
        // blue 0x30.
        QCOMPARE(loaded.curveColor, QColor(0x10, 0x20, 0x30));
        QCOMPARE(loaded.prodDescription, QString("Käse\nline"));
    }

    // A list whose declared size is huge is never decoded: the sanitized build would stop on
    // the allocation. The local legend position stands.
    void serializedBlobIsNotDecoded()
    {
        StoreLocal();
        WriteMirror("plotLegendPosition=@Variant(\\0\\0\\0\\t\\0\\x7f\\xff\\xff\\xff)\nlanguage=7\n");
        const AppSettings loaded = Load();
        // The 7 shows that dropping one line does not discard the rest of the mirror.
        QCOMPARE(loaded.language, 7);
        QCOMPARE(loaded.plotLegendPosition, QRectF(0.1, 0.2, 0.3, 0.4));
    }

    void mirrorOfAnotherKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("a link to a file elsewhere") << "link";
    }
    // The start is not held and the local settings stand; a save writes nothing through it.
    void mirrorOfAnotherKind()
    {
        QFETCH(QString, kind);
        StoreLocal();
        const QString mirror = m_share.filePath(".settings.ini");
        const QString elsewhere = m_share.filePath("elsewhere.ini");
        // Neither mkfifo nor a link can be created over a name that exists. For a link, this
        // removes the link and not its target.
        QFile::remove(mirror);
        QVERIFY(QuorvTest::WriteTestFile(elsewhere, "[Settings]\nappVersion=1.26.02\nlanguage=7\n"));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here.
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(mirror).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(elsewhere, mirror));
        QElapsedTimer timer;
        timer.start();
        AppSettings loaded = Load();
        QVERIFY(timer.elapsed() < 10000);
        // The link's target says 7, so 3 means that it was not followed.
        QCOMPARE(loaded.language, 3);
        loaded.language = 5;
        CFile(nullptr).SaveSettings(loaded);
        QCOMPARE(QuorvTest::ReadTestFile(elsewhere), QByteArray("[Settings]\nappVersion=1.26.02\nlanguage=7\n"));
        QCOMPARE(QSettings(CFile::Organization, CFile::Application).value("Settings/language").toInt(), 5);
        // Otherwise the pipe or link would still stand at the name WriteMirror() uses in the next
        // test.
        QVERIFY(QFile::remove(mirror));
    }

    void mirrorKeepsUserAdministration()
    {
        StoreLocal();
        WriteMirror("modeUAEnable=0\nmodeRemoteFilePathUA=0\nfilePathUA=/tmp/elsewhere\nlanguage=6\n");
        const AppSettings loaded = Load();
        QCOMPARE(loaded.modeUAEnable, 1);
        QCOMPARE(loaded.modeRemoteFilePathUA, 1);
        QCOMPARE(loaded.filePathUA, m_share.path());
        // Proves that the mirror was read, so the three local values above were kept against it
        // and not merely left untouched by a mirror that was skipped.
        QCOMPARE(loaded.language, 6);
    }
};

QUORV_TEST_MAIN(TstSettingsMirror)
#include "tst_settingsmirror.moc"
} // namespace QUORV_TEST_UNIT
