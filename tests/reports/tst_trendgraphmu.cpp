// The q7LcdMu report graph and the several-logger band graph as the family computes them: the
// layout of each channel, the light scale, a PDF time window narrowing the curve, and the band
// that spans the lowest and the highest reading of the loggers in every column.
#include "testenv.h"
#include "lcdmufixtures.h"
#include "../pdf/pdftools.h"

#include "pdf/cpdf.h"

#include <cmath>

namespace QUORV_TEST_UNIT {

using namespace PdfTest;

namespace {

const QDateTime kStart(QDate(2026, 3, 1), QTime(8, 0));

QList<double> Constant(double value, qsizetype count)
{
    return QList<double>(count, value);
}

// A series record as the several-logger report makes it: the logger's record with its first
// list replaced by the series on the grid.
LoggerRecord Series(const LoggerRecord& from, const QList<double>& values)
{
    LoggerRecord r = from;
    r.m_values[0] = values;
    return r;
}

} // namespace

class TstTrendGraphMu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QList<TextTableEntry> m_table;

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("libharu"))); }

    void channelLayouts()
    {
        const AppSettings settings = ReportSettings();
        LcdMuRecording r = LcdMuRecordingOf(settings, "LM9B000001", kStart, 60, FridgeDay(120), Humidities(120));
        const CPdf pdf(nullptr, settings, m_table);

        const TrendGraph t = pdf.LcdMuTrendGraph(r.record, 0, 35);
        QCOMPARE(t.plotHeight, 312);
        QCOMPARE(t.valueSteps, 12);
        QCOMPARE(t.valueLabelX, 76);
        QCOMPARE(t.plusUpTo, 139);
        QCOMPARE(t.axisTitle, QString("Temperature °C"));
        QVERIFY(!t.rightAxis);
        QCOMPARE(t.curves.size(), 1);
        // Through the columns' lowest readings, a column below 1 point leaving a gap.
        QVERIFY(t.curves[0].throughLowest && !t.curves[0].throughHighest);
        QCOMPARE(t.curves[0].gapBelow, 1);
        QCOMPARE(t.ticks[0], kStart);
        QCOMPARE(t.ticks[12], kStart.addSecs(119 * 60));

        const TrendGraph h = pdf.LcdMuTrendGraph(r.record, 1, 35);
        QCOMPARE(h.plotHeight, 310);
        QCOMPARE(h.valueSteps, 10);
        QCOMPARE(h.axisTitle, QString("Humidity %R.H."));
        QCOMPARE(h.valueLabels, TrendGraph::ValueLabels::PlusEvery);
        QCOMPARE(h.axisTitleAbove, 155);
        QVERIFY(h.curves[0].throughLowest && h.curves[0].throughHighest && h.curves[0].verticals);
        QCOMPARE(h.histogram.bars.size(), 20);
        // A humidity threshold within the axis is drawn two points lower than a temperature.
        QVERIFY(!h.alarms.isEmpty());
    }

    // Light on its fixed scale behind the temperature, with the right axis.
    void lightBand()
    {
        const AppSettings settings = ReportSettings();
        QList<quint16> words;
        for (int i = 0; i < 60; ++i)
            words << LoggerDouble::Word14(5.0) << quint16(i * 4);
        LcdMuRecording r =
            DecodedMu(settings, LcdMuSector("LM9B000001", 0x09, kStart, 60, 60), words);
        const CPdf pdf(nullptr, settings, m_table);
        const TrendGraph g = pdf.LcdMuTrendGraph(r.record, 0, 35);
        QVERIFY(g.rightAxis);
        QCOMPARE(g.axisTitle, QString("Temperature °C / Light (Lux)"));
        QCOMPARE(g.curves.size(), 2);
        QCOMPARE(g.curves[0].pen, TrendGraph::Pen::Second);
        // 236 lux of 240 on a 312-point plot.
        QCOMPARE(g.curves[0].columns.last().highest, 236 * 312 / 240);
    }

    // A PDF time window: the ticks span it and only its samples are drawn and counted.
    void manualWindow()
    {
        const AppSettings settings = ReportSettings();
        LcdMuRecording r = LcdMuRecordingOf(settings, "LM9B000001", kStart, 60, FridgeDay(120));
        r.driver->m_pdfManualRange1 = 1;
        r.driver->m_pdfRangeMin1 = 0;
        r.driver->m_pdfRangeMax1 = 12;
        r.driver->m_pdfRangeStart1 = kStart.addSecs(10 * 60);
        r.driver->m_pdfRangeEnd1 = kStart.addSecs(40 * 60);
        const CPdf pdf(nullptr, settings, m_table);
        const TrendGraph g = pdf.LcdMuTrendGraph(r.record, 0, 35);
        QCOMPARE(g.ticks[0], kStart.addSecs(10 * 60));
        QCOMPARE(g.ticks[12], kStart.addSecs(40 * 60));
        qint32 counted = 0;
        for (qint32 bar : g.histogram.bars)
            counted += bar > 0 ? 1 : 0;
        QVERIFY(counted > 0);
        QCOMPARE(g.histogram.maxText.isEmpty(), false);
        // 30 samples over 600 columns: 20 columns each.
        QCOMPARE(g.curves[0].columns[19].lowestValue, g.curves[0].columns[0].lowestValue);
        QVERIFY(g.curves[0].columns[599].valid);
    }

    void japaneseDates()
    {
        const AppSettings settings = ReportSettings(9);
        LcdMuRecording r = LcdMuRecordingOf(settings, "LM9B000001", kStart, 60, FridgeDay(20));
        const CPdf pdf(nullptr, settings, m_table);
        QCOMPARE(pdf.LcdMuTrendGraph(r.record, 0, 35).dateFormat, QString("yy/MM/dd"));
        QCOMPARE(pdf.MultiTrendGraph(r.record, r.record, 0, kStart, kStart.addSecs(3600)).dateFormat,
                 QString("yy/MM/dd"));
    }

    // Two loggers apart: every column spans from the lower one's reading to the upper one's.
    void bandSpansBothLoggers()
    {
        const AppSettings settings = ReportSettings();
        LcdMuRecording r = LcdMuRecordingOf(settings, "LM9B000001", kStart, 60, FridgeDay(100));
        const LoggerRecord lower = Series(r.record, Constant(2.0, 100));
        QList<double> upperValues = Constant(8.0, 100);
        upperValues[50] = std::nan("");
        const LoggerRecord upper = Series(r.record, upperValues);
        const CPdf pdf(nullptr, settings, m_table);
        const TrendGraph g = pdf.MultiTrendGraph(lower, upper, 0, kStart, kStart.addSecs(99 * 60));
        QCOMPARE(g.plotLeft, 50);
        QCOMPARE(g.plotWidth, 650);
        QCOMPARE(g.plotHeight, 362);
        QCOMPARE(g.tickPitch, 54);
        QVERIFY(!g.histogramShown);
        QVERIFY(g.alarms.isEmpty() && g.marks.isEmpty());
        QCOMPARE(g.ticks[12], kStart.addSecs(99 * 60));
        const TrendGraph::Curve& band = g.curves.last();
        const ReportGraph::GraphAxis& a = g.axis;
        const auto y = [&](double v) { return qint32((qint64(v * 100) - a.low * 100) * 362 / ((a.high - a.low) * 100)); };
        QCOMPARE(band.columns.size(), 650);
        for (int j : {0, 200, 649}) {
            QCOMPARE(band.columns[j].lowest, y(2.0));
            QCOMPARE(band.columns[j].highest, y(8.0));
        }
        // A grid time without a reading leaves its column empty.
        QVERIFY(!band.columns[50 * 650 / 100 + 1].valid);

        // A humidity band of loggers without humidity has no value labels.
        QCOMPARE(pdf.MultiTrendGraph(lower, upper, 1, kStart, kStart.addSecs(60)).valueLabels,
                 TrendGraph::ValueLabels::None);
    }

    // Drawn: the plot from 85 to 735, the last tick at 733.
    void bandDrawn()
    {
        const AppSettings settings = ReportSettings();
        LcdMuRecording r = LcdMuRecordingOf(settings, "LM9B000001", kStart, 60, FridgeDay(100));
        const QString path = m_dir.filePath("band.pdf");
        CPdf pdf(nullptr, settings, m_table);
        pdf.BeginDocument(CPdf::DocumentKind::Report, CPdf::FontSet::Standard);
        pdf.DrawGraphMulti(r.record, r.record, 35, 472, 722, 430, "Dataset", 0, kStart, kStart.addSecs(99 * 60));
        QCOMPARE(pdf.m_libraryErrors, 0);
        QVERIFY(pdf.CloseDocument(path));
        const Content c = ReadContent(FileBytes(path));
        const auto has = [&](double x1, double y1, double x2, double y2) {
            for (const Segment& s : c.lines) {
                if (s.x1 == x1 && s.y1 == y1 && s.x2 == x2 && s.y2 == y2)
                    return true;
            }
            return false;
        };
        QVERIFY(has(85, 92, 735, 92));
        QVERIFY(has(733, 92, 733, 87));
    }
};

QUORV_TEST_MAIN(TstTrendGraphMu)
#include "tst_trendgraphmu.moc"
} // namespace QUORV_TEST_UNIT
