// File utilities of CFile: device type recognition from a data file's first bytes, line search
// in pieces, recursive listing order, and the small text file helpers.

#include "testenv.h"

#include "app/cfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace QUORV_TEST_UNIT {

namespace {

// A data file head without or with the sector marker, with a model name at the offset the type
// byte selects (164 for type byte 0, else 4).
QByteArray DataFileHead(quint8 marker, quint8 typeByte, const QByteArray& name, int size = 512)
{
    // The filler is never NUL, so a name ends only where the row itself supplies a NUL; without
    // one, the name runs on into the filler.
    QByteArray bytes(size, '\x5A');
    bytes[0] = char(marker);
    bytes[1] = char(typeByte);
    // The replaced length equals the name's, so the head keeps its size and every other byte its
    // offset.
    bytes.replace(typeByte == 0 ? 164 : 4, name.size(), name);
    return bytes;
}

// A failed check in here is recorded but returns only from this helper; the calling test goes on.
// The file is closed, and so flushed, on return, before the code under test opens it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened gives the same empty result as an empty file.
QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MakeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteBytes(path, "x");
}

} // namespace

// All tests share one folder and one CFile. Files stay until the object is destroyed, so a test
// that needs a file absent must use a name no other test writes.
class TestFileUtils : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    CFile m_file{nullptr};
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void getFileType_data();
    void getFileType();
    void getFileTypeOfMissingFile();
    void findLinesKeepsEndingsAndSplitsLongLines();
    void findLinesOfMissingFile();
    void listFilesIsDepthFirstInCaseInsensitiveOrder();
    void listFilesAppendsUnreadableFolder();
    void writeTextFile_data();
    void writeTextFile();
    void writeTextFileInMissingFolder();
    void appendAndReadText();
};

void TestFileUtils::getFileType_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("type");

    // The marker decides alone, whatever name follows.
    QTest::newRow("marker AA 11") << DataFileHead(0xAA, 0x11, "q7Mu") << 17;
    // Byte 1 after AA is the type itself: 0x21 is 33, even with only filler where a name would be.
    QTest::newRow("marker AA 21") << DataFileHead(0xAA, 0x21, QByteArray()) << 33;
    // The explicit length keeps the trailing NUL, which a plain literal conversion would drop. The
    // NUL makes this exactly "q7".
    QTest::newRow("q7 at 164") << DataFileHead(0, 0, QByteArray("q7\0", 3)) << 15;
    QTest::newRow("q7LcdMu at 164") << DataFileHead(0, 0, QByteArray("q7LcdMu\0", 8)) << 18;
    QTest::newRow("q7Lcd at 164") << DataFileHead(0, 0, QByteArray("q7Lcd\0", 6)) << 17;
    // Not an exact match, so the result falls back to byte 1, which is 0 here.
    QTest::newRow("q7LcdC is no exact q7Lcd") << DataFileHead(0, 0, QByteArray("q7LcdC\0", 7)) << 0;
    QTest::newRow("q7MuHT starts with q7Mu") << DataFileHead(0, 0, QByteArray("q7MuHT\0", 7)) << 16;
    // Read on into the filler, the name is "q7ZZ...", no exact "q7", and byte 1 gives 0.
    QTest::newRow("q7 without NUL is longer") << DataFileHead(0, 0, "q7") << 0;
    QTest::newRow("uDek at 4 after 05 07") << DataFileHead(0x05, 0x07, QByteArray("uDek\0", 5)) << 33;
    // The fallback shows here with a value other than 0: no name matches, so byte 1, 0x07, is the
    // type.
    QTest::newRow("unknown name keeps byte 1") << DataFileHead(0x05, 0x07, QByteArray("abc\0", 4)) << 7;
    // Byte 1 is 7, so the name is read at 4. The q7Lcd planted at 164 would give 17 if that offset
    // were tried as well.
    QTest::newRow("name at 4 not at 164") << DataFileHead(0x05, 0x07, QByteArray("xx\0", 3))
                                                 .replace(164, 6, QByteArray("q7Lcd\0", 6))
                                          << 7;
    // The q7LcdMu name matches by its beginning, so the text running on after it does no harm.
    QTest::newRow("name without NUL") << DataFileHead(0x05, 0x07, "q7LcdMu-ABCDEFGHIJKLMN") << 18;
    // 2 + 162 bytes put the name at offset 164 and the file ends right after it. The end must
    // count as the name's end, since q7Lcd has to match exactly.
    QTest::newRow("name ends at end of file") << QByteArray("\x00\x00", 2) + QByteArray(162, 'z') + "q7Lcd" << 17;
    QTest::newRow("empty file") << QByteArray() << 0;
    // Byte 1 doesn't exist, and the lone 05 must not be taken for the type.
    QTest::newRow("one byte") << QByteArray("\x05", 1) << 0;
}

void TestFileUtils::getFileType()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, type);
    WriteBytes(Path("data.qrv"), bytes);
    QCOMPARE(m_file.GetFileType(Path("data.qrv")), type);
}

void TestFileUtils::getFileTypeOfMissingFile()
{
    QCOMPARE(m_file.GetFileType(Path("missing.qrv")), 0);
}

void TestFileUtils::findLinesKeepsEndingsAndSplitsLongLines()
{
    // A 3,000-byte line comes in pieces of 1,023 bytes; only the pieces holding the text count.
    QByteArray longLine(3000, 'x');
    // The pieces cover bytes 0 to 1022, 1023 to 2045 and 2046 to 2999. Offsets 10 and 2500 put the
    // text in the first and third, leaving the middle one without a match.
    longLine.replace(10, 6, "NEEDLE");
    longLine.replace(2500, 6, "NEEDLE");
    const QByteArray content = "NEEDLE one\r\n"
                               "needle in lower case\n"
                               "temp\xC3\xA9rature NEEDLE\n"
                               + longLine + "\n"
                               + "last NEEDLE without ending";
    WriteBytes(Path("log.txt"), content);

    const QStringList lines = m_file.FindLines(Path("log.txt"), "NEEDLE");

    // The lower-case line is missing because the search respects case. The third piece holds the
    // remaining 954 bytes and the line's own ending; the first has no ending, as it was cut inside
    // the line.
    const QStringList expected = {"NEEDLE one\r\n", QString::fromUtf8("temp\xC3\xA9rature NEEDLE\n"),
                                  QString::fromLatin1(longLine.left(1023)),
                                  QString::fromLatin1(longLine.mid(2046)) + "\n",
                                  "last NEEDLE without ending"};
    QCOMPARE(lines, expected);
}

void TestFileUtils::findLinesOfMissingFile()
{
    QVERIFY(m_file.FindLines(Path("missing.txt"), "x").isEmpty());
}

void TestFileUtils::listFilesIsDepthFirstInCaseInsensitiveOrder()
{
    const QString root = Path("tree");
    for (const char* name :
         {"b/x.csv", "b/y.txt", "A/z.csv", "A/deep/w.csv", "B.csv", "c.csv", "d.txt", "sub.txt/v.csv"})
        MakeFile(root + "/" + name);
    // Links are never followed nor listed.
    QVERIFY(QFile::link(root + "/c.csv", root + "/link.csv"));
    // Following this link would list the two .csv files of A a second time.
    QVERIFY(QFile::link(root + "/A", root + "/Linked"));

    const QStringList files = m_file.ListFiles(root, "*.csv", 0);

    // Files and folders are sorted together by name: A, b, B.csv, c.csv, sub.txt. The pattern
    // applies to files only, so sub.txt is entered although its name doesn't match, while d.txt is
    // left out.
    const QStringList expected = {root + "/A/deep/w.csv", root + "/A/z.csv", root + "/b/x.csv",
                                  root + "/B.csv",        root + "/c.csv",   root + "/sub.txt/v.csv"};
    QCOMPARE(files, expected);
}

void TestFileUtils::listFilesAppendsUnreadableFolder()
{
    if (geteuid() == 0)
        QSKIP("Every folder is readable for root.");
    const QString root = Path("locked-tree");
    MakeFile(root + "/closed/hidden.csv");
    MakeFile(root + "/open.csv");
    // Without read and execute permission the folder can't be listed, though its parent still
    // shows it.
    QFile::setPermissions(root + "/closed", QFile::WriteOwner);

    const QStringList files = m_file.ListFiles(root, "*.csv", 0);

    // Permissions come back before the comparison, because a failed QCOMPARE leaves the function
    // at once and the temporary folder could then not be removed.
    QFile::setPermissions(root + "/closed", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder's own path stands at its sorted place instead of its contents, even though it
    // doesn't match the pattern.
    QCOMPARE(files, QStringList({root + "/closed", root + "/open.csv"}));
}

void TestFileUtils::writeTextFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("bytes");

    // The literal is split before the C, which is a hex digit and would otherwise be read as part
    // of the \xB0 escape.
    QTest::newRow("text") << QString::fromUtf8("Calibration 25 \xC2\xB0""C\n") << true
                          << QByteArray("Calibration 25 \xC2\xB0""C\n");
    // The result is false because no text was written, yet the old content is gone all the same.
    QTest::newRow("empty empties the file") << QString() << false << QByteArray();
    QTest::newRow("cut at NUL") << QString("abc") + QChar(0) + "def" << true << QByteArray("abc");
    // Nothing precedes the NUL, so this behaves like the empty text: false, with the file emptied.
    QTest::newRow("NUL first writes nothing") << QString(QChar(0)) + "def" << false << QByteArray();
}

void TestFileUtils::writeTextFile()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QByteArray, bytes);
    const QString path = Path("written.txt");
    // These 24 bytes are longer than any row's text, so a write that didn't truncate would leave a
    // visible tail.
    WriteBytes(path, "older and longer content");

    QCOMPARE(m_file.WriteTextFile(path, text), result);
    QCOMPARE(ReadBytes(path), bytes);
}

void TestFileUtils::writeTextFileInMissingFolder()
{
    QVERIFY(!m_file.WriteTextFile(Path("no-such-folder/file.txt"), "abc"));
}

void TestFileUtils::appendAndReadText()
{
    const QString path = Path("appended.txt");
    // The first append has to create the file; the second must extend it.
    m_file.AppendText(path, QString::fromUtf8("Login: \xC3\x89lise\n"));
    m_file.AppendText(path, "Logout\n");
    // There is no result to check: the call must simply return when the folder is missing, and
    // leave the other file as it was.
    m_file.AppendText(Path("no-such-folder/file.txt"), "lost");

    // UTF-8 without a byte-order mark.
    QCOMPARE(ReadBytes(path), QByteArray("Login: \xC3\x89lise\nLogout\n"));
    QCOMPARE(m_file.ReadTextFile(path), QString::fromUtf8("Login: \xC3\x89lise\nLogout\n"));
    // A null and an empty QString compare equal, so this checks only that no text comes back.
    QCOMPARE(m_file.ReadTextFile(Path("missing.txt")), QString());
}

QUORV_TEST_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
} // namespace QUORV_TEST_UNIT
