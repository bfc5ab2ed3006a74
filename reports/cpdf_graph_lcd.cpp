// The q7Lcd family's report trend graph: one temperature channel drawn through the highest
// reading of each column, its axis the driver's (recorded extremes or the user's PDF range).
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "devices/q7lcd/cq7lcd.h"
#include "reports/reportlayout.h"

using namespace ReportGraph;

void CPdf::DrawGraphLcd(const LoggerRecord& record, int x, int y, int width, int height, const QString& title)
{
    DrawTrendGraph(x, y, width, height, title, DeviceTypeQ7Lcd, LcdTrendGraph(record, x));
}

TrendGraph CPdf::LcdTrendGraph(const LoggerRecord& record, int x) const
{
    Cq7Lcd& driver = *record.m_q7Lcd;
    const Q7LcdConfig& c = driver.Quorv;
    const AlarmChannel& channel = c.intTemp;
    const qsizetype records = c.recordCount;
    const QList<double> values = record.m_values.value(0);

    TrendGraph g;
    g.note = DamageNote(record);
    g.axisTitle = tr("Temperature") + QLatin1Char(' ') + m_unit;
    // The driver's axis: the PDF range the user set, the sensor's range without samples, else
    // the recorded extremes. An erased sector's range has no step: one unit a step instead.
    driver.GraphAxisRange();
    g.axis = DriverAxis(driver.m_axisMin, driver.m_axisMax, driver.m_axisStep, TemperatureSteps);
    for (int i = 0; i <= TimeSteps; ++i)
        g.ticks[i] = GraphTimeTick(c.firstSampleTime.Get(), c.endTime.Get(), i);
    g.alarms = FirstChannelAlarmLines(channel, g.axis, OrTemplate(c.pdf.graphHeight, kPlotHeight, kPlotHeight));

    g.hasSamples = records > 0 && !values.isEmpty();
    if (!g.hasSamples)
        return g;
    const int scaleHeight = OrTemplate(c.pdf.graphHeight, kPlotHeight, kPlotHeight);
    g.histogram = BuildHistogram(values, records, g.axis, TemperatureBins,
                                 OrTemplate(c.pdf.graphColumns, kLargestBar, kHistogramRoom), m_unit);
    TrendGraph::Curve curve;
    curve.columns = GraphColumns(values, records, records, Columns, g.axis, scaleHeight);
    g.curves = {curve};

    // Bookmarks on the curve, where the logger's own graph puts them.
    const qsizetype samples = record.m_wordsPerRecord > 0 ? records / record.m_wordsPerRecord : 0;
    const int plotLeft = x + g.plotLeft;
    const int markX = OrTemplate(c.pdf.graphX, plotLeft, 792);
    const int side = c.pdf.graphTickValue;
    const int half = samples > 0 && samples < Columns ? int(Columns / samples) / 2 : 0;
    for (int k = 0; samples > 0 && k < qMin<int>(c.bookmarkCount, 8); ++k) {
        const qsizetype s = c.bookmarks[k];
        if (s >= values.size())
            continue;
        const int bx = int(s * Columns / samples);
        const int by = ScaleHundredths(Hundredths(values.at(s)), g.axis, scaleHeight);
        g.marks.append({bx + half + markX - side / 2, by - side / 2, side});
    }
    return g;
}

// The four thresholds of a first channel, each drawn when enabled and, in whole display units,
// on the axis.
QList<TrendGraph::AlarmLine> CPdf::FirstChannelAlarmLines(const AlarmChannel& channel, const ReportGraph::GraphAxis& axis,
                                                         int scaleHeight) const
{
    QList<TrendGraph::AlarmLine> lines;
    for (int level = 0; level < AlarmLevelCount; ++level) {
        if (!channel.LevelEnabled(level))
            continue;
        const double whole = DisplayUnit(channel.alarm[level] / 100);
        if (whole < axis.low || whole > axis.high)
            continue;
        lines.append({level, ScaleToGraph(channel.alarm[level], axis, scaleHeight, !m_settings->modeCelsius)});
    }
    return lines;
}

// The four thresholds of a second channel (humidity) on its own scale, each drawn when enabled
// and, in whole units, on the axis.
QList<TrendGraph::AlarmLine> CPdf::SecondChannelAlarmLines(const AlarmChannel& channel,
                                                          const ReportGraph::GraphAxis& axis, int scaleHeight)
{
    QList<TrendGraph::AlarmLine> lines;
    for (int level = 0; level < AlarmLevelCount; ++level) {
        const qint16 threshold = channel.alarm[level];
        if (channel.LevelEnabled(level) && threshold / 100 >= axis.low && threshold / 100 <= axis.high)
            lines.append({level, ScaleToGraphCh2(threshold, axis, scaleHeight)});
    }
    return lines;
}
