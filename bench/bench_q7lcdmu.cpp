// Timing of the q7LcdMu decoding on the largest two-channel recording (a 65,520-byte data file,
// temperature and humidity from byte 1024: 16,124 sampling moments): DecodeData with its
// statistics, MKT, F0 and the alarm reassessment of both channels, against a floor (a plain loop
// doing the same arithmetic on the same words). The reload refills the record's series, against
// a floor that keeps its series between calls as a record keeps its own. The detection is the
// whole path a plugged logger takes, FillRecord then DecodeData into a new record that stays, as
// the window keeps the records it shows: its series go into memory never touched before, and so
// do the floor's, each run's kept likewise. Goal: detection within 2x of its floor. Prints
// figures only.
#include "benchcommon.h"

#include "devices/q7lcdmu/cq7lcdmu.h"

#include "app/appsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Bench::MedianMicros;

constexpr qsizetype kFileSize = 65520;
constexpr int kRecords = int((kFileSize - Q7LcdMuConfig::HeadSize) / 4);
constexpr double kEnergy = 83.1447;
constexpr quint32 kInterval = 60;

// A full memory of temperature (-30 to +40 °C) and humidity (20 to 80 %) words, with alarm
// levels enabled on both channels.
QByteArray LargestDataFile()
{
    AppSettings settings;
    settings.mktActivationEvergy = kEnergy;
    Q7LcdMuConfig sector = NewQ7LcdMuConfig(settings, "q7LcdMuH", "bench");
    sector.version = 0x0508;
    sector.interval = kInterval;
    sector.nbRec = quint16(2 * kRecords);
    sector.firstRecTime.Set(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    sector.intTemp.alarmEnable = 0x8F;
    sector.intHum.alarmEnable = 0x8F;
    QByteArray bytes = LayoutBytes(sector);
    bytes.append(Q7LcdMuConfig::HeadSize - bytes.size(), char(0xFF));
    for (int i = 0; i < kRecords; ++i) {
        const int hundredths = int(500.0 + 3500.0 * std::sin(i / 500.0));
        const quint16 temperature = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        const quint16 humidity = quint16(5000.0 + 3000.0 * std::cos(i / 300.0));
        for (quint16 word : {temperature, humidity}) {
            bytes.append(char(word >> 8));
            bytes.append(char(word & 0xFF));
        }
    }
    return bytes;
}

// The same arithmetic as the decoder, on the same words: the times, the conversions, MKT, F0,
// extremes and sums of both channels, then the reassessment's hundredths, extremes and four
// levels of each. f0Terms: scratch of kRecords terms.
struct FloorSeries
{
    std::vector<double> times = std::vector<double>(kRecords);
    std::vector<double> temperature = std::vector<double>(kRecords);
    std::vector<double> humidity = std::vector<double>(kRecords);
};

volatile double g_sink;
void Floor(const QByteArray& raw, const Q7LcdMuConfig& sector, FloorSeries& series, std::vector<double>& f0Terms)
{
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    const char* words = raw.constData() + Q7LcdMuConfig::HeadSize;
    std::vector<double>& temperature = series.temperature;
    std::vector<double>& humidity = series.humidity;
    const double t0 = double(sector.firstRecTime.Get().toSecsSinceEpoch());
    double highest[2] = {-40, 0}, lowest[2] = {80, 100}, sum[2] = {0, 0}, arrhenius = 0.0;
    for (int i = 0; i < kRecords; ++i) {
        const quint16 t = GetU16BE(words + 4 * i);
        const double v = ((t & 0x2000) ? int(t) - 0x4000 : int(t)) / 100.0;
        const double h = std::min(GetU16BE(words + 4 * i + 2) / 100.0, 100.0);
        series.times[i] = t0 + double(i) * kInterval;
        temperature[i] = v;
        humidity[i] = h;
        arrhenius += std::exp(-energyOverR / (v + 273.15));
        f0Terms[i] = std::pow(10.0, (v - 121.0) / 10.0);
        highest[0] = std::max(highest[0], v);
        lowest[0] = std::min(lowest[0], v);
        sum[0] += v;
        highest[1] = std::max(highest[1], h);
        lowest[1] = std::min(lowest[1], h);
        sum[1] += h;
    }
    double f0 = 0.0;
    for (int i = 1; i < kRecords; ++i)
        f0 += (f0Terms[i - 1] + f0Terms[i]) * 0.5 * kInterval;
    qint64 alarms = 0;
    for (const auto& [values, channel] :
         {std::pair{&temperature, &sector.intTemp}, std::pair{&humidity, &sector.intHum}}) {
        int run[4] = {0, 0, 0, 0};
        int total[4] = {0, 0, 0, 0};
        qint16 high = -20000, low = 20000;
        qint64 hundredthsSum = 0;
        for (double x : *values) {
            const qint16 m = qint16(std::trunc(x * 100.0));
            high = std::max(high, m);
            low = std::min(low, m);
            hundredthsSum += m;
            for (int level = 0; level < 4; ++level) {
                const bool beyond = level < 2 ? m > channel->alarm[level] : m < channel->alarm[level];
                run[level] = beyond ? run[level] + 1 : 0;
                total[level] += beyond;
                alarms += beyond && (run[level] >= channel->alarmDelay[level] || total[level] >= channel->alarmTotal[level]);
            }
        }
        alarms += high + low + hundredthsSum;
    }
    g_sink = highest[0] + lowest[0] + sum[0] + highest[1] + lowest[1] + sum[1] + f0 + double(alarms)
        + energyOverR / -std::log(arrhenius / kRecords);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::UseProgramSettings();
    QCoreApplication application(argc, argv);
    AppSettings settings;
    settings.modeCelsius = true;
    settings.mktActivationEvergy = kEnergy;

    Cq7LcdMu driver(nullptr, settings);
    driver.m_raw = LargestDataFile();
    driver.Quorv = LayoutFrom<Q7LcdMuConfig>(driver.m_raw);
    LoggerRecord record;
    driver.FillRecord(record);
    // The F0 computation reports its result on the debug output; the figures here are the time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    constexpr int kRuns = 50;
    const double decodeUs = MedianMicros(kRuns, [&] { driver.DecodeData(record, false); });
    // The decoding's scratch (the F0 terms) is freed after each call and taken again from the
    // heap by the next; the floor keeps its own.
    std::vector<double> f0Terms(kRecords);
    FloorSeries floorSeries;
    const double floorUs = MedianMicros(kRuns, [&] { Floor(driver.m_raw, driver.Quorv, floorSeries, f0Terms); });

    // Every run's series kept to the end, the floor's as the records', so that neither takes
    // memory that the other, or a run before, freed.
    std::vector<FloorSeries> newSeries;
    newSeries.reserve(kRuns);
    const long faultsBeforeFloor = Bench::MinorFaults();
    const double newFloorUs = MedianMicros(kRuns, [&] {
        newSeries.emplace_back();
        Floor(driver.m_raw, driver.Quorv, newSeries.back(), f0Terms);
    });
    const long floorFaults = (Bench::MinorFaults() - faultsBeforeFloor) / kRuns;
    std::vector<LoggerRecord> detected;
    detected.reserve(kRuns);
    const long faultsBeforeDetection = Bench::MinorFaults();
    const double detectionUs = MedianMicros(kRuns, [&] {
        detected.emplace_back();
        driver.FillRecord(detected.back());
        driver.DecodeData(detected.back(), false);
    });
    const long detectionFaults = (Bench::MinorFaults() - faultsBeforeDetection) / kRuns;

    std::printf("q7LcdMu largest two-channel recording: %lld bytes, %d moments of temperature and humidity\n",
                static_cast<long long>(driver.m_raw.size()), kRecords);
    std::printf("  DecodeData (series, stats, MKT, F0, alarms): %9.1f us  (reload: the record's series refilled)\n",
                decodeUs);
    std::printf("  floor (same arithmetic, kept series):        %9.1f us\n", floorUs);
    std::printf("  reload DecodeData / floor:                   %9.2f x\n", decodeUs / floorUs);
    std::printf("  FillRecord + DecodeData into a new record:   %9.1f us  (detection, the record kept; %ld page "
                "faults)\n",
                detectionUs, detectionFaults);
    std::printf("  floor into new series, kept:                 %9.1f us  (%ld page faults)\n", newFloorUs, floorFaults);
    std::printf("  detection / its floor:                       %9.2f x   (goal <= 2)\n", detectionUs / newFloorUs);
    std::printf("  check: %d moments, max %.2f, min %.2f, humidity max %.2f, MKT %.2f\n",
                int(record.m_values.value(0).size()), record.m_stats[LoggerRecord::StatMax],
                record.m_stats[LoggerRecord::StatMin], record.m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatMax],
                qint16(driver.Quorv.intTemp.mkt) / 100.0);
    return 0;
}
