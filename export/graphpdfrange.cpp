/*
 * Turns a visible graph area into one of two sets of manual PDF range fields, chosen by the range
 * number. Both value limits go through one conversion, and both times count from the first sample.
 */
#include "graphpdfrange.h"

#include <algorithm>
#include <cmath>

void TakeGraphArea(PdfGraphRanges& ranges, int range, const GraphArea& area, const QDateTime& firstSample,
                   quint32 interval, qint32 sensorLow, qint32 sensorHigh, bool celsius)
{
    const auto stored = [&](double value) {
        // Converted before the cut to whole numbers: 100 °F becomes 37.78 and is stored as 37.
        if (range == 1 && !celsius)
            value = (value - 32.0) * 5.0 / 9.0;
        // max before min: a sector whose range is upside down gives its low end, never undefined.
        return std::max(double(sensorLow), std::min(std::trunc(value), double(sensorHigh)));
    };
    const double max = stored(area.upper);
    const double min = stored(area.lower);
    // Widened first, so a large index times the interval cannot overflow 32 bits and a negative
    // index stays negative.
    const QDateTime start = firstSample.addSecs(qint64(area.firstIndex) * interval);
    const QDateTime end = firstSample.addSecs(qint64(area.lastIndex) * interval);
    if (range == 1) {
        ranges.m_pdfManualRange1 = 1;
        ranges.m_pdfRangeMax1 = max;
        ranges.m_pdfRangeMin1 = min;
        ranges.m_pdfRangeStart1 = start;
        ranges.m_pdfRangeEnd1 = end;
    } else {
        ranges.m_pdfManualRange2 = 1;
        ranges.m_pdfRangeMax2 = max;
        ranges.m_pdfRangeMin2 = min;
        ranges.m_pdfRangeStart2 = start;
        ranges.m_pdfRangeEnd2 = end;
    }
}
