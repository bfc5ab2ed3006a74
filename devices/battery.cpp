/*
 * Rates a battery by the rule its device type selects, then prints that percentage beside the
 * voltage. BatteryText passes on the uncapped voltage, as its own cap affects only the shown
 * figure.
 */
#include "battery.h"

#include "app/loggerrecord.h"

namespace {

constexpr int kFullVolts = 300;
constexpr int kLcdSteps[] = {260, 270, 280, 290};

// The voltage part counts from 2.50 V, the resistance part down from 70.06 ohms.
int MultiUsePercent(int volts, int resistance)
{
    // 275 gives 50, and a resistance of 3800 gives 320600 / 6411 = 50, so the mean is 50.
    const int byVoltage = volts > 250 ? 2 * (volts - 250) : 0;
    const int byResistance = resistance < 7006 ? (7006 - resistance) * 100 / 6411 : 0;
    return (byVoltage + byResistance) / 2;
}

} // namespace

int BatteryPercent(quint16 type, int volts, int resistance)
{
    int percent = 0;
    switch (type) {
    case DeviceTypeQ7Lcd:
        for (int from : kLcdSteps)
            percent += volts >= from ? 25 : 0;
        break;
    case DeviceTypeQ7LcdMu:
    case DeviceTypeQ7Mu:
        percent = MultiUsePercent(volts, resistance);
        break;
    default:
        percent = qMin(volts, kFullVolts) * 100 / kFullVolts;
        break;
    }
    // The voltage part passes 100 above 3.00 V, so the result is bounded here.
    return qBound(0, percent, 100);
}

QString BatteryText(quint16 type, int volts, int resistance)
{
    const int shown = type == DeviceTypeQ7LcdMu ? volts : qMin(volts, kFullVolts);
    return QString::asprintf("%d.%02dV - %3d%%", shown / 100, shown % 100, BatteryPercent(type, volts, resistance));
}
