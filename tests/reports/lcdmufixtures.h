#pragma once
// q7LcdMu recordings for the report tests, made the way a download makes them: a sector and
// sample words as the logger double writes them, decoded by the driver with the statistics,
// alarm counters and reached levels the logger keeps (worked out in °C), then decoded for the
// settings the test uses.

#include "reportfixtures.h"

#include "devices/q7lcdmu/cq7lcdmu.h"

#include <cmath>

using LcdMuRecording = DriverRecording<Cq7LcdMu>;

constexpr quint8 kMuTemperature = 0x01;
constexpr quint8 kMuHumidity = 0x04; // a humidity word follows each temperature word

// A stopped recording of samples moments from start at interval seconds; temperature levels
// EH 30, H 25, L 2, EL 0 °C and humidity EH 90, H 80, L 20, EL 10 %RH, all on.
inline Q7LcdMuConfig LcdMuSector(const QString& serial, quint8 channels, const QDateTime& start, quint32 interval,
                                 qsizetype samples)
{
    Q7LcdMuConfig s = LoggerDouble::RecordingSectorMu(QStringLiteral("q7LcdMu"), channels, start, interval,
                                                      quint16(samples));
    s.strDeviceSerial.SetText(serial);
    s.strDeviceDescription.SetText(QStringLiteral("Store room"));
    s.currentTrip = 3;
    s.maxTrip = 10;
    s.status[0] = 0x40; // stopped
    s.status[2] = 0x21; // started by hand, stopped by hand
    s.gmtCode = 0x10;
    s.vBatt = 312;
    s.versionLetter = 'A';
    const qint16 levels[2][AlarmLevelCount] = {{3000, 2500, 200, 0}, {9000, 8000, 2000, 1000}};
    AlarmChannel* blocks[2] = {&s.intTemp, &s.intHum};
    for (int c = 0; c < 2; ++c) {
        for (int level = 0; level < AlarmLevelCount; ++level) {
            blocks[c]->alarm[level] = levels[c][level];
            blocks[c]->alarmDelay[level] = 1;
            blocks[c]->alarmTotal[level] = 1;
        }
        blocks[c]->alarmEnable = quint8((blocks[c]->alarmEnable & 0xF0) | 0x0F);
    }
    SetReportGraph(s);
    s.pdf2 = s.pdf;
    return s;
}

inline LcdMuRecording DecodedMu(const AppSettings& settings, const Q7LcdMuConfig& sector,
                                const QList<quint16>& words)
{
    const QByteArray raw = LoggerDouble::DataFileMu(sector, words);
    LcdMuRecording r = ReassessedRecording<Cq7LcdMu>(settings, sector, raw);
    r.record.m_q7LcdMu = r.driver.get();
    SetConfiguredTripDuration(r);
    return r;
}

inline QList<double> Humidities(qsizetype count, double phase = 0.0)
{
    QList<double> values;
    for (qsizetype i = 0; i < count; ++i)
        values.append(std::round((55.0 + 30.0 * std::sin(double(i) / 40.0 + phase)) * 100.0) / 100.0);
    return values;
}

// A recording of the temperatures, with a humidity word after each when humidity is given.
inline LcdMuRecording LcdMuRecordingOf(const AppSettings& settings, const QString& serial, const QDateTime& start,
                                       quint32 interval, const QList<double>& celsius,
                                       const QList<double>& humidity = {})
{
    const bool withHumidity = !humidity.isEmpty();
    QList<quint16> words;
    for (qsizetype i = 0; i < celsius.size(); ++i) {
        words << LoggerDouble::Word14(celsius[i]);
        if (withHumidity)
            words << LoggerDouble::HumidityWord(humidity[i]);
    }
    return DecodedMu(settings,
                     LcdMuSector(serial, withHumidity ? kMuHumidity : kMuTemperature, start, interval, celsius.size()),
                     words);
}

inline TableSource SourceOf(const LcdMuRecording& r)
{
    return {&r.record, ConfigView(DeviceTypeQ7LcdMu, LayoutBytes(r.driver->Quorv)), {}, r.driver->m_f0Total};
}
