/*
 * Turns a temperature range in °C into the ends and step of a graph axis in whole display units,
 * TemperatureAxis fitting the ends to the step it picks and ConfiguredAxis keeping the converted
 * ends.
 */
#include "pdfgraphranges.h"

#include <cmath>

namespace {

constexpr int kSteps = 12;
// A whole value converted to °F and back comes out a hair off; it must stay that whole value.
constexpr double kWholeTolerance = 1e-6;

// The smallest step of which twelve reach the span: 36 gives 3, 37 gives 4.
qint32 StepForSpan(qint32 span)
{
    if (span > 48)
        return 5;
    if (span >= 37)
        return 4;
    if (span >= 25)
        return 3;
    if (span >= 13)
        return 2;
    return 1;
}

} // namespace

PdfValueAxis TemperatureAxis(double lowCelsius, double highCelsius, bool celsiusMode)
{
    const auto low = qint32(std::floor(DisplayTemperature(lowCelsius, celsiusMode) + kWholeTolerance));
    const auto high = qint32(std::ceil(DisplayTemperature(highCelsius, celsiusMode) - kWholeTolerance));
    const qint32 span = high - low;
    PdfValueAxis axis;
    if (span > 58) {
        axis.min = low;
        // A span of 100 gives 8, but twelve of those reach only 96, so the step becomes 9.
        axis.step = span / kSteps;
        if (low + kSteps * axis.step < high)
            ++axis.step;
        axis.max = low + kSteps * axis.step;
        return axis;
    }
    axis.step = StepForSpan(span);
    qint32 centre = (low + high) / 2;
    // Puts the marks on multiples of the step.
    centre -= centre % axis.step;
    axis.min = centre - kSteps / 2 * axis.step;
    axis.max = centre + kSteps / 2 * axis.step;
    return axis;
}

PdfValueAxis ConfiguredAxis(qint32 lowCelsius, qint32 highCelsius, bool celsiusMode)
{
    PdfValueAxis axis;
    axis.min = qRound(DisplayTemperature(lowCelsius, celsiusMode));
    axis.max = qRound(DisplayTemperature(highCelsius, celsiusMode));
    axis.step = (axis.max - axis.min) / kSteps;
    return axis;
}
