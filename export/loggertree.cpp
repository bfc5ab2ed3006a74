#include "loggertree.h"

#include "sectorfields.h"

#include "app/loggerrecord.h"

namespace {

// Sector bytes the tree reads (bits 0 to 3 of an alarm byte are its alarm bits).
constexpr int kChannelsByte = 11;      // bit 2 humidity, bit 3 light
constexpr int kIntTempAlarms = 119;
constexpr int kHumAlarmsLcdMu = 563;
constexpr int kLightAlarmsLcdMu = 643;
constexpr int kSecondAlarmsMu = 199;
constexpr int kProbeByteMu = 148;      // bit 2: ambient probe fitted
constexpr int kFlagsLcdMu = 248;       // bit 5: listed by trips in the customer mode

quint8 AlarmBits(const QByteArray& sector, int offset) { return SectorByte(sector, offset) & 0x0F; }

bool Bit(const QByteArray& sector, int offset, int bit) { return SectorByte(sector, offset) & (1 << bit); }

LoggerTreeChild Channel(const QString& text, bool leds, quint8 bits = 0, bool checked = true)
{
    LoggerTreeChild child;
    child.text = text;
    child.checked = checked;
    child.hasLeds = leds;
    child.ledBits = bits;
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
    const bool named = !sector.isEmpty();
    item.model = named ? SectorModel(sector) : record.m_deviceName;
    item.serial = named ? SectorSerial(sector) : record.m_serial;
    const QString& model = record.m_deviceName;
    const bool secondShown = record.m_channelShown[1];
    // LEDs only once the logger has recorded something.
    const bool leds = SectorRecordCount(sector) != 0;
    const quint8 intTemp = AlarmBits(sector, kIntTempAlarms);
    item.hasLeds = leds;
    item.ledBits = intTemp;
    switch (type) {
    case DeviceTypeQ7Lcd:
        item.children << Channel("intTemp.", leds, intTemp);
        break;
    case DeviceTypeQ7LcdMu:
        if (hvtMode && Bit(sector, kFlagsLcdMu, 5)) {
            item.hasLeds = false;
            item.children = TripChildren(trips);
            break;
        }
        item.ledBits |= AlarmBits(sector, kHumAlarmsLcdMu);
        item.children << Channel("intTemp.", leds, intTemp);
        if (Bit(sector, kChannelsByte, 2))
            item.children << Channel("intHum.", leds, AlarmBits(sector, kHumAlarmsLcdMu));
        if (Bit(sector, kChannelsByte, 3))
            item.children << Channel("intLight", leds, AlarmBits(sector, kLightAlarmsLcdMu));
        break;
    case DeviceTypeQ7Mu: {
        const quint8 second = AlarmBits(sector, kSecondAlarmsMu);
        item.ledBits |= second;
        item.children << Channel("intTemp.", leds, intTemp);
        const bool twoProbes = model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("Ardor Plus"));
        if (Bit(sector, kChannelsByte, 2))
            item.children << Channel("intHum.", leds, second);
        else if (twoProbes && Bit(sector, kProbeByteMu, 2))
            item.children << Channel("ambient T.", leds, second, secondShown);
        break;
    }
    case DeviceTypeORik:
        item.children << Channel("intTemp.", leds, intTemp) << Channel("extTemp.", false);
        break;
    default:
        item.hasLeds = false;
        break;
    }
    return item;
}
