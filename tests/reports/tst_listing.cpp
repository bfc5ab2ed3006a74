// The raw-data listing pages read back: row counts, page breaks, numbering, column places and
// headers of every family's layout, the row texts copied from the data table, and the
// several-logger listing with its column groups and its time grid.
#include <QApplication>

#include "testenv.h"
#include "reportfixtures.h"
#include "../dataview/tablefixtures.h"
#include "../pdf/pdftools.h"

#include "pdf/cpdf.h"
#include "reports/listing.h"

#include <functional>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

const QDateTime kStart(QDate(2024, 3, 5), QTime(14, 7, 30));

// What one listing page shows: its column boxes' titles with their x, and its rows.
struct Page
{
    QList<double> titleX;
    QList<QByteArray> titles; // each column's title, "|" between them
    QList<QByteArray> numbers; // the first cell of every row, in drawing order
    QList<double> rowY;
};

// The pages of a document from its content streams: the page number "(p.N)" starts a page.
QList<Page> PagesOf(const QByteArray& pdf)
{
    QList<Page> pages;
    const Content c = ReadContent(pdf);
    static const QRegularExpression number(QStringLiteral("^\\d{5,}$"));
    double titleY = -1;
    for (const TextRun& t : c.texts) {
        if (t.bytes.startsWith("(p.")) {
            pages.append(Page());
            continue;
        }
        if (pages.isEmpty())
            continue;
        if (t.bytes == "#") {
            pages.last().titleX.append(t.x);
            pages.last().titles.append(t.bytes);
            titleY = t.y;
        } else if (t.y == titleY) {
            pages.last().titles.last() += "|" + t.bytes;
        } else if (number.match(QString::fromLatin1(t.bytes)).hasMatch()) {
            pages.last().numbers.append(t.bytes);
            pages.last().rowY.append(t.y);
        }
    }
    return pages;
}

QList<double> Xs(std::initializer_list<int> columns)
{
    QList<double> xs;
    for (int x : columns)
        xs.append(x + 4);
    return xs;
}

QList<double> Temperatures(int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(5.0 + (i % 10) * 0.5);
    return values;
}

} // namespace

class TstListing : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<CMainApp> m_app;

    struct Written
    {
        bool saved = false;
        int libraryErrors = -1;
        QByteArray pdf;
        QList<Page> pages; // the listing's pages, after the first page of the document
    };

    // A document of one empty page and what listing adds to it.
    Written Write(const std::function<void(CPdf&)>& listing)
    {
        const QString path = m_dir.filePath(QStringLiteral("listing.pdf"));
        CPdf pdf(nullptr, m_app->m_settings, m_app->m_textTable);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawPageNumber();
        listing(pdf);
        Written w;
        w.libraryErrors = pdf.m_libraryErrors;
        w.saved = pdf.SaveReport(path);
        w.pdf = FileBytes(path);
        w.pages = PagesOf(w.pdf).mid(1);
        // To look at the pages: QUORV_KEEP_REPORTS names a folder that keeps a copy of each.
        if (qEnvironmentVariableIsSet("QUORV_KEEP_REPORTS"))
            QFile::copy(path, qEnvironmentVariable("QUORV_KEEP_REPORTS") + "/" + QTest::currentTestFunction()
                                  + QTest::currentDataTag() + ".pdf");
        return w;
    }

    // The data table filled for one fixture, as a report's caller fills it.
    const LoggerColumns& Fill(const Fixture& fixture)
    {
        m_app->m_settings.dataStatus = 0x0F;
        m_app->m_table->FillHeader(QList<TableSource>{fixture.Source()});
        m_app->m_table->FillTable(QList<TableSource>{fixture.Source()});
        return m_app->m_table->m_loggerColumns.first();
    }

    // A logger of the family with count samples of each of its channels.
    static Fixture FamilyFixture(quint16 type, const QString& model, int count, int wordsPerRecord)
    {
        Fixture f(type, model, QStringLiteral("LS123"));
        f.record.m_wordsPerRecord = wordsPerRecord;
        f.Text(NameBlockOf(type) + 34, QStringLiteral("Freezer 2"));
        f.Samples(Temperatures(count), kStart, 60);
        if (wordsPerRecord > 1 || type == DeviceTypeORik)
            f.Series(1, Temperatures(count), kStart, 60);
        return f;
    }

private slots:
    void initTestCase() { m_app = ReportApp(); }
    void cleanupTestCase() { m_app.reset(); }
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu")));
        m_app->m_settings = ReportSettings();
    }

    // 369 readings of a q7Lcd: four full columns of 92 on the first listing page, the 369th
    // alone on the second; numbers run on and every column starts at the top.
    void lcdPageBreaks()
    {
        const AppSettings& settings = m_app->m_settings;
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 369), Temperatures(369));
        const LoggerColumns& columns = FillTableFor(*m_app, r);
        const Written w = Write([&](CPdf& pdf) { pdf.AddDataPagesLcd(SourceOf(r), columns.cells[0]); });
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QVERIFY(QpdfCheckPasses(m_dir.filePath(QStringLiteral("listing.pdf"))));
        QCOMPARE(w.pages.size(), 2);
        QCOMPARE(w.pages.at(0).titleX, Xs({25, 210, 395, 580}));
        QCOMPARE(w.pages.at(0).numbers.size(), 368);
        QCOMPARE(w.pages.at(0).numbers.first(), QByteArray("00001"));
        QCOMPARE(w.pages.at(0).numbers.at(91), QByteArray("00092"));
        QCOMPARE(w.pages.at(0).numbers.at(92), QByteArray("00093"));
        QCOMPARE(w.pages.at(0).numbers.last(), QByteArray("00368"));
        // Rows 6 points apart from 14 points below the box's top of 582.
        QCOMPARE(w.pages.at(0).rowY.at(0), 568.0);
        QCOMPARE(w.pages.at(0).rowY.at(91), 568.0 - 91 * 6);
        QCOMPARE(w.pages.at(0).rowY.at(92), 568.0);
        QCOMPARE(w.pages.at(1).titleX, Xs({25}));
        QCOMPARE(w.pages.at(1).numbers, QList<QByteArray>{"00369"});
        QCOMPARE(w.pages.at(0).titles.first(), QByteArray("#|ELAPSED|Time|T\260C"));
    }

    void familyLayouts_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("wordsPerRecord");
        QTest::addColumn<std::function<void(Fixture&)>>("options");
        QTest::addColumn<QList<double>>("columnX");
        QTest::addColumn<int>("firstPageRows");
        QTest::addColumn<QByteArray>("title");
        using Options = std::function<void(Fixture&)>;
        const Options none = [](Fixture&) {};
        const QByteArray base("#|ELAPSED|Time|T\260C");
        QTest::newRow("q7LcdMu, one channel") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMu" << 1 << none
                                              << Xs({25, 208, 391, 574}) << 368 << base;
        QTest::newRow("q7LcdMu, humidity") << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuH" << 2
                                           << Options([](Fixture& f) { f.SetBit(11, 2); }) << Xs({25, 290, 555})
                                           << 276 << base + "|%RH";
        QTest::newRow("q7Mu, one channel") << quint16(DeviceTypeQ7Mu) << "q7Mu" << 1 << none << Xs({25, 205, 385})
                                           << 276 << base;
        QTest::newRow("q7Mu, humidity") << quint16(DeviceTypeQ7Mu) << "q7MuH" << 2
                                        << Options([](Fixture& f) { f.SetBit(11, 2); }) << Xs({25, 290, 555}) << 276
                                        << base + "|%RH";
        QTest::newRow("q7Mu HT with its ambient probe")
            << quint16(DeviceTypeQ7Mu) << "q7HT" << 2 << Options([](Fixture& f) { f.SetBit(148, 2); })
            << Xs({25, 290, 555}) << 276 << base + "|T\260C";
        QTest::newRow("q7Mu HT without the probe")
            << quint16(DeviceTypeQ7Mu) << "q7HT" << 1 << none << Xs({25, 205, 385}) << 276 << base;
        QTest::newRow("oRik") << quint16(DeviceTypeORik) << "uDek" << 1 << none << Xs({35, 287, 539}) << 276
                              << QByteArray("#|ELAPSED|Time|iT\260C|eT\260C");
    }
    void familyLayouts()
    {
        QFETCH(quint16, type);
        QFETCH(QString, model);
        QFETCH(int, wordsPerRecord);
        QFETCH(std::function<void(Fixture&)>, options);
        QFETCH(QList<double>, columnX);
        QFETCH(int, firstPageRows);
        QFETCH(QByteArray, title);
        Fixture f = FamilyFixture(type, model, 300, wordsPerRecord);
        options(f);
        const LoggerColumns& columns = Fill(f);
        const TableSource source = f.Source();
        const Written w = Write([&](CPdf& pdf) {
            switch (type) {
            case DeviceTypeQ7LcdMu:
                pdf.AddDataPagesLcdMu(source, columns);
                break;
            case DeviceTypeQ7Mu:
                pdf.AddDataPagesMu(source, columns);
                break;
            default:
                pdf.AddDataPagesSmart(source, columns.cells[LoggerColumns::First],
                                      columns.cells[LoggerColumns::SecondProbe]);
            }
        });
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        QCOMPARE(w.pages.size(), firstPageRows == 368 ? 1 : 2);
        QCOMPARE(w.pages.first().titleX, columnX);
        QCOMPARE(w.pages.first().numbers.size(), qMin(300, firstPageRows));
        QCOMPARE(w.pages.first().titles.first(), title);
        int listed = 0;
        for (const Page& page : w.pages)
            listed += int(page.numbers.size());
        QCOMPARE(listed, 300);
    }

    // In Fahrenheit every temperature column's title says so.
    void fahrenheitHeader()
    {
        AppSettings& s = m_app->m_settings;
        s.modeCelsius = false;
        CPdf pdf(nullptr, s, m_app->m_textTable);
        QCOMPARE(pdf.ListingHeader(QStringLiteral("T°C|T°C")), QStringLiteral("#|Elapsed|Time|T°F|T°F"));
    }

    // No rows: no page. A multi-use logger without words per record has no rows.
    void nothingToList()
    {
        LcdRecording r = DecodedRecording(m_app->m_settings, LcdSector(60, 0), {});
        const LoggerColumns& columns = FillTableFor(*m_app, r);
        QCOMPARE(Write([&](CPdf& pdf) { pdf.AddDataPagesLcd(SourceOf(r), columns.cells[0]); }).pages.size(), 0);
        Fixture f = FamilyFixture(DeviceTypeQ7LcdMu, QStringLiteral("q7LcdMu"), 10, 1);
        const LoggerColumns& mu = Fill(f);
        f.record.m_wordsPerRecord = 0;
        QCOMPARE(Write([&](CPdf& pdf) { pdf.AddDataPagesLcdMu(f.Source(), mu); }).pages.size(), 0);
    }

    // A data table with fewer rows than the sector counts ends the listing at its last row.
    void listingEndsWithTheTable()
    {
        Fixture f = FamilyFixture(DeviceTypeQ7LcdMu, QStringLiteral("q7LcdMu"), 100, 1);
        const LoggerColumns& columns = Fill(f);
        f.U16(64, 150);
        const Written w = Write([&](CPdf& pdf) { pdf.AddDataPagesLcdMu(f.Source(), columns); });
        QCOMPARE(w.pages.first().numbers.size(), 100);
    }

    void rowTexts_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("wordsPerRecord");
        QTest::addColumn<std::function<void(Fixture&)>>("options");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("line");
        using Options = std::function<void(Fixture&)>;
        const Options none = [](Fixture&) {};
        QTest::newRow("q7Lcd, first sample") << quint16(DeviceTypeQ7Lcd) << "q7Lcd" << 1 << none << 0
                                             << "00001\t|\t000 00:00:00\t|\t05/03/2024 14:07:30\t|\t 5.00\t|\t000000";
        QTest::newRow("q7LcdMu with humidity, beyond H")
            << quint16(DeviceTypeQ7LcdMu) << "q7LcdMuH" << 2
            << Options([](Fixture& f) {
                   // The humidity block's H level at 50 %RH, as the driver copies it into the record.
                   f.SetBit(11, 2);
                   f.record.m_alarms[2].flags = 0x02;
                   f.record.m_alarms[2].thresholds[LevelH] = 50.0;
                   f.Series(1, {45.20, 55.0}, kStart, 60);
               })
            << 1
            << "00002\t|\t000 00:01:00\t|\t05-Mar-2024 14:08:30\t|\t 5.50\t|\t000000\t|\t55.00\t|\tFF8000";
        QTest::newRow("q7Mu Ardor Plus with its probe")
            << quint16(DeviceTypeQ7Mu) << "q7 Ardor Plus" << 2 << Options([](Fixture& f) { f.SetBit(148, 2); }) << 0
            << "00001\t|\t000 00:00:00\t|\t05-Mar-2024 14:07:30\t|\t 5.00\t|\t000000\t|\t 5.00\t|\t000000";
        QTest::newRow("q7Mu named ht in lower case") << quint16(DeviceTypeQ7Mu) << "q7ht" << 2
                                                     << Options([](Fixture& f) { f.SetBit(148, 2); }) << 0
                                                     << "00001\t|\t000 00:00:00\t|\t05-Mar-2024 14:07:30\t|\t 5.00\t|\t000000";
        QTest::newRow("oRik, two sensors") << quint16(DeviceTypeORik) << "uDek" << 1 << none << 0
                                           << "00001\t|\t000 00:00:00\t|\t05/03/2024 14:07:30\t|\t 5.00\t|\t 5.00";
    }
    void rowTexts()
    {
        QFETCH(quint16, type);
        QFETCH(QString, model);
        QFETCH(int, wordsPerRecord);
        QFETCH(std::function<void(Fixture&)>, options);
        QFETCH(int, index);
        QFETCH(QString, line);
        Fixture f = FamilyFixture(type, model, 2, wordsPerRecord);
        options(f);
        const LoggerColumns& columns = Fill(f);
        const TableSource source = f.Source();
        switch (type) {
        case DeviceTypeQ7Lcd:
            QCOMPARE(CPdf::FormatDataRowLcd(columns.cells[0], index), line);
            break;
        case DeviceTypeQ7LcdMu:
            QCOMPARE(CPdf::FormatDataRowLcdMu(source, columns, index), line);
            break;
        case DeviceTypeQ7Mu:
            QCOMPARE(CPdf::FormatDataRowMu(source, columns, index), line);
            break;
        default:
            QCOMPARE(CPdf::FormatDataRowSmart(columns.cells[LoggerColumns::First],
                                              columns.cells[LoggerColumns::SecondProbe], index),
                     line);
        }
    }

    // Elapsed days and row numbers beyond their usual widths, and a bookmarked reading.
    void rowTextsOfLongRecordings()
    {
        SampleColumn column;
        column.values = QList<double>(100001, 21.5);
        column.colours = QByteArray(100001, char(ColourHH));
        column.count = 100001;
        column.start = kStart.toSecsSinceEpoch();
        column.interval = 3600;
        column.bookmarks = {99999};
        column.palette[ColourHH] = QColor(255, 0, 0);
        // Sample 99,999: 11 years and a bit, its number six digits long.
        const QDateTime time = kStart.addSecs(qint64(99999) * 3600);
        QCOMPARE(CPdf::FormatDataRowLcd(column, 99999),
                 QStringLiteral("100000\t|\t4166 15:00:00\t|\t") + time.toString("dd/MM/yyyy hh:mm:ss")
                     + QStringLiteral("\t|\t--> 21.50 <--\t|\tFF0000"));
        QVERIFY(CPdf::FormatDataRowLcd(column, 876).contains(QStringLiteral("\t036 12:00:00\t")));
    }

    // The listing reckons local times with the zone's offset once a quarter hour; across the
    // change to summer time every reading still shows its own local time.
    void localTimesAcrossSummerTime()
    {
        qputenv("TZ", "Europe/Paris");
        tzset();
        SampleColumn column;
        const QDateTime start(QDate(2024, 3, 31), QTime(0, 0));
        column.count = 5 * 60;
        column.values = QList<double>(column.count, 5.0);
        column.colours = QByteArray(column.count, char(ColourNone));
        column.start = start.toSecsSinceEpoch();
        column.interval = 60;
        for (qsizetype i = 0; i < column.count; ++i) {
            const QString expected = QDateTime::fromSecsSinceEpoch(column.Time(i)).toString("dd/MM/yyyy hh:mm:ss");
            QVERIFY2(CPdf::FormatDataRowLcd(column, i).contains(expected), qPrintable(expected));
        }
        QVERIFY(CPdf::FormatDataRowLcd(column, 120).contains(QStringLiteral("31/03/2024 03:00:00")));
        qunsetenv("TZ");
        tzset();
    }

    // The grid of the several-logger listing: from the earliest start to the latest last
    // sample, each logger ended by its own interval, stepping by the first logger's interval.
    void multiGrid_data()
    {
        QTest::addColumn<QList<int>>("starts");    // seconds after kStart
        QTest::addColumn<QList<int>>("intervals"); // seconds
        QTest::addColumn<QList<int>>("counts");    // samples
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("step");
        QTest::newRow("one logger") << QList<int>{0} << QList<int>{60} << QList<int>{10} << 0 << 540 << 60;
        QTest::newRow("an hour apart") << QList<int>{0, 3600} << QList<int>{60, 60} << QList<int>{120, 120} << 0
                                       << 3600 + 7140 << 60;
        QTest::newRow("a later first logger") << QList<int>{3600, 0} << QList<int>{60, 60} << QList<int>{10, 10} << 0
                                              << 3600 + 540 << 60;
        // The slower logger is listed to its last sample, not to nine of the first one's minutes.
        QTest::newRow("a slower second logger") << QList<int>{0, 0} << QList<int>{60, 600} << QList<int>{10, 10} << 0
                                                << 5400 << 60;
        QTest::newRow("a first logger without interval") << QList<int>{0, 0, 0} << QList<int>{0, 300, 120}
                                                         << QList<int>{1, 10, 10} << 0 << 2700 << 120;
        QTest::newRow("no interval at all") << QList<int>{0, 600} << QList<int>{0, 0} << QList<int>{1, 1} << 0 << 600
                                            << 600;
        QTest::newRow("no samples") << QList<int>{0, 600} << QList<int>{60, 60} << QList<int>{0, 0} << 0 << 0 << 60;
    }
    void multiGrid()
    {
        QFETCH(QList<int>, starts);
        QFETCH(QList<int>, intervals);
        QFETCH(QList<int>, counts);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, step);
        QList<LoggerRecord> records(starts.size());
        QList<MultiListingEntry> entries;
        for (int i = 0; i < starts.size(); ++i) {
            records[i].m_start = kStart.addSecs(starts.at(i));
            records[i].m_interval = quint32(intervals.at(i));
            records[i].m_values = {QList<double>(counts.at(i), 5.0)};
        }
        for (const LoggerRecord& r : records)
            entries.append({&r, false});
        const MultiListingGrid grid = MultiListingGrid::Of(entries);
        QCOMPARE(kStart.secsTo(grid.start), qint64(start));
        QCOMPARE(kStart.secsTo(grid.end), qint64(end));
        QCOMPARE(grid.step, qint64(step));
    }

    // Nine humidity loggers: the first group holds eight (16 value columns, 685 points), the
    // ninth a group of its own (195 points) that goes to a new page.
    void multiGroups()
    {
        QList<LoggerRecord> records(9);
        QList<MultiListingEntry> entries;
        for (LoggerRecord& r : records)
            entries.append({&r, true});
        const QList<QList<MultiListingEntry>> groups = MultiListingGroups(entries);
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).size(), 8);
        QCOMPARE(groups.at(1).size(), 1);
        entries.append({&records.first(), false});
        QCOMPARE(MultiListingGroups(entries).at(1).size(), 2);
    }

    // Serials without "LM", a blank after every third logger, a humidity column's title.
    void multiHeader()
    {
        QList<LoggerRecord> records(4);
        const char* const serials[] = {"LM100", "LM200", "LS300", "LM400"};
        QList<MultiListingEntry> group;
        for (int i = 0; i < 4; ++i) {
            records[i].m_serial = QString::fromLatin1(serials[i]);
            group.append({&records.at(i), i == 1});
        }
        QCOMPARE(CPdf::MultiDataHeader(group),
                 QStringLiteral("##\t   Date Time           \t100\t200\t R.H.%\tLS300 \t400"));
    }

    // Two loggers an hour apart: the later one shows "-" for the first hour; slices of 67 rows
    // number on (68 opens the second); groups wrap to a new page at the right margin.
    void multiPages()
    {
        QList<LoggerRecord> loggers(3);
        for (int i = 0; i < 3; ++i) {
            LoggerRecord& r = loggers[i];
            r.m_serial = QStringLiteral("LM%1").arg(i + 1);
            r.m_start = kStart.addSecs(i == 1 ? 3600 : 0);
            r.m_interval = 60;
            r.m_values = {Temperatures(120), QList<double>(120, 45.5)};
            r.m_statusFlags = i == 2 ? 1u << 26 : 0; // the third measures humidity
        }
        const Written w = Write([&](CPdf& pdf) { QVERIFY(pdf.AddDataPagesMulti({0, 1, 7, 2}, loggers)); });
        QVERIFY(w.saved);
        QCOMPARE(w.libraryErrors, 0);
        const Content c = ReadContent(w.pdf);
        // 180 grid times: slices of 67, 67 and 46, each one group of 4 value columns (265
        // points wide): two groups side by side, the third on a new page.
        QList<QByteArray> firstCells;
        QList<QByteArray> secondLogger;
        for (const TextRun& t : c.texts) {
            if (t.x == 35 + 4 || t.x == 35 + 275 + 4)
                firstCells.append(t.bytes);
            if (t.x == 35 + 4 + 25 + 100 + 35 && t.y < 570)
                secondLogger.append(t.bytes);
        }
        // Each serial over its own 35-point column.
        QVERIFY(firstCells.contains("#       Date Time         1      2       3       R.H.%"));
        QCOMPARE(firstCells.count("1"), 1);
        QVERIFY(firstCells.contains("68"));
        QVERIFY(firstCells.contains("180"));
        QVERIFY(!firstCells.contains("181"));
        QCOMPARE(secondLogger.first(), QByteArray("-"));
        QCOMPARE(secondLogger.count("-"), 60);
        QCOMPARE(PagesOf(w.pdf).size(), 3);
        QVERIFY(w.pdf.contains("(05-Mar-2024 14:07:30)"));
    }

    void multiWithoutValidRecords()
    {
        const QList<LoggerRecord> loggers(2);
        const Written w = Write([&](CPdf& pdf) { QVERIFY(!pdf.AddDataPagesMulti({5, -1}, loggers)); });
        QVERIFY(w.saved);
        QCOMPARE(w.pages.size(), 0);
    }
};

QUORV_TEST_WIDGETS_MAIN(TstListing)
#include "tst_listing.moc"
} // namespace QUORV_TEST_UNIT
