#pragma once
// The ranges of a record's PDF graph, shared by every driver class: the manual time and value
// ranges that the preferences dialog sets (range 1 the temperature channel, range 2 the second
// channel) and the value axis that the driver computes from them or from the recording. A
// driver object starts with both ranges off; nothing saves them.

#include <QDateTime>
#include <QtGlobal>

struct PdfGraphRanges
{
    QDateTime m_pdfRangeStart1, m_pdfRangeEnd1, m_pdfRangeStart2, m_pdfRangeEnd2;
    // Range 1 in °C, the unit of the sectors, whatever the display unit; range 2 in %RH.
    double m_pdfRangeMax1 = 0.0, m_pdfRangeMin1 = 0.0, m_pdfRangeMax2 = 0.0, m_pdfRangeMin2 = 0.0;
    quint8 m_pdfManualRange1 = 0, m_pdfManualRange2 = 0;
    // The value axis of the PDF graph, whole display units.
    qint32 m_axisMin = 0, m_axisMax = 0, m_axisStep = 0;
};

struct PdfValueAxis
{
    qint32 min = 0;
    qint32 max = 0;
    qint32 step = 0;
};

// A display-unit value of a temperature in °C.
inline double DisplayTemperature(double celsius, bool celsiusMode)
{
    return celsiusMode ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

// The temperature axis of twelve steps around the values lowCelsius to highCelsius: the ends
// taken outward to whole display units, then a span above 58 units split in twelve and
// widened to a whole number of steps, a smaller one centred on a step of 1 to 5.
PdfValueAxis TemperatureAxis(double lowCelsius, double highCelsius, bool celsiusMode);

// The axis of a recording without samples: its configured range (whole °C) in twelve steps.
PdfValueAxis ConfiguredAxis(qint32 lowCelsius, qint32 highCelsius, bool celsiusMode);

// The temperature axis of a driver's channel (rangeLow/High in °C, minValue/maxValue in
// hundredths) into ranges: the manual range when it is on; the configured range when the
// recording has no samples or the logger scales its graphs to the sensor; else the recorded extremes.
template <class Channel>
void SetTemperatureAxis(PdfGraphRanges& ranges, const Channel& channel, bool configured, bool celsius)
{
    const PdfValueAxis axis = ranges.m_pdfManualRange1
        ? TemperatureAxis(ranges.m_pdfRangeMin1, ranges.m_pdfRangeMax1, celsius)
        : configured ? ConfiguredAxis(channel.rangeLow, channel.rangeHigh, celsius)
                     : TemperatureAxis(channel.minValue / 100.0, channel.maxValue / 100.0, celsius);
    ranges.m_axisMin = axis.min;
    ranges.m_axisMax = axis.max;
    ranges.m_axisStep = axis.step;
}
