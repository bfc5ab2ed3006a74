#pragma once
// A sector's alarm channel as the logger record keeps it: range, thresholds in whole units,
// counters, and the enable bits with the raised bits above them.

#include "sharedlayouts.h"

#include "app/loggerrecord.h"

inline void FillChannelAlarms(const AlarmChannel& channel, ChannelAlarms& alarms)
{
    alarms.rangeLow = channel.rangeLow;
    alarms.rangeHigh = channel.rangeHigh;
    alarms.flags = quint16(channel.alarmEnable | (channel.alarmStatus << 8));
    for (int level = 0; level < AlarmLevelCount; ++level) {
        alarms.thresholds[level] = channel.alarm[level] / 100.0;
        alarms.counters[level] = channel.alarmCount[level];
    }
}
