// Timing of the q7Lcd road on the largest recording (a 65,520-byte data file, 32,504 samples):
// the uncached read against a floor (one aligned O_DIRECT read of the same file, open to close),
// DecodeData with its statistics and MKT against a floor (a plain loop doing the same arithmetic
// on the same words), and a detection tick with no logger plugged in. Goals: the read and
// DecodeData within 2x of their floors; the empty tick under 1 ms. Prints figures only.
#include "benchcommon.h"

#include "app/cmainapp.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/q7lcd/q7lcddecode.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>


namespace {

using Bench::MedianMicros;

constexpr qsizetype kFileSize = 65520;
constexpr int kSamples = int((kFileSize - Q7LcdConfig::Size) / 2);
constexpr double kEnergy = 83.1447;

// A full memory of 14-bit words between -30 and +40 °C.
QByteArray LargestDataFile()
{
    AppSettings settings;
    settings.mktActivationEvergy = kEnergy;
    Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(QByteArray());
    sector.deviceName.SetText("q7Lcd");
    sector.interval = 60;
    sector.recordCount = quint16(kSamples);
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 80;
    sector.firstSampleTime.Set(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QByteArray bytes = LayoutBytes(sector);
    for (int i = 0; i < kSamples; ++i) {
        const int hundredths = int(500.0 + 3500.0 * std::sin(i / 500.0));
        const quint16 word = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    return bytes;
}

// The same arithmetic as the decoder, on the same words, with nothing else around it.
volatile double g_sink;
void Floor(const QByteArray& raw)
{
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    const char* words = raw.constData() + Q7LcdConfig::SampleOffset;
    double highest = -40.0;
    double lowest = 80.0;
    double sum = 0.0;
    double arrhenius = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        const quint16 word = GetU16BE(words + 2 * i);
        const double v = ((word & 0x2000) ? int(word) - 0x4000 : int(word)) / 100.0;
        arrhenius += std::exp(-energyOverR / (v + 273.15));
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
        sum += v;
    }
    g_sink = highest + lowest + sum + energyOverR / -std::log(arrhenius / kSamples);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::UseProgramSettings();
    QTemporaryDir home;
    Bench::UsePrivateHome(home);
    QApplication application(argc, argv);

    MainWindow window;
    CMainApp* app = window.m_app;
    app->m_timer1Sec->stop();
    app->m_settings.modeUAEnable = 0;
    app->m_settings.modeCelsius = true;
    app->m_settings.mktActivationEvergy = kEnergy;

    const QByteArray file = LargestDataFile();
    const QString path = home.path() + "/LOGGER.QRV";
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return 1;
    out.close();

    Cq7Lcd driver(app, app->m_settings);
    const double readUs = MedianMicros(50, [&] { driver.ReadDriveFile(path); });
    const Bench::ReadFloor readFloor = Bench::DirectReadFloor(path, kFileSize, 50);
    const double readFloorUs = readFloor.ms * 1e3;
    LoggerRecord record;
    driver.FillRecord(record);

    const double decodeUs = MedianMicros(50, [&] { driver.DecodeData(record, false); });
    // Detection decodes into a record of its own: its series are allocated and touched anew.
    const double freshUs = MedianMicros(50, [&] {
        LoggerRecord fresh;
        driver.FillRecord(fresh);
        driver.DecodeData(fresh, false);
    });
    const double floorUs = MedianMicros(50, [&] { Floor(driver.m_raw); });
    const double tickUs = MedianMicros(1000, [&] { QMetaObject::invokeMethod(app, "Timer1Sec"); });

    std::printf("q7Lcd largest recording: %lld bytes, %d samples\n", static_cast<long long>(file.size()), kSamples);
    std::printf("  uncached read (ReadDriveFile):        %9.1f us\n", readUs);
    std::printf("  floor (one aligned O_DIRECT read):    %9.1f us%s\n", readFloorUs,
                readFloor.direct ? "" : "  (refused here: not a floor)");
    std::printf("  uncached read / floor:                %9.2f x   (goal <= 2)\n", readUs / readFloorUs);
    std::printf("  DecodeData (series, stats, MKT):      %9.1f us  (reload: the record's series refilled)\n", decodeUs);
    std::printf("  DecodeData into a new record:         %9.1f us  (detection: series allocated anew)\n", freshUs);
    std::printf("  floor (same arithmetic, plain loop):  %9.1f us\n", floorUs);
    std::printf("  DecodeData / floor:                   %9.2f x   (goal <= 2)\n", decodeUs / floorUs);
    std::printf("  new-record DecodeData / floor:        %9.2f x\n", freshUs / floorUs);
    std::printf("  detection tick, no logger:            %9.1f us  (goal < 1000)\n", tickUs);
    std::printf("  check: %d values, max %.2f, min %.2f, MKT %.2f\n", int(record.m_values.value(0).size()),
                record.m_stats[LoggerRecord::StatMax], record.m_stats[LoggerRecord::StatMin],
                qint16(driver.Quorv.intTemp.mkt) / 100.0);
    return 0;
}
