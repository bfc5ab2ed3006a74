// Timing of the calibration report's analysis on a week-long chamber run sampled every 10 s
// (60,480 samples per series): the reference written as a dash export, then for each of ten
// loggers the whole analysis (both readings of the reference, the logger series and its lag, the
// plateaus and the fit), against a floor measured in the same run: one pass over the same
// samples. Goal: within 5x of the floor. Prints figures only.
#include "calibration/calreportanalysis.h"
#include "tests/calibration/syntheticrun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLoggers = 10;
constexpr double kInterval = 10.0;
constexpr int kSetPoints = 14; // about two a day
constexpr int kSamplesPerWeek = 60480;
constexpr int kRuns = 5;

// Dwell times differ from set point to set point, as a chamber reaches each at its own pace: a
// run of equal steps held equally long would correlate as well one set point later.
QList<SyntheticRun::Segment> WeekOfSetPoints()
{
    QList<SyntheticRun::Segment> segments;
    int left = kSamplesPerWeek;
    for (int i = 0; i < kSetPoints; ++i) {
        const int samples = i + 1 < kSetPoints ? 4320 + ((i * 677) % 1200) - 600 : left;
        segments.append({-20.0 + 7.0 * i, samples});
        left -= samples;
    }
    return segments;
}

// The dash export of the reference instrument: month-day-year, tab, time, tab, value.
bool WriteReference(const QString& path, const SyntheticRun::Series& run)
{
    QByteArray text = "Reference export\n";
    for (int i = 0; i < run.times.size(); ++i) {
        const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(run.times[i]));
        text += t.toString("MM-dd-yy\thh:mm:ss\t").toLatin1() + QByteArray::number(run.values[i], 'f', 3).replace('.', ',')
                + "\n";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

double Ms(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const double start = double(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch());
    const auto reference = SyntheticRun::Make(start, kInterval, WeekOfSetPoints(), 0.01, 0.0, 1);
    const QString path = dir.path() + "/reference.txt";
    if (!WriteReference(path, reference)) {
        std::printf("cannot write the reference file\n");
        return 1;
    }
    QList<LoggerRecord> loggers;
    for (int i = 0; i < kLoggers; ++i) {
        auto run = SyntheticRun::Make(start + 2 * kInterval, kInterval, WeekOfSetPoints(), 0.01, 0.0, 100 + i);
        for (double& v : run.values)
            v = v * 1.002 + 0.1 * i;
        LoggerRecord record;
        record.m_type = DeviceTypeQ7Mu;
        record.m_times = {run.times};
        record.m_values = {run.values};
        record.m_channelShown = {true, false};
        record.m_calAdjust = 1;
        loggers.append(record);
    }

    // Floor: one pass over the same samples (the reference read twice per logger, as the analysis
    // reads it, and each logger once). Both figures are the best of a few runs: on a shared
    // machine a single run measures the neighbours as much as the code.
    double floorMs = 1e100;
    double sum = 0.0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer floorTimer;
        floorTimer.start();
        sum = 0.0;
        for (const LoggerRecord& record : loggers) {
            for (int pass = 0; pass < 2; ++pass) {
                for (double v : reference.values)
                    sum += v;
            }
            for (double v : record.m_values[0])
                sum += v;
        }
        floorMs = std::min(floorMs, Ms(floorTimer));
    }

    AppSettings settings;
    CalReportAnalysis::SetDefaultCriteria(settings);
    settings.calRepAutoSync = true;
    settings.calRepRefFile = path;
    CalReportAnalysis analysis;
    QElapsedTimer timer;
    double analysisMs = 1e100;
    int plateaus = 0;
    for (int run = 0; run < kRuns; ++run) {
        timer.restart();
        plateaus = 0;
        for (const LoggerRecord& record : loggers) {
            analysis.Analyse(record, settings, false);
            plateaus += int(analysis.m_plateaus.size());
        }
        analysisMs = std::min(analysisMs, Ms(timer));
    }

    // The parts, each the best of a few runs as well: one reading of the reference, one logger's
    // series and lag, its plateaus.
    double readMs = 1e100, seriesMs = 1e100, plateauMs = 1e100;
    for (int run = 0; run < kRuns; ++run) {
        analysis.m_syncOffset = 0;
        timer.restart();
        analysis.LoadReference(path);
        readMs = std::min(readMs, Ms(timer));
        timer.restart();
        analysis.BuildLoggerSeries(loggers[run % kLoggers], settings);
        seriesMs = std::min(seriesMs, Ms(timer));
        timer.restart();
        analysis.FindPlateaus(loggers[run % kLoggers], settings);
        plateauMs = std::min(plateauMs, Ms(timer));
    }

    std::printf("calibration report, %d loggers, %lld samples per series, best of %d runs (checksum %.1f)\n", kLoggers,
                static_cast<long long>(reference.values.size()), kRuns, sum);
    std::printf("  floor (one pass over the samples):   %9.2f ms\n", floorMs);
    std::printf("  whole analysis:                      %9.2f ms  (%.1fx the floor, goal 5x)\n", analysisMs,
                analysisMs / floorMs);
    std::printf("  per logger: reference read %.2f ms, series and lag %.2f ms, plateaus %.2f ms\n", readMs, seriesMs,
                plateauMs);
    std::printf("  plateaus found: %d (expected %d), last offset %d s\n", plateaus, kLoggers * kSetPoints,
                analysis.m_syncOffset);
    return 0;
}
