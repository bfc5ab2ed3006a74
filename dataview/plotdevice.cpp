#include "plotdevice.h"

#include "devices/driverdispatch.h"

namespace {

// The record gives the name block; each driver class adds what it knows in its own overload.
// A family without one yet shows its record's names and its graph text.
template <class Driver>
void FillPlotInfo(const Driver& driver, PlotDeviceInfo& info)
{
    info.graphText = driver.m_graphNote;
}

void FillPlotInfo(const Cq7Lcd& driver, PlotDeviceInfo& info)
{
    const Q7LcdConfig& sector = driver.Quorv;
    info.model = sector.deviceName.Text();
    info.serial = sector.serial.Text();
    info.description = sector.description.Text();
    info.graphText = driver.m_graphNote;
    info.reassessmentOn = sector.WindowOn();
    info.reassessmentStart = sector.reassessmentStart;
    info.reassessmentStop = sector.reassessmentStop;
}

// Families without annotations in their data files keep none.
template <class Driver>
bool StoreAnnotationsOf(Driver&, const QList<PlotAnnotation>&)
{
    return false;
}

} // namespace

PlotDeviceInfo ReadPlotDeviceInfo(const LoggerRecord& record)
{
    PlotDeviceInfo info;
    info.model = record.m_deviceName;
    info.serial = record.m_serial;
    info.description = record.m_description;
    WithDriver(record, [&](const auto& driver) { FillPlotInfo(driver, info); });
    return info;
}

bool SetGraphText(LoggerRecord& record, const QString& text)
{
    return WithDriver(record, [&](auto& driver) { driver.m_graphNote = text; });
}

bool StoreAnnotations(LoggerRecord& record, const QList<PlotAnnotation>& annotations)
{
    bool stored = false;
    WithDriver(record, [&](auto& driver) { stored = StoreAnnotationsOf(driver, annotations); });
    return stored;
}

bool SaveRecordFile(LoggerRecord& record, const QString& path)
{
    bool saved = false;
    WithDriver(record, [&](auto& driver) { saved = driver.SaveLoggerFile(path); });
    return saved;
}
