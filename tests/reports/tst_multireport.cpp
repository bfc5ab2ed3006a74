// The validation report of several q7LcdMu loggers and its raw dataset: for a table of
// selections (one logger, nine humidity loggers, different intervals and starts, loggers
// without humidity) the written PDF passes qpdf, and its cycle, extreme readings and per-logger
// statistics read back with poppler equal the data table's for the same records. The raw
// dataset is compared byte for byte with tests/reports/golden/rawdataset.csv, typed from the
// format's description (regenerate it by hand after an intended change of the format).
#include <QApplication>
#include <QTableWidget>

#include "testenv.h"
#include "lcdmufixtures.h"
#include "../pdf/pdftools.h"

#include "pdf/cpdf.h"
#include "reports/multireport.h"

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

const QDateTime kTen(QDate(2026, 3, 1), QTime(10, 0));
const QString kGolden = QStringLiteral(QUORV_GOLDEN_DIR);

QString WithoutUnit(QString text)
{
    return text.remove(QStringLiteral("°C")).remove(QStringLiteral("°F")).remove(QLatin1Char('%'));
}

// One logger of a selection: its start, interval, samples and whether it records humidity.
struct Logger
{
    int startMinutes = 0;
    quint32 interval = 60;
    int samples = 100;
    bool humidity = false;
};

} // namespace

class TstMultiReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;
    std::unique_ptr<CMainApp> m_app;
    std::vector<LcdMuRecording> m_recordings;

    const AppSettings& Use(const AppSettings& settings)
    {
        m_app->m_settings = settings;
        m_app->m_settings.showStatisticsTable = true;
        return m_app->m_settings;
    }

    // The recordings as the application's list, with the selection of them all.
    QList<LoggerRecord> Make(const QList<Logger>& loggers, QList<int>* selection)
    {
        m_recordings.clear();
        QList<LoggerRecord> records;
        selection->clear();
        for (int k = 0; k < loggers.size(); ++k) {
            const Logger& l = loggers.at(k);
            QList<double> celsius = FridgeDay(l.samples);
            for (double& c : celsius)
                c += 0.37 * k;
            m_recordings.push_back(LcdMuRecordingOf(m_app->m_settings, QStringLiteral("LM9B%1").arg(k + 1, 6, 10, QLatin1Char('0')),
                                                    kTen.addSecs(60 * l.startMinutes), l.interval, celsius,
                                                    l.humidity ? Humidities(l.samples, 0.3 * k) : QList<double>()));
            records.append(m_recordings.back().record);
            selection->append(k);
        }
        return records;
    }

    QList<TableSource> Sources()
    {
        QList<TableSource> sources;
        for (const LcdMuRecording& r : m_recordings)
            sources.append(SourceOf(r));
        return sources;
    }

    struct Written
    {
        bool saved = false;
        int libraryErrors = -1;
        QString path;
        int pages = 0;
    };

    Written Write(const QList<int>& selection, const QList<LoggerRecord>& records, const QString& name)
    {
        Written w;
        w.path = m_dir.filePath(name);
        QFile::remove(w.path);
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        w.saved = pdf.CreateMultiSelectionReport(selection, records, w.path);
        w.libraryErrors = pdf.m_libraryErrors;
        const QByteArray bytes = FileBytes(w.path);
        w.pages = int(bytes.count("/Type /Page\r\n") + bytes.count("/Type /Page\n"));
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(w.path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/multi-" + QTest::currentDataTag() + ".pdf");
        return w;
    }

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase()
    {
        m_recordings.clear();
        m_app.reset();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void figuresEqualTheTable_data()
    {
        QTest::addColumn<QList<Logger>>("loggers");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("cycleEnd");
        QTest::newRow("one logger") << QList<Logger>{{0, 60, 120, true}} << true << "01-Mar-2026 11:59:00";
        QList<Logger> nine;
        for (int k = 0; k < 9; ++k)
            nine.append({k, 60, 200, true});
        QTest::newRow("nine humidity loggers") << nine << true << "01-Mar-2026 13:27:00";
        // The slower logger's last reading ends the cycle, counted with its own interval.
        QTest::newRow("intervals and starts, Fahrenheit")
            << QList<Logger>{{0, 60, 100, false}, {5, 120, 100, false}, {10, 30, 100, false}} << false
            << "01-Mar-2026 13:23:00";
        QTest::newRow("loggers without humidity")
            << QList<Logger>{{0, 60, 80, true}, {0, 60, 80, false}, {2, 60, 80, true}} << true
            << "01-Mar-2026 11:21:00";
    }
    void figuresEqualTheTable()
    {
        QFETCH(QList<Logger>, loggers);
        QFETCH(bool, celsius);
        QFETCH(QString, cycleEnd);
        AppSettings settings = ReportSettings(3, celsius);
        settings.pdfstatus = 1 | 4; // listing and mean kinetic temperature
        Use(settings);
        QList<int> selection;
        const QList<LoggerRecord> records = Make(loggers, &selection);
        const QByteArray before = LayoutBytes(m_recordings.front().driver->Quorv);
        const Written w = Write(selection, records, QStringLiteral("multi.pdf"));
        QVERIFY(w.saved);
        // The first logger's figures stood in for the cycle's only while its graph was drawn.
        QCOMPARE(LayoutBytes(m_recordings.front().driver->Quorv), before);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));

        const bool humidity = loggers.first().humidity;
        const QString first = PageText(w.path, 1);
        QVERIFY2(first.contains("Cycle start: 01-Mar-2026 10:00:00"), qPrintable(first));
        QVERIFY2(first.contains("Cycle end: " + cycleEnd), qPrintable(first));
        QVERIFY(first.contains("# Loggers: " + QString::number(loggers.size())));
        QVERIFY(first.contains("This report was generated using the following raw dataset:multi.csv"));

        // The statistics table under the graph of the same records.
        QTableWidget widget;
        CTable& table = *m_app->m_table;
        table.FillStatTable(&widget, Sources());
        const QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
        const QString hottest = "Highest: " + table.m_highest[0].serial + " "
            + CPdf(nullptr, m_app->m_settings, m_table).FormatValue2(int(std::lround(table.m_highest[0].value * 100)))
            + unit;
        QVERIFY2(first.contains(hottest), qPrintable(hottest + " in " + first));
        if (humidity) {
            const QString second = PageText(w.path, 2);
            QVERIFY(second.contains("High & Low spots"));
            QVERIFY(second.contains("Humidity %R.H."));
        }

        const int statsPage = humidity ? 3 : 2;
        const QString stats = PageText(w.path, statsPage);
        QVERIFY2(stats.contains("MaxT" + unit + " MinT" + unit + " AvgT" + unit + " MKT" + unit), qPrintable(stats));
        const CPdf pdf(nullptr, m_app->m_settings, m_table);
        for (int k = 0; k < records.size(); ++k) {
            QString row = QString::number(k + 1) + " " + records.at(k).m_serial;
            for (int stat = 0; stat < 3; ++stat)
                row += " " + WithoutUnit(table.m_sectionRows[stat].values.at(k));
            QString humidityCells;
            if (humidity) {
                for (int stat = 0; stat < 3; ++stat) {
                    const QString value = WithoutUnit(table.m_sectionRows[stat].values2.at(k));
                    humidityCells += " " + (value.isEmpty() ? QStringLiteral("-") : value);
                }
            }
            const QRegularExpressionMatch m =
                QRegularExpression(QRegularExpression::escape(row) + " (\\S+)" + QRegularExpression::escape(humidityCells) + "( |$)")
                    .match(stats);
            QVERIFY2(m.hasMatch(), qPrintable(row + " ... " + humidityCells + " in " + stats));
            // The table keeps no mean kinetic temperature of several q7LcdMu loggers: the one the
            // logger's sector holds for its recording, as a single logger's table shows it.
            const double mkt = WithoutUnit(pdf.FormatTemperature2(m_recordings[size_t(k)].driver->Quorv.intTemp.mkt)).toDouble();
            // The sector keeps hundredths of °C: in °F a step is 0.018.
            QVERIFY2(std::abs(m.captured(1).toDouble() - mkt) <= (celsius ? 0.011 : 0.025), qPrintable(m.captured(1) + " MKT " + QString::number(mkt)));
        }
        // The listing follows the statistics.
        QVERIFY(w.pages > statsPage);
    }

    // Chinese, Japanese and Vietnamese documents take their fonts on every page.
    void languages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << 0;
        QTest::newRow("Japanese") << 9;
        QTest::newRow("Vietnamese") << 11;
    }
    void languages()
    {
        QFETCH(int, language);
        AppSettings settings = ReportSettings(language);
        settings.pdfstatus = 1 | 4;
        Use(settings);
        QList<int> selection;
        const QList<LoggerRecord> records = Make({{0, 60, 60, true}, {1, 60, 60, true}}, &selection);
        const Written w = Write(selection, records, QStringLiteral("language.pdf"));
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(w.path));
        QVERIFY(w.pages >= 4);
    }

    // Tables of 67 rows side by side, three to a page, two with the humidity columns; a page
    // only for rows that remain.
    void statisticsTables_data()
    {
        QTest::addColumn<int>("loggers");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("statsPages");
        QTest::addColumn<double>("row68X"); // where the 68th row's number stands, 0: no such row
        QTest::newRow("67 without humidity") << 67 << false << 1 << 0.0;
        QTest::newRow("70 without humidity") << 70 << false << 1 << 290.0;
        QTest::newRow("140 with humidity") << 140 << true << 2 << 435.0;
    }
    void statisticsTables()
    {
        QFETCH(int, loggers);
        QFETCH(bool, humidity);
        QFETCH(int, statsPages);
        QFETCH(double, row68X);
        Use(ReportSettings());
        QList<LoggerStatRow> rows;
        for (int k = 0; k < loggers; ++k)
            rows.append({QStringLiteral("LM%1").arg(k), 1.0, 2.0, 1.5, 0.0, 40.0, 50.0, 45.0, humidity});
        const QString path = m_dir.filePath("stats.pdf");
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawMultiStatPages(rows, humidity, false);
        QCOMPARE(pdf.m_pageCount, 1 + statsPages);
        QVERIFY(pdf.CloseDocument(path));
        const QList<TextRun> row68 = ReadContent(FileBytes(path)).TextsOf("68");
        QCOMPARE(row68.isEmpty(), row68X == 0.0);
        if (!row68.isEmpty())
            QVERIFY2(row68.first().x > row68X && row68.first().x < row68X + 25, qPrintable(QString::number(row68.first().x)));
    }

    // A reading shared by twelve samples fills the box with nine of them, in sample order.
    void spotsBoxHoldsNine()
    {
        Use(ReportSettings());
        QList<int> selection;
        QList<LoggerRecord> records = Make({{0, 60, 40, false}, {0, 60, 40, false}}, &selection);
        for (int i = 0; i < 12; ++i)
            records[1].m_values[0][i * 3] = 31.5;
        const QList<MultiListingEntry> entries = MultiReport::Entries(selection, records);
        const CycleExtremes x = MultiReport::Extremes(entries, 0);
        QCOMPARE(x.hottest.size(), 12);
        QCOMPARE(x.hottest.at(1).time, kTen.addSecs(3 * 60));
        const Written w = Write(selection, records, QStringLiteral("spots.pdf"));
        const QString text = PageText(w.path, 1);
        QCOMPARE(text.count("Highest: LM9B000002 +31.50°C"), 9);
        QVERIFY(!text.contains("Lowest:"));
    }

    // A selection with a logger of another family is refused with its serial named; nothing
    // is written.
    void mixedFamiliesAreRefused()
    {
        const AppSettings& settings = Use(ReportSettings());
        QList<int> selection;
        QList<LoggerRecord> records = Make({{0, 60, 30, true}}, &selection);
        LcdRecording lcd = DecodedRecording(settings, LcdSector(60, 30), FridgeDay(30));
        records.append(lcd.record);
        selection.append(1);
        const QString refusal = MultiReport::Refusal(selection, records);
        QVERIFY(refusal.contains(lcd.record.m_serial));
        const Written w = Write(selection, records, QStringLiteral("mixed.pdf"));
        QVERIFY(!w.saved);
        QVERIFY(!QFile::exists(w.path));
        QVERIFY(MultiReport::Refusal({0}, records).isEmpty());
        QVERIFY(!MultiReport::Refusal({5, -1}, records).isEmpty());
    }

    void unwritablePathFails()
    {
        Use(ReportSettings());
        QList<int> selection;
        const QList<LoggerRecord> records = Make({{0, 60, 30, true}, {0, 60, 30, true}}, &selection);
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        QVERIFY(!pdf.CreateMultiSelectionReport(selection, records, m_dir.filePath("missing/report.pdf")));
    }

    // Only the name's own ".pdf" ending becomes ".csv".
    void csvPath()
    {
        QCOMPARE(MultiReport::CsvPath("/data/a.pdf.d/q7LcdMu_20260301_100000.pdf"),
                 QString("/data/a.pdf.d/q7LcdMu_20260301_100000.csv"));
        QCOMPARE(MultiReport::CsvPath("C:\\x.pdfs\\r.pdf"), QString("C:\\x.pdfs\\r.csv"));
    }

    void rawDatasetGolden()
    {
        AppSettings settings = ReportSettings();
        Use(settings);
        m_recordings.clear();
        m_recordings.push_back(LcdMuRecordingOf(settings, "LMA0000001", kTen, 60, {21.5, -3.25, 22.0}));
        m_recordings.push_back(
            LcdMuRecordingOf(settings, "LMB0000002", kTen.addSecs(60), 60, {20.0, 20.5, 21.0}, {45.0, 46.5, 47.0}));
        const QList<LoggerRecord> records{m_recordings[0].record, m_recordings[1].record};
        const QString path = m_dir.filePath("raw.csv");
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        // Separator "," and decimal mark ",": the values are quoted.
        QVERIFY(pdf.WriteRawDataCsv({0, 1, 9}, records, path, 2, 1));
        const QByteArray written = FileBytes(path);
        const qsizetype firstLine = written.indexOf("\r\n") + 2;
        QVERIFY(QRegularExpression("^File Created at:\t\\d\\d-[A-Z][a-z][a-z]-\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n$")
                    .match(QString::fromUtf8(written.left(firstLine)))
                    .hasMatch());
        QCOMPARE(written.mid(firstLine), FileBytes(kGolden + "/rawdataset.csv"));

        // Tabs and points; a serial a spreadsheet would run as a formula is defused.
        m_recordings[0].record.m_serial = QStringLiteral("=1+1");
        const QList<LoggerRecord> hostile{m_recordings[0].record};
        QVERIFY(pdf.WriteRawDataCsv({0}, hostile, path, 0, 0));
        const QList<QByteArray> lines = FileBytes(path).split('\n');
        QCOMPARE(lines.at(1), QByteArray("#\tElapsed\tDate\tTime\t'=1+1 T.\xc2\xb0" "C\r"));
        QCOMPARE(lines.at(3), QByteArray("2\t000 00:01:00\t01-Mar-2026\t10:01:00\t-3.25\r"));
    }

    void rawDatasetCreationLine_data()
    {
        QTest::addColumn<int>("separator");
        QTest::addColumn<QString>("line");
        const QString moment = "\\d\\d-[A-Z][a-z][a-z]-\\d\\d \\d\\d:\\d\\d:\\d\\d";
        QTest::newRow("tab") << 0 << "File Created at:\t" + moment;
        QTest::newRow("semicolon") << 1 << "File Created at:\t" + moment;
        QTest::newRow("comma") << 2 << "File Created at:\t" + moment;
        // The field holds the separator: quoted whole, as the single logger's CSV has it.
        QTest::newRow("space") << 3 << "\"File Created at:\t" + moment + "\"";
    }
    // The raw dataset's first line has a tab after its label in every form, as every text
    // export has.
    void rawDatasetCreationLine()
    {
        QFETCH(int, separator);
        QFETCH(QString, line);
        Use(ReportSettings());
        QList<int> selection;
        const QList<LoggerRecord> records = Make({{0, 60, 3, false}}, &selection);
        const QString path = m_dir.filePath("created.csv");
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        QVERIFY(pdf.WriteRawDataCsv(selection, records, path, separator, 0));
        const QString first = QString::fromUtf8(FileBytes(path).split('\n').value(0));
        QVERIFY2(QRegularExpression("^" + line + "\r$").match(first).hasMatch(), qPrintable(first));
    }

    void rawDatasetRefusals()
    {
        Use(ReportSettings());
        QList<int> selection;
        const QList<LoggerRecord> records = Make({{0, 60, 3, false}}, &selection);
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        const QString path = m_dir.filePath("refused.csv");
        QVERIFY(!pdf.WriteRawDataCsv({0}, {}, path, 1, 0));
        QVERIFY(!QFile::exists(path));
        // No index names a record: the two heading lines and false.
        QVERIFY(!pdf.WriteRawDataCsv({4, -2}, records, path, 1, 0));
        QCOMPARE(FileBytes(path).count("\r\n"), 2);
        QVERIFY(FileBytes(path).endsWith("#;Elapsed;Date;Time\r\n"));
        QVERIFY(!pdf.WriteRawDataCsv({0}, records, m_dir.filePath("missing/raw.csv"), 1, 0));
    }

    // Elapsed days beyond 999 take a fourth digit.
    void rawDatasetLongCycle()
    {
        Use(ReportSettings());
        m_recordings.clear();
        m_recordings.push_back(LcdMuRecordingOf(m_app->m_settings, "LMA0000001", kTen, 86400 * 500, {1.0, 2.0, 3.0}));
        const QList<LoggerRecord> records{m_recordings[0].record};
        const QString path = m_dir.filePath("long.csv");
        CPdf pdf(nullptr, m_app->m_settings, m_table);
        QVERIFY(pdf.WriteRawDataCsv({0}, records, path, 1, 0));
        QVERIFY(FileBytes(path).contains("\r\n3;1000 00:00:00;"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstMultiReport)
#include "tst_multireport.moc"
} // namespace QUORV_TEST_UNIT
