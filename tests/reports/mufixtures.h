#pragma once
// q7Mu-family recordings for the report tests, made the way a download makes them: a sector and
// sample words as the logger double writes them, decoded by the driver with the statistics the
// logger keeps (worked out in °C), then decoded for the settings the test uses.

#include "reportfixtures.h"

#include "devices/q7mu/cq7mu.h"

using MuRecording = DriverRecording<Cq7Mu>;

inline const QDateTime kMuStart(QDate(2026, 3, 1), QTime(8, 0));

// A stopped q7Mu-family recording from 1 March 2026 08:00 at 60 s with every alarm level on:
// temperature EH 30, H 25, L 2, EL 0 °C; the second channel EH 90, H 80, L 20, EL 10 (%RH, or
// °C for an HT model's ambient probe).
inline Q7MuConfig MuSector(const QString& model, qsizetype samples)
{
    Q7MuConfig s = LoggerDouble::Q7MuRecordingSector(model, kMuStart, 60, quint16(samples));
    s.serial.SetText(QStringLiteral("1M9A123456"));
    s.description.SetText(QStringLiteral("Cold room 4"));
    s.version = 0x0508;
    s.versionLetter = 'B';
    s.tripNumber = 3;
    s.status[0] = 0x40; // stopped
    s.status[2] = 0x21; // started by hand, stopped by hand
    s.gmtCode = 0x52;
    s.battery = 285;
    const qint16 levels[2][AlarmLevelCount] = {{3000, 2500, 200, 0}, {9000, 8000, 2000, 1000}};
    AlarmChannel* channels[2] = {&s.intTemp, &s.intHum};
    for (int c = 0; c < 2; ++c) {
        for (int level = 0; level < AlarmLevelCount; ++level)
            channels[c]->alarm[level] = levels[c][level];
        channels[c]->alarmEnable = 0x8F;
    }
    SetReportGraph(s);
    s.pdf2 = s.pdf;
    return s;
}

// An HT model with both probes, 15-bit words.
inline Q7MuConfig HtSector(qsizetype samples)
{
    Q7MuConfig s = MuSector(QStringLiteral("q7Mu"), 0);
    s.deviceName.SetText(QStringLiteral("q7HT"));
    s.status[3] = 0x20;
    s.intTemp.head = 1 << 2;
    s.intHum.head = 1 << 2;
    s.intTemp.rangeHigh = 125;
    s.intHum.rangeLow = -40;
    s.intHum.rangeHigh = 80;
    const qint16 ambient[AlarmLevelCount] = {4000, 3500, 500, -500};
    for (int level = 0; level < AlarmLevelCount; ++level)
        s.intHum.alarm[level] = ambient[level];
    s.recordCount = quint16(2 * samples);
    s.endTime.Set(kMuStart.addSecs(60 * (samples - 1)));
    return s;
}

inline MuRecording Decoded(const AppSettings& settings, const Q7MuConfig& sector, const QList<quint16>& words)
{
    const QByteArray raw = LoggerDouble::Q7MuDataFile(sector, words);
    MuRecording r = ReassessedRecording<Cq7Mu>(settings, sector, raw);
    r.record.m_q7Mu = r.driver.get();
    r.record.m_label = sector.serial.Text();
    SetConfiguredTripDuration(r);
    return r;
}

inline QList<quint16> Interleaved(const QList<double>& first, const QList<double>& second, quint16 (*encode2)(double))
{
    QList<quint16> words;
    for (qsizetype i = 0; i < first.size(); ++i)
        words << LoggerDouble::Word14(first[i]) << encode2(second[i]);
    return words;
}

inline quint16 HumidityWord(double percent) { return quint16(std::lround(percent * 100)); }

inline QList<double> Humidity(qsizetype count)
{
    QList<double> values;
    for (qsizetype i = 0; i < count; ++i)
        values.append(55.0 + 30.0 * std::sin(double(i) / 40.0));
    return values;
}

inline MuRecording OneChannel(const AppSettings& settings, const QList<double>& celsius, const QString& model = "q7Mu")
{
    QList<quint16> words;
    for (double c : celsius)
        words.append(LoggerDouble::Word14(c));
    return Decoded(settings, MuSector(model, celsius.size()), words);
}

inline MuRecording WithHumidity(const AppSettings& settings, const QList<double>& celsius)
{
    return Decoded(settings, MuSector(QStringLiteral("q7MuH"), celsius.size()),
                   Interleaved(celsius, Humidity(celsius.size()), HumidityWord));
}

inline MuRecording TwoProbes(const AppSettings& settings, const QList<double>& probe)
{
    QList<double> ambient;
    for (double p : probe)
        ambient.append(p / 4 + 3);
    QList<quint16> words;
    for (qsizetype i = 0; i < probe.size(); ++i)
        words << LoggerDouble::Word15(probe[i]) << LoggerDouble::Word15(ambient[i]);
    return Decoded(settings, HtSector(probe.size()), words);
}

inline TableSource SourceOf(const MuRecording& r)
{
    return {&r.record, ConfigView(DeviceTypeQ7Mu, LayoutBytes(r.driver->Quorv)), {}, r.driver->m_f0Total};
}
