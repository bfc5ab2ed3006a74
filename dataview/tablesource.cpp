/*
 * Works out from a record's device type, model name and configuration bits which table features
 * and second channel it has, and gathers the counts its figures are made from. The record pointer
 * must be set first, since the type and model are read through it.
 */
#include "tablesource.h"

bool TableSource::HasTableRules() const
{
    const quint16 type = Type();
    return type == DeviceTypeQ7Lcd || type == DeviceTypeQ7LcdMu || type == DeviceTypeQ7Mu || type == DeviceTypeORik;
}

bool TableSource::HasSecondProbe() const
{
    return Type() == DeviceTypeQ7Mu && (ModelEndsWith("HT") || ModelEndsWith("Ardor Plus"))
        && config.Bit(ConfigAt::ProbeFlags, 2);
}

SecondChannel TableSource::Second() const
{
    const bool humidity = config.Bit(ConfigAt::Channels, 2);
    switch (Type()) {
    case DeviceTypeQ7LcdMu:
        // Humidity wins when both channel bits are set.
        if (humidity)
            return SecondChannel::Humidity;
        return config.Bit(ConfigAt::Channels, 3) ? SecondChannel::Light : SecondChannel::None;
    case DeviceTypeQ7Mu:
        if (humidity)
            return SecondChannel::Humidity;
        return HasSecondProbe() ? SecondChannel::Probe : SecondChannel::None;
    default:
        return SecondChannel::None;
    }
}

TripCounts TableSource::Counts(const AlarmChannel& channel, int series) const
{
    // Samples() needs the words and record size, so noReading is filled in afterwards.
    TripCounts counts{config.U16(ConfigAt::Words), record->m_wordsPerRecord, config.U32(ConfigAt::Interval),
                      channel.alarmCount[LevelH], channel.alarmCount[LevelL]};
    counts.noReading = TripFigures::NoReadings(*record, series, counts.Samples());
    return counts;
}
