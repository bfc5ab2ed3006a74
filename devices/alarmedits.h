#pragma once
// The alarm settings and the description the user edited on the Configure tab since a recording
// was read, which each family's driver keeps: only these evaluate the recording
// (savedfiledriver.h).

#include "devices/sharedlayouts.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The alarm settings of a configuration, as bits: per channel Reassess rewrites
// (Driver::ReassessedChannels), per level, its threshold, its enable bit, its delay and its total
// time.
enum AlarmSetting { SettingLevel = 0, SettingEnable = 1, SettingDelay = 2, SettingTotal = 3, AlarmSettingCount = 4 };

constexpr size_t AlarmSettingIndex(size_t channel, int level, AlarmSetting setting)
{
    return (channel * AlarmLevelCount + size_t(level)) * AlarmSettingCount + setting;
}

constexpr quint32 AlarmSettingBit(size_t channel, int level, AlarmSetting setting)
{
    return quint32(1) << AlarmSettingIndex(channel, level, setting);
}

// Every setting of a level of a channel, as AlarmSetting bits.
constexpr quint32 AlarmLevelBits(size_t channel, int level)
{
    return AlarmSettingBit(channel, level, SettingLevel) | AlarmSettingBit(channel, level, SettingEnable)
        | AlarmSettingBit(channel, level, SettingDelay) | AlarmSettingBit(channel, level, SettingTotal);
}

// The delay or the total time (setting) of a level of a channel, in samples.
template <class Channel>
auto& AlarmTime(Channel& channel, int level, AlarmSetting setting)
{
    return setting == SettingDelay ? channel.alarmDelay[size_t(level)] : channel.alarmTotal[size_t(level)];
}

// The settings edited (AlarmSetting bits), and each delay and total edited as the time the tab
// gave it then (seconds, by AlarmSettingIndex): a later interval of the tab, which rounds the
// tab's times for the next recording, changes no time edited for this one. The times of an edited
// level that were not edited hold those the tab showed at the level's last edit: a level that
// would keep neither time takes them. The description is the one typed: a template loaded later,
// which the tab shows for the next configuration, changes no description typed for this one.
struct AlarmEdits
{
    quint32 settings = 0;
    std::array<quint64, 32> seconds{};
    std::optional<QString> description;
};
