#pragma once
// Records for the graph tests, filled by hand for every family: the record's series, ranges,
// alarms and channels, and the facts a driver would read from its configuration (handed to the
// plot in place of the families whose drivers are not built).

#include "dataview/cplot.h"
#include "preferences/csettings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace PlotFixtures {

inline const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0));

// The settings a user starts with.
inline AppSettings Settings(bool celsius = true)
{
    AppSettings s;
    CSettings(nullptr, &s, nullptr).SetDefaults();
    s.modeCelsius = celsius;
    s.legendPlaced = true; // the library's legend placement unless a test asks for the stored one
    return s;
}

inline double Shown(double celsius, bool inCelsius) { return inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0; }

// A record of type and model whose channel 1 holds celsius (converted to the display unit), one
// sample every interval seconds from kStart; channel 2 holds second as given. Range -40 to 80,
// and 0 to 100 for a second channel.
inline LoggerRecord Record(quint16 type, const QString& model, const QList<double>& celsius,
                           const QList<double>& second = {}, bool inCelsius = true, quint32 interval = 60)
{
    LoggerRecord r;
    r.m_type = type;
    r.m_deviceName = model;
    r.m_serial = "SN" + model.toUpper();
    r.m_description = "Desc " + model;
    r.m_interval = interval;
    r.m_start = kStart;
    r.m_wordsPerRecord = second.isEmpty() ? 1 : 2;
    r.m_sampleCount = int(celsius.size()) * r.m_wordsPerRecord;
    r.m_range = {-40, 80, 0, second.isEmpty() ? 0 : 100};
    r.m_alarms[0].rangeLow = -40;
    r.m_alarms[0].rangeHigh = 80;
    r.m_alarms[2].rangeLow = 0;
    r.m_alarms[2].rangeHigh = 100;
    QList<double> times, values;
    for (int i = 0; i < celsius.size(); ++i) {
        times << double(kStart.toSecsSinceEpoch() + qint64(i) * interval);
        values << Shown(celsius[i], inCelsius);
    }
    r.m_times = {times};
    r.m_values = {values};
    if (!second.isEmpty()) {
        r.m_times << times;
        r.m_values << second;
        r.m_channelShown[1] = true;
    }
    r.m_channelShown[0] = true;
    for (auto& index : r.m_statIndex)
        index.fill(-1);
    return r;
}

// Driver facts by serial; records without an entry read their own names.
class DeviceFacts
{
public:
    PlotDeviceInfo& operator[](const QString& serial) { return m_facts[serial]; }
    void InstallOn(CPlot& plot) const
    {
        const QHash<QString, PlotDeviceInfo> facts = m_facts;
        plot.m_readDeviceInfo = [facts](const LoggerRecord& record) {
            PlotDeviceInfo info = facts.value(record.m_serial);
            if (info.model.isEmpty()) {
                info.model = record.m_deviceName;
                info.serial = record.m_serial;
                info.description = record.m_description;
            }
            return info;
        };
    }

private:
    QHash<QString, PlotDeviceInfo> m_facts;
};

// A q7LcdMu with temperature and humidity (kinds 5) or light (6).
inline LoggerRecord TwoChannelQ7LcdMu(int kind, const QList<double>& celsius, const QList<double>& second,
                                      bool inCelsius = true)
{
    LoggerRecord r = Record(DeviceTypeQ7LcdMu, "q7LcdMu", celsius, second, inCelsius);
    r.m_channelKinds = {1, kind};
    return r;
}

inline QList<double> Ramp(int count, double from, double step)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values << from + i * step;
    return values;
}

} // namespace PlotFixtures

Q_DECLARE_METATYPE(LoggerRecord)
Q_DECLARE_METATYPE(PlotDeviceInfo)
