#include "reassess.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A count the counters never reach: a zero delay or total checks nothing. The counters need no
// 16-bit limit of their own: the delays and totals they are compared with are 16-bit, so a
// counter beyond that limit compares as one held at it would.
constexpr qsizetype kNever = std::numeric_limits<qsizetype>::max();

// The samples in alarm at one level. A sample beyond the threshold extends the run of
// consecutive samples and the total; the level is reached once the run lasts its delay or the
// total reaches its count (unsigned sample counts, as the logger stores them), and every sample
// beyond it from then on is in alarm. The total grows only on a sample beyond, so the level is
// first reached on one: it is reached exactly when some sample is in alarm.
qsizetype SamplesInAlarm(const AlarmChannel& channel, int level, const std::vector<qint16>& hundredths)
{
    // Beyond is "greater" for the high levels and, both sides negated, for the low ones.
    const int sign = level == LevelEH || level == LevelH ? 1 : -1;
    const int threshold = sign * channel.alarm[level];
    const quint16 delaySamples = channel.alarmDelay[level];
    const quint16 totalSamples = channel.alarmTotal[level];
    const qsizetype delay = delaySamples != 0 ? delaySamples : kNever;
    const qsizetype total = totalSamples != 0 ? totalSamples : kNever;
    qsizetype run = 0;
    qsizetype beyond = 0;
    qsizetype inAlarm = 0;
    for (const qint16 value : hundredths) {
        if (sign * value > threshold) {
            ++run;
            ++beyond;
            inAlarm += run >= delay || beyond >= total;
        } else {
            run = 0;
        }
    }
    return inAlarm;
}

// The readings in hundredths of the logger's unit, converted in a loop of their own. A sample
// without a reading (NaN) is left out, as if it were not there.
std::vector<qint16> Hundredths(const QList<double>& values, bool celsius)
{
    std::vector<qint16> hundredths;
    hundredths.reserve(size_t(values.size()));
    for (const double value : values) {
        if (!std::isnan(value))
            hundredths.push_back(RoundToInt16(celsius ? value * 100.0 : (value - 32.0) * 5.0 / 9.0 * 100.0));
    }
    return hundredths;
}

} // namespace

void ReassessChannel(AlarmChannel& channel, const QList<double>& values, bool celsius, const ReassessStart& start)
{
    channel.minValue = start.startMin;
    channel.avgValue = start.startMax;
    channel.maxValue = start.startMax;
    const std::vector<qint16> hundredths = Hundredths(values, celsius);
    // Samples without any reading (a probe unplugged) evaluate no level: those still on stay as
    // the logger flagged them, a level switched off is cleared.
    const bool withoutReading = hundredths.empty() && !values.isEmpty();
    const quint8 kept = withoutReading ? quint8(channel.alarmEnable & 0x0F) : quint8(0);
    channel.alarmStatus &= quint8(0xF0 | kept);
    for (int level = 0; level < AlarmLevelCount; ++level) {
        if (!TestBit(kept, level))
            channel.alarmCount[size_t(level)] = 0;
    }
    if (hundredths.empty())
        return;
    // The extremes start from the values, not from the start figures, which values beyond them
    // (a probe below -100 °C, an ambient probe below 0) would never replace. The minimum leaves
    // out the values at rangeLow or below unless every value is there.
    qint16 highest = hundredths.front();
    qint16 lowestOfAll = hundredths.front();
    qint32 lowest = std::numeric_limits<qint32>::max();
    qint64 sum = 0;
    const qint32 floor = start.minimumAboveRangeLow ? qint32(channel.rangeLow) * 100 : std::numeric_limits<qint32>::min();
    for (const qint16 h : hundredths) {
        highest = qMax(highest, h);
        lowestOfAll = qMin(lowestOfAll, h);
        if (h > floor)
            lowest = qMin<qint32>(lowest, h);
        sum += h;
    }
    channel.lastValue = hundredths.back();
    channel.minValue = lowest == std::numeric_limits<qint32>::max() ? lowestOfAll : qint16(lowest);
    channel.maxValue = highest;
    channel.avgValue = RoundToInt16(double(sum) / double(hundredths.size()));

    for (int level = 0; level < AlarmLevelCount; ++level) {
        // A level no value goes beyond (the highest is at least every value) counts nothing.
        const bool high = level == LevelEH || level == LevelH;
        const bool crossed = high ? highest > channel.alarm[level] : lowestOfAll < channel.alarm[level];
        if (!channel.LevelEnabled(level) || !crossed)
            continue;
        const qsizetype inAlarm = SamplesInAlarm(channel, level, hundredths);
        SetBit(channel.alarmStatus, level, inAlarm > 0);
        channel.alarmCount[level] = TruncateToInt16(double(inAlarm));
    }
}
