#pragma once
// The graph's visible area as a manual range of a record's PDF graph: the time span from the
// first and last visible sample index and the value range, cut to whole numbers and held
// within the sensor's range. The temperature range is stored in °C whatever unit the graph shows.

#include "devices/pdfgraphranges.h"

#include <QDateTime>
#include <QRect>

struct GraphArea
{
    int firstIndex = 0, lastIndex = 0; // visible sample indexes, not limited to the recording
    double lower = 0.0, upper = 0.0;   // visible values in the graph's unit
};

// range 1 (temperature; values in °F when celsius is false) or 2 (humidity, %RH); sensorLow and
// sensorHigh in whole °C or %RH.
void TakeGraphArea(PdfGraphRanges& ranges, int range, const GraphArea& area, const QDateTime& firstSample,
                   quint32 interval, qint32 sensorLow, qint32 sensorHigh, bool celsius);
