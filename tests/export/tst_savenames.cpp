// Folder and file names of saved files: the one sanitiser that every logger text passes, the
// sub-folder and description rules, the home-path check and the guard against two loggers'
// descriptions naming the same files.

#include "testenv.h"

#include "app/atomicwrite.h"
#include "app/loggerrecord.h"
#include "export/savenames.h"

#include <QDir>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// Sets the three fields that the sub-folder rules are tested with and leaves the rest of the
// record at its defaults.
LoggerRecord Record(const QString& model, const QString& serial, const QString& description)
{
    LoggerRecord record;
    record.m_deviceName = model;
    record.m_serial = serial;
    record.m_description = description;
    return record;
}

// A saved q7Lcd file's first bytes with a serial in its name block.
QByteArray SectorWithSerial(const QByteArray& serial)
{
    QByteArray sector(512, '\0');
    sector[0] = char(0xAA);
    sector[1] = char(17);
    // Replacing as many bytes as are put in keeps the sector at 512 bytes. The zeros left behind a
    // short serial end it: "LS9A123456" fills bytes 181 to 190, and byte 191 is 0. An empty serial
    // changes nothing.
    sector.replace(181, serial.size(), serial);
    return sector;
}

} // namespace

// Qt Test runs the private slots in the order declared; where a slot has a partner ending in
// _data, that one runs first and the test is repeated for each of its rows. The class has no
// members, and each test that needs files makes a temporary folder or disk of its own, so no test
// depends on what another left behind.
class TestSaveNames : public QObject
{
    Q_OBJECT

private slots:
    void sanitizer_data();
    void sanitizer();
    void sanitizedNamesStayOneLevelBelowHome_data();
    void sanitizedNamesStayOneLevelBelowHome();
    void subFolder_data();
    void subFolder();
    void descriptionBase_data();
    void descriptionBase();
    void tripAndStampedBases();
    void withinHome();
    void serialOfDataFile();
    void sharedDescriptionNames();
    void pathsComparedAsVolumesDo_data();
    void pathsComparedAsVolumesDo();
    void filesNamedWhateverTheirCase();
    void untakenBaseNumbered();
    void atomicWriteKeepsOldFileAndTellsWhy();
    void atomicWriteOnFullDiskKeepsOldFile_data();
    void atomicWriteOnFullDiskKeepsOldFile();
};

void TestSaveNames::sanitizer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "LS9A123456" << "LS9A123456";
    QTest::newRow("blanks inside stay") << "Cold room 4" << "Cold room 4";
    // Just the separator is replaced. The dots may stay, since ".._x" is an ordinary name and no
    // longer leads to the parent folder.
    QTest::newRow("parent folder") << "../x" << ".._x";
    // Nothing is left once trailing dots are stripped, so a caller must be ready for an empty name
    // and bring one of its own.
    QTest::newRow("dot dot alone") << ".." << "";
    QTest::newRow("dot alone") << "." << "";
    QTest::newRow("separators") << "a/b\\c" << "a_b_c";
    QTest::newRow("windows reserved") << "a:b*c?d\"e<f>g|h" << "a_b_c_d_e_f_g_h";
    QTest::newRow("absolute") << "/etc/passwd" << "_etc_passwd";
    // Each forbidden character gives its own underscore: the colon and the backslash together make
    // two.
    QTest::newRow("drive letter") << "C:\\Windows" << "C__Windows";
    QTest::newRow("control characters") << QString("a\tb\nc") + QChar(0x7F) << "a_b_c_";
    QTest::newRow("trailing dots and blanks") << "name. . " << "name";
    // Windows reserves such names for devices in whatever case and even with an extension, so the
    // underscore goes in front; one put after the extension would leave "nul" reserved.
    QTest::newRow("device name") << "CON" << "_CON";
    QTest::newRow("device name any case") << "com1" << "_com1";
    QTest::newRow("device name with extension") << "nul.txt" << "_nul.txt";
    QTest::newRow("not a device name") << "CONSOLE" << "CONSOLE";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("long name cut") << QString(300, 'x') << QString(100, 'x');
    // The text has 101 characters. Cut to 100 it ends in the dot, which then has to go too,
    // leaving 99. Stripping before the cut would miss this dot.
    QTest::newRow("cut never leaves a dot at the end") << QString(99, 'x') + ".y" << QString(99, 'x');
    QTest::newRow("latin-1 and beyond stay") << QString::fromUtf8("Kühlraum 北") << QString::fromUtf8("Kühlraum 北");
}

void TestSaveNames::sanitizer()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(SanitizeFileName(text), name);
}

// Whatever a logger calls itself, the folder and file made of it can be created in a real folder
// and lie directly below it.
void TestSaveNames::sanitizedNamesStayOneLevelBelowHome_data()
{
    QTest::addColumn<QString>("text");
    for (const char* hostile : {"../x", "a/b", "CON", "..", "/abs", "a\\..\\..\\b", "x/../../y", "\x01\x02"})
        QTest::newRow(hostile) << QString::fromLatin1(hostile);
    QTest::newRow("300 characters") << QString(300, 'n');
}

void TestSaveNames::sanitizedNamesStayOneLevelBelowHome()
{
    QFETCH(QString, text);
    QTemporaryDir home;
    const QString name = SanitizeFileName(text);
    const QString folder = home.path() + "/" + (name.isEmpty() ? "fallback" : name);
    // QDir::mkdir creates the last level alone, so a separator left in the name fails here instead
    // of quietly making deeper folders.
    QVERIFY(QDir().mkdir(folder));
    const QString file = folder + "/" + (name.isEmpty() ? "fallback" : name) + ".qrv";
    QVERIFY(WriteFileAtomic(file, "x"));
    // Two steps up from the file must arrive exactly at the home folder: the first gives the
    // file's folder, the second that folder's parent. Both sides are canonical because the
    // temporary path may itself run through a link.
    QCOMPARE(QFileInfo(QFileInfo(file).canonicalPath()).canonicalPath(), QFileInfo(home.path()).canonicalFilePath());
    QVERIFY(IsWithinHome(file, home.path()));
}

void TestSaveNames::subFolder_data()
{
    QTest::addColumn<quint8>("bits");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<QString>("folder");

    QTest::newRow("none") << quint8(0) << "Room A|Box 3" << true << "";
    // The four low bits ask for date, device name, serial and description together. The date wins,
    // and the others are not added as further levels.
    QTest::newRow("date first whatever follows") << quint8(0x0F) << "x" << true << "20261213";
    // The date comes from the argument and not from the record, so it names a folder even before a
    // record is there. The device name two rows below cannot, and gives no folder.
    QTest::newRow("date without a record") << quint8(0x01) << "" << false << "20261213";
    QTest::newRow("device name") << quint8(0x02) << "" << true << "q7Lcd";
    QTest::newRow("device name without a record") << quint8(0x02) << "" << false << "";
    QTest::newRow("serial") << quint8(0x04) << "" << true << "LS9A_1";
    QTest::newRow("whole description") << quint8(0x08) << "Room A|Box 3" << true << "Room A_Box 3";
    // 0x18 is 0x08 and 0x10 together: the description is split at the bar, "Room A" naming the
    // folder here and "Box 3" the file in DescriptionFileBase. With 0x08 alone the whole text
    // names the folder, its bar turned into an underscore.
    QTest::newRow("description before the bar") << quint8(0x18) << "Room A|Box 3" << true << "Room A";
    QTest::newRow("no bar, no folder") << quint8(0x18) << "Room A" << true << "";
    QTest::newRow("slash in description") << quint8(0x08) << "a/b" << true << "a_b";
    // The part before the bar is ".." and sanitises to nothing, so the result is no sub-folder
    // rather than the parent folder.
    QTest::newRow("parent in description") << quint8(0x18) << "..|x" << true << "";
    QTest::newRow("bar alone") << quint8(0x18) << "|x" << true << "";
}

void TestSaveNames::subFolder()
{
    QFETCH(quint8, bits);
    QFETCH(QString, description);
    QFETCH(bool, withRecord);
    QFETCH(QString, folder);
    // The serial holds a slash so that the serial row also shows the sanitiser at work: "LS9A/1"
    // becomes "LS9A_1".
    const LoggerRecord record = Record("q7Lcd", "LS9A/1", description);
    QCOMPARE(SaveSubFolder(bits, withRecord ? &record : nullptr, QDate(2026, 12, 13)), folder);
}

void TestSaveNames::descriptionBase_data()
{
    QTest::addColumn<quint8>("bits");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("base");

    QTest::newRow("part after the bar") << quint8(0x18) << "Cold room 4|Shipment 17" << "Shipment 17";
    QTest::newRow("up to the second bar") << quint8(0x18) << "a|b|c" << "b";
    // Both bits are needed before the description names a file. Either one alone gives an empty
    // base, which means that the default name is kept.
    QTest::newRow("bit 4 clear") << quint8(0x08) << "a|b" << "";
    QTest::newRow("bit 3 clear") << quint8(0x10) << "a|b" << "";
    QTest::newRow("no bar") << quint8(0x18) << "ab" << "";
    QTest::newRow("empty part keeps the default name") << quint8(0x18) << "Room A|" << "";
    QTest::newRow("hostile part") << quint8(0x18) << "x|../../etc/cron" << ".._.._etc_cron";
    QTest::newRow("dots only") << quint8(0x18) << "x|.." << "";
    QTest::newRow("device name") << quint8(0x18) << "x|CON" << "_CON";
}

void TestSaveNames::descriptionBase()
{
    QFETCH(quint8, bits);
    QFETCH(QString, description);
    QFETCH(QString, base);
    QCOMPARE(DescriptionFileBase(bits, description), base);
}

void TestSaveNames::tripAndStampedBases()
{
    // Hour, minute and second are all below ten, so a missing leading zero would show: 9:05:01
    // must become 090501.
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 1));
    QCOMPARE(TripFileBase("A123", 7, true, now), QString("A123_0007_20261213_090501"));
    QCOMPARE(TripFileBase("A1234567", 3, false, now), QString("A1234567_0003"));
    QCOMPARE(TripFileBase("A", 0, false, now), QString("A_0000"));
    // Four digits are the least width, not a limit. A trip number of five digits is written whole,
    // up to 65535, the largest a 16-bit number can hold.
    QCOMPARE(TripFileBase("A", 12345, false, now), QString("A_12345"));
    QCOMPARE(TripFileBase("A", 65535, false, now), QString("A_65535"));
    QCOMPARE(StampedFileBase("A1", now), QString("A1_20261213_090501"));
}

void TestSaveNames::withinHome()
{
    QTemporaryDir dir;
    // The home folder lies one level inside the temporary one, which leaves room beside it for a
    // folder that the link and the ".." path can lead out to.
    const QString home = dir.path() + "/home";
    QVERIFY(QDir().mkpath(home + "/sub/deeper"));
    QVERIFY(QDir().mkpath(dir.path() + "/outside"));
    QVERIFY(QFile::link(dir.path() + "/outside", home + "/link"));

    QVERIFY(IsWithinHome(home + "/a.qrv", home));
    // One folder below home is the deepest place accepted; sub/deeper is refused further down
    // although it exists and lies inside home.
    QVERIFY(IsWithinHome(home + "/sub/a.qrv", home));
    QVERIFY(IsWithinHome(home + "/sub/../a.qrv", home));
    QVERIFY(IsWithinHome(home + "/a.qrv", home + "/"));
    QVERIFY(!IsWithinHome(home + "/sub/deeper/a.qrv", home));
    QVERIFY(!IsWithinHome(home + "/../a.qrv", home));
    // By its text this path is one level below home, but the link leads outside. The check
    // therefore has to follow links and not just compare prefixes.
    QVERIFY(!IsWithinHome(home + "/link/a.qrv", home));
    // The folder has to exist before the check is made, so a sub-folder must be created first.
    QVERIFY(!IsWithinHome(home + "/missing/a.qrv", home));
    QVERIFY(!IsWithinHome(home + "/sub/", home));
    QVERIFY(!IsWithinHome("relative/a.qrv", home));
    QVERIFY(!IsWithinHome(home + "/a.qrv", ""));
    QVERIFY(!IsWithinHome(home + "/a.qrv", dir.path() + "/no-such-home"));
}

// The serial of a saved file's name block; files that are no data files have none.
void TestSaveNames::serialOfDataFile()
{
    QTemporaryDir dir;
    QVERIFY(QuorvTest::WriteTestFile(dir.path() + "/a.qrv", SectorWithSerial("LS9A123456")));
    QCOMPARE(SerialOfDataFile(dir.path() + "/a.qrv"), QString("LS9A123456"));
    QByteArray full = SectorWithSerial("");
    // Seventeen letters leave no zero within the first sixteen bytes. The reader must stop at
    // sixteen by itself; one that looked for a zero alone would return the seventeenth as well.
    full.replace(181, 17, QByteArray(17, 'S'));
    QVERIFY(QuorvTest::WriteTestFile(dir.path() + "/full.qrv", full));
    QCOMPARE(SerialOfDataFile(dir.path() + "/full.qrv"), QString(16, 'S'));
    QVERIFY(QuorvTest::WriteTestFile(dir.path() + "/text.qrv", "LS9A123456"));
    QVERIFY(SerialOfDataFile(dir.path() + "/text.qrv").isEmpty());
    QVERIFY(SerialOfDataFile(dir.path() + "/missing.qrv").isEmpty());
}

// The description "Plant|Box 3" on two loggers: the first keeps "Box 3", its own later save
// replaces it, the second gets its serial appended; and a name no file has yet stays. Without a
// data file, the files there are the logger's where each is taken for its.
void TestSaveNames::sharedDescriptionNames()
{
    QTemporaryDir folder;
    const QStringList set = {".qrv", ".txt", ".pdf"};
    // Stands for the caller's judgement whether a file is taken for the logger's own. This one
    // claims no file, so a name in use is kept on the strength of a data file's serial alone.
    const auto nobodys = [](const QString&) { return false; };
    // Starts out true so that the first call has to clear it; a call that left the flag untouched
    // would fail the next check.
    bool renamed = true;
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 3", "A1", set, nobodys, &renamed), QString("Box 3"));
    QVERIFY(!renamed);
    QVERIFY(QuorvTest::WriteTestFile(folder.path() + "/Box 3.qrv", SectorWithSerial("A1")));
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 3", "A1", set, nobodys, &renamed), QString("Box 3"));
    QVERIFY(!renamed);
    // The appended serial passes the sanitiser too: "B/2" is added as "B_2".
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 3", "B/2", set, nobodys, &renamed), QString("Box 3_B_2"));
    QVERIFY(renamed);
    QCOMPARE(SerialOfDataFile(folder.path() + "/Box 3.qrv"), QString("A1"));

    // Only a text file there: it cannot be told whose it is.
    QVERIFY(QuorvTest::WriteTestFile(folder.path() + "/Box 4.txt", "x"));
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 4", "A1", set, nobodys, &renamed), QString("Box 4_A1"));
    QVERIFY(renamed);
    // The same folder with a set of data files alone: "Box 4.txt" is none of the files that would
    // be written, so it does not stand in the way.
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 4", "A1", {".qrv"}, nobodys, &renamed), QString("Box 4"));
    QVERIFY(!renamed);

    // A report and a text of the logger, and then one of another logger beside them.
    QVERIFY(QuorvTest::WriteTestFile(folder.path() + "/Box 5.pdf", "x"));
    QVERIFY(QuorvTest::WriteTestFile(folder.path() + "/Box 5.txt", "x"));
    // Claims every file but the text. The report beside it is taken for the logger's, yet one file
    // of somebody else's is enough to have the serial appended.
    const auto itsOwn = [&](const QString& path) { return path != folder.path() + "/Box 5.txt"; };
    const auto ofTheLogger = [](const QString&) { return true; };
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 5", "A1", set, ofTheLogger, &renamed), QString("Box 5"));
    QVERIFY(!renamed);
    QCOMPARE(UnsharedFileBase(folder.path(), "Box 5", "A1", set, itsOwn, &renamed), QString("Box 5_A1"));
    QVERIFY(renamed);
}

// Two spellings of one file give one key: case, a doubled "/", "..", a link to the folder; names
// that differ give two.
void TestSaveNames::pathsComparedAsVolumesDo_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("case") << "home/LS9A_0001.pdf" << "home/ls9a_0001.PDF" << true;
    QTest::newRow("home path ending in /") << "home/" + QString("/A.txt") << "home/A.txt" << true;
    QTest::newRow("dot dot") << "home/sub/../A.txt" << "home/A.txt" << true;
    QTest::newRow("link") << "link/A.txt" << "home/A.txt" << true;
    // A folder that does not exist cannot be resolved on the disk, yet its doubled slash and its
    // case must still be evened out, or the key would depend on whether the folder had been made.
    QTest::newRow("folder not there yet") << "home/new//A.txt" << "home/NEW/a.txt" << true;
    QTest::newRow("numbered") << "home/A.txt" << "home/A_2.txt" << false;
    QTest::newRow("other folder") << "home/sub/A.txt" << "home/A.txt" << false;
}

void TestSaveNames::pathsComparedAsVolumesDo()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.path() + "/home/sub"));
    QVERIFY(QFile::link(dir.path() + "/home", dir.path() + "/link"));
    // Compares keys with each other and not with a fixed text, so the form of a key may change as
    // long as equal files stay equal.
    QCOMPARE(PathKey(dir.path() + "/" + first) == PathKey(dir.path() + "/" + second), same);
}

void TestSaveNames::filesNamedWhateverTheirCase()
{
    QTemporaryDir dir;
    QVERIFY(QuorvTest::WriteTestFile(dir.path() + "/Box 3.PDF", "x"));
    // A folder may carry a data file's name. It is no file that a save made, so the search for
    // "box 3.qrv" must come back empty.
    QVERIFY(QDir().mkdir(dir.path() + "/box 3.qrv"));
    // The path comes back as the disk spells it, not as it was asked for, so that it can be opened
    // on a volume that tells case apart.
    QCOMPARE(FilesNamed(dir.path(), "box 3.pdf"), QStringList{dir.path() + "/Box 3.PDF"});
    QCOMPARE(FilesNamed(dir.path(), "Box 3.PDF"), QStringList{dir.path() + "/Box 3.PDF"});
    QVERIFY(FilesNamed(dir.path(), "box 3.qrv").isEmpty());
    QVERIFY(FilesNamed(dir.path(), "box 3").isEmpty());
    QVERIFY(FilesNamed(dir.path() + "/missing", "box 3.pdf").isEmpty());
}

// The next number that is free; a long base is cut so that the name keeps its number.
void TestSaveNames::untakenBaseNumbered()
{
    const QStringList taken = {"A", "A_2"};
    const auto untaken = [&](const QString& base) { return !taken.contains(base); };
    // The bare base is tried first and the numbers begin at 2. With "A" and "A_2" taken the answer
    // is "A_3", while the free "B" stays without a number.
    QCOMPARE(UntakenFileBase("A", untaken), QString("A_3"));
    QCOMPARE(UntakenFileBase("B", untaken), QString("B"));
    const QString longest(MaxNameLength, 'L');
    // Two characters are cut to make room for "_2", so the name keeps its full length. Were the
    // number added and the result cut afterwards, it would be the taken name again.
    QCOMPARE(UntakenFileBase(longest, [&](const QString& base) { return base != longest; }),
             QString(MaxNameLength - 2, 'L') + "_2");
}

// A write that cannot finish leaves what was there and names the cause.
void TestSaveNames::atomicWriteKeepsOldFileAndTellsWhy()
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.qrv";
    QVERIFY(WriteFileAtomic(path, "old"));
    QString error;
    QVERIFY(WriteFileAtomic(path, "new", &error));
    QCOMPARE(QuorvTest::ReadTestFile(path), QByteArray("new"));
    QVERIFY(error.isEmpty());

    QVERIFY(QDir().mkdir(dir.path() + "/folder.qrv"));
    QVERIFY(!WriteFileAtomic(dir.path() + "/folder.qrv", "x", &error));
    // The text is the system's own for this error. The two failures after it are checked just for
    // giving some reason.
    QCOMPARE(error, QString("Is a directory"));
    QVERIFY(!WriteFileAtomic(path + "/below-a-file.qrv", "x", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!WriteFileAtomic(dir.path() + "/missing/a.qrv", "x", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QuorvTest::ReadTestFile(path), QByteArray("new"));
    // The failed writes must not leave a partly written file beside the old one; folder.qrv is
    // missing from the list because folders are not asked for.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.qrv"});
}

// On a full disk the old file stays whole and the reason is the system's. The new bytes are
// larger than the room left, so only the final flush can meet the full disk.
void TestSaveNames::atomicWriteOnFullDiskKeepsOldFile_data()
{
    // Every row stays below the 12000 bytes of the new file, which need three pages of 4096. The
    // old file's 5000 bytes do not count as room, since it has to survive until the new one is
    // complete.
    QTest::addColumn<qint64>("freeBytes");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("a page left") << qint64(4096);
    QTest::newRow("two pages left") << qint64(8192);
}

void TestSaveNames::atomicWriteOnFullDiskKeepsOldFile()
{
    QFETCH(qint64, freeBytes);
    QuorvTest::SmallFileSystem disk;
    // Mounting takes rights that an ordinary user may lack; the row is then reported as skipped,
    // not as passed or failed.
    if (!disk.IsMounted())
        QSKIP("needs the right to mount a small file system");
    const QString path = disk.Path() + "/a.qrv";
    const QByteArray old(5000, 'o');
    QVERIFY(WriteFileAtomic(path, old));
    // The disk is filled after the old file is written, as there would be no room for that file
    // otherwise.
    QVERIFY(disk.Fill(freeBytes));

    QString error;
    QVERIFY(!WriteFileAtomic(path, QByteArray(12000, 'n'), &error));
    QCOMPARE(error, QString("No space left on device"));
    QCOMPARE(QuorvTest::ReadTestFile(path), old);
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files), QStringList{"a.qrv"});

    // With room again the same write goes through, which shows that the full disk was what stopped
    // it and that the failed attempt left nothing in the way.
    disk.Empty();
    QVERIFY(WriteFileAtomic(path, QByteArray(12000, 'n'), &error));
    QCOMPARE(QuorvTest::ReadTestFile(path).size(), 12000);
}

QUORV_TEST_MAIN(TestSaveNames)
#include "tst_savenames.moc"
} // namespace QUORV_TEST_UNIT
