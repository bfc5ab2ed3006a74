/*
 * Turns decoded readings and recorded extremes into the integers and captions of a trend graph,
 * drawing nothing itself. The value axis has to be chosen first, because thresholds, columns and
 * the histogram are measured against it. Readings become whole hundredths, then heights above the
 * axis's low end by integer arithmetic. GraphColumns reduces each column's samples to a lowest and
 * highest height, which may lie outside the plot until ClampColumns has run; light columns skip
 * both steps, having a fixed scale. Nothing is kept between calls.
 */
#include "reportgraph.h"

#include "pdfgraphranges.h"

#include <cmath>
#include <cstdlib>

namespace ReportGraph {

namespace {

// Whole units taken outward, so that no reading lies beyond the axis: the minimum rounded down,
// the maximum up.
qint32 FloorUnits(double value)
{
    // The nudge keeps a value that rounding error left just under a whole number, such as
    // 20.9999999, at 21 rather than 20.
    return qint32(std::floor(value + 1e-6));
}

qint32 CeilUnits(double value)
{
    return qint32(std::ceil(value - 1e-6));
}

// Steps of 1 to 5 units around the data's centre (both divisions truncating).
GraphAxis CentredAxis(qint32 low, qint32 high, qint32 step, int halfSteps)
{
    qint32 centre = (low + high) / 2;
    // Moves the centre to a multiple of the step, so that the labelled lines are multiples too: 3
    // to 20 with step 2 has centre 11, moved to 10, and five half steps give 0 to 20.
    centre -= centre % step;
    return {centre - halfSteps * step, centre + halfSteps * step, step};
}

// "+21.5", "-0.5", "0.0": one decimal of hundredths, the sign from the tenths.
QString TenthsText(qint64 hundredths)
{
    const qint64 tenths = hundredths / 10;
    const char* sign = tenths > 0 ? "+" : tenths < 0 ? "-" : "";
    // The digits come from the magnitude because -50 / 100 is 0 and would lose the minus. A value
    // of -5 has no tenths, so it prints as "0.0" without a sign.
    const qint64 magnitude = std::llabs(hundredths);
    return QString::asprintf("%s%lld.%lld", sign, magnitude / 100, (magnitude / 10) % 10);
}

} // namespace

// Multiplying before dividing makes tick 12 land exactly on the end: over 100 seconds tick 1 is at
// 8 and tick 12 at 100, where dividing first would stop at 96.
QDateTime GraphTimeTick(const QDateTime& start, const QDateTime& end, int i)
{
    if (!start.isValid() || !end.isValid())
        return QDateTime();
    // 64-bit: twelve times a recording of several years does not fit in 32 bits.
    return start.addSecs(qint64(i) * start.secsTo(end) / TimeSteps);
}

GraphAxis RangeAxis(qint32 low, qint32 high, int steps)
{
    GraphAxis axis{low, high, (high - low) / steps};
    // A step of 0 would draw every label at one value and divide the histogram by zero.
    if (axis.step < 1) {
        axis.step = 1;
        // The high end moves with the step, so that the lines still fill the axis: 20 to 25 in 10
        // steps becomes 20 to 30.
        axis.high = low + steps;
    }
    return axis;
}

GraphAxis DriverAxis(qint32 low, qint32 high, qint32 step, int steps)
{
    return step > 0 ? GraphAxis{low, high, step} : RangeAxis(low, high, steps);
}

// One temperature rule for the PDF graphs: the one the PDF ranges of the preferences show.
GraphAxis TemperatureAxis(qint32 minHundredths, qint32 maxHundredths, bool fahrenheit)
{
    // The leading :: is needed because this namespace's function of the same name hides the global
    // one. The flag is inverted for the callee.
    const PdfValueAxis axis = ::TemperatureAxis(minHundredths / 100.0, maxHundredths / 100.0, !fahrenheit);
    return {axis.min, axis.max, axis.step};
}

GraphAxis SecondAxisOf(qint32 low, qint32 high, qint32 rangeLow, qint32 rangeHigh, bool spanAboveFifty)
{
    const qint32 d = high - low;
    if (d > 50) {
        if (spanAboveFifty)
            return {low, high, d / SecondSteps};
        return RangeAxis(rangeLow, rangeHigh, SecondSteps);
    }
    // The step is a tenth of the span rounded up, at least 1: 45 to 63 spans 18, takes step 2 and
    // gives an axis of 44 to 64.
    const qint32 step = d > 40 ? 5 : d >= 31 ? 4 : d >= 21 ? 3 : d >= 11 ? 2 : 1;
    return CentredAxis(low, high, step, SecondSteps / 2);
}

GraphAxis SecondAxis(qint32 minHundredths, qint32 maxHundredths, qint32 rangeLow, qint32 rangeHigh,
                     bool spanAboveFifty)
{
    return SecondAxisOf(FloorUnits(minHundredths / 100.0), CeilUnits(maxHundredths / 100.0), rangeLow,
                        rangeHigh, spanAboveFifty);
}

// NaN must be dropped before the call, since converting it to an integer is undefined.
qint64 Hundredths(double value)
{
    // Truncated, but a value read from hundredths (21.37 held as 21.369999...) keeps its digit.
    return qint64(std::trunc(value * 100.0 + (value < 0 ? -1e-6 : 1e-6)));
}

qint32 ScaleHundredths(qint64 hundredths, const GraphAxis& axis, qint32 height)
{
    const qint64 span = qint64(axis.high - axis.low) * 100;
    if (span == 0)
        return 0;
    // Not limited to the plot: on an axis of 20 to 30 drawn 200 high, 2500 gives 100 and 1900
    // gives -20.
    return qint32((hundredths - qint64(axis.low) * 100) * height / span);
}

qint32 ScaleToGraph(qint64 hundredthsCelsius, const GraphAxis& axis, qint32 height, bool fahrenheit)
{
    // 3200 is the 32 degree offset in hundredths: 2150 (21.5 °C) becomes 7070 (70.7 °F).
    const qint64 v = fahrenheit ? hundredthsCelsius * 9 / 5 + 3200 : hundredthsCelsius;
    return ScaleHundredths(v, axis, height);
}

qint32 ScaleToGraphCh2(qint64 hundredths, const GraphAxis& axis, qint32 height)
{
    return ScaleHundredths(hundredths, axis, height - 2);
}

GraphHistogram BuildHistogram(const QList<double>& values, qsizetype count, const GraphAxis& axis, int bins,
                              qint32 scale, const QString& rangeUnit)
{
    GraphHistogram h;
    h.bars.fill(0, bins);
    const qint64 base = qint64(axis.low) * 100;
    const qint64 width = qint64(axis.step) * 50; // half a step
    const qsizetype n = qMin(count, values.size());
    qsizetype readings = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (std::isnan(values.at(i)))
            continue;
        ++readings;
        // Tested after the reading is counted, so an axis without a step avoids the division yet
        // still differs from an empty recording.
        if (width <= 0)
            continue;
        // With low 20 and step 1, 21.37 gives 137 / 50 = 2, the bin from 21.0 to 21.5. Truncation
        // also puts values less than one bin below the axis in bin 0, which is not counted.
        const qint64 k = (Hundredths(values.at(i)) - base) / width;
        if (k >= 1 && k < bins)
            ++h.bars[k];
    }
    for (int k = 0; k < bins; ++k) {
        // The strict comparison gives a tie to the lowest bin.
        if (h.bars.at(k) > h.fullestCount) {
            h.fullestCount = h.bars.at(k);
            h.fullestBin = k;
        }
    }
    // Counts are overwritten by lengths here, so the fullest bin must be found before. The cast
    // means scale has to fit 16 bits.
    for (qint32& bar : h.bars)
        bar = h.fullestCount > 0 ? qint16(qint64(bar) * scale / h.fullestCount) : 0;
    h.maxText = QString::asprintf("Max. #%d", h.fullestCount);
    if (readings == 0) {
        h.rangeText = QStringLiteral(" ");
    } else {
        const qint64 from = base + width * h.fullestBin;
        h.rangeText = TenthsText(from) + QLatin1Char('/') + TenthsText(from + width) + rangeUnit;
    }
    return h;
}

ColumnSamples GraphColumnSamples(qsizetype n, qsizetype recordSamples, int column, int columns)
{
    if (n <= 0 || columns <= 0)
        return {};
    const qsizetype first = qsizetype(qint64(column) * n / columns);
    // 1200 samples in 600 columns give column 10 samples 20 to 22, sharing 22 with column 11. With
    // 300 samples, each column takes one and neighbours repeat it.
    const qsizetype extra = recordSamples > columns ? n / columns : 0;
    return {first, first + extra};
}

ColumnSpan GraphColumnRange(const QList<double>& values, const ColumnSamples& samples, const GraphAxis& axis,
                            qint32 height)
{
    ColumnSpan span;
    // The last column's range can run past the values held; with none held this is -1 and the loop
    // does not run.
    const qsizetype last = qMin(samples.last, values.size() - 1);
    for (qsizetype i = samples.first; i <= last; ++i) {
        if (std::isnan(values.at(i)))
            continue;
        const qint64 v = Hundredths(values.at(i));
        const qint32 y = ScaleHundredths(v, axis, height);
        if (!span.valid || y < span.lowest) {
            span.lowest = y;
            span.lowestValue = v;
        }
        if (!span.valid || y > span.highest)
            span.highest = y;
        // Set after both comparisons, because the first reading must seed lowest and highest
        // alike; their defaults of 0 are no readings.
        span.valid = true;
    }
    return span;
}

QList<ColumnSpan> GraphColumns(const QList<double>& values, qsizetype n, qsizetype recordSamples, int columns,
                               const GraphAxis& axis, qint32 height)
{
    QList<ColumnSpan> spans;
    spans.reserve(columns);
    // Columns without a reading are appended too, so the list index stays the column number.
    for (int a = 0; a < columns; ++a)
        spans.append(GraphColumnRange(values, GraphColumnSamples(n, recordSamples, a, columns), axis, height));
    return spans;
}

void ClampColumns(QList<ColumnSpan>& columns, qint32 height, bool liftZero)
{
    for (ColumnSpan& c : columns) {
        // A column skipped as a gap keeps its heights as scaled, possibly negative.
        if (!c.valid || (liftZero && c.lowestValue <= GapValue))
            continue;
        c.lowest = qBound(0, c.lowest, height);
        c.highest = qBound(0, c.highest, height);
        if (liftZero && c.lowest == 0)
            c.lowest = 1;
    }
}

QList<ColumnSpan> FixedScaleColumns(const QList<double>& values, qsizetype n, qsizetype recordSamples,
                                    int columns, qint32 height)
{
    constexpr qint32 scaleTop = 240;
    QList<ColumnSpan> spans;
    spans.reserve(columns);
    for (int a = 0; a < columns; ++a) {
        const ColumnSamples samples = GraphColumnSamples(n, recordSamples, a, columns);
        ColumnSpan span;
        for (qsizetype i = samples.first; i <= qMin(samples.last, values.size() - 1); ++i) {
            if (std::isnan(values.at(i)))
                continue;
            // The fraction is dropped before limiting: at height 200, 119.9 counts as 119 and
            // gives 99, and anything above 240 gives 200.
            const qint32 y = qBound(0, qint32(values.at(i)), scaleTop) * height / scaleTop;
            span.lowest = span.valid ? qMin(span.lowest, y) : y;
            span.highest = span.valid ? qMax(span.highest, y) : y;
            span.valid = true;
        }
        spans.append(span);
    }
    return spans;
}

} // namespace ReportGraph
