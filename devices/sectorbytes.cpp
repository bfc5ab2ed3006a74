/*
 * Narrows doubles to signed 16-bit values; rounding passes its result through truncation, which
 * handles NaN and the clamping for both.
 */
#include "sectorbytes.h"

#include <cmath>
#include <limits>

qint16 RoundToInt16(double value) { return TruncateToInt16(std::round(value)); }

qint16 TruncateToInt16(double value)
{
    // NaN fails both range comparisons below, so without this exit it would reach the undefined
    // conversion.
    if (std::isnan(value))
        return 0;
    // Compare before converting: converting an out-of-range double is undefined.
    const double truncated = std::trunc(value);
    if (truncated <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (truncated >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return qint16(truncated);
}
