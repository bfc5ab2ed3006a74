// Timing of the q7Mu decoding on the largest recording (a q7MuHV5: a 135,168-byte data file,
// temperature and humidity from byte 1024, its whole memory of 45,568 words: 22,784 samples):
// DecodeData with its statistics, MKT and F0, against a floor (a plain loop doing the same
// arithmetic on the same words). Goal: DecodeData within 2x of its floor. Prints figures only.
#include "benchcommon.h"

#include "devices/q7mu/cq7mu.h"
#include "devices/q7mu/q7mufiles.h"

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

constexpr qsizetype kFileSize = 135168;
constexpr int kWords = 45568;
constexpr int kSamples = kWords / 2;
constexpr double kEnergy = 83.1447;
constexpr quint32 kInterval = 60;

// A full memory of temperature (-30 to +40 °C) and humidity (20 to 80 %) words.
QByteArray LargestDataFile()
{
    AppSettings settings;
    settings.mktActivationEvergy = kEnergy;
    Q7MuConfig sector = NewQ7MuConfig("q7MuHV5", settings, "bench");
    // A new "q7MuHV5" file has the one-channel layout; the logger records both channels.
    SetBit(sector.status[3], Q7MuBit::OneChannel, false);
    SetBit(sector.status[3], Q7MuBit::Humidity, true);
    sector.interval = kInterval;
    sector.recordCount = quint16(kWords);
    sector.firstSampleTime.Set(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QByteArray bytes = LayoutBytes(sector);
    bytes.append(Q7MuConfig::SampleOffset - bytes.size(), char(0xFF));
    for (int i = 0; i < kSamples; ++i) {
        const int hundredths = int(500.0 + 3500.0 * std::sin(i / 500.0));
        const quint16 temperature = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        const quint16 humidity = quint16(5000.0 + 3000.0 * std::cos(i / 300.0));
        for (quint16 word : {temperature, humidity}) {
            bytes.append(char(word >> 8));
            bytes.append(char(word & 0xFF));
        }
    }
    bytes.append(kFileSize - bytes.size(), char(0xFF));
    return bytes;
}

// The same arithmetic as the decoder, on the same words: the conversions, times, MKT, F0,
// extremes and sums of both channels, into series sized once.
volatile double g_sink;
void Floor(const QByteArray& raw)
{
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    const char* words = raw.constData() + Q7MuConfig::SampleOffset;
    std::vector<double> times(kSamples);
    std::vector<double> temperature(kSamples);
    std::vector<double> humidity(kSamples);
    double highest[2] = {-40, 0}, lowest[2] = {80, 100}, sum[2] = {0, 0}, arrhenius = 0.0, f0 = 0.0, previous = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        const quint16 t = GetU16BE(words + 4 * i);
        const double v = ((t & 0x2000) ? int(t) - 0x4000 : int(t)) / 100.0;
        const double h = GetU16BE(words + 4 * i + 2) / 100.0;
        times[i] = 1.7e9 + double(i) * kInterval;
        temperature[i] = v;
        humidity[i] = h;
        arrhenius += std::exp(-energyOverR / (v + 273.15));
        const double term = std::pow(10.0, (v - 121.0) / 10.0);
        if (i > 0)
            f0 += (previous + term) * 0.5 * kInterval;
        previous = term;
        highest[0] = std::max(highest[0], v);
        lowest[0] = std::min(lowest[0], v);
        sum[0] += v;
        highest[1] = std::max(highest[1], h);
        lowest[1] = std::min(lowest[1], h);
        sum[1] += h;
    }
    g_sink = highest[0] + lowest[0] + sum[0] + highest[1] + lowest[1] + sum[1] + f0 + times.back()
        + temperature.back() + humidity.back() + energyOverR / -std::log(arrhenius / kSamples);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::UseProgramSettings();
    QCoreApplication application(argc, argv);
    AppSettings settings;
    settings.modeCelsius = true;
    settings.mktActivationEvergy = kEnergy;

    Cq7Mu driver(nullptr, settings);
    driver.m_raw = LargestDataFile();
    driver.Quorv = LayoutFrom<Q7MuConfig>(driver.m_raw);
    LoggerRecord record;
    driver.FillRecord(record);
    // The F0 computation reports its result on the debug output; the figures here are the time.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    const double decodeUs = MedianMicros(50, [&] { driver.DecodeData(record, false); });
    const double freshUs = MedianMicros(50, [&] {
        LoggerRecord fresh;
        driver.FillRecord(fresh);
        driver.DecodeData(fresh, false);
    });
    const double floorUs = MedianMicros(50, [&] { Floor(driver.m_raw); });

    std::printf("q7Mu largest recording (q7MuHV5): %lld bytes, %d samples of temperature and humidity\n",
                static_cast<long long>(driver.m_raw.size()), kSamples);
    std::printf("  DecodeData (series, stats, MKT, F0):  %9.1f us  (reload: the record's series refilled)\n", decodeUs);
    std::printf("  DecodeData into a new record:         %9.1f us  (detection: series allocated anew)\n", freshUs);
    std::printf("  floor (same arithmetic, plain loop):  %9.1f us\n", floorUs);
    std::printf("  DecodeData / floor:                   %9.2f x   (goal <= 2)\n", decodeUs / floorUs);
    std::printf("  new-record DecodeData / floor:        %9.2f x\n", freshUs / floorUs);
    std::printf("  check: %d samples, max %.2f, min %.2f, humidity max %.2f, MKT %.2f\n",
                int(record.m_values.value(0).size()), record.m_stats[LoggerRecord::StatMax],
                record.m_stats[LoggerRecord::StatMin], record.m_stats[4 * LoggerRecord::ChannelC + LoggerRecord::StatMax],
                qint16(driver.Quorv.intTemp.mkt) / 100.0);
    return 0;
}
