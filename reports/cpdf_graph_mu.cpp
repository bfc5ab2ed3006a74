// The q7Mu family's report trend graph, one channel a page: the columns' lowest and highest
// readings joined by vertical lines, the temperature axis the driver's (the user's PDF range or
// the figures the logger recorded), humidity on its own scale and a high-temperature model's
// two probes both as temperatures.
#include "pdf/cpdf.h"

#include "app/appsettings.h"
#include "app/loggerrecord.h"
#include "dataview/tripfigures.h"
#include "devices/q7mu/cq7mu.h"
#include "reports/reportlayout.h"

#include <cmath>

using namespace ReportGraph;

void CPdf::DrawGraphMu(const LoggerRecord& record, int x, int y, int width, int height, const QString& title,
                       int channel)
{
    DrawTrendGraph(x, y, width, height, title, DeviceTypeQ7Mu, MuTrendGraph(record, channel, x));
}

TrendGraph CPdf::MuTrendGraph(const LoggerRecord& record, int channel, int x) const
{
    Cq7Mu& driver = *record.m_q7Mu;
    const Q7MuConfig& c = driver.Quorv;
    const bool twoProbes = IsHighTemperatureModel(c.deviceName.Text());
    const bool second = channel == 1;
    const bool humidity = second && !twoProbes;
    const AlarmChannel& block = second ? c.intHum : c.intTemp;
    const PdfFieldBlock& geometry = second ? c.pdf2 : c.pdf;
    const bool fahrenheit = !m_settings->modeCelsius;
    const int words = qMax(1, record.m_wordsPerRecord);
    const qsizetype samples = c.recordCount / words;
    const QList<double> values = record.m_values.value(channel);

    TrendGraph g;
    g.note = DamageNote(record);
    g.plotHeight = humidity ? kHumidityPlotHeight : kPlotHeight;
    g.valueSteps = humidity ? ReportGraph::SecondSteps : ReportGraph::TemperatureSteps;
    if (second)
        g.valueLabels = TrendGraph::ValueLabels::PlusEvery;
    const QString unit = QLatin1Char(' ') + m_unit;
    g.axisTitle = !second ? (twoProbes ? tr("External Temperature") : tr("Temperature")) + unit
        : humidity        ? tr("Humidity %R.H.")
                          : tr("Ambient Temperature") + unit;

    // Temperature and humidity take the driver's axis: the sensor's range when the report asks
    // for it or nothing was recorded, else the PDF range set in the preferences, else the
    // figures the logger keeps; humidity on its own scale. An HT model's ambient probe is a
    // temperature without the driver.
    const auto shown = [this](qint16 celsius) { return qint32(DisplayUnit(celsius)); };
    const bool readings = TripFigures::HasReadings(record, channel, samples);
    if (!second || humidity) {
        driver.GraphAxisRange(humidity ? 1 : 0, readings);
        g.axis = DriverAxis(driver.m_axisMin, driver.m_axisMax, driver.m_axisStep, g.valueSteps);
    } else if (TestBit(c.status[1], Q7MuBit::SensorRangeAxis) || c.recordCount == 0 || !readings) {
        g.axis = RangeAxis(shown(c.intTemp.rangeLow), shown(c.intTemp.rangeHigh), g.valueSteps);
    } else {
        g.axis = TemperatureAxis(block.minValue, block.maxValue, fahrenheit);
    }
    for (int i = 0; i <= ReportGraph::TimeSteps; ++i)
        g.ticks[i] = GraphTimeTick(c.firstSampleTime.Get(), c.endTime.Get(), i);

    const int scaleHeight = humidity ? g.plotHeight : OrTemplate(c.pdf.graphHeight, kPlotHeight, kPlotHeight);
    g.alarms = humidity ? SecondChannelAlarmLines(block, g.axis, scaleHeight)
                        : FirstChannelAlarmLines(block, g.axis, scaleHeight);

    g.hasSamples = c.recordCount > 0 && !values.isEmpty();
    if (!g.hasSamples)
        return g;
    g.histogram = BuildHistogram(values, samples, g.axis, humidity ? ReportGraph::SecondBins : ReportGraph::TemperatureBins,
                                 OrTemplate(c.pdf.graphColumns, kLargestBar, kHistogramRoom),
                                 humidity ? QStringLiteral("%") : m_unit);
    TrendGraph::Curve curve;
    curve.pen = second ? TrendGraph::Pen::Second : TrendGraph::Pen::First;
    curve.throughLowest = true;
    curve.throughHighest = true;
    curve.verticals = true;
    curve.columns = GraphColumns(values, record.m_times.value(0).size(), samples, ReportGraph::Columns, g.axis,
                                 scaleHeight);
    g.curves = {curve};

    // Bookmarks on the curve, where the logger's own graph of the page puts them.
    const int markX = OrTemplate(geometry.graphX, x + g.plotLeft, 792);
    const int side = geometry.graphTickValue;
    const int half = samples > 0 && samples < ReportGraph::Columns ? int(ReportGraph::Columns / samples) / 2 : 0;
    for (int k = 0; samples > 0 && k < qMin<int>(c.bookmarkCount, 8); ++k) {
        const qsizetype s = c.bookmarks[k];
        // A sample without a reading has no place on the curve.
        if (s >= values.size() || std::isnan(values.at(s)))
            continue;
        const int bx = int(s * ReportGraph::Columns / samples);
        const int by = ScaleHundredths(Hundredths(values.at(s)), g.axis, scaleHeight);
        g.marks.append({bx + half + markX - side / 2, by - side / 2, side});
    }
    return g;
}
