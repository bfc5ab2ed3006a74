#include "reassess.h"

#include <limits>

namespace {

constexpr quint16 kCounterLimit = std::numeric_limits<quint16>::max();

// Run and total counters of one level over the whole list.
struct LevelState
{
    quint32 run = 0;
    quint32 total = 0;
    qint32 inAlarm = 0;
};

bool Beyond(int level, qint16 value, qint16 threshold)
{
    return level == LevelEH || level == LevelH ? value > threshold : value < threshold;
}

// One sample against one level: the consecutive check, then the cumulative one. The delays are
// unsigned sample counts, as the logger stores them.
void CheckLevel(const AlarmChannel& channel, int level, qint16 value, LevelState& state, quint8& status)
{
    const bool beyond = Beyond(level, value, channel.alarm[level]);
    bool inAlarm = false;
    if (const quint16 delay = channel.alarmDelay[level]; delay != 0) {
        state.run = beyond ? qMin<quint32>(state.run + 1, kCounterLimit) : 0;
        if (state.run >= delay) {
            SetBit(status, level, true);
            inAlarm = inAlarm || beyond;
        }
    }
    if (const quint16 total = channel.alarmTotal[level]; total != 0) {
        if (beyond)
            state.total = qMin<quint32>(state.total + 1, kCounterLimit);
        if (state.total >= total) {
            SetBit(status, level, true);
            inAlarm = inAlarm || beyond;
        }
    }
    if (inAlarm)
        ++state.inAlarm;
}

} // namespace

void ReassessChannel(AlarmChannel& channel, const QList<double>& values, bool celsius, const ReassessStart& start)
{
    channel.alarmStatus &= 0xF0;
    channel.minValue = start.startMin;
    channel.avgValue = start.startMax;
    channel.maxValue = start.startMax;
    for (S16LE& count : channel.alarmCount)
        count = 0;
    if (values.isEmpty())
        return;

    LevelState levels[AlarmLevelCount];
    quint8 status = channel.alarmStatus;
    qint16 lowest = channel.minValue;
    qint16 highest = channel.maxValue;
    qint16 last = 0;
    qint64 sum = 0;
    const qint32 floor = start.minimumAboveRangeLow ? qint32(channel.rangeLow) * 100 : std::numeric_limits<qint32>::min();
    for (double x : values) {
        const double c = celsius ? x : (x - 32.0) * 5.0 / 9.0;
        const qint16 h = RoundToInt16(c * 100.0);
        last = h;
        highest = qMax(highest, h);
        if (h > floor)
            lowest = qMin(lowest, h);
        sum += h;
        for (int level = 0; level < AlarmLevelCount; ++level) {
            if (channel.LevelEnabled(level))
                CheckLevel(channel, level, h, levels[level], status);
        }
    }
    channel.lastValue = last;
    channel.minValue = lowest;
    channel.maxValue = highest;
    channel.avgValue = RoundToInt16(double(sum) / double(values.size()));
    channel.alarmStatus = status;
    for (int level = 0; level < AlarmLevelCount; ++level)
        channel.alarmCount[level] = TruncateToInt16(levels[level].inAlarm);
}
