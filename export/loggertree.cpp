#include "loggertree.h"

#include "app/loggerrecord.h"
#include "dataview/configview.h"
#include "dataview/tripfigures.h"
#include "devices/q7mu/q7musector.h"

#include <QCoreApplication>

namespace {

// Listed by trips in the customer mode: bit 5 of this q7LcdMu byte (the Configure tab's "HVT
// Enable").
constexpr int kFlagsLcdMu = 248;

// The alarm bits a channel reached: bits 0 to 3 of its status byte.
quint8 AlarmBits(const AlarmChannel& channel) { return channel.alarmStatus & 0x0F; }

// What a channel's LEDs show: the levels its sector flags, and whether its decoded series (0 the
// first channel, 1 the second) holds samples and no reading.
struct Lights
{
    quint8 bits = 0;
    bool noReading = false;
};

Lights LightsOf(const LoggerRecord& record, int series, const AlarmChannel& channel)
{
    return {AlarmBits(channel), TripFigures::WithoutAnyReading(record, series)};
}

// The channel's name is shown in the interface language.
LoggerTreeChild Channel(const char* name, bool leds, Lights lights = {}, bool checked = true)
{
    LoggerTreeChild child;
    child.text = QCoreApplication::translate("LoggerTree", name);
    child.checked = checked;
    child.hasLeds = leds;
    child.ledBits = lights.bits;
    child.noReading = lights.noReading;
    return child;
}

QList<LoggerTreeChild> TripChildren(const QList<TreeTrip>& trips)
{
    QList<LoggerTreeChild> children;
    for (int i = 0; i < trips.size(); ++i) {
        LoggerTreeChild child;
        child.text = QString::number(i + 1);
        child.isTrip = true;
        child.hasLeds = trips[i].sampleCount != 0;
        child.ledBits = quint8((trips[i].alarmStatus >> 8) & 0x0F);
        children << child;
    }
    return children;
}

} // namespace

LoggerTreeItem TreeItemOf(const LoggerRecord& record, const QByteArray& sector, const QList<TreeTrip>& trips,
                          bool hvtMode)
{
    LoggerTreeItem item;
    const quint16 type = record.m_type;
    if (type == DeviceTypeQ8) {
        item.model = QStringLiteral("q8");
        return item;
    }
    const ConfigView config(type, sector);
    const bool named = !config.IsEmpty();
    item.model = named ? config.DeviceName() : record.m_deviceName;
    item.serial = named ? config.Serial() : record.m_serial;
    const QString& model = record.m_deviceName;
    const bool secondShown = record.m_channelShown[1];
    // LEDs only once the logger has recorded something.
    const bool leds = config.U16(ConfigAt::Words) != 0;
    const Lights intTemp = LightsOf(record, 0, config.FirstChannel());
    const Lights second = LightsOf(record, 1, config.SecondChannel());
    item.hasLeds = leds;
    item.ledBits = intTemp.bits | second.bits;
    item.noReading = TripFigures::SomeSeriesWithoutAnyReading(record);
    switch (type) {
    case DeviceTypeQ7Lcd:
        item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "intTemp."), leds, intTemp);
        break;
    case DeviceTypeQ7LcdMu: {
        if (hvtMode && config.Bit(kFlagsLcdMu, 5)) {
            item.hasLeds = false;
            item.children = TripChildren(trips);
            break;
        }
        item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "intTemp."), leds, intTemp);
        const bool humidity = config.Bit(ConfigAt::Channels, 2);
        if (humidity)
            item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "intHum."), leds, second);
        // The light series follows the humidity's.
        if (config.Bit(ConfigAt::Channels, 3))
            item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "intLight"), leds,
                                     LightsOf(record, humidity ? 2 : 1, config.LightChannel()));
        break;
    }
    case DeviceTypeQ7Mu: {
        // An HT model's first channel is its external probe, named as the graph and the report name it.
        const bool twoProbes = IsHighTemperatureModel(model);
        item.children << Channel(twoProbes ? QT_TRANSLATE_NOOP("LoggerTree", "extTemp.")
                                           : QT_TRANSLATE_NOOP("LoggerTree", "intTemp."),
                                 leds, intTemp);
        if (config.Bit(ConfigAt::Channels, 2))
            item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "intHum."), leds, second);
        else if (twoProbes && config.Bit(ConfigAt::ProbeFlags, 2))
            item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "ambient T."), leds, second, secondShown);
        break;
    }
    case DeviceTypeORik:
        item.children << Channel(QT_TRANSLATE_NOOP("LoggerTree", "intTemp."), leds, intTemp) << Channel(QT_TRANSLATE_NOOP("LoggerTree", "extTemp."), false);
        break;
    default:
        item.hasLeds = false;
        break;
    }
    return item;
}
