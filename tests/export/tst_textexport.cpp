// The TXT and CSV exports against golden files typed from the format's description: header
// lines, separators, decimal marks, the TXT spacing of one and of merged records, the elapsed
// column past a year, quoting and the formula guard of CSV files; and that a failed export
// leaves the older file and says why.
//
// The golden files are in tests/export/golden/. After an intended change of the format, run
// this test with QUORV_WRITE_GOLDEN=1 in the environment: it then writes what it produces over
// the golden files (review the difference before committing it).

#include "testenv.h"

#include "export/textexport.h"

#include <QDir>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

// Fixed instead of the current time, so that the creation line is the same on every run. The
// expected lines show it day first: 1 February 2026 becomes 01/02/26 10:20:30.
const QDateTime kCreated(QDate(2026, 2, 1), QTime(10, 20, 30));
// Midnight, so that elapsed time and time of day agree on the first day: a line at 600 s reads 000
// 00:10:00 and 00:10:00.
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
// QStringLiteral needs a string literal, so the build has to define QUORV_GOLDEN_DIR with its
// quotes.
const QString kGolden = QStringLiteral(QUORV_GOLDEN_DIR);

// Builds the export's input from plain lists. The exporter gets the data lines through a count and
// a callback, not as a list, so both are derived here from the same list and cannot disagree.
TextExportTable Table(const QStringList& columns, const QList<TextExportLabel>& labels,
                      const QList<TextExportLine>& lines)
{
    TextExportTable table;
    table.columnLabels = columns;
    table.labelRows = labels;
    table.lineCount = lines.size();
    // The list is captured by value because the callback outlives the argument: the tables are
    // stored as test data and read later, during Write. A reference would dangle. An index is
    // valid from 0 to lineCount - 1.
    table.line = [lines](qsizetype i) { return lines[i]; };
    return table;
}

// humidity: by record, whether its second value is a relative humidity.
TextExportLine Line(qint64 elapsed, const QStringList& first, const QStringList& second = {},
                    const QList<bool>& humidity = {})
{
    // The clock time is derived from the elapsed seconds, so the two cannot contradict each other.
    // The lists run in parallel by record: second[i] and humidity[i] belong to the same logger as
    // first[i]. A logger with one channel can leave out the last two.
    return {kStart.addSecs(elapsed), elapsed, first, second, humidity};
}

// The single "Time" label comes out as two columns, Date and Time, as the header lines expected in
// onlyNumbersTakeTheDecimalMark show.
const QStringList kLcdColumns = {"#", "Elapsed", "Time", QString::fromUtf8("Internal T.°C")};
const QList<TextExportLabel> kLcdSpec = {{"Device Name:", "q7LcdSu"},
                                         {"Serial Number:", "LS9A123456"},
                                         {"Time Zone:", "UTC+01:00"},
                                         {"Firmware Version:", "1.02A"},
                                         {"Trip Number:", "3"}};

TextExportTable LcdTable()
{
    // Besides plain readings there is one enclosed in arrows and one made of dashes, so that texts
    // which are not bare numbers also pass through the spacing and the decimal mark.
    return Table(kLcdColumns, kLcdSpec,
                 {Line(0, {" 23.45"}), Line(60, {"--> -12.30 <--"}), Line(120, {"-----"}), Line(180, {" 0.05"})});
}

TextExportTable LcdMuTable()
{
    return Table({"#", "Elapsed", "Time", QString::fromUtf8("Internal T.°C"), "R.H.%"},
                 {{"Device Name:", "q7LcdMu"},
                  {"Serial Number:", "LM9B000002"},
                  {"Time Zone:", "UTC"},
                  {"Firmware Version:", "6.01A"},
                  {"Description:", "Cold room 4|Shipment 17"}},
                 {Line(0, {" 4.50"}, {"55.20"}, {true}), Line(600, {"-----"}, {"  -  "}, {true})});
}

TextExportTable MergedTable()
{
    // Two records but three value columns: the first logger has no second channel, so a null
    // QString holds its place in the second list and keeps "55.20" at index 1, beside " 4.50".
    return Table({"#", "Elapsed", "Time", "LS9A000001", QString::fromUtf8("LM9B000002 T.°C"), "LM9B000002 R.H.%"}, {},
                 {Line(0, {" 20.00", " 4.50"}, {QString(), "55.20"}, {false, true}),
                  Line(60, {" 20.50", "  -  "}, {QString(), "  -  "}, {false, true})});
}

// A box logger's two probes: the second is a temperature, written without "%".
TextExportTable ORikTable()
{
    return Table({"#", "Elapsed", "Time", QString::fromUtf8("Internal T.°C"), QString::fromUtf8("External T.°C")},
                 {{"Device Name:", "oRik"}, {"Serial Number:", "SL9C000003"}},
                 {Line(0, {"-18.20"}, {"6.60"}, {false}), Line(60, {"-18.25"}, {"6.55"}, {false})});
}

} // namespace

// Qt Test calls a slot named X_data before X and then runs X once for each row it added. The
// temporary folder is shared by the tests and removed with the object, so tests that need a file
// of their own pick distinct names.
class TestTextExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void matchesGoldenFile_data();
    void matchesGoldenFile();
    void onlyNumbersTakeTheDecimalMark_data();
    void onlyNumbersTakeTheDecimalMark();
    void formByPath_data();
    void formByPath();
    void failureKeepsOlderFileAndSaysWhy();
    void fullDiskKeepsOlderFile();
    void noReadingIsAnEmptyCell_data();
    void noReadingIsAnEmptyCell();
};

// The golden name is also the name of the exported file, so its ending decides the form.
// "selected" is the number of records merged. "sep" is 0 tab, 1 semicolon, 2 comma, 3 blank, and
// "dec" 1 is the comma, as formByPath checks.
void TestTextExport::matchesGoldenFile_data()
{
    QTest::addColumn<QString>("golden");
    QTest::addColumn<TextExportTable>("table");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("sep");
    QTest::addColumn<int>("dec");

    // Semicolon and decimal comma are passed on purpose: a .txt path has to ignore both and use
    // tab and point.
    QTest::newRow("q7Lcd TXT") << "q7lcd.txt" << LcdTable() << 1 << 1 << 1;
    QTest::newRow("q7Lcd CSV ; and decimal comma") << "q7lcd_semicolon_comma.csv" << LcdTable() << 1 << 1 << 1;
    QTest::newRow("q7LcdMu TXT") << "q7lcdmu.txt" << LcdMuTable() << 1 << 0 << 0;
    // Here the separator and the decimal mark are the same character, so a reading such as " 4,50"
    // has to be quoted to stay one cell.
    QTest::newRow("q7LcdMu CSV , and decimal comma") << "q7lcdmu_comma_comma.csv" << LcdMuTable() << 1 << 2 << 1;
    QTest::newRow("merged TXT") << "merged.txt" << MergedTable() << 2 << 1 << 0;
    QTest::newRow("merged CSV") << "merged_semicolon.csv" << MergedTable() << 2 << 1 << 0;
    QTest::newRow("oRik TXT, two temperatures") << "orik.txt" << ORikTable() << 1 << 1 << 0;
    QTest::newRow("oRik CSV, two temperatures") << "orik_semicolon.csv" << ORikTable() << 1 << 1 << 0;
    // The first two lines are one second apart, 365 days 23:59:59 and 366 days 00:00:00, and so
    // cross a day change beyond a year. The third, 1000 days 12:00:00, no longer fits the three
    // digits used for days.
    QTest::newRow("past a year") << "long.txt"
                                 << Table(kLcdColumns, kLcdSpec,
                                          {Line(365 * 86400 + 86399, {" 1.00"}), Line(366 * 86400, {" 2.00"}),
                                           Line(1000 * 86400 + 43200, {" 3.00"})})
                                 << 1 << 0 << 0;
    // With a count of 0 the callback must not be asked for a line, since index 0 is already out of
    // range. The indexes 99 and 7 match no setting and have to fall back to defaults.
    QTest::newRow("no data") << "nodata.csv" << Table(kLcdColumns, kLcdSpec, {}) << 1 << 99 << 7;
    // Both endings count here: .csv makes the separator setting apply, .txt turns on the TXT
    // spacing.
    QTest::newRow("csv and txt in the path") << "both.txt.csv"
                                             << Table(kLcdColumns, kLcdSpec, {Line(0, {" 23.45"})}) << 1 << 1 << 0;
    QTest::newRow("neither in the path") << "neither.dat" << Table(kLcdColumns, kLcdSpec, {Line(0, {" 23.45"})})
                                         << 1 << 1 << 1;
    // Texts starting with =, @, + or - could be taken for formulas by a spreadsheet, while "-5.50"
    // and "+1.00" are also ordinary readings. The serial number holds both a quote and the
    // separator, so it needs quoting and its own quotes escaped.
    QTest::newRow("hostile texts, two label rows")
        << "hostile.csv"
        << Table({"#", "Elapsed", "Time", "@SUM(A1)", "+41 22", "-5.50"},
                 {{"Device Name:", "=HYPERLINK(\"http://x\")"}, {"Serial Number:", "say \"hi\";x"}},
                 {Line(0, {"-5.50", "+1.00", "-----"})})
        << 1 << 1 << 0;
    // The reading " 23.45" itself begins with the separator, so it would split into two cells if
    // it were not quoted.
    QTest::newRow("blank separator") << "blank.csv" << Table(kLcdColumns, kLcdSpec, {Line(0, {" 23.45"})}) << 1
                                     << 3 << 0;
}

void TestTextExport::matchesGoldenFile()
{
    QFETCH(QString, golden);
    QFETCH(TextExportTable, table);
    QFETCH(int, selected);
    QFETCH(int, sep);
    QFETCH(int, dec);

    const QString path = m_dir.path() + "/" + golden;
    QString error;
    QVERIFY(CTextExport::Write(path, selected, table, sep, dec, kCreated, &error));
    QVERIFY(error.isEmpty());
    const QByteArray written = QuorvTest::ReadTestFile(path);
    // Being set is enough, whatever the value: QUORV_WRITE_GOLDEN=0 also overwrites the golden
    // files. The comparison below then reads back what was just written, so such a run does not
    // test the format.
    if (qEnvironmentVariableIsSet("QUORV_WRITE_GOLDEN"))
        QVERIFY(QuorvTest::WriteTestFile(kGolden + "/" + golden, written));
    // Compares raw bytes, so line ends and the text encoding count as well.
    QCOMPARE(written, QuorvTest::ReadTestFile(kGolden + "/" + golden));
}

// A label's or a description's full stop stays one whatever the decimal mark; the readings
// of the label lines and the data take the mark; the creation line has a tab after its label
// whatever the separator, which its readers look for.
void TestTextExport::onlyNumbersTakeTheDecimalMark_data()
{
    QTest::addColumn<int>("sep");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QStringList>("lines");
    // "+27.44°C" gets an apostrophe in front, because of its leading plus, as well as the decimal
    // comma. "Lot 4.5" keeps its point. The header and data lines end with a separator.
    QTest::newRow("; and decimal comma")
        << 1 << 1
        << QStringList{"File Created at:\t01/02/26 10:20:30", "Transport-Nr.:;Lot 4.5", "Maximum:;'+27,44°C",
                       "#;Elapsed;Date;Time;Interne T.°C;", "1;000 00:00:00;01/01/2026;00:00:00; 4,50;"};
    // The decimal comma now equals the separator, so the two cells with a reading are quoted. "Lot
    // 4.5" has no comma and stays bare.
    QTest::newRow(", and decimal comma")
        << 2 << 1
        << QStringList{"File Created at:\t01/02/26 10:20:30", "Transport-Nr.:,Lot 4.5", "Maximum:,\"'+27,44°C\"",
                       "#,Elapsed,Date,Time,Interne T.°C,", "1,000 00:00:00,01/01/2026,00:00:00,\" 4,50\","};
    // Any cell containing a blank is quoted, even the whole creation line, whose tab stays inside
    // the quotes. "'+27,44°C" has no blank and stays bare.
    QTest::newRow("blank and decimal comma")
        << 3 << 1
        << QStringList{"\"File Created at:\t01/02/26 10:20:30\"", "Transport-Nr.: \"Lot 4.5\"", "Maximum: '+27,44°C",
                       "# Elapsed Date Time \"Interne T.°C\" ", "1 \"000 00:00:00\" 01/01/2026 00:00:00 \" 4,50\" "};
    QTest::newRow("tab and decimal point")
        << 0 << 0
        << QStringList{"File Created at:\t01/02/26 10:20:30", "Transport-Nr.:\tLot 4.5", "Maximum:\t'+27.44°C",
                       "#\tElapsed\tDate\tTime\tInterne T.°C\t", "1\t000 00:00:00\t01/01/2026\t00:00:00\t 4.50\t"};
}

void TestTextExport::onlyNumbersTakeTheDecimalMark()
{
    QFETCH(int, sep);
    QFETCH(int, dec);
    QFETCH(QStringList, lines);
    // Label lines come from rows 0, 1 and 4.
    const TextExportTable table = Table({"#", "Elapsed", "Time", QString::fromUtf8("Interne T.°C")},
                                        {{"Transport-Nr.:", "Lot 4.5"}, {"Maximum:", "+27.44°C"}, {}, {}, {}},
                                        {Line(0, {" 4.50"})});
    const QString path = m_dir.path() + "/marks.csv";
    QString error;
    QVERIFY(CTextExport::Write(path, 1, table, sep, dec, kCreated, &error));
    // Read as Latin-1 because the degree sign is expected as a single byte. In a UTF-8 file it
    // would be read as two characters and the comparison would fail.
    QStringList written = QString::fromLatin1(QuorvTest::ReadTestFile(path)).split("\r\n");
    written.removeAt(3); // the empty fifth label row
    // Cuts off the empty string that split leaves after the final line end. If too few lines were
    // written, mid returns a shorter list and the comparison fails.
    QCOMPARE(written.mid(0, lines.size()), lines);
}

void TestTextExport::formByPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("sep");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<bool>("spacing");

    QTest::newRow("csv tab") << "a.csv" << 0 << 0 << QChar('\t') << QChar('.') << false;
    QTest::newRow("csv ;") << "a.csv" << 1 << 1 << QChar(';') << QChar(',') << false;
    // Index 5 is no known decimal mark and gives the point. The row with separator index -1 checks
    // the same for separators, where the fallback is the semicolon.
    QTest::newRow("csv ,") << "a.csv" << 2 << 5 << QChar(',') << QChar('.') << false;
    QTest::newRow("csv blank") << "a.csv" << 3 << 0 << QChar(' ') << QChar('.') << false;
    QTest::newRow("csv other index") << "a.csv" << -1 << 0 << QChar(';') << QChar('.') << false;
    QTest::newRow("txt ignores the settings") << "a.txt" << 2 << 1 << QChar('\t') << QChar('.') << true;
    // The match is case-sensitive, so this path counts as neither form: tab and point as for TXT,
    // but without its spacing.
    QTest::newRow("capital CSV is no csv") << "a.CSV" << 2 << 1 << QChar('\t') << QChar('.') << false;
    // The spacing depends on .txt anywhere in the path, even in a folder's name, and is decided
    // apart from the separator, which still follows .csv.
    QTest::newRow("folder named .txt") << "/x.txt/a.csv" << 1 << 0 << QChar(';') << QChar('.') << true;
}

void TestTextExport::formByPath()
{
    QFETCH(QString, path);
    QFETCH(int, sep);
    QFETCH(int, dec);
    QFETCH(QChar, separator);
    QFETCH(QChar, mark);
    QFETCH(bool, spacing);
    const TextExportForm form = TextExportForm::ForPath(path, sep, dec);
    QCOMPARE(form.separator, separator);
    QCOMPARE(form.decimalMark, mark);
    QCOMPARE(form.spacing, spacing);
}

// A folder in the way, a missing folder: nothing written, the reason told, the old file whole.
void TestTextExport::failureKeepsOlderFileAndSaysWhy()
{
    const QString path = m_dir.path() + "/kept.csv";
    QVERIFY(QuorvTest::WriteTestFile(path, "older export"));
    QVERIFY(QDir().mkdir(m_dir.path() + "/folder.csv"));
    QString error;
    QVERIFY(!CTextExport::Write(m_dir.path() + "/folder.csv", 1, LcdTable(), 1, 0, kCreated, &error));
    // This is the system's own wording, so the comparison relies on English system messages.
    QCOMPARE(error, QString("Is a directory"));
    QVERIFY(!CTextExport::Write(m_dir.path() + "/missing/kept.csv", 1, LcdTable(), 1, 0, kCreated, &error));
    QVERIFY(!error.isEmpty());
    // Uses the older export as if it were a folder, which cannot work. The comparison after it
    // shows that this attempt has not touched that file either.
    QVERIFY(!CTextExport::Write(path + "/below.csv", 1, LcdTable(), 1, 0, kCreated, &error));
    QCOMPARE(QuorvTest::ReadTestFile(path), QByteArray("older export"));
}

void TestTextExport::fullDiskKeepsOlderFile()
{
    QuorvTest::FullDisk disk("kept.csv");
    // QSKIP leaves the function and reports the test as skipped, not failed, so nothing below runs
    // without the mounted disk.
    if (!disk.IsMounted())
        QSKIP("needs the right to mount a small file system");
    QString error;
    QVERIFY(!CTextExport::Write(disk.FilePath(), 1, LcdTable(), 1, 0, kCreated, &error));
    QCOMPARE(error, QString("No space left on device"));
    QVERIFY(disk.OldFileKept());
}

// A sample without a reading of one channel: an empty cell in its column, the other channel's
// reading in its own, and no "%" after an empty humidity.
void TestTextExport::noReadingIsAnEmptyCell_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sep");
    QTest::addColumn<int>("dec");
    QTest::addColumn<QStringList>("lines");
    // In TXT two tabs separate the two channels, so a missing temperature leaves three tabs in a
    // row after the time and a missing humidity leaves the line ending in two. CSV has one
    // separator after each cell and no "%".
    QTest::newRow("TXT") << "gaps.txt" << 0 << 0
                         << QStringList{"1\t000 00:00:00\t01/01/2026\t00:00:00\t 4.50\t\t55.20%",
                                        "2\t000 00:10:00\t01/01/2026\t00:10:00\t\t\t55.20%",
                                        "3\t000 00:20:00\t01/01/2026\t00:20:00\t 4.50\t\t"};
    QTest::newRow("CSV") << "gaps.csv" << 2 << 1
                         << QStringList{"1,000 00:00:00,01/01/2026,00:00:00,\" 4,50\",\"55,20\",",
                                        "2,000 00:10:00,01/01/2026,00:10:00,,\"55,20\",",
                                        "3,000 00:20:00,01/01/2026,00:20:00,\" 4,50\",,"};
}

void TestTextExport::noReadingIsAnEmptyCell()
{
    QFETCH(QString, name);
    QFETCH(int, sep);
    QFETCH(int, dec);
    QFETCH(QStringList, lines);
    // Empty but not null, unlike the QString() that MergedTable uses for a logger without a second
    // channel: here the channel has its column and just lacks a reading.
    const QString none = QStringLiteral("");
    const TextExportTable table = Table({"#", "Elapsed", "Time", QString::fromUtf8("Internal T.°C"), "R.H.%"}, {},
                                        {Line(0, {" 4.50"}, {"55.20"}, {true}), Line(600, {none}, {"55.20"}, {true}),
                                         Line(1200, {" 4.50"}, {none}, {true})});
    const QString path = m_dir.path() + "/" + name;
    QString error;
    QVERIFY(CTextExport::Write(path, 1, table, sep, dec, kCreated, &error));
    const QStringList written = QString::fromUtf8(QuorvTest::ReadTestFile(path)).split("\r\n");
    // Counts from the end, so the lines above the data do not matter. The file ends with a line
    // end, which gives split one empty last element: with three expected lines the cut starts four
    // before the end.
    QCOMPARE(written.mid(written.size() - 1 - lines.size(), lines.size()), lines);
}

QUORV_TEST_MAIN(TestTextExport)
#include "tst_textexport.moc"
} // namespace QUORV_TEST_UNIT
