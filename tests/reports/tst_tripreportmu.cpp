// The q7Mu trip report: one page for a one-channel logger, a humidity page or an HT model's
// ambient page after it, written from recordings made the way a download makes them and read
// back with qpdf and poppler: the figures against the data table's, the rows that differ by
// page, the footers with their statement and certificate links, the listing pages.
#include <QApplication>

#include "testenv.h"
#include "mufixtures.h"
#include "../pdf/pdftools.h"

#include "dataview/tablesheet.h"
#include "devices/q7mu/q7mudecode.h"
#include "pdf/cpdf.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

// Writes trip reports from made-up recordings and checks the PDFs by page count, page text and raw
// bytes. A test puts its settings into the one shared application through Use, builds a recording
// with a fixture, changes driver fields where a case needs it, and only then writes, because later
// changes would not reach the PDF. Two tests build a CPdf directly instead: one reads only the
// graph's axis, the other needs the return value of a failed save. The application lives from
// initTestCase to cleanupTestCase, so settings and table contents carry over between tests and
// data rows; each test therefore calls Use before it makes its recording.
class TstTripReportMu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Nothing in this class adds entries to the list; the same one goes to the report writer and
    // to the CPdf objects built here.
    QList<TextTableEntry> m_table;
    std::unique_ptr<CMainApp> m_app;

    // Copies the settings into the application and returns a reference to that copy, not to the
    // argument. A temporary such as ReportSettings() can therefore be passed safely past the end
    // of the statement, but the next call to Use changes what an earlier reference shows.
    const AppSettings& Use(const AppSettings& settings)
    {
        m_app->m_settings = settings;
        return m_app->m_settings;
    }

    using Written = WrittenReport;

    // The default name is reused, so a second report written under it takes the place of the first
    // on disk. Tests that write more than one report pass their own names.
    Written Write(MuRecording& r, const QString& name = QStringLiteral("report.pdf"))
    {
        return WriteTripReport(*m_app, m_table, SourceOf(r), r.record, m_dir.filePath(name), QStringLiteral("mu-"));
    }

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase() { m_app.reset(); }
    // Qt Test forgets these patterns when a test function ends, so the call belongs in init, which
    // runs before every test and data row, and not in initTestCase. A warning that mentions
    // libharu then fails the test even when the finished PDF passes its other checks.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void pagesByModel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reportPages");
        QTest::newRow("one channel") << "q7Mu" << 1;
        QTest::newRow("humidity") << "q7MuH" << 2;
        QTest::newRow("two probes") << "q7HT" << 2;
    }
    void pagesByModel()
    {
        QFETCH(QString, kind);
        QFETCH(int, reportPages);
        AppSettings settings = ReportSettings();
        // Zero leaves the listing out, so the page count below is the report's alone.
        // ReportSettings() as it comes has the listing on, which the second half of the test
        // relies on.
        settings.pdfstatus = 0;
        Use(settings);
        const QList<double> celsius = FridgeDay(300);
        MuRecording r = kind == "q7MuH" ? WithHumidity(settings, celsius)
            : kind == "q7HT"            ? TwoProbes(settings, FridgeDay(300))
                                        : OneChannel(settings, celsius);
        const Written w = Write(r, kind + ".pdf");
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        QCOMPARE(w.pages, reportPages);
        QVERIFY(PageText(w.path, 1).contains("(p.1)"));

        // With the listing on, its pages follow the report's.
        Use(ReportSettings());
        // The same recording is written again and only the application's settings differ, so the
        // extra pages can come from nothing but the listing.
        const Written listed = Write(r, kind + "-listed.pdf");
        QVERIFY(QpdfCheckPasses(listed.path));
        QVERIFY(listed.pages > reportPages);
    }

    // The temperature axis is the driver's, so a PDF range set in the preferences (kept in °C)
    // replaces the recorded extremes, in the unit shown; a humidity page takes its own range.
    void axisFromThePdfRanges_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("axis"); // low, high, step
        // The four temperature rows each cover twelve steps: here 5 - 6 = -1 to 5 + 6 = 11 by 1,
        // and for the -10 to 30 range 32 - (-16) = 48 = 12 × 4. The humidity row covers ten: 68 -
        // 28 = 40 = 10 × 4.
        QTest::newRow("recorded 5.00: around 5") << false << true << 0 << QList<int>{-1, 11, 1};
        // 5 × 9/5 + 32 = 41, and six steps of 1 either side give 35 and 47.
        QTest::newRow("recorded 5.00 is 41 °F") << false << false << 0 << QList<int>{35, 47, 1};
        QTest::newRow("range -10 to 30: span 40, step 4") << true << true << 0 << QList<int>{-16, 32, 4};
        // The limits are converted before the axis is laid out: -10 °C is 14 °F and 30 °C is 86
        // °F, a span of 72, or twelve steps of 6.
        QTest::newRow("range -10 to 30 is 14 to 86 °F") << true << false << 0 << QList<int>{14, 86, 6};
        QTest::newRow("humidity range 30 to 70: span 40, step 4") << true << true << 1 << QList<int>{28, 68, 4};
    }
    void axisFromThePdfRanges()
    {
        QFETCH(bool, manual);
        QFETCH(bool, celsius);
        QFETCH(int, channel);
        QFETCH(QList<int>, axis);
        const AppSettings& settings = Use(ReportSettings(3, celsius));
        // Ten equal readings make the recorded minimum and maximum the same, so the automatic rows
        // also cover a recording with no span of its own. The humidity model is used throughout
        // because channel 1 has to exist for the last row.
        MuRecording r = WithHumidity(settings, QList<double>(10, 5.0));
        r.driver->m_pdfManualRange1 = manual;
        // The limits are set on the automatic rows too, where only the manual flag keeps them from
        // being used. They stay in °C on the Fahrenheit rows.
        r.driver->m_pdfRangeMin1 = -10;
        r.driver->m_pdfRangeMax1 = 30;
        r.driver->m_pdfManualRange2 = manual;
        r.driver->m_pdfRangeMin2 = 30;
        r.driver->m_pdfRangeMax2 = 70;
        CPdf pdf(nullptr, settings, m_table);
        const ReportGraph::GraphAxis shown = pdf.MuTrendGraph(r.record, channel, 35).axis;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{shown.low, shown.high, shown.step}), axis);
    }

    // The report's figures are the data table's, for the first channel and the second.
    void figuresEqualTheTable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("one channel") << "q7Mu" << true;
        QTest::newRow("humidity") << "q7MuH" << true;
        QTest::newRow("humidity, Fahrenheit") << "q7MuH" << false;
        QTest::newRow("two probes") << "q7HT" << true;
        QTest::newRow("two probes, Fahrenheit") << "q7HT" << false;
    }
    void figuresEqualTheTable()
    {
        QFETCH(QString, kind);
        QFETCH(bool, celsius);
        const AppSettings& settings = Use(ReportSettings(3, celsius));
        const QList<double> values = FridgeDay(400);
        MuRecording r = kind == "q7MuH" ? WithHumidity(settings, values)
            : kind == "q7HT"            ? TwoProbes(settings, values)
                                        : OneChannel(settings, values);
        // Both bookmarks lie within the 400 readings, which gives the bookmark row something to
        // count.
        r.driver->Quorv.bookmarkCount = 2;
        r.driver->Quorv.bookmarks[0] = 10;
        r.driver->Quorv.bookmarks[1] = 350;
        const Written w = Write(r);
        QVERIFY(w.saved);
        QVERIFY(QpdfCheckPasses(w.path));

        // Read after Write, because nothing else in this test hands the recording to the table.
        const TableSheet& sheet = m_app->m_table->m_sheet;
        const QString first = PageText(w.path, 1);
        // Report label first, table label second. They differ only for the mean kinetic
        // temperature, which the report shortens.
        const std::pair<const char*, const char*> same[] = {
            {"Maximum Temperature:", "Maximum Temperature:"}, {"Minimum Temperature:", "Minimum Temperature:"},
            {"Average Temperature:", "Average Temperature:"}, {"Mean Kinetic Temp:", "Mean Kinetic Temperature:"},
            {"Active Bookmarks:", "Active Bookmarks:"},       {"Status:", "Status:"},
            {"Started Time:", "Started Time:"},               {"Stopped Time:", "Stopped Time:"},
            {"Started by:", "Started by:"},                   {"Memory Used:", "Memory Used:"},
            {"Stopped by:", "Stopped by:"},
        };
        for (const auto& [reportLabel, tableLabel] : same) {
            // The HT models' pages have no bookmark row.
            if (kind == "q7HT" && QByteArray(reportLabel) == "Active Bookmarks:")
                continue;
            // The label is part of the searched text, so a right figure beside the wrong label
            // does not pass.
            const QString expected = QString::fromLatin1(reportLabel) + " " + TableValue(sheet, tableLabel);
            QVERIFY2(first.contains(expected), qPrintable(expected + " in " + first));
        }
        // Both count records, not words, and every record stands for one interval, whatever the
        // words a record takes.
        const qint64 samples = r.driver->Quorv.recordCount / r.record.m_wordsPerRecord;
        QVERIFY(first.contains("Total Records: " + QString::number(samples)));
        QCOMPARE(TableValue(sheet, "Total Records:"), QString::number(samples));
        QVERIFY(first.contains("Time within Spec: " + TableValue(sheet, "Time within Specifications:")));
        // Ties the table to a value worked out here, and the next line ties the report to the
        // table, so the two cannot agree on a wrong duration. For 400 records the duration is 400
        // intervals, not the 399 gaps between them.
        QCOMPARE(TableValue(sheet, "Trip Duration:"), CTable::FormatDuration(samples, 60));
        QVERIFY(first.contains("Trip Duration: " + TableValue(sheet, "Trip Duration:")));
        if (kind == "q7Mu")
            return;

        // The second channel's figures stand in the table's second column.
        const QString second = PageText(w.path, 2);
        // Only the report's wording changes with the model: the table keeps its "Temperature:"
        // labels for the humidity column as well, so the lookup below always asks for those.
        const QString name = kind == "q7MuH" ? QStringLiteral("Humidity") : QStringLiteral("Temperature");
        for (const char* stat : {"Maximum", "Minimum", "Average"}) {
            const QString expected = QString::fromLatin1(stat) + " " + name + ": "
                + TableValue(sheet, QString::fromLatin1(stat) + " Temperature:", 4);
            QVERIFY2(second.contains(expected), qPrintable(expected + " in " + second));
        }
        // A mean kinetic temperature makes sense only for a temperature channel, so the humidity
        // page must not print one.
        if (kind == "q7HT")
            QVERIFY(second.contains("Mean Kinetic Temp: " + TableValue(sheet, "Mean Kinetic Temperature:", 4)));
        else
            QVERIFY(!second.contains("Mean Kinetic Temp:"));
    }

    void secondPageRows()
    {
        const AppSettings& settings = Use(ReportSettings());
        MuRecording humidity = WithHumidity(settings, FridgeDay(120));
        const Written h = Write(humidity, QStringLiteral("humidity.pdf"));
        const QString page2 = PageText(h.path, 2);
        // Humidity thresholds in percent under "Hum.", unlimited trips "Multiple".
        QVERIFY(page2.contains("Type: Hum. Consecutive Total Out of Spec."));
        QVERIFY(page2.contains("EH: +90.00%"));
        QVERIFY(page2.contains("EL: +10.00%"));
        QVERIFY(page2.contains("Trips Remaining: Multiple"));
        QVERIFY(PageText(h.path, 1).contains("Conf. Trip Dur.: 030d 12h00m00s"));
        QVERIFY(page2.contains("Device Type: Multi-use Int.Temp/Hum"));
        QVERIFY(page2.contains("Humidity %R.H."));
        QVERIFY(!page2.contains("Calibration due:"));

        MuRecording ht = TwoProbes(settings, FridgeDay(120));
        const Written t = Write(ht, QStringLiteral("ht.pdf"));
        // These rows must stand on both pages of an HT report, unlike the humidity report's second
        // page, which has no calibration row.
        for (int page : {1, 2}) {
            const QString text = PageText(t.path, page);
            QVERIFY(text.contains("Device Type: Multi-use High Temp."));
            QVERIFY(text.contains("Type: Temp."));
            QVERIFY(text.contains("Calibration due:"));
            QVERIFY(!text.contains("Active Bookmarks:"));
        }
        // The checks in the loop hold for either page, so it is these titles that show the
        // external probe comes first and the ambient one second.
        QVERIFY(PageText(t.path, 1).contains("External Temperature °C"));
        QVERIFY(PageText(t.path, 2).contains("Ambient Temperature °C"));
        QVERIFY(PageText(t.path, 2).contains("EH: +40.00°C"));
    }

    void deviceTypeAndTrips()
    {
        const AppSettings& settings = Use(ReportSettings());
        MuRecording single = OneChannel(settings, FridgeDay(50), QStringLiteral("q7"));
        // Trips remaining is the maximum less the number made, 3 - 5 = -2, and the report prints
        // the negative figure instead of stopping at zero. Both fields are set before Write, which
        // reads them.
        single.driver->Quorv.tripMax = 3;
        single.driver->Quorv.tripNumber = 5;
        const QString text = PageText(Write(single).path, 1);
        QVERIFY(text.contains("Device Type: Single use Int.Temp."));
        QVERIFY(text.contains("Trips Remaining: -2"));
        QVERIFY(text.contains("Time Zone GMT:+530"));
        QVERIFY(text.contains("Firmware Version: 5.08B"));
        QVERIFY(text.contains("Battery: 2.85V - 89%"));
    }

    // The footer by firmware and model: the accuracy sentence, the logger's statement of
    // accuracy for the typical-accuracy and HT loggers, the certificate for those the maker
    // calibrates.
    void footers_data()
    {
        QTest::addColumn<QString>("model");
        // The major version is the high byte: 0x0508 is major 5 and 0x0601 is major 6.
        QTest::addColumn<quint16>("version");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("sentence");
        // The expected years fit the serial's third character read as a hexadecimal digit and
        // added to 2010: 9 gives 2019 and C, which is 12, gives 2022. X is no such digit and
        // leaves 2010.
        QTest::addColumn<QString>("statement"); // the link's year folder, empty: no link
        QTest::addColumn<bool>("certificate");
        QTest::newRow("major 5") << "q7Mu" << quint16(0x0508) << "1M9A123456"
                                 << "This q7Mu has an accuracy of +/-0.3°C" << "" << true;
        QTest::newRow("major 6") << "q7Mu" << quint16(0x0601) << "1M9A123456"
                                 << "This q7Mu with a Typ. temperature accuracy" << "2019" << true;
        QTest::newRow("year from C") << "q7Mu" << quint16(0x0601) << "1MC0000001"
                                     << "This q7Mu with a Typ. temperature accuracy" << "2022" << true;
        QTest::newRow("no year digit") << "q7Mu" << quint16(0x0601) << "1MX0000001"
                                       << "This q7Mu with a Typ. temperature accuracy" << "2010" << true;
        QTest::newRow("single use q7") << "q7" << quint16(0x0508) << "1M9A123456"
                                       << "This q7 has an accuracy of +/-0.3°C" << "" << false;
        // Has a statement link but no certificate, so the two cannot be decided by one condition.
        QTest::newRow("partner model") << "PeloraMu" << quint16(0x0601) << "1M9A123456"
                                       << "This PeloraMu with a Typ." << "2019" << false;
    }
    void footers()
    {
        QFETCH(QString, model);
        QFETCH(quint16, version);
        QFETCH(QString, serial);
        QFETCH(QString, sentence);
        QFETCH(QString, statement);
        QFETCH(bool, certificate);
        AppSettings settings = ReportSettings();
        settings.pdfstatus = 0;
        Use(settings);
        MuRecording r = OneChannel(settings, FridgeDay(60), model);
        r.driver->Quorv.version = version;
        // The serial is set in the driver and as the record's label, so the printed text and the
        // links carry the row's serial whichever of the two they are built from.
        r.driver->Quorv.serial.SetText(serial);
        r.record.m_label = serial;
        const Written w = Write(r);
        QVERIFY(QpdfCheckPasses(w.path));
        const QString text = PageText(w.path, 1);
        QVERIFY2(text.contains(sentence), qPrintable(text));
        // Comparing two booleans checks both directions: the line must be there before major 6 and
        // must be gone from major 6 on. The link and certificate checks below work the same way.
        QCOMPARE(text.contains("File Created by:QuorvManager"), version < 0x0600);
        const QByteArray statementUri = "https://quorv.com/Quorv/" + statement.toLatin1()
            + "/QuorvStatementOfAccuracy_" + serial.toLatin1() + ".pdf";
        // Link targets are annotations and not page text, so they are looked for in the file's
        // bytes. PDF strings may hold escaped characters, which have to be undone before a plain
        // search can match.
        const QByteArray pdf = Unescape(w.pdf);
        QCOMPARE(pdf.contains("/URI (" + statementUri + ")"), !statement.isEmpty());
        QCOMPARE(text.contains("Statement of accuracy: #" + serial), !statement.isEmpty());
        QCOMPARE(pdf.contains("/URI (https://quorv.com/Quorv/calCert/CalCert_" + serial.toLatin1() + "_Latest.pdf)"),
                 certificate);
        QCOMPARE(text.contains("traceable to National Institute"), certificate);
    }

    void unwritablePathFails()
    {
        const AppSettings& settings = Use(ReportSettings());
        MuRecording r = OneChannel(settings, FridgeDay(30));
        // Write is bypassed here, so the table has to be filled by hand first:
        // m_loggerColumns.first() needs a list that is not empty.
        m_app->m_table->FillHeader(QList<TableSource>{SourceOf(r)});
        m_app->m_table->FillTable(QList<TableSource>{SourceOf(r)});
        CPdf pdf(nullptr, settings, m_table);
        // The folders in the path do not exist, so the file cannot be created, and the failure has
        // to come back as false. The pattern set in init still applies, so a libharu warning on
        // the way would fail the test.
        QVERIFY(!pdf.CreateTripReport(&r.record, m_app->m_table->m_loggerColumns.first(),
                                      m_dir.filePath("missing/folder/report.pdf")));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstTripReportMu)
#include "tst_tripreportmu.moc"
} // namespace QUORV_TEST_UNIT
