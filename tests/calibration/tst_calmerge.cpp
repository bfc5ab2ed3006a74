// The merge of a logger's temperature and humidity runs: the merged data file record by record
// (never a humidity reading the humidity run does not hold), files it refuses, the merged text
// file line by line, and the listing that pairs the two run folders by serial.
#include "testenv.h"

#include "calibration/calmerge.h"

#include <QDir>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// A header of the long layout with the humidity channel, then records whose words tell their
// run and index: temperature 0x1000 + k, humidity 0x2000 + k (0x3000 + k in the humidity run).
QByteArray RunFile(qsizetype records, quint16 humidityBase, quint16 version = 280, bool humidity = true)
{
    // The header starts as 0xFF in every byte and only the bytes set below differ, so a test sees
    // a header field only if it is written here. The version is stored high byte first: 280 is
    // 0x0118 and gives 0x01, 0x18.
    QByteArray bytes(CalMerge::HeaderSize, char(0xFF));
    bytes[0] = char(0xAA);
    bytes[1] = char(18);
    bytes[2] = char(version >> 8);
    bytes[3] = char(version & 0xFF);
    // Bit 0x04 of this byte marks the humidity channel; with it cleared, the merge is expected to
    // refuse the file with "records no humidity".
    bytes[11] = humidity ? char(0x04) : char(0x00);
    for (qsizetype k = 0; k < records; ++k) {
        // The sums are int and are cut back to 16 bits. The bases lie 0x1000 apart, so the ranges
        // stay distinct up to 4096 records. Record 5 of a temperature run holds 0x1005 and 0x2005,
        // written as 10 05 20 05.
        const quint16 t = quint16(0x1000 + k), h = quint16(humidityBase + k);
        bytes.append(char(t >> 8)).append(char(t & 0xFF)).append(char(h >> 8)).append(char(h & 0xFF));
    }
    return bytes;
}

// The quint8 casts keep a byte of 0x80 or more from being sign-extended where char is signed,
// which would spoil the upper half of the word. The caller must make sure that at + 1 is inside
// the array.
quint16 WordAt(const QByteArray& bytes, qsizetype at) { return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1])); }

} // namespace

class TstCalMerge : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_temp, m_hum, m_out;

    // A failed QVERIFY returns from this helper only: the failure is recorded, but the calling
    // test carries on with its next line.
    void Write(const QString& path, const QByteArray& bytes) { QVERIFY(QuorvTest::WriteTestFile(path, bytes)); }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the files of the one before. The refusals rely on that when they expect an empty output
    // folder.
    void init()
    {
        // This deletes the temporary folder itself along with its contents; mkpath below creates
        // it again as the parent of the three run folders.
        QDir(m_dir.path()).removeRecursively();
        m_temp = m_dir.filePath("temp");
        m_hum = m_dir.filePath("hum");
        m_out = m_dir.filePath("out");
        for (const QString& folder : {m_temp, m_hum, m_out})
            QVERIFY(QDir().mkpath(folder));
    }

    // Records come from both runs; where the humidity run ends, the merged file ends.
    void mergedRecords_data()
    {
        QTest::addColumn<int>("temperatureRecords");
        QTest::addColumn<int>("humidityRecords");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<int>("records");
        // Counts the temperature records left without a humidity partner; surplus humidity records
        // are not counted, as the "humidity run longer" row shows with 0.
        QTest::addColumn<int>("dropped");
        QTest::newRow("same length") << 50 << 50 << 0 << 50 << 0;
        QTest::newRow("humidity run shorter") << 100 << 60 << 0 << 60 << 40;
        QTest::newRow("humidity run longer") << 60 << 100 << 0 << 60 << 0;
        QTest::newRow("header alone") << 0 << 10 << 0 << 0 << 0;
        // Three bytes do not make up a four-byte record, so they are neither merged nor counted as
        // dropped.
        QTest::newRow("part of a record over") << 10 << 10 << 3 << 10 << 0;
    }
    void mergedRecords()
    {
        QFETCH(int, temperatureRecords);
        QFETCH(int, humidityRecords);
        QFETCH(int, extraBytes);
        const QByteArray temperature = RunFile(temperatureRecords, 0x2000) + QByteArray(extraBytes, char(0x55));
        // The two files carry different humidity bases, 0x2000 here and 0x3000 in the humidity
        // run, so a merged word tells which file it was taken from.
        Write(m_temp + "/A123_20250101.qrv", temperature);
        Write(m_hum + "/A123_20250108.qrv", RunFile(humidityRecords, 0x3000));
        const CalMerge::Result result =
            CalMerge::MergeCalFiles(m_temp + "/A123_20250101.qrv", m_hum + "/A123_20250108.qrv", m_out);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.path, m_out + "/A123_merge.qrv");
        QFETCH(int, records);
        QFETCH(int, dropped);
        QCOMPARE(result.records, qsizetype(records));
        QCOMPARE(result.dropped, qsizetype(dropped));
        const QByteArray merged = QuorvTest::ReadTestFile(result.path);
        // The size is checked before the loop because QCOMPARE leaves the test on failure, which
        // keeps WordAt from reading past the end of a merged file that is too short.
        QCOMPARE(merged.size(), CalMerge::HeaderSize + CalMerge::RecordSize * records);
        QCOMPARE(merged.left(CalMerge::HeaderSize), temperature.left(CalMerge::HeaderSize));
        for (int k = 0; k < records; ++k) {
            const qsizetype at = CalMerge::HeaderSize + CalMerge::RecordSize * k;
            QCOMPARE(WordAt(merged, at), quint16(0x1000 + k));
            // A word of 0x2000 + k here would mean that the temperature run's own humidity reading
            // had survived the merge.
            QCOMPARE(WordAt(merged, at + 2), quint16(0x3000 + k));
        }
    }

    // A second merge replaces the first whole, also when shorter.
    void secondMergeReplaces()
    {
        Write(m_temp + "/A1_x.qrv", RunFile(80, 0x2000));
        Write(m_hum + "/A1_y.qrv", RunFile(80, 0x3000));
        QVERIFY(!CalMerge::MergeCalFiles(m_temp + "/A1_x.qrv", m_hum + "/A1_y.qrv", m_out).path.isEmpty());
        // Only the humidity run shrinks, from 80 records to 5. The output name comes from the
        // temperature file and stays the same, so 75 old records would remain at the end if the
        // file were overwritten in place without being cut.
        Write(m_hum + "/A1_y.qrv", RunFile(5, 0x3000));
        const CalMerge::Result second = CalMerge::MergeCalFiles(m_temp + "/A1_x.qrv", m_hum + "/A1_y.qrv", m_out);
        QCOMPARE(QFileInfo(second.path).size(), CalMerge::HeaderSize + 5 * CalMerge::RecordSize);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("temperature");
        QTest::addColumn<bool>("humidityExists");
        QTest::addColumn<QString>("output");
        // Part of the expected message, matched as a substring, so the rest of the wording can
        // change without breaking the row.
        QTest::addColumn<QString>("reason");
        QTest::newRow("shorter than the header") << QByteArray(1000, char(0xAA)) << true << "out" << "shorter than its header";
        QTest::newRow("older layout") << RunFile(10, 0x2000, 275) << true << "out" << "older layout";
        QTest::newRow("no humidity channel") << RunFile(10, 0x2000, 280, false) << true << "out" << "records no humidity";
        QTest::newRow("no humidity file") << RunFile(10, 0x2000) << false << "out" << "humidity run";
        // The folder "missing" is not among those init creates, so the merge has to report it
        // rather than create it.
        QTest::newRow("no output folder") << RunFile(10, 0x2000) << true << "missing" << "output folder";
        QTest::newRow("empty output folder") << RunFile(10, 0x2000) << true << "" << "output folder";
    }
    void refusals()
    {
        QFETCH(QByteArray, temperature);
        QFETCH(bool, humidityExists);
        QFETCH(QString, output);
        Write(m_temp + "/B7_x.qrv", temperature);
        if (humidityExists)
            Write(m_hum + "/B7_y.qrv", RunFile(10, 0x3000));
        // An empty setting is passed on as an empty string. Joined to m_dir it would name the
        // temporary folder, which exists, and the row would no longer test an empty setting.
        const QString folder = output.isEmpty() ? QString() : m_dir.filePath(output);
        const CalMerge::Result result = CalMerge::MergeCalFiles(m_temp + "/B7_x.qrv", m_hum + "/B7_y.qrv", folder);
        QVERIFY(result.path.isEmpty());
        QFETCH(QString, reason);
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        QVERIFY(QDir(m_out).entryList(QDir::Files).isEmpty());
        // An empty folder joined with "/" and the file name would point to the root of the file
        // system, so that place is checked too.
        QVERIFY(!QFileInfo::exists("/B7_merge.qrv"));
    }

    void names()
    {
        // The part before the underscore becomes the serial. Without an underscore the whole name
        // is used, extension included, hence "A123.qrv_merge.qrv".
        QCOMPARE(CalMerge::MergedFileName("A123_20250101.qrv"), QString("A123_merge.qrv"));
        QCOMPARE(CalMerge::MergedFileName("A123.qrv"), QString("A123.qrv_merge.qrv"));
        // Text names keep everything before ".txt", not just the serial. The ending is matched by
        // case, so ".TXT" stays in the name.
        QCOMPARE(CalMerge::MergedTextName("A123_run.txt"), QString("A123_run_merge.txt"));
        QCOMPARE(CalMerge::MergedTextName("A123_run.TXT"), QString("A123_run.TXT_merge.txt"));
    }

    // First three temperature fields, then the humidity run's fourth; nothing where it has none.
    void textMerge()
    {
        // The inputs mix LF and CRLF, while the merged file is expected to have CRLF throughout.
        Write(m_temp + "/A123_run.txt", "Title line\n"
                                        "t0\tt1\tt2\tt3\tt4\r\n"
                                        "--------------\n"
                                        "u0\tu1\tu2\tu3\n"
                                        "v0\tv1\tv2\tv3\n");
        Write(m_hum + "/A123_hum.txt", "Humidity title\n"
                                       "h0\th1\th2\th3\th4\r\n"
                                       "a\tb\tc\td\n"
                                       "short\n");
        const CalMerge::Result result = CalMerge::MergeCalTextFiles(m_temp + "/A123_run.txt", m_hum + "/A123_hum.txt", m_out);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.path, m_out + "/A123_run_merge.txt");
        // The row of dashes supplies no fields, so its line holds only the humidity value "d". The
        // u line meets "short", which has no fourth field, and so ends in a tab, as does the v
        // line. The empty piece after the last line break gives the closing blank line.
        QCOMPARE(QuorvTest::ReadTestFile(result.path), QByteArray("Title line\r\n"
                                                                  "t0\tt1\tt2\th3\r\n"
                                                                  "d\r\n"
                                                                  "u0\tu1\tu2\t\r\n"
                                                                  "v0\tv1\tv2\t\r\n"
                                                                  "\r\n"));
        // Two is also the number of lines that end in a tab with no humidity value after it, u and
        // v.
        QCOMPARE(result.dropped, qsizetype(2));
    }

    // Sorted by name whatever the case, paired by serial substring; hidden files stay out.
    void listing_data()
    {
        QTest::addColumn<QStringList>("temperatureNames");
        QTest::addColumn<QStringList>("humidityNames");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("temperatureListed");
        QTest::addColumn<QStringList>("humidityListed");
        // B2 has no humidity file and is left out of the list, yet rows is 3, the number of
        // temperature files.
        QTest::newRow("one without partner") << QStringList{"C3_x.qrv", "A1_x.qrv", "B2_x.qrv"}
                                             << QStringList{"A1_y.qrv", "C3_y.qrv"} << 3
                                             << QStringList{"A1_x.qrv", "C3_x.qrv"} << QStringList{"A1_y.qrv", "C3_y.qrv"};
        // The match is tested from each side: "12" occurs in "112_y.qrv", so the temperature file
        // is listed, but "112" does not occur in "12_x.qrv", so the humidity file is not.
        QTest::newRow("serial inside another") << QStringList{"12_x.qrv"} << QStringList{"112_y.qrv"} << 1
                                               << QStringList{"12_x.qrv"} << QStringList{};
        QTest::newRow("case of the extension") << QStringList{"X_a.QRV", ".hidden_a.qrv", "notes.txt"}
                                               << QStringList{"X_b.qrv"} << 1 << QStringList{"X_a.QRV"}
                                               << QStringList{"X_b.qrv"};
    }
    void listing()
    {
        QFETCH(QStringList, temperatureNames);
        QFETCH(QStringList, humidityNames);
        // One byte of content is enough, since the listing goes by file names and does not need
        // valid runs.
        for (const QString& name : temperatureNames)
            Write(m_temp + "/" + name, "x");
        for (const QString& name : humidityNames)
            Write(m_hum + "/" + name, "x");
        Write(m_hum + "/hum_b.txt", "x");
        const CalMerge::Listing listing = CalMerge::ListFolders(m_temp, m_hum, {});
        QTEST(listing.rows, "rows");
        QTEST(listing.temperatureFiles, "temperatureListed");
        QTEST(listing.humidityFiles, "humidityListed");
        QCOMPARE(listing.humidityText, QString("hum_b.txt"));
    }

    // An empty setting lists nothing rather than the working folder.
    void emptyFoldersListNothing()
    {
        // The previous listing supplies the text file name when the folders give none. QDir takes
        // an empty path as the current folder, so the empty case needs handling of its own.
        CalMerge::Listing previous;
        previous.temperatureText = "kept.txt";
        const CalMerge::Listing listing = CalMerge::ListFolders(QString(), QString(), previous);
        QCOMPARE(listing.rows, 0);
        QCOMPARE(listing.temperatureText, QString("kept.txt"));
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
QUORV_TEST_MAIN(TstCalMerge)
#include "tst_calmerge.moc"
} // namespace QUORV_TEST_UNIT
