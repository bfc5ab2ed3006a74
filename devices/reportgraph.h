#pragma once
// The numbers behind the trend graphs of the trip reports, for every family: the 13 time ticks,
// the value axis with its step, the histogram of the readings, the heights of the graph's
// columns and the height of a threshold. Pure functions of what a family's sector and record
// hold, so the PDF graph only places them and a table of worked cases checks them.
// Values are in whole display units (°C or °F, %RH) on the axis, in hundredths elsewhere;
// heights are points above the plot's bottom line.

#include <QDateTime>
#include <QList>
#include <QString>

// In a namespace of its own: the drivers have value axes of their own for other uses.
namespace ReportGraph {

constexpr int Columns = 600;      // columns of a single logger's graph
constexpr int MultiColumns = 650; // columns of the several-logger graph
constexpr int TimeSteps = 12;     // 13 time ticks, 0 to 12
constexpr int TemperatureSteps = 12;
constexpr int SecondSteps = 10;   // humidity axes
constexpr int TemperatureBins = 24;
constexpr int SecondBins = 20;
constexpr qint64 GapValue = -20000; // hundredths: a first-channel value at or below leaves a gap

// The value axis: lowest and highest value and the step between labelled lines, whole units.
struct GraphAxis
{
    qint32 low = 0;
    qint32 high = 0;
    qint32 step = 0;

    bool operator==(const GraphAxis& o) const { return low == o.low && high == o.high && step == o.step; }
};

// The lowest and highest height of one graph column; invalid for a column without a sample.
struct ColumnSpan
{
    qint32 lowest = 0;
    qint32 highest = 0;
    qint64 lowestValue = 0; // hundredths of the display unit
    bool valid = false;
};

// Bars in points after scaling, with the two captions of the histogram.
struct GraphHistogram
{
    QList<qint32> bars;
    qint32 fullestCount = 0;
    int fullestBin = 0;
    QString maxText;   // "Max. #%d"
    QString rangeText; // value range of the fullest bin, such as "+21.0/+21.5°C"
};

// Tick i (0 to 12) of the time axis from the first to the last sample; invalid when either is.
QDateTime GraphTimeTick(const QDateTime& start, const QDateTime& end, int i);

// The sensor's own range with (high - low) / steps between lines; a range too narrow for one
// unit per step gets a step of 1.
GraphAxis RangeAxis(qint32 low, qint32 high, int steps);
// A driver's axis (its PDF range, the sensor's range or the recorded extremes); one without a
// step, as an erased sector gives, is taken as a sensor range.
GraphAxis DriverAxis(qint32 low, qint32 high, qint32 step, int steps);
// The temperature rules from the recorded extremes in hundredths of °C, in the display unit and
// taken outward to whole degrees: above 58 units the data's own span in 12 steps, else 12 steps
// of 1 to 5 units centred on the data.
GraphAxis TemperatureAxis(qint32 minHundredths, qint32 maxHundredths, bool fahrenheit);
// The humidity rules on whole units: above 50 units the sensor's range (or, where a family says
// so, the data's own span) in 10 steps, else 10 steps of 1 to 5 units centred on the data.
GraphAxis SecondAxisOf(qint32 low, qint32 high, qint32 rangeLow, qint32 rangeHigh, bool spanAboveFifty);
GraphAxis SecondAxis(qint32 minHundredths, qint32 maxHundredths, qint32 rangeLow, qint32 rangeHigh,
                     bool spanAboveFifty);

// A display value as whole hundredths; values that are hundredths already stay exact.
qint64 Hundredths(double value);

// Height of hundredths of the display unit on an axis drawn height points high; 0 on an axis
// without span.
qint32 ScaleHundredths(qint64 hundredths, const GraphAxis& axis, qint32 height);
// A threshold in hundredths of °C, in the display unit, on a first channel.
qint32 ScaleToGraph(qint64 hundredthsCelsius, const GraphAxis& axis, qint32 height, bool fahrenheit);
// A second-channel threshold, unconverted, on a plot two points lower.
qint32 ScaleToGraphCh2(qint64 hundredths, const GraphAxis& axis, qint32 height);

// The histogram of the first count values in bins of half a step from the axis's low value;
// bin 0, values outside the bins and samples without a reading (NaN) are not counted. The
// fullest bin's bar is scale points long. rangeUnit ends the range text; an empty recording, or
// one without a reading, has " " as its range text.
GraphHistogram BuildHistogram(const QList<double>& values, qsizetype count, const GraphAxis& axis, int bins,
                              qint32 scale, const QString& rangeUnit);

// The samples of graph column a (of columns): from a x n / columns, and, when the recording
// has more samples than columns, the n / columns after it. n is the length the family counts
// columns by; first > last for an empty recording.
struct ColumnSamples
{
    qsizetype first = 0;
    qsizetype last = -1;
};
ColumnSamples GraphColumnSamples(qsizetype n, qsizetype recordSamples, int column, int columns);

// The lowest and highest height of the column's samples among the values held; a column of
// samples without a reading (NaN) only is not valid, a gap in the curve.
ColumnSpan GraphColumnRange(const QList<double>& values, const ColumnSamples& samples, const GraphAxis& axis,
                            qint32 height);
// Every column of a graph at once.
QList<ColumnSpan> GraphColumns(const QList<double>& values, qsizetype n, qsizetype recordSamples, int columns,
                               const GraphAxis& axis, qint32 height);
// Heights limited to the plot; with liftZero (a multi-use family's first channel) a lowest
// height of 0 becomes 1 unless the column holds a value at the gap level, which stays a gap.
void ClampColumns(QList<ColumnSpan>& columns, qint32 height, bool liftZero);
// Light on its fixed scale of 0 to 240 lux: whole values limited to the scale.
QList<ColumnSpan> FixedScaleColumns(const QList<double>& values, qsizetype n, qsizetype recordSamples,
                                    int columns, qint32 height);

} // namespace ReportGraph
