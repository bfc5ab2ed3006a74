// The q7LcdMu family's report trend graph, one channel a page: the temperature through the
// columns' lowest readings with the light band behind it on its fixed scale where the logger
// measures light, or the humidity band; the axis is the driver's (recorded extremes, sensor
// range or the user's PDF range), and a PDF time range narrows the curve to its window.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "dataview/tripfigures.h"
#include "devices/q7lcdmu/cq7lcdmu.h"
#include "reports/reportlayout.h"

#include <cmath>

using namespace ReportGraph;

namespace {


// The samples a manual time window shows: from the last sample at or before its start up to,
// not including, the last one at or before its end.
struct Window
{
    qsizetype first = 0;
    qsizetype count = 0;
};

Window SampleWindow(const LoggerRecord& record, qsizetype samples, bool manual, const QDateTime& start,
                    const QDateTime& end)
{
    if (!manual || record.m_interval == 0 || !record.m_start.isValid() || !start.isValid() || !end.isValid())
        return {0, samples};
    const auto before = [&](const QDateTime& t) {
        return qBound<qsizetype>(0, qsizetype(record.m_start.secsTo(t) / qint64(record.m_interval)), samples);
    };
    const qsizetype first = before(start);
    return {first, qMax<qsizetype>(0, before(end) - first)};
}

} // namespace

void CPdf::DrawGraphLcdMu(const LoggerRecord& record, int x, int y, int width, int height, const QString& title,
                          int channel)
{
    DrawTrendGraph(x, y, width, height, title, DeviceTypeQ7Lcd, LcdMuTrendGraph(record, channel, x));
}

TrendGraph CPdf::LcdMuTrendGraph(const LoggerRecord& record, int channel, int x) const
{
    Cq7LcdMu& driver = *record.m_q7LcdMu;
    const Q7LcdMuConfig& c = driver.Quorv;
    const bool second = channel == 1;
    const AlarmChannel block = second ? c.HumidityLevels() : c.intTemp;
    const PdfFieldBlock& geometry = second ? c.pdf2 : c.pdf;
    const int words = qMax(1, record.m_wordsPerRecord);
    const qsizetype recorded = c.nbRec / words;
    const bool manual = second ? driver.m_pdfManualRange2 : driver.m_pdfManualRange1;
    const QDateTime windowStart = second ? driver.m_pdfRangeStart2 : driver.m_pdfRangeStart1;
    const QDateTime windowEnd = second ? driver.m_pdfRangeEnd2 : driver.m_pdfRangeEnd1;

    TrendGraph g;
    g.note = DamageNote(record);
    g.plotHeight = second ? kHumidityPlotHeight : kPlotHeight;
    g.valueSteps = second ? SecondSteps : TemperatureSteps;
    g.valueLabelX = 76;
    g.plusUpTo = 139;
    if (second)
        g.axisTitleAbove = 155;
    const QList<double> all = record.m_values.value(channel);
    const bool readings = TripFigures::HasReadings(record, channel, qMin(recorded, all.size()));
    LcdMuAxes(g, driver, channel, readings, c.firstRecTime.Get(), c.lastRecTime.Get());

    const int scaleHeight = second ? g.plotHeight : OrTemplate(c.pdf.graphHeight, kPlotHeight, kPlotHeight);
    g.alarms = second ? SecondChannelAlarmLines(block, g.axis, scaleHeight)
                      : FirstChannelAlarmLines(block, g.axis, scaleHeight);

    const Window window = SampleWindow(record, qMin(recorded, all.size()), manual, windowStart, windowEnd);
    const QList<double> values = all.mid(window.first, window.count);
    g.hasSamples = c.nbRec > 0 && !values.isEmpty();
    if (!g.hasSamples)
        return g;
    const qsizetype samples = values.size();
    g.histogram = BuildHistogram(values, samples, g.axis, second ? SecondBins : TemperatureBins,
                                 OrTemplate(c.pdf.graphColumns, kLargestBar, kHistogramRoom),
                                 second ? QStringLiteral("%") : m_unit);

    // Light first, so that the temperature is drawn over it.
    if (g.rightAxis)
        g.curves.append(LightCurve(record.m_values.value(1).mid(window.first, window.count), samples, Columns, g.plotHeight));
    TrendGraph::Curve curve;
    curve.columns = GraphColumns(values, samples, samples, Columns, g.axis, scaleHeight);
    ClampColumns(curve.columns, scaleHeight, !second);
    curve.throughLowest = true;
    if (second) {
        curve.pen = TrendGraph::Pen::Second;
        curve.verticals = true;
        curve.gapBelow = 0;
    } else {
        curve.throughHighest = false;
        curve.gapBelow = 1;
    }
    g.curves.append(curve);

    // Bookmarks on the curve, where the logger's own graph of the page puts them.
    const int markX = OrTemplate(geometry.graphX, x + g.plotLeft, 792);
    const int side = geometry.graphTickValue;
    const int half = samples < Columns ? int(Columns / samples) / 2 : 0;
    for (int k = 0; k < qMin<int>(c.bookmarkCount, 8); ++k) {
        const qsizetype s = qsizetype(c.bookmarks[k]) - window.first;
        // A sample without a reading has no place on the curve.
        if (s < 0 || s >= samples || std::isnan(values.at(s)))
            continue;
        const int bx = int(s * Columns / samples);
        const int by = ScaleHundredths(Hundredths(values.at(s)), g.axis, scaleHeight);
        g.marks.append({bx + half + markX - side / 2, by - side / 2, side});
    }
    return g;
}

// The axes a q7LcdMu channel shares in its own report and in the report of several loggers:
// the titles, the light scale on the right of a temperature graph, the driver's value axis (of
// a channel holding readings or not) and the time axis over the driver's PDF time range where
// the user set one, else from start to end.
void CPdf::LcdMuAxes(TrendGraph& g, Cq7LcdMu& driver, int channel, bool readings, const QDateTime& start,
                     const QDateTime& end) const
{
    const Q7LcdMuConfig& c = driver.Quorv;
    const bool second = channel == 1;
    g.rightAxis = !second && c.HasLight();
    if (second) {
        g.valueLabels = c.HasHumidity() ? TrendGraph::ValueLabels::PlusEvery : TrendGraph::ValueLabels::None;
        g.axisTitle = tr("Humidity %R.H.");
    } else {
        g.axisTitle = tr("Temperature") + QLatin1Char(' ') + m_unit;
        if (c.HasLight())
            g.axisTitle += QStringLiteral(" / ") + tr("Light (Lux)");
    }
    if (m_settings->language == 9)
        g.dateFormat = QStringLiteral("yy/MM/dd");

    driver.GraphAxisRange(channel, readings);
    g.axis = driver.m_axisStep > 0 ? ReportGraph::GraphAxis{driver.m_axisMin, driver.m_axisMax, driver.m_axisStep}
                                   : RangeAxis(driver.m_axisMin, driver.m_axisMax, g.valueSteps);
    const bool manual = second ? driver.m_pdfManualRange2 : driver.m_pdfManualRange1;
    const QDateTime from = second ? driver.m_pdfRangeStart2 : driver.m_pdfRangeStart1;
    const QDateTime to = second ? driver.m_pdfRangeEnd2 : driver.m_pdfRangeEnd1;
    const bool windowed = manual && from.isValid() && to.isValid();
    for (int i = 0; i <= TimeSteps; ++i)
        g.ticks[i] = windowed ? GraphTimeTick(from, to, i) : GraphTimeTick(start, end, i);
}
