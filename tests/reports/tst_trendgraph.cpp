// The report trend graph read back from the page's operators: where the plot, ticks, labels,
// alarm lines, curves, histogram and bookmarks land for the q7Lcd graph, and how the shared
// drawer places the other families' variants (gaps, bands, the light scale, several loggers).
#include "testenv.h"
#include "reportfixtures.h"
#include "../pdf/pdftools.h"

#include "pdf/cpdf.h"

#include <functional>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;
using namespace ReportGraph;
// The PDF ranges have a value axis of their own at global scope.
using Axis = ReportGraph::GraphAxis;

namespace {

// The box of every trip report's graph on a letter page in landscape.
constexpr int kX = 35;
constexpr int kY = 422;
constexpr int kWidth = 722;
constexpr int kHeight = 380;
constexpr int kBase = kY - kHeight + 50; // 92
constexpr int kLeft = kX + 100;          // 135

bool HasLine(const Content& c, double x1, double y1, double x2, double y2)
{
    for (const Segment& s : c.lines) {
        if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2)
            return true;
    }
    return false;
}

// The texts drawn at one x position, bottom to top.
QList<QByteArray> TextsAtX(const Content& c, double x)
{
    QList<TextRun> found;
    for (const TextRun& t : c.texts) {
        if (qAbs(t.x - x) < 0.01)
            found.append(t);
    }
    std::sort(found.begin(), found.end(), [](const TextRun& a, const TextRun& b) { return a.y < b.y; });
    QList<QByteArray> bytes;
    for (const TextRun& t : found)
        bytes.append(t.bytes);
    return bytes;
}

TrendGraph PlainGraph(const Axis& axis)
{
    TrendGraph g;
    g.axis = axis;
    g.axisTitle = QStringLiteral("Temperature °C");
    const QDateTime start(QDate(2026, 3, 1), QTime(8, 0));
    for (int i = 0; i <= 12; ++i)
        g.ticks[i] = start.addSecs(3600 * i);
    return g;
}

QList<ColumnSpan> Spans(std::initializer_list<ColumnSpan> spans)
{
    return QList<ColumnSpan>(spans);
}

} // namespace

class TstTrendGraph : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;

    struct Drawn
    {
        Content content;
        int libraryErrors = -1;
    };

    Drawn Draw(const AppSettings& settings, const std::function<void(CPdf&)>& draw)
    {
        const QString path = m_dir.filePath(QStringLiteral("graph.pdf"));
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        draw(pdf);
        Drawn d;
        d.libraryErrors = pdf.m_libraryErrors;
        if (pdf.CloseDocument(path))
            d.content = ReadContent(FileBytes(path));
        return d;
    }

    Drawn DrawLcd(const AppSettings& settings, LcdRecording& r)
    {
        return Draw(settings, [&](CPdf& pdf) {
            pdf.DrawGraphLcd(r.record, kX, kY, kWidth, kHeight, QStringLiteral("Description: Cold room 4"));
        });
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    // The plot from (135, 92) to (735, 404), ticks every 50 points down to 87, and the time
    // labels centred on the first and the last tick.
    void lcdPlotGeometry()
    {
        const AppSettings settings = ReportSettings();
        LcdRecording r = DecodedRecording(settings, LcdSector(300, 300), FridgeDay(300));
        const Drawn d = DrawLcd(settings, r);
        QCOMPARE(d.libraryErrors, 0);
        const Content& c = d.content;
        QVERIFY(HasLine(c, kLeft, kBase + 312, kLeft, kBase));
        QVERIFY(HasLine(c, kLeft, kBase, 735, kBase));
        QVERIFY(HasLine(c, kLeft, kBase, kLeft, kBase - 5));
        QVERIFY(HasLine(c, 735, kBase, 735, kBase - 5));
        QVERIFY(HasLine(c, kLeft + 50, kBase, kLeft + 50, kBase + 312)); // vertical grid
        // "hh:mm:ss" is eight Courier characters of 4.8 points at 8 points.
        const QList<TextRun> first = c.TextsOf("08:00:00");
        QCOMPARE(first.size(), 1);
        QVERIFY(qAbs(first.first().x - (kLeft - 19.2)) < 0.01);
        QCOMPARE(first.first().y, double(kY - kHeight + 35));
        const QList<TextRun> last = c.TextsOf("08:55:00");
        QCOMPARE(last.size(), 1);
        QVERIFY(qAbs(last.first().x - (735 - 19.2)) < 0.01);
        const QList<TextRun> dates = c.TextsOf("02/03/26");
        QVERIFY(!dates.isEmpty());
        QCOMPARE(dates.last().y, double(kBase - 8 - 15));
    }

    // The axis is the driver's: a PDF range set in the preferences (kept in °C) replaces the
    // recorded extremes, in the unit shown.
    void lcdAxisFromTheDriver_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<Axis>("axis");
        QTest::newRow("recorded 5.00: around 5") << false << true << Axis{-1, 11, 1};
        QTest::newRow("recorded 5.00 is 41 °F") << false << false << Axis{35, 47, 1};
        QTest::newRow("range -10 to 30: span 40, step 4") << true << true << Axis{-16, 32, 4};
        QTest::newRow("range -10 to 30 is 14 to 86 °F") << true << false << Axis{14, 86, 6};
    }
    void lcdAxisFromTheDriver()
    {
        QFETCH(bool, manual);
        QFETCH(bool, celsius);
        QFETCH(Axis, axis);
        const AppSettings settings = ReportSettings(3, celsius);
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 10), QList<double>(10, 5.0));
        r.driver->m_pdfManualRange1 = manual;
        r.driver->m_pdfRangeMin1 = -10;
        r.driver->m_pdfRangeMax1 = 30;
        CPdf pdf(nullptr, settings, m_table);
        QCOMPARE(pdf.LcdTrendGraph(r.record, kX).axis, axis);
    }

    void valueLabels_data()
    {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("plusUpTo");
        QTest::addColumn<QList<QByteArray>>("labels");
        QTest::newRow("from -10 in steps of 3")
            << Axis{-10, 26, 3} << 99
            << QList<QByteArray>{"-10", "-7", "-4", "-1", "+2", "+5", "+8", "+11", "+14", "+17", "+20", "+23", "+26"};
        QTest::newRow("zero without a sign") << Axis{0, 12, 1} << 99
                                             << QList<QByteArray>{" 0", "+1", "+2", "+3", "+4", "+5", "+6", "+7",
                                                                  "+8", "+9", "+10", "+11", "+12"};
        QTest::newRow("q7Lcd: 100 unsigned") << Axis{40, 100, 5} << 99
                                             << QList<QByteArray>{"+40", "+45", "+50", "+55", "+60", "+65", "+70",
                                                                  "+75", "+80", "+85", "+90", "+95", "100"};
        QTest::newRow("q7LcdMu: signed up to 139") << Axis{60, 120, 5} << 139
                                                   << QList<QByteArray>{"+60", "+65", "+70", "+75", "+80", "+85",
                                                                        "+90", "+95", "+100", "+105", "+110", "+115",
                                                                        "+120"};
    }
    void valueLabels()
    {
        QFETCH(Axis, axis);
        QFETCH(int, plusUpTo);
        QFETCH(QList<QByteArray>, labels);
        TrendGraph g = PlainGraph(axis);
        g.plusUpTo = plusUpTo;
        const Drawn d = Draw(ReportSettings(), [&](CPdf& pdf) { pdf.DrawTrendGraph(kX, kY, kWidth, kHeight, {}, 17, g); });
        QCOMPARE(TextsAtX(d.content, kX + 80), labels);
    }

    // A threshold is drawn when its whole degrees lie on the axis: 25.50 on an axis ending at
    // 25 is, 26.00 is not; a disabled level never.
    void alarmLinesOnTheAxis()
    {
        const AppSettings settings = ReportSettings();
        CPdf pdf(nullptr, settings, m_table);
        AlarmChannel channel{};
        channel.alarm[LevelEH] = 2600;
        channel.alarm[LevelH] = 2550;
        channel.alarm[LevelL] = 1400;
        channel.alarm[LevelEL] = 1300;
        channel.alarmEnable = 0x07; // EL off
        const QList<TrendGraph::AlarmLine> lines = pdf.FirstChannelAlarmLines(channel, Axis{13, 25, 1}, 312);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).level, int(LevelH));
        QCOMPARE(lines.at(0).height, (2550 - 1300) * 312 / 1200);
        QCOMPARE(lines.at(1).level, int(LevelL));
        QCOMPARE(lines.at(1).height, 26);
    }

    void alarmLinesInFahrenheit()
    {
        const AppSettings settings = ReportSettings(3, false); // the writer keeps a reference
        CPdf pdf(nullptr, settings, m_table);
        AlarmChannel channel{};
        channel.alarm[LevelH] = 2500; // 77 °F
        channel.alarmEnable = 0x02;
        QCOMPARE(pdf.FirstChannelAlarmLines(channel, Axis{58, 82, 2}, 312).size(), 1);
        QCOMPARE(pdf.FirstChannelAlarmLines(channel, Axis{58, 82, 2}, 312).first().height,
                 (7700 - 5800) * 312 / 2400);
        QVERIFY(pdf.FirstChannelAlarmLines(channel, Axis{20, 32, 1}, 312).isEmpty());
    }

    void alarmLineOfWidthZeroHasNoLength()
    {
        AppSettings settings = ReportSettings();
        settings.logPdfAlarmWidthH = 0;
        TrendGraph g = PlainGraph({0, 12, 1});
        g.alarms = {{LevelEH, 200}, {LevelH, 100}};
        const Drawn d = Draw(settings, [&](CPdf& pdf) { pdf.DrawTrendGraph(kX, kY, kWidth, kHeight, {}, 17, g); });
        QVERIFY(HasLine(d.content, kLeft, kBase + 200, 735, kBase + 200));
        QVERIFY(HasLine(d.content, kLeft, kBase + 100, kLeft, kBase + 100));
    }

    void emptyRecordingHasAxesOnly()
    {
        const AppSettings settings = ReportSettings();
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 0), {});
        const Drawn d = DrawLcd(settings, r);
        QCOMPARE(d.libraryErrors, 0);
        QVERIFY(HasLine(d.content, kLeft, kBase, 735, kBase));
        // The sensor's range of -40 to 80 °C in steps of 10.
        QCOMPARE(TextsAtX(d.content, kX + 80).first(), QByteArray("-40"));
        QCOMPARE(TextsAtX(d.content, kX + 80).last(), QByteArray("+80"));
        for (const Rect& rect : d.content.rects)
            QVERIFY2(rect.x != kX + 75, "no histogram bar");
        QVERIFY(d.content.TextsOf("Max. #0").isEmpty());
    }

    // 24 bars of 10 points, 13 apart from 3 points above the plot's bottom, growing left from
    // x + 75; the fullest one 60 points long.
    void lcdHistogramBars()
    {
        const AppSettings settings = ReportSettings();
        LcdRecording r = DecodedRecording(settings, LcdSector(300, 300), FridgeDay(300));
        const Drawn d = DrawLcd(settings, r);
        QList<Rect> bars;
        for (const Rect& rect : d.content.rects) {
            if (rect.x == kX + 75 && rect.paint == 'f')
                bars.append(rect);
        }
        QCOMPARE(bars.size(), 24);
        double longest = 0;
        for (int k = 0; k < bars.size(); ++k) {
            QCOMPARE(bars.at(k).y, double(kBase + 3 + 13 * k));
            QCOMPARE(bars.at(k).h, 10.0);
            longest = qMin(longest, bars.at(k).w);
        }
        QCOMPARE(longest, -60.0);
        QVERIFY(HasLine(d.content, kX + 75, kBase + 312, kX + 75, kBase));
    }

    // A bookmark at sample 150 of 300: 600 / 300 / 2 = 1 point of half spacing, 150 x 600 /
    // 300 = 300 points in, on the template's plot edge (135) and centred on the 10-point square.
    void lcdBookmarks()
    {
        const AppSettings settings = ReportSettings();
        Q7LcdConfig sector = LcdSector(300, 300);
        sector.bookmarkCount = 2;
        sector.bookmarks[0] = 150;
        sector.bookmarks[1] = 400; // beyond the recording: left out
        LcdRecording r = DecodedRecording(settings, sector, FridgeDay(300));
        const TrendGraph g = CPdf(nullptr, settings, m_table).LcdTrendGraph(r.record, kX);
        QCOMPARE(g.marks.size(), 1);
        QCOMPARE(g.marks.first().x, 300 + 1 + 135 - 5);
        QCOMPARE(g.marks.first().side, 10);
        const int height = ScaleHundredths(Hundredths(r.record.m_values.at(0).at(150)), g.axis, 312);
        QCOMPARE(g.marks.first().y, height - 5);
        const Drawn d = DrawLcd(settings, r);
        bool found = false;
        for (const Rect& rect : d.content.rects)
            found = found || (rect.x == 431 && rect.y == kBase + height - 5 && rect.w == 10);
        QVERIFY(found);
    }

    // The q7Lcd curve passes through the highest sample of every column; an excursion inside
    // a column of many samples is not lost.
    void lcdCurveKeepsColumnMaxima()
    {
        const AppSettings settings = ReportSettings();
        QList<double> values(6000, 5.0);
        values[3001] = 27.0; // column 300 holds samples 3000 to 3010
        LcdRecording r = DecodedRecording(settings, LcdSector(60, 6000), values);
        const TrendGraph g = CPdf(nullptr, settings, m_table).LcdTrendGraph(r.record, kX);
        QCOMPARE(g.curves.size(), 1);
        QCOMPARE(g.curves.first().columns.size(), 600);
        QCOMPARE(g.curves.first().columns.at(300).highest, ScaleHundredths(2700, g.axis, 312));
        QCOMPARE(g.curves.first().columns.at(299).highest, ScaleHundredths(500, g.axis, 312));
    }

    // Lowest values with gaps (a multi-use first channel): a missing sample starts a new
    // subpath; a band adds the highest values and a vertical line in every column.
    void curveStyles()
    {
        TrendGraph g = PlainGraph({0, 12, 1});
        g.hasSamples = true;
        g.histogramShown = false;
        TrendGraph::Curve gaps;
        gaps.columns = Spans({{5, 5, 0, true}, {0, 0, 0, true}, {7, 9, 0, true}, {}, {9, 9, 0, true}});
        gaps.throughLowest = true;
        gaps.throughHighest = false;
        gaps.gapBelow = 1;
        TrendGraph::Curve band;
        band.pen = TrendGraph::Pen::Second;
        band.columns = Spans({{20, 30, 0, true}, {22, 28, 0, true}});
        band.throughLowest = band.throughHighest = band.verticals = true;
        g.curves = {gaps, band};
        const Drawn d = Draw(ReportSettings(), [&](CPdf& pdf) { pdf.DrawTrendGraph(kX, kY, kWidth, kHeight, {}, 17, g); });
        QCOMPARE(d.libraryErrors, 0);
        // Three subpaths of one point each draw no segment; the band draws its two lines and
        // two verticals.
        QVERIFY(!HasLine(d.content, kLeft, kBase + 5, kLeft + 2, kBase + 7));
        QVERIFY(HasLine(d.content, kLeft, kBase + 20, kLeft + 1, kBase + 22));
        QVERIFY(HasLine(d.content, kLeft, kBase + 30, kLeft + 1, kBase + 28));
        QVERIFY(HasLine(d.content, kLeft, kBase + 20, kLeft, kBase + 30));
        QVERIFY(HasLine(d.content, kLeft + 1, kBase + 22, kLeft + 1, kBase + 28));
    }

    // A curve beyond the value axis (a PDF range set narrower than the readings) stays inside
    // the plot: nothing of it is painted above the box, over the report's header.
    void curveBeyondTheAxisStaysInThePlot()
    {
        TrendGraph g = PlainGraph({0, 12, 1});
        g.hasSamples = true;
        g.histogramShown = false;
        TrendGraph::Curve curve;
        for (int j = 0; j < 600; ++j)
            curve.columns.append({j % 100 < 50 ? 600 : 0, j % 100 < 50 ? 600 : 0, 0, true});
        curve.throughHighest = true;
        curve.verticals = true;
        g.curves = {curve};
        const QString path = m_dir.filePath(QStringLiteral("beyond.pdf"));
        const AppSettings settings = ReportSettings();
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawTrendGraph(kX, kY, kWidth, kHeight, {}, 17, g);
        QVERIFY(pdf.CloseDocument(path));
        const QImage page = RenderFirstPage(path, m_dir.path());
        QVERIFY(!page.isNull());
        // Page y from the top: the box's top edge is at 612 - 422 = 190; above it, nothing.
        const int boxTop = page.height() - kY;
        for (int y = 0; y < boxTop - 2; ++y)
            for (int x = kLeft; x < kLeft + 600; ++x)
                QVERIFY2(qGray(page.pixel(x, y)) > 250, qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
    }

    // The light scale: a right axis, ticks to x + 705 and "%d" of 20 k at x + 708.
    void lightScaleOnTheRight()
    {
        TrendGraph g = PlainGraph({0, 12, 1});
        g.rightAxis = true;
        const Drawn d = Draw(ReportSettings(), [&](CPdf& pdf) { pdf.DrawTrendGraph(kX, kY, kWidth, kHeight, {}, 18, g); });
        QVERIFY(HasLine(d.content, 735, kBase + 26, kX + 705, kBase + 26));
        const QList<QByteArray> labels = TextsAtX(d.content, kX + 708);
        QCOMPARE(labels.size(), 13);
        QCOMPARE(labels.at(1), QByteArray("20"));
        QCOMPARE(labels.last(), QByteArray("240"));
    }

    // The several-logger graph: a plot from 85 to 735 in 650 columns, 13 ticks 54 apart (the
    // last at 733), no histogram.
    void severalLoggerLayout()
    {
        TrendGraph g = PlainGraph({0, 12, 1});
        g.plotLeft = 50;
        g.plotWidth = 650;
        g.tickPitch = 54;
        g.plotHeight = 362;
        g.histogramShown = false;
        g.timeCaptionX = 50;
        g.notesCaptionX = 200;
        const Drawn d = Draw(ReportSettings(), [&](CPdf& pdf) { pdf.DrawTrendGraph(kX, kY, kWidth, 430, {}, 17, g); });
        const int base = kY - 430 + 50;
        QVERIFY(HasLine(d.content, 85, base, 735, base));
        QVERIFY(HasLine(d.content, 733, base, 733, base - 5));
        QVERIFY(d.content.TextsOf("#Readings").isEmpty());
        QCOMPARE(d.content.TextsOf("Notes:").first().x, double(2 * kX + 200));
    }

    void tickDatesTellTheYearsApart_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("dateFormat");
        // 1,000 samples 100 days apart: an undated recording from 1970 runs into the 23rd century.
        QTest::newRow("undated, 100-day interval") << QDateTime(QDate(1970, 1, 1), QTime(0, 0)) << qint64(99900)
                                                   << "dd/MM/yy" << "dd/MM/yyyy";
        QTest::newRow("undated, 100-day interval, Japanese order")
            << QDateTime(QDate(1970, 1, 1), QTime(0, 0)) << qint64(99900) << "yy/MM/dd" << "yyyy/MM/dd";
        QTest::newRow("across 2000") << QDateTime(QDate(1999, 12, 1), QTime(0, 0)) << qint64(60) << "dd/MM/yy"
                                     << "dd/MM/yyyy";
        // Centuries apart within one millennium: 2026 and 2126 both read "26" in two digits.
        QTest::newRow("2026 to 2126") << QDateTime(QDate(2026, 3, 1), QTime(8, 0)) << qint64(36525) << "dd/MM/yy"
                                      << "dd/MM/yyyy";
        QTest::newRow("across 2100") << QDateTime(QDate(2099, 12, 1), QTime(0, 0)) << qint64(60) << "dd/MM/yy"
                                     << "dd/MM/yyyy";
        // Within one century two digits say the year.
        QTest::newRow("a recording of 2026, 100-day interval")
            << QDateTime(QDate(2026, 3, 1), QTime(8, 0)) << qint64(1200) << "dd/MM/yy" << "dd/MM/yy";
        QTest::newRow("2101 to 2199") << QDateTime(QDate(2101, 1, 1), QTime(0, 0)) << qint64(35700) << "dd/MM/yy"
                                      << "dd/MM/yy";
    }
    // The dates under the ticks: each one's year, whatever the span, as the window's graph
    // shows it.
    void tickDatesTellTheYearsApart()
    {
        QFETCH(QDateTime, start);
        QFETCH(qint64, days);
        QFETCH(QString, format);
        QFETCH(QString, dateFormat);
        TrendGraph g = PlainGraph({0, 12, 1});
        g.dateFormat = format;
        for (int i = 0; i <= 12; ++i)
            g.ticks[i] = GraphTimeTick(start, start.addDays(days), i);
        const Drawn d = Draw(ReportSettings(), [&](CPdf& pdf) { pdf.DrawTrendGraph(kX, kY, kWidth, kHeight, {}, 17, g); });
        QCOMPARE(d.libraryErrors, 0);
        QSet<QByteArray> shown;
        for (const QDateTime& tick : g.ticks) {
            const QByteArray date = tick.toString(dateFormat).toLatin1();
            QVERIFY2(!d.content.TextsOf(date).isEmpty(), date.constData());
            shown.insert(date);
        }
        QCOMPARE(shown.size(), qsizetype(g.ticks.size()));
    }
};

QUORV_TEST_MAIN(TstTrendGraph)
#include "tst_trendgraph.moc"
} // namespace QUORV_TEST_UNIT
