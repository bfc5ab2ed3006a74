// The maintenance documents written from recordings made the way a download makes them and from
// production-log lines the bench itself writes, read back with qpdf and poppler: the heat
// treatment protocol, the quality report (which shows the logged test, passed or failed, and
// nothing it does not hold), the statements of accuracy of one serial or a lot, and the save
// that fails without leaving a file.
#include <QApplication>

#include "testenv.h"
#include "reportfixtures.h"
#include "lcdmufixtures.h"
#include "../pdf/pdftools.h"

#include "app/cfile.h"
#include "pdf/cpdf.h"
#include "production/productionrules.h"
#include "reports/productiontest.h"

#include <QDir>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

// Fixed moments let the expected texts be written as literals. In both dates the day and the month
// differ, so a swapped order would show: kTested must print as 03/12/2026 and kStart as 01/03/26,
// or as 26/03/01 in the Japanese order.
const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));
const QDateTime kTested(QDate(2026, 12, 3), QTime(14, 5, 33));

LogIdentity Identity(const QString& serial)
{
    LogIdentity id;
    // With present set, the log line carries the identity block. A default LogIdentity leaves it
    // out, and the parser test uses that to get the shorter form of the line.
    id.present = true;
    id.name = QStringLiteral("q7LcdMuH");
    id.serial = serial;
    id.description = QStringLiteral("Store room");
    id.firmware = QStringLiteral("5.08A");
    id.battery = 312;
    return id;
}

// A log line as the bench writes it, "," between the fields; a failed run's results start
// "ERROR...".
QString LogLine(const LogIdentity& id, const QString& results, const QDateTime& when = kTested)
{
    AppSettings s = QuietSettings();
    // This index must stand for the comma, because the parser test builds its header with ',' and
    // cuts a line with section(',').
    s.csvSepIndex = 2;
    // The parser test reads these bits back: TurnOff and DoubleCheck come out as "Yes", and the
    // clean calibration, which is not set here, as "-".
    s.prodStatus = ProdBit::Configure | ProdBit::TurnOff | ProdBit::DoubleCheck;
    s.prodTemplate = QStringLiteral("C:/Prod/Templates/cold_room.qrv");
    // The test's start is put two seconds before its end, so a line logged at 14:05:33 must also
    // yield 14:05:31. The last argument marks the run as failed and follows from the prefix of the
    // results, so text and flag cannot disagree.
    return ProductionLogLine(when, id, s, when.addSecs(-2), results, results.startsWith("ERROR..."));
}

} // namespace

// All tests share one application object and one temporary folder. Settings assigned by one test
// stay in force for the next, so a test whose figures depend on unit or language must assign its
// own before it builds recordings or a CPdf. Each output file needs its own name, since nothing is
// cleared between tests.
class TstMaintReports : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    // The folder and every PDF or log written into it are removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Written, checked by qpdf, and its text with the runs of white space made one blank.
    QString Checked(bool written, const QString& path)
    {
        // QVERIFY returns from its function without a value, which a function returning QString
        // does not allow, so each check sits in its own lambda. A failed check therefore leaves
        // just the lambda: the test is marked as failed, but Checked still goes on to read the
        // text.
        [&] { QVERIFY(written); }();
        [&] { QVERIFY(QpdfCheckPasses(path)); }();
        return PdfText(path).simplified();
    }

private slots:
    // Qt Test runs this once before the other slots, so they can all rely on m_app being set.
    void initTestCase()
    {
        m_app = ReportApp();
        QVERIFY(m_dir.isValid());

    }

    void heatReportShowsTheLoggersSpecification_data()
    {
        // The columns must be declared before the first row, and the values streamed into a row
        // must follow their order and types. QFETCH later asks for the same names with the same
        // types.
        QTest::addColumn<bool>("lcdMu");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("q7Lcd °C") << false << true
                                  << QStringList{"LS9A123456", "Single use Int.Temp.", "GMT:+1", "5.08A", "1.26.02 Admin",
                                                 "3.00V - 100%", "Celsius", "Cold room 4", "1 sec"};
        QTest::newRow("q7Lcd °F") << false << false << QStringList{"LS9A123456", "Fahrenheit", "°F"};
        QTest::newRow("q7LcdMu humidity") << true << true
                                          << QStringList{"LM9B000001", "Multi-use Temp/Hum", "3.12V - 100%",
                                                         "Store room", "7"};
    }
    void heatReportShowsTheLoggersSpecification()
    {
        QFETCH(bool, lcdMu);
        QFETCH(bool, celsius);
        QFETCH(QStringList, texts);
        // The settings come first because both the recording and the writer are built from them. A
        // change of unit after that point could leave the two at odds.
        m_app->m_settings = ReportSettings(3, celsius);
        const QString path = Path(QStringLiteral("heat_%1_%2.pdf").arg(lcdMu).arg(celsius));
        // Both recordings are declared outside the branches because record only points into one of
        // them. Declared inside, the recording would be gone before the report is written.
        LcdRecording lcd;
        LcdMuRecording mu;
        const LoggerRecord* record = nullptr;
        if (lcdMu) {
            mu = LcdMuRecordingOf(m_app->m_settings, "LM9B000001", kStart, 60, FridgeDay(200), Humidities(200));
            record = &mu.record;
        } else {
            Q7LcdConfig sector = LcdSector(1, 200);
            lcd = DecodedRecording(m_app->m_settings, sector, FridgeDay(200));
            record = &lcd.record;
        }
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        // The report is written while the arguments of Checked are being evaluated, so the file is
        // there by the time qpdf and the text reader open it.
        const QString text = Checked(pdf.CreateHeatTreatReport(*record, path), path);
        for (const QString& t : texts)
            QVERIFY2(text.contains(t), qPrintable(t));
        // The record's own range, in the unit of the settings.
        const auto shown = [&](int c) { return celsius ? c : int(c * 9.0 / 5.0 + 32.0); };
        // The conversion cuts the fraction off toward zero, as int() does: 75 gives 167 and -40
        // stays -40. The format puts a plus sign before the upper limit, so it suits recordings
        // whose upper limit is not negative.
        const QString range = QString::asprintf("%d to +%d°%c", shown(record->m_range[0]), shown(record->m_range[1]),
                                                celsius ? 'C' : 'F');
        QVERIFY2(text.contains(range), qPrintable(range));
        for (const char* fixed : {"Specification & Configuration", "Virus Heat Treat Protocol", "167°F [75°C]",
                                  "Cleaning to Prevent the Flu", "has been tested in the environmental chamber"})
            QVERIFY2(text.contains(QString::fromUtf8(fixed)), fixed);
        // The heat protocol holds no test result, so the word of a passed test must not turn up in
        // it.
        QVERIFY(!text.contains("Pass"));
    }

    // The specification values worked out from the sector: the battery charge by each family's
    // own rule (the q7Lcd's display steps, the multi-use mix of voltage and resistance), unlimited trips, the range in °F, the record count of a multi-use logger, the
    // start time in the Japanese order of the q7LcdMu family only.
    void specificationRowsFollowTheSector_data()
    {
        QTest::addColumn<bool>("lcdMu");
        QTest::addColumn<int>("battery");
        QTest::addColumn<int>("tripsAllowed");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("rows");
        // The percentage is padded to three places, hence two blanks before 75 and three before 0.
        // These rows are compared before they reach a PDF, so tabs and blanks count here, unlike
        // in the simplified page text.
        QTest::newRow("q7Lcd 2.85 V") << false << 285 << 10 << true << 3
                                      << QStringList{"Battery:\t|\t2.85V -  75%", "Trips Remaining:\t|\t9"};
        // 0xFFFF allowed trips means no limit and must read "Multiple" instead of a number. The
        // 2.59 V used here gives 0%, while the same voltage gives 63% in the q7LcdMu row below, so
        // the two battery rules cannot be exchanged unnoticed.
        QTest::newRow("q7Lcd below its mark") << false << 259 << 0xFFFF << true << 3
                                              << QStringList{"Battery:\t|\t2.59V -   0%",
                                                             "Trips Remaining:\t|\tMultiple",
                                                             "Start Time:\t|\t01/03/26 08:00"};
        QTest::newRow("q7LcdMu 2.59 V") << true << 259 << 10 << true << 3
                                        << QStringList{"Battery:\t|\t2.59V -  63%", "Trips Remaining:\t|\t7",
                                                       "Total Records:\t|\t100", "Start Time:\t|\t01/03/26 08:00"};
        // The limits of -40 and 80 °C set in the test must appear as -40 and +176°F, since 80 * 9
        // / 5 + 32 = 176.
        QTest::newRow("q7LcdMu Japanese, °F") << true << 300 << 0xFFFF << false << 9
                                              << QStringList{"Battery:\t|\t3.00V - 100%",
                                                             "Temp. Range:\t|\t-40 to +176°F",
                                                             "Start Time:\t|\t26/03/01 08:00"};
    }
    void specificationRowsFollowTheSector()
    {
        QFETCH(bool, lcdMu);
        QFETCH(int, battery);
        QFETCH(int, tripsAllowed);
        QFETCH(bool, celsius);
        QFETCH(int, language);
        QFETCH(QStringList, rows);
        m_app->m_settings = ReportSettings(language, celsius);
        QStringList shown;
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        if (lcdMu) {
            LcdMuRecording mu = LcdMuRecordingOf(m_app->m_settings, "LM9B000001", kStart, 60, FridgeDay(100));
            // The configuration is changed after the recording was made, and the rows must still
            // follow it, so they have to be worked out from the driver's current values. In the
            // q7Lcd branch the sector is changed before it is decoded.
            Q7LcdMuConfig& c = mu.driver->Quorv;
            c.vBatt = quint16(battery);
            c.maxTrip = quint16(tripsAllowed);
            c.intTemp.rangeLow = -40;
            c.intTemp.rangeHigh = 80;
            c.startTime.Set(kStart);
            SetBit(c.status[0], 3, true);
            shown = pdf.MaintenanceSpecificationRows(mu.record);
            // A record size of zero allows no record count. The row must stay, with nothing after
            // its last tab. This is done after shown was taken, so the rows compared below keep
            // their count of 100.
            mu.record.m_wordsPerRecord = 0;
            QVERIFY(pdf.MaintenanceSpecificationRows(mu.record).contains("Total Records:\t|\t"));
        } else {
            Q7LcdConfig sector = LcdSector(60, 100);
            sector.battery = quint16(battery);
            sector.tripMax = quint16(tripsAllowed);
            sector.startTime.Set(kStart);
            SetBit(sector.status[0], 3, true);
            const LcdRecording lcd = DecodedRecording(m_app->m_settings, sector, FridgeDay(100));
            shown = pdf.MaintenanceSpecificationRows(lcd.record);
        }
        // Both families must give the same number of rows. Their order is not checked, but each
        // expected row has to match a whole row exactly, not a part of one.
        QCOMPARE(shown.size(), 16);
        for (const QString& row : rows)
            QVERIFY2(shown.contains(row), qPrintable(row + " in " + shown.join(" / ")));
    }

    // An oRik record has no report body: the page still comes out, with no specification rows.
    void heatReportOfAFamilyWithoutBody()
    {
        LoggerRecord record;
        record.m_type = DeviceTypeORik;
        record.m_deviceName = QStringLiteral("oRik");
        const QString path = Path(QStringLiteral("heat_orik.pdf"));
        // The settings are those the previous test left behind. The texts checked here are a fixed
        // heading and a missing label, not a figure in some unit.
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        const QString text = Checked(pdf.CreateHeatTreatReport(record, path), path);
        QVERIFY(text.contains("Cleaning to Prevent the Flu"));
        QVERIFY(!text.contains("Serial Number:"));
    }

    // The quality report prints the test as logged: a failed test never reads "Pass", and every
    // figure comes from the log line.
    void qualityReportShowsTheLoggedTest_data()
    {
        QTest::addColumn<QString>("results");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        // The figures must keep the digits of the log line: 25.12 and 45.3 are neither rounded nor
        // filled up, and 45.30 further down keeps its last zero.
        QTest::newRow("passed") << "Done...T=25.12 H=45.3 Double Check: OK His:OK"
                                << QStringList{"Pass", "25.12°C", "45.3%RH", "His:OK", "Double Check: OK"}
                                << QStringList{"ERROR"};
        QTest::newRow("failed") << "ERROR...T=24.9 H=51 Double Check: ERROR LowBatt"
                                << QStringList{"ERROR", "24.9°C", "51%RH", "LowBatt"} << QStringList{"Pass"};
        // No blank follows the humidity here, so its value must also end where the text ends.
        QTest::newRow("humidity ends the field") << "Done...T=25.12 H=45.30" << QStringList{"25.12°C", "45.30%RH"}
                                                 << QStringList{};
        // A dash in place of a reading is carried over as it stands and gives "-°C", not a zero
        // that could pass for a measurement.
        QTest::newRow("no sensor read") << "ERROR...T=- H=- Serial: ERROR" << QStringList{"Serial: ERROR"}
                                        << QStringList{"Pass", "-°C"};
    }
    void qualityReportShowsTheLoggedTest()
    {
        QFETCH(QString, results);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        m_app->m_settings = ReportSettings();
        const LcdMuRecording mu
            = LcdMuRecordingOf(m_app->m_settings, "LM9B000001", kStart, 60, FridgeDay(100), Humidities(100));
        // The row's tag becomes part of the file name, with its blanks turned into underscores, so
        // each row writes its own file.
        const QString path = Path(QStringLiteral("quality_%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        const QString text
            = Checked(pdf.CreateQualityReport(mu.record, LogLine(Identity("LM9B000001"), results), path), path);
        // These texts come from LogLine and hold for every row: the time of the entry, the start
        // two seconds earlier and the template's file name. The template's folder must not be
        // printed, which the last check of this test makes sure of.
        for (const QString& t : texts + QStringList{"03/12/2026", "14:05:33", "cold_room.qrv", "14:05:31 03/12/2026",
                                                    "Quality Report", "LM9B000001"})
            QVERIFY2(text.contains(t), qPrintable(t));
        for (const QString& t : absent)
            QVERIFY2(!text.contains(t), qPrintable(t));
        QVERIFY(!text.contains("C:/Prod"));
    }

    void qualityReportWithoutATest()
    {
        const LcdMuRecording mu = LcdMuRecordingOf(m_app->m_settings, "LM9B000001", kStart, 60, FridgeDay(50));
        const QString path = Path(QStringLiteral("quality_none.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        // An empty log line is valid input and means that no test was found. The report is still
        // written, without the test's labels or a result.
        const QString text = Checked(pdf.CreateQualityReport(mu.record, QString(), path), path);
        QVERIFY(text.contains("Quality Report"));
        QVERIFY(!text.contains("Test Date:"));
        QVERIFY(!text.contains("Pass"));
    }

    // The log line read by its format: with and without the identity block, and what is not a
    // test record (the header, a line cut short).
    void productionLinesAreReadByTheirFormat()
    {
        const ProductionTest full = ParseProductionTest(LogLine(Identity("LM9B000001"), "Done...T=20 H=40"));
        QVERIFY(full.valid);
        QCOMPARE(full.serial, QString("LM9B000001"));
        QCOMPARE(full.turnOff, QString("Yes"));
        QCOMPARE(full.cleanCal, QString("-"));
        QCOMPARE(full.doubleCheck, QString("Yes"));
        QCOMPARE(full.temperature, QString("20"));
        QCOMPARE(full.humidity, QString("40"));
        QVERIFY(full.Passed());

        // Without the identity block the fields after it move forward, so the template path checks
        // that the parser allows for the shift. The results hold a temperature but no humidity,
        // and the temperature must still be read.
        const ProductionTest bare = ParseProductionTest(LogLine(LogIdentity{}, "ERROR...T=20"));
        QVERIFY(bare.valid);
        QVERIFY(bare.serial.isEmpty());
        QCOMPARE(bare.templatePath, QString("C:/Prod/Templates/cold_room.qrv"));
        QCOMPARE(bare.temperature, QString("20"));
        QVERIFY(!bare.Passed());

        QVERIFY(!ParseProductionTest(ProductionLogHeader(',')).valid);
        // Keeping fields 0 to 11 leaves the first twelve, too few for a test record that has an
        // identity block.
        QVERIFY(!ParseProductionTest(LogLine(Identity("X"), "Done").section(',', 0, 11)).valid);
    }

    // "A12" is not "A123": the newest line of exactly this serial, across the yearly files.
    void productionTestMatchesTheSerialExactly()
    {
        const QString folder = Path(QStringLiteral("prod"));
        QVERIFY(QDir().mkpath(folder + "/2025"));
        // The three lines differ in temperature, so the value found tells which line was chosen:
        // 21 is a year too old, 22 is right, and 23 belongs to the longer serial.
        const QString older = LogLine(Identity("LM9B0001"), "Done...T=21", kTested.addYears(-1));
        const QString newer = LogLine(Identity("LM9B0001"), "ERROR...T=22", kTested);
        // This line is the newest of all, one day after the right one, so a search that compared
        // only the start of the serial would return it.
        const QString longer = LogLine(Identity("LM9B00012"), "Done...T=23", kTested.addDays(1));
        QVERIFY(QuorvTest::WriteTestFile(folder + "/2025/QuorvManagerAdmin_2025.csv",
                                         (ProductionLogHeader(',') + older).toUtf8()));
        // The older year lies in a subfolder and the current one in the folder itself, and the
        // search has to cover both. This file has no header, so its first line must be read as
        // data.
        QVERIFY(QuorvTest::WriteTestFile(folder + "/QuorvManagerAdmin_2026.csv", (newer + longer).toUtf8()));
        const ProductionTest found = ParseProductionTest(FindProductionTest(*m_app->m_file, folder, "LM9B0001"));
        QCOMPARE(found.serial, QString("LM9B0001"));
        QCOMPARE(found.temperature, QString("22"));
        // "LM9B000" begins every serial in the two files but equals none, so the result must be
        // empty.
        QVERIFY(FindProductionTest(*m_app->m_file, folder, "LM9B000").isEmpty());
    }

    void statementShowsTheModelsGrid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("MuC") << "q7LcdMuC" << 0x0500 << "LM9C000001"
                             << QStringList{"Full Range", "-200°C to +130°C", "±0.5°C"} << QStringList{"%RH", "probe"};
        // This row and the next share name and serial and differ in firmware alone: 0x0600 must
        // give 0 to 100%RH with ±1.8%RH, and 0x0500 must give 10 to 90%RH with ±2.0%RH.
        QTest::newRow("MuH new sensor") << "q7MuH" << 0x0600 << "1M9A000002"
                                        << QStringList{"±0.2°C", "0%RH to 100%RH", "±1.8%RH"}
                                        << QStringList{"±2.0%RH"};
        QTest::newRow("MuH old sensor") << "q7MuH" << 0x0500 << "1M9A000002"
                                        << QStringList{"±0.2°C", "10%RH to 90%RH", "±2.0%RH"}
                                        << QStringList{"±1.8%RH"};
        QTest::newRow("LcdMuH old") << "q7LcdMuH" << 0x0400 << "LM8A000003" << QStringList{"±0.3°C", "±2.0%RH"}
                                    << QStringList{"±0.2°C"};
        // With a probe the grid is split by operating condition instead of showing one full range,
        // and the starred accuracy needs its footnote "* without probe".
        QTest::newRow("TB probe") << "q7MuTB" << 0x0500 << "1MBA000004"
                                  << QStringList{"Operating condition", "-10°C to +130°C", "outside", "±0.5°C *",
                                                 "* without probe"}
                                  << QStringList{"Full Range"};
        QTest::newRow("Ardor Plus") << "Ardor Plus" << 0x0500 << "AP9A000005"
                                    << QStringList{"-40°C to +125°C", "±0.2°C"} << QStringList{"%RH"};
    }
    void statementShowsTheModelsGrid()
    {
        QFETCH(QString, name);
        QFETCH(int, firmware);
        QFETCH(QString, serial);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        const QString path = Path(QStringLiteral("statement_%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        const QString text
            = Checked(pdf.CreateStatement(name, serial, "03/12/2026", path, quint16(firmware)), path);
        for (const QString& t : texts + QStringList{"Statement of Accuracy", "Device Name: " + name,
                                                    "Serial: " + serial, "Date: 03/12/2026",
                                                    "valid for 2 years", "here."})
            QVERIFY2(text.contains(t), qPrintable(t));
        for (const QString& t : absent)
            QVERIFY2(!text.contains(t), qPrintable(t));
    }

    // Thirteen serials: twelve on the first line, the thirteenth alone without a trailing comma;
    // the same writer then makes a second, whole statement.
    void lotStatementListsEverySerial()
    {
        QStringList serials;
        for (int i = 1; i <= 13; ++i)
            serials << QString::asprintf("LM9B%04d", i);
        const QString path = Path(QStringLiteral("lot.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        // The list goes in with a comma after its last serial as well, and the writer has to cope
        // with that without printing an empty entry or the final comma.
        const QString text = Checked(pdf.CreateStatementForLot("q7LcdMuH", serials.join(',') + ",", "03/12/2026", path),
                                     path);
        // Simplifying the text turns a line break into a blank, so this unbroken string of twelve
        // serials can be found only if they stand together on one line.
        QVERIFY(text.contains(serials.mid(0, 12).join(',') + ","));
        QVERIFY(text.contains("LM9B0013"));
        QVERIFY(!text.contains("LM9B0013,"));
        QVERIFY(text.contains("±2.0%RH"));
        // The same CPdf writes again, so anything the lot left in it must not spoil the next
        // document. The second file goes through qpdf as well.
        const QString second = Path(QStringLiteral("lot_after.pdf"));
        QVERIFY(Checked(pdf.CreateStatement("q7LcdMu", "LM9B0001", "03/12/2026", second, 0x0500), second)
                    .contains("±0.2°C"));
    }

    // A document that cannot be saved says so and leaves nothing behind.
    void failedSaveIsReported()
    {
        // The parent folders are never created, so the file cannot be opened for writing.
        const QString path = Path(QStringLiteral("missing/folder/Statement.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        QVERIFY(!pdf.CreateStatement("q7LcdMu", "LM9B0001", "03/12/2026", path, 0x0500));
        // An empty record is enough here, as the result to check is that of the save. All three
        // kinds of document go through one writer, so each attempt after the first also follows a
        // failed one.
        LoggerRecord record;
        QVERIFY(!pdf.CreateHeatTreatReport(record, path));
        QVERIFY(!pdf.CreateQualityReport(record, QString(), path));
        QVERIFY(!QFile::exists(path));
    }
};

// The class is declared in a source file, so its moc output has to be included after it. Without
// that the meta-object is missing, through which Qt Test finds the private slots.
QUORV_TEST_WIDGETS_MAIN(TstMaintReports)
#include "tst_maintreports.moc"
} // namespace QUORV_TEST_UNIT
