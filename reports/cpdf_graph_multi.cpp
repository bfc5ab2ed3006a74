// The trend graph of the several-logger report: for one channel, column by column, the band
// between the lowest and the highest reading of the loggers on the cycle's time axis, with the
// first logger's light band behind a temperature graph; no histogram, alarm lines or bookmarks.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "dataview/tripfigures.h"
#include "devices/q7lcdmu/cq7lcdmu.h"

#include <cmath>

using namespace ReportGraph;

namespace {

constexpr int kMultiPlotHeight = 362;
constexpr int kMultiHumidityPlotHeight = 360;

// Each column from the lowest of the lower series to the highest of the upper series among its
// grid times; a column whose times have no reading stays invalid.
QList<ColumnSpan> BandColumns(const QList<double>& lower, const QList<double>& upper, const ReportGraph::GraphAxis& axis,
                              qint32 height)
{
    const qsizetype n = qMin(lower.size(), upper.size());
    QList<ColumnSpan> spans;
    spans.reserve(MultiColumns);
    for (int a = 0; a < MultiColumns; ++a) {
        const ColumnSamples samples = GraphColumnSamples(n, n, a, MultiColumns);
        ColumnSpan span;
        for (qsizetype i = samples.first; i <= qMin(samples.last, n - 1); ++i) {
            if (std::isnan(lower.at(i)) || std::isnan(upper.at(i)))
                continue;
            const qint64 low = Hundredths(lower.at(i));
            const qint32 lowY = ScaleHundredths(low, axis, height);
            const qint32 highY = ScaleHundredths(Hundredths(upper.at(i)), axis, height);
            if (!span.valid || lowY < span.lowest) {
                span.lowest = lowY;
                span.lowestValue = low;
            }
            span.highest = span.valid ? qMax(span.highest, highY) : highY;
            span.valid = true;
        }
        spans.append(span);
    }
    return spans;
}

} // namespace

bool CPdf::DrawGraphMulti(const LoggerRecord& lower, const LoggerRecord& upper, int x, int y, int width, int height,
                          const QString& title, int channel, const QDateTime& spanStart, const QDateTime& spanEnd,
                          const QString& note, const QString& elsewhere)
{
    TrendGraph g = MultiTrendGraph(lower, upper, channel, spanStart, spanEnd);
    g.note = note;
    g.noteElsewhere = elsewhere;
    DrawTrendGraph(x, y, width, height, title, DeviceTypeQ7Lcd, g);
    return note.isEmpty() || NoteFitsItsBox(x, width, g);
}

TrendGraph CPdf::MultiTrendGraph(const LoggerRecord& lower, const LoggerRecord& upper, int channel,
                                 const QDateTime& spanStart, const QDateTime& spanEnd) const
{
    Cq7LcdMu& driver = *lower.m_q7LcdMu;
    const Q7LcdMuConfig& c = driver.Quorv;
    const bool second = channel == 1;

    TrendGraph g;
    g.plotLeft = 50;
    g.plotWidth = MultiColumns;
    g.plotHeight = second ? kMultiHumidityPlotHeight : kMultiPlotHeight;
    g.valueSteps = second ? SecondSteps : TemperatureSteps;
    g.tickPitch = 54;
    g.timeCaptionX = 50;
    g.notesCaptionX = 200;
    g.valueLabelX = second ? 30 : 26;
    g.axisTitleAbove = second ? 180 : 181;
    g.histogramShown = false;
    g.plusUpTo = 139;
    // The first logger's axes; its PDF time range, where the user set one, else the cycle.
    const QList<double> lowest = lower.m_values.value(channel);
    const QList<double> highest = upper.m_values.value(channel);
    LcdMuAxes(g, driver, channel, TripFigures::HasReadings(lower, channel, lowest.size()), spanStart, spanEnd);

    g.hasSamples = c.nbRec > 0 && !lowest.isEmpty();
    if (!g.hasSamples)
        return g;
    if (g.rightAxis) {
        const QList<double> light = lower.m_values.value(1);
        g.curves.append(LightCurve(light, light.size(), MultiColumns, g.plotHeight));
    }
    TrendGraph::Curve band;
    band.pen = second ? TrendGraph::Pen::Second : TrendGraph::Pen::First;
    band.throughLowest = true;
    band.verticals = true;
    band.gapBelow = 1;
    band.columns = BandColumns(lowest, highest, g.axis, g.plotHeight);
    ClampColumns(band.columns, g.plotHeight, !second);
    g.curves.append(band);
    return g;
}
