// Drive file access: uncached reads must see what changed behind them, and staged writes must
// either land whole on the target or leave it untouched.
#include "testenv.h"

#include "platform/drivefile.h"
#include "platform/stagingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

using Platform::WriteMode;

namespace {

// Distinct bytes per call, so a stale read cannot pass for a fresh one.
QByteArray Pattern(qsizetype size, char seed)
{
    // The array starts with undefined contents, so the loop has to write each byte.
    QByteArray bytes(size, Qt::Uninitialized);
    // The values go up by 7 and wrap around in a byte: seed 3 gives 3, 10, 17 and so on. The seed
    // shifts the whole series, so patterns made with seeds 1 and 2 differ at each position.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

using QuorvTest::ReadTestFile;
using QuorvTest::WriteTestFile;

// Points HOME elsewhere for one test and restores it.
class HomeOverride
{
public:
    // The old value is taken in the initialiser, before the body replaces it. The variable belongs
    // to the whole process, so the change reaches the code under test.
    explicit HomeOverride(const QString& home) : m_saved(qgetenv("HOME")) { qputenv("HOME", home.toUtf8()); }
    // Runs at the end of the scope also when a failed check returns early, so the next test finds
    // its home folder again.
    ~HomeOverride() { qputenv("HOME", m_saved); }

private:
    QByteArray m_saved;
};

} // namespace

// The home folder, where the staging files go, is emptied before each test, while m_dir plays the
// drive and lives as long as the test object. Targets written there therefore remain from one data
// row to the next.
class TstDriveFile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init()
    {
        // init() runs before each data row too. A staging file left behind by one row can thus not
        // disturb the check for leftovers in the next.
        QDir(QuorvTest::HomeDir()).removeRecursively();
        QVERIFY(QDir().mkpath(QuorvTest::HomeDir()));
    }

    void stagingPathInHome()
    {
        QCOMPARE(Platform::StagingPath("temp.qrv"), QuorvTest::HomeDir() + "/temp.qrv");
    }

    // Each staging file is a new one in the temporary folder, the account's only, and goes with
    // its object.
    void privateStagingFile()
    {
        // Both files exist at the same time, which is what makes the comparison of their names
        // meaningful.
        std::unique_ptr<QTemporaryFile> first = Platform::MakePrivateStagingFile(".pdf");
        std::unique_ptr<QTemporaryFile> second = Platform::MakePrivateStagingFile(".pdf");
        QVERIFY(first && second);
        const QString path = first->fileName();
        QVERIFY(path != second->fileName());
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        QVERIFY(QFileInfo(path).fileName().startsWith("quorv-") && path.endsWith(".pdf"));
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
        // Qt also reports the rights of the user running the test as ReadUser and WriteUser. With
        // these masked out, the owner's bits must be the only ones left, so a group or world bit
        // fails the comparison.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        first.reset();
        QVERIFY(!QFile::exists(path));
    }

    void uncachedReadWholeFile_data()
    {
        QTest::addColumn<int>("size");
        // A page, a whole data file, and files that take several requests (ending on one or not).
        for (int size : {0, 1, 511, 512, 513, 1000, 135168 + 7, 4096, 65520, 3 << 20, (3 << 20) + 7})
            QTest::addRow("%d bytes", size) << size;
    }

    void uncachedReadWholeFile()
    {
        QFETCH(int, size);
        const QString path = m_dir.filePath("LOGGER.QRV");
        const QByteArray bytes = Pattern(size, 3);
        QVERIFY(WriteTestFile(path, bytes));

        // The old contents must be replaced, not appended to; with size 0 the array has to come
        // back empty.
        QByteArray read("old");
        QVERIFY(Platform::ReadFileUncached(path, &read));
        QCOMPARE(read, bytes);
    }

    void uncachedReadSeesRewrite()
    {
        const QString path = m_dir.filePath("CMD.TXT");
        QByteArray read;
        // The lengths go from 1500 to 700 to 2049, so a stale read shows in the size as well as in
        // the bytes, and a tail left from a longer version would be seen.
        for (const QByteArray& bytes : {Pattern(1500, 1), Pattern(700, 2), Pattern(2049, 5)}) {
            QVERIFY(WriteTestFile(path, bytes));
            QVERIFY(Platform::ReadFileUncached(path, &read));
            QCOMPARE(read, bytes);
        }
    }

    void uncachedReadWhereRefusedReadsPlainly()
    {
        // procfs refuses uncached opens with EINVAL, like some removable-media file systems.
        QByteArray read;
        // Files in procfs report a size of 0, so a reader that trusted the size would return
        // nothing here.
        QVERIFY(Platform::ReadFileUncached("/proc/version", &read));
        QVERIFY(read.startsWith("Linux"));
        QCOMPARE(read, ReadTestFile("/proc/version"));
    }

    void uncachedReadMissingFileFails()
    {
        // A failed read must not clear the caller's array.
        QByteArray read("kept");
        QVERIFY(!Platform::ReadFileUncached(m_dir.filePath("missing.QRV"), &read));
        QCOMPARE(read, QByteArray("kept"));
    }

    void stagedWrite_data()
    {
        QTest::addColumn<QByteArray>("old"); // null: no target yet
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<WriteMode>("mode");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("new target") << QByteArray() << Pattern(1024, 1) << WriteMode::Truncate << Pattern(1024, 1);
        QTest::newRow("shorter data truncates")
            << Pattern(4096, 2) << QByteArray("short") << WriteMode::Truncate << QByteArray("short");
        QTest::newRow("empty data truncates") << Pattern(300, 2) << QByteArray("") << WriteMode::Truncate << QByteArray("");
        // Three bytes are written over ten, and positions 3 to 9 stay as they were.
        QTest::newRow("overwrite keeps old tail")
            << QByteArray("0123456789") << QByteArray("abc") << WriteMode::Overwrite << QByteArray("abc3456789");
        QTest::newRow("overwrite with longer data")
            << QByteArray("0123") << QByteArray("abcdef") << WriteMode::Overwrite << QByteArray("abcdef");
        QTest::newRow("overwrite creates target") << QByteArray() << QByteArray("pdf") << WriteMode::Overwrite << QByteArray("pdf");
        QTest::newRow("data file size")
            << Pattern(135168, 4) << Pattern(135168, 9) << WriteMode::Truncate << Pattern(135168, 9);
    }

    void stagedWrite()
    {
        QFETCH(QByteArray, old);
        QFETCH(QByteArray, data);
        QFETCH(WriteMode, mode);
        QFETCH(QByteArray, expected);
        const QString target = m_dir.filePath("TARGET.QRV");
        // The previous row's target is still in m_dir. Without the removal, a row without an old
        // file would write over that one.
        QFile::remove(target);
        // Only a null array means that there is no target; an empty but non-null one would create
        // an empty file.
        if (!old.isNull())
            QVERIFY(WriteTestFile(target, old));

        QVERIFY(Platform::WriteFileStaged("temp.qrv", target, data, mode));
        QCOMPARE(ReadTestFile(target), expected);
        QVERIFY(!QFile::exists(Platform::StagingPath("temp.qrv")));
    }

    void stagingImpossibleLeavesTargetUntouched()
    {
        const QString target = m_dir.filePath("UNTOUCHED.QRV");
        QVERIFY(WriteTestFile(target, "old contents"));
        // The staging file goes to the home folder, so a home that does not exist makes staging
        // fail while the target itself stays writable. Opening the target in Truncate mode before
        // that failure would have emptied it.
        HomeOverride home(m_dir.filePath("no-such-home"));

        QVERIFY(!Platform::WriteFileStaged("temp.qrv", target, "new", WriteMode::Truncate));
        QVERIFY(!Platform::WriteFileStaged("temp.pdf", target, "new", WriteMode::Overwrite));
        QCOMPARE(ReadTestFile(target), QByteArray("old contents"));
    }

    void targetFailureLeavesNoStagingFile_data()
    {
        // The names are relative to m_dir: the first lies in a folder that was never made, the
        // second is m_dir itself, which cannot be opened as a file.
        QTest::addColumn<QString>("target");
        QTest::newRow("folder missing") << "gone/LOGGER.QRV";
        QTest::newRow("target is a folder") << ".";
    }

    void targetFailureLeavesNoStagingFile()
    {
        QFETCH(QString, target);
        const QByteArray data = Pattern(700, 6);

        // Here the home folder exists, so the failure comes from the target, and the staging file
        // has to be removed on that way out too.
        QVERIFY(!Platform::WriteFileStaged("temp.qrv", m_dir.filePath(target), data));
        QVERIFY(!QFile::exists(Platform::StagingPath("temp.qrv")));
    }
};

QUORV_TEST_MAIN(TstDriveFile)
#include "tst_drivefile.moc"
} // namespace QUORV_TEST_UNIT
