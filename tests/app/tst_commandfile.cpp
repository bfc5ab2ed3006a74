// Command lines to a logger through CMD.TXT beside its data file, and the byte transform of
// protected text fields.
#include "testenv.h"

#include "app/commandfile.h"
#include "platform/drivefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

using QuorvTest::ReadTestFile;
using QuorvTest::WriteTestFile;

// The temporary folder plays the logger's drive. The data file itself is never created, since its
// path serves only to find the folder for CMD.TXT.
class TstCommandFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_drive;
    QString DataPath() const { return m_drive.filePath("LOGGER.QRV"); }
    QString CommandPath() const { return m_drive.filePath("CMD.TXT"); }

private slots:
    void init()
    {
        // All tests share m_drive, and the staged file lies at a path outside this class's
        // control, so both leftovers are removed before each test and row.
        QFile::remove(CommandPath());
        QFile::remove(Platform::StagingPath("temp.cmd"));
    }

    void commandLine_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("set clock") << ".0B00\r\n" << QByteArray(".0B00\r\n");
        // Commands go out as Latin-1: one byte E9, not the two bytes of UTF-8.
        QTest::newRow("Latin-1 byte") << "é\r\n" << QByteArray("\xE9\r\n");
        // The length 11 carries the NUL and the text behind it into the string; the command must
        // still end after its first 3 characters.
        QTest::newRow("nothing after NUL") << QString::fromLatin1(".04\0garbage", 11) << QByteArray(".04");
        QTest::newRow("empty") << "" << QByteArray("");
    }

    void commandLine()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, written);
        // A longer reply the logger left behind must not survive the new command.
        QVERIFY(WriteTestFile(CommandPath(), "previous reply from the logger, much longer\r\n"));

        QVERIFY(WriteCommandFile(DataPath(), command));
        QCOMPARE(ReadTestFile(CommandPath()), written);
        QVERIFY(!QFile::exists(Platform::StagingPath("temp.cmd")));
    }

    void bareFileNameUsesWorkingFolder()
    {
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_drive.path()));
        // The result is kept and the folder restored before any check, because a failing QVERIFY
        // leaves the function at once and would pass the changed folder on to later tests.
        const bool written = WriteCommandFile("LOGGER.QRV", ".0C\r\n");
        QDir::setCurrent(saved);

        QVERIFY(written);
        QCOMPARE(ReadTestFile(CommandPath()), QByteArray(".0C\r\n"));
    }

    void stagingImpossibleLeavesCommandFile()
    {
        QVERIFY(WriteTestFile(CommandPath(), "reply"));
        const QByteArray home = qgetenv("HOME");
        // A home folder that doesn't exist makes staging fail. CMD.TXT must not be touched before
        // the staged copy stands, so the old reply has to survive.
        qputenv("HOME", m_drive.filePath("no-such-home").toUtf8());
        const bool written = WriteCommandFile(DataPath(), ".04\r\n");
        qputenv("HOME", home);

        QVERIFY(!written);
        QCOMPARE(ReadTestFile(CommandPath()), QByteArray("reply"));
    }

    void driveGoneLeavesNoStagedCommand()
    {
        // Here the target folder is missing, and the staged copy has to be removed although the
        // write failed.
        QVERIFY(!WriteCommandFile(m_drive.filePath("unplugged/LOGGER.QRV"), ".04\r\n"));
        QVERIFY(!QFile::exists(Platform::StagingPath("temp.cmd")));
    }

    void scramble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // The expected bytes follow from inverting all bits and swapping bit 7 with bit 0: "a" is
        // 61, inverted 9E, swapped 1F. For "b" the inverted 9D has both end bits set and stays 9D.
        QTest::newRow("abc") << "abc" << QByteArray::fromHex("1f9d1d");
        QTest::newRow("NUL") << QString(QChar(0)) << QByteArray::fromHex("ff");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("UTF-8 bytes each") << "é" << QByteArray::fromHex("3c56"); // C3 A9
    }

    void scramble()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ScrambleText(text), bytes);
    }

    void unscramble_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("abc") << QByteArray::fromHex("1f9d1d") << "abc";
        QTest::newRow("FF") << QByteArray::fromHex("ff") << QString(QChar(0));
        QTest::newRow("00") << QByteArray::fromHex("00") << QString(QChar(0xFF));
        // The same steps undo the transform: 01 swapped is 80, inverted 7F.
        QTest::newRow("bit 0 only") << QByteArray::fromHex("01") << QString(QChar(0x7F));
        QTest::newRow("bit 7 only") << QByteArray::fromHex("80") << QString(QChar(0xFE));
        // The way back doesn't join UTF-8 sequences, so a scrambled "é" returns as two characters.
        QTest::newRow("one character per byte") << QByteArray::fromHex("3c56") << QString::fromLatin1("\xC3\xA9");
        QTest::newRow("empty") << QByteArray() << "";
    }

    void unscramble()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(UnscrambleText(bytes), text);
    }

    void asciiRoundTrip()
    {
        QString ascii;
        // Below 0x80 UTF-8 needs one byte per character, so the sizes agree and the text comes
        // back unchanged.
        for (char16_t c = 0; c < 0x80; ++c)
            ascii.append(QChar(c));
        const QByteArray scrambled = ScrambleText(ascii);
        QCOMPARE(scrambled.size(), ascii.size());
        QCOMPARE(UnscrambleText(scrambled), ascii);
    }
};

QUORV_TEST_MAIN(TstCommandFile)
#include "tst_commandfile.moc"
} // namespace QUORV_TEST_UNIT
