#include "plotdevice.h"

#include "devices/driverdispatch.h"

namespace {

// The record gives the name block and the driver the graph text; each driver class adds what it
// knows in its own overload. A family without one yet shows its record's names.
template <class Driver>
void FillPlotInfo(const Driver&, PlotDeviceInfo&)
{
}

// The name block of the sectors that name its fields alike.
template <class Config>
void FillNames(const Config& sector, PlotDeviceInfo& info)
{
    info.model = sector.deviceName.Text();
    info.serial = sector.serial.Text();
    info.description = sector.description.Text();
    info.storedAverage[0] = sector.intTemp.avgValue;
}

void FillPlotInfo(const Cq7Lcd& driver, PlotDeviceInfo& info)
{
    const Q7LcdConfig& sector = driver.Quorv;
    FillNames(sector, info);
    info.reassessmentOn = sector.WindowOn();
    info.reassessmentStart = sector.reassessmentStart;
    info.reassessmentStop = sector.reassessmentStop;
}

void FillPlotInfo(const Cq7LcdMu& driver, PlotDeviceInfo& info)
{
    const Q7LcdMuConfig& sector = driver.Quorv;
    info.model = sector.strDeviceName.Text();
    info.serial = sector.strDeviceSerial.Text();
    info.description = sector.strDeviceDescription.Text();
    info.storedAverage[0] = sector.intTemp.avgValue;
    if (sector.HasHumidity())
        info.storedAverage[1] = sector.intHum.avgValue;
    info.humidity = sector.HasHumidity();
    info.light = sector.HasLight();
    const AlarmChannel humidity = sector.HumidityLevels();
    info.channel2AlarmEnable = humidity.alarmEnable; // the record holds the humidity thresholds only
    info.humidityRange = {humidity.rangeLow, humidity.rangeHigh};
    const AlarmChannel light = sector.LightScale();
    info.lightRange = {light.rangeLow, light.rangeHigh};
    info.tripMarking = sector.TripsMarked();
    for (const TripRecord& trip : driver.m_recording.trips)
        info.trips.append({trip.startSeconds, trip.endSeconds});
    info.reassessmentOn = sector.WindowOn();
    info.reassessmentStart = sector.reassessmentStart;
    info.reassessmentStop = sector.reassessmentEnd;
    info.keepsAnnotations = true;
    const Q7LcdMuNotes& notes = driver.m_notes;
    for (qsizetype i = 0; i < notes.texts.size(); ++i)
        info.annotations.append({notes.texts[i], notes.x.value(i), notes.y.value(i)});
}

// The second alarm block is humidity, or the ambient probe of a high-temperature model.
void FillPlotInfo(const Cq7Mu& driver, PlotDeviceInfo& info)
{
    const Q7MuConfig& sector = driver.Quorv;
    FillNames(sector, info);
    info.humidity = sector.Layout(Q7MuBit::Humidity);
    info.secondProbe = TestBit(Q7MuConfig::SensorFlags(sector.intHum), Q7MuBit::Sts40);
    if (info.humidity || info.secondProbe)
        info.storedAverage[1] = sector.intHum.avgValue;
    info.channel2AlarmEnable = sector.intHum.alarmEnable;
    info.channel2Range = {sector.intHum.rangeLow, sector.intHum.rangeHigh};
    info.reassessmentOn = sector.WindowOn();
    info.reassessmentStart = sector.reassessmentStart;
    info.reassessmentStop = sector.reassessmentStop;
}

// Both probes are temperatures with their own alarm blocks in the record; the graph needs the
// name block and the graph text. The box logger has no reassessment window on the graph.
void FillPlotInfo(const CoRik& driver, PlotDeviceInfo& info)
{
    FillNames(driver.Quorv, info);
}

// Families without annotations in their data files keep none.
template <class Driver>
bool StoreAnnotationsOf(Driver&, const QList<PlotAnnotation>&)
{
    return false;
}

// The logger's file keeps at most its fixed number of notes; the rest live until the next drawing.
bool StoreAnnotationsOf(Cq7LcdMu& driver, const QList<PlotAnnotation>& annotations)
{
    Q7LcdMuNotes notes;
    for (const PlotAnnotation& note : annotations.first(qMin<qsizetype>(annotations.size(), Q7LcdMuNotes::MaxCount))) {
        notes.texts.append(note.text);
        notes.x.append(note.x);
        notes.y.append(note.y);
    }
    EditTrailer(driver, driver.m_notes, notes);
    return true;
}

} // namespace

PlotDeviceInfo ReadPlotDeviceInfo(const LoggerRecord& record)
{
    PlotDeviceInfo info;
    info.model = record.m_deviceName;
    info.serial = record.m_serial;
    info.description = record.m_description;
    WithDriver(record, [&](const auto& driver) {
        info.graphText = driver.m_graphNote;
        FillPlotInfo(driver, info);
    });
    return info;
}

bool SetGraphText(LoggerRecord& record, const QString& text)
{
    return WithDriver(record, [&](auto& driver) { EditTrailer(driver, driver.m_graphNote, text); });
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
    WithDriver(record, [&](auto& driver) { saved = driver.SaveLoggerFile(path, EvaluatedRecording(driver, record)); });
    return saved;
}
