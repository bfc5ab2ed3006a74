#pragma once
// Box-logger recordings for the report tests, made the way a download makes them: both probes
// at 300 s, the internal probe's statistics as the logger keeps them, worked out over its
// samples in °C.

#include "reportfixtures.h"

#include "devices/orik/corik.h"

#include <cmath>

using SmartRecording = DriverRecording<CoRik>;

inline const QDateTime kSmartStart(QDate(2026, 2, 1), QTime(6, 0));

// A stopped recording of both probes; NaN where the logger wrote no word (0xFFFF).
inline SmartRecording SmartRecordingOf(const AppSettings& settings, const QList<double>& internal,
                                       const QList<double>& external)
{
    ORikConfig sector = LoggerDouble::ORikRecordingSector(kSmartStart, 300, quint16(internal.size()));
    sector.description.SetText(QStringLiteral("Box 7"));
    sector.status[0] = 0x40;
    sector.status[2] = 0x21;
    sector.battery = 325;
    sector.sensorSerialHigh = 0x1A;
    sector.sensorSerialLow = 0xFF00;
    sector.intTemp.alarm[LevelH] = 800;
    sector.intTemp.alarmDelay[LevelH] = 1;
    sector.intTemp.alarmTotal[LevelH] = 1;
    sector.intTemp.alarmEnable = 0x82;
    const auto word = [](double v) { return std::isnan(v) ? quint16(0xFFFF) : LoggerDouble::Word14(v); };
    QList<std::pair<quint16, quint16>> words;
    for (qsizetype i = 0; i < internal.size(); ++i)
        words.append({word(internal[i]), word(external[i])});
    const QByteArray raw = LoggerDouble::ORikDataFile(sector, words);
    SmartRecording r = ReassessedRecording<CoRik>(settings, sector, raw);
    r.record.m_oRik = r.driver.get();
    return r;
}

inline TableSource SourceOf(const SmartRecording& r)
{
    return {&r.record, ConfigView(DeviceTypeORik, LayoutBytes(r.driver->Quorv)), {}, {}};
}
