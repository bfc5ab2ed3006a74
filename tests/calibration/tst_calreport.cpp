// The calibration report's analysis on synthetic chamber runs: the logger series and its trim,
// the lag between logger and reference, the plateaus found and measured, the fit of the selected
// plateaus, and the results file against a golden file.
#include "testenv.h"

#include "calibration/callag.h"
#include "calibration/calreportanalysis.h"
#include "syntheticrun.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <functional>

namespace QUORV_TEST_UNIT {

using SyntheticRun::Segment;

namespace {

constexpr double kStart = 1.7e9; // any whole second

LoggerRecord Record(const SyntheticRun::Series& run, quint16 type = DeviceTypeQ7Mu, const QList<double>& humidity = {})
{
    LoggerRecord record;
    record.m_type = type;
    record.m_times = {run.times};
    record.m_values = {run.values};
    if (!humidity.isEmpty())
        record.m_values << humidity;
    record.m_channelShown = {true, true};
    return record;
}

AppSettings Criteria()
{
    AppSettings settings;
    CalReportAnalysis::SetDefaultCriteria(settings);
    settings.calRepAutoSync = true;
    return settings;
}

// An analysis whose reference is given directly: a run of the logger record plus one sample, as
// the series builder leaves the last logger sample out.
struct Bench
{
    CalReportAnalysis analysis;
    AppSettings settings = Criteria();

    void Analyse(const SyntheticRun::Series& reference, const LoggerRecord& record,
                 const SyntheticRun::Series& humidity = {})
    {
        analysis.m_refTimes = reference.times;
        analysis.m_refValues = reference.values;
        analysis.m_refTimesHum = humidity.times;
        analysis.m_refValuesHum = humidity.values;
        analysis.BuildLoggerSeries(record, settings);
        analysis.FindPlateaus(record, settings);
        analysis.FindPlateausHum(record, settings);
    }
    QList<double> Averages(bool humidity = false) const
    {
        QList<double> out;
        for (const CalPlateau& plateau : humidity ? analysis.m_plateausHum : analysis.m_plateaus)
            out << plateau.refAverage;
        return out;
    }
};

bool Near(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > 1e-9)
            return false;
    }
    return true;
}

CalPlateau Plateau(double ref, double logger, bool steady = true)
{
    CalPlateau plateau;
    plateau.count = 10;
    plateau.refAverage = ref;
    plateau.logAverage = steady ? logger : 0.0;
    if (steady)
        plateau.logValues = {logger};
    return plateau;
}

// The lag search as first written: every lag, direct sums, the same weighing rules.
int DirectLag(const QList<double>& r, const QList<double>& l)
{
    QList<double> x, y;
    for (int i = 0; i + 1 < r.size(); ++i)
        x << r[i + 1] - r[i];
    for (int i = 0; i + 1 < l.size(); ++i)
        y << l[i + 1] - l[i];
    const int nR = int(x.size()), nL = int(y.size()), minimum = std::max(5, std::min(nR, nL) / 2);
    double best = -1e100;
    int lag = 0;
    for (int d = 1 - nL; d < nR; ++d) {
        const int lo = std::max(0, -d), hi = std::min(nL, nR - d), m = hi - lo;
        if (m < minimum)
            continue;
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
        for (int j = lo; j < hi; ++j)
            sx += x[j + d], sy += y[j], sxx += x[j + d] * x[j + d], syy += y[j] * y[j], sxy += x[j + d] * y[j];
        const double vx = sxx / m - sx * sx / m / m, vy = syy / m - sy * sy / m / m;
        const double score = (vx > 0 && vy > 0) ? (sxy / m - sx * sy / m / m) / std::sqrt(vx * vy) : 0.0;
        if (score > best)
            best = score, lag = d;
    }
    return best > 0 ? lag : 0;
}

// Set points with noise: a chamber run as the lab records it.
QList<Segment> SetPoints(const QList<double>& levels, int samples)
{
    QList<Segment> segments;
    for (double level : levels)
        segments << Segment{level, samples};
    return segments;
}

QList<double> Noisy(QList<double> values, double amplitude, std::uint32_t seed)
{
    SyntheticRun::Noise noise(seed);
    for (double& v : values)
        v += noise.Next(amplitude);
    return values;
}

// Positive: every value moves that many samples later; negative: earlier. Ends repeat.
QList<double> Shifted(const QList<double>& values, int samples)
{
    QList<double> out;
    for (int i = 0; i < values.size(); ++i)
        out << values[std::clamp(i - samples, 0, int(values.size()) - 1)];
    return out;
}

QList<double> Mapped(QList<double> values, const std::function<double(double)>& f)
{
    for (double& v : values)
        v = f(v);
    return values;
}

SyntheticRun::Series Delayed(SyntheticRun::Series run, int samples)
{
    for (int i = int(run.values.size()) - 1; i >= 0; --i)
        run.values[i] = run.values[std::max(0, i - samples)];
    return run;
}

} // namespace

class TestCalReport : public QObject
{
    Q_OBJECT
private slots:
    void freshReportAndItsSmallOperations();
    void loggerSeriesAndAsFoundCorrection();
    void trimToCommonSpan();
    void lagAndSyncOffset();
    void lagByTransformsMatchesDirectSums();
    void lagSearchMatchesDirectSums_data();
    void lagSearchMatchesDirectSums();
    void plateauWindowAndCounts_data();
    void plateauWindowAndCounts();
    void humidityPlateaus();
    void loggerCheckOverTheWindow();
    void readingsMissingInAPlateau();
    void differentIntervalsAndGaps();
    void noStaleResultAfterAFailure();
    void noisyRunFitsToTheReference();
    void fitOfSelectedPlateaus();
    void sortedSelections();
    void highTemperatureChannels();
    void resultsFileMatchesGolden();
    void resultsFileRefusals();
};

void TestCalReport::freshReportAndItsSmallOperations()
{
    CalReportAnalysis analysis;
    QCOMPARE(analysis.m_selected, QList<bool>(32, true));
    QCOMPARE(analysis.m_selectedHum, QList<bool>(32, true));
    QVERIFY(analysis.m_plateaus.isEmpty() && analysis.m_refTimes.isEmpty());
    QCOMPARE(analysis.m_refShift, 0);

    analysis.ShiftReference(1); // no interval known yet
    QCOMPARE(analysis.m_refShift, 0);
    analysis.m_refInterval = 10;
    for (int direction : {1, 1, -1, 2})
        analysis.ShiftReference(direction);
    QCOMPARE(analysis.m_refShift, 10);

    AppSettings settings;
    settings.calHumTmin = 15.0;
    settings.calHumTmax = 35.0;
    CalReportAnalysis::SetDefaultCriteria(settings);
    QCOMPARE(settings.calRepStability, 0.05);
    QCOMPARE(settings.calRepNbPoints, 10);
    QCOMPARE(settings.calRepAccuracy, 0.3);
    QCOMPARE(settings.calRepStabilityHum, 0.5);
    QCOMPARE(settings.calRepNbPointsHum, 10);
    QCOMPARE(settings.calRepAccuracyHum, 2.0);
    QCOMPARE(settings.calHumTmin, 15.0);
    QCOMPARE(settings.calHumTmax, 35.0);
}

void TestCalReport::loggerSeriesAndAsFoundCorrection()
{
    const auto run = SyntheticRun::Make(kStart, 10, {{20.0, 5}});
    LoggerRecord record = Record(run, DeviceTypeQ7Mu, QList<double>(5, 50.0));
    Bench bench;
    bench.settings.calibration.calNbPoint = 1;
    bench.settings.calibration.calCoeff[0] = 0.2;
    bench.settings.calibration.calCoeffHumC0 = 1.0;
    bench.settings.calibration.calCoeffHumC1 = 0.1;
    bench.analysis.m_refTimes = run.times;
    bench.analysis.m_refValues = run.values;

    // The last sample is never part of the series; without As Found the values are taken as read.
    bench.analysis.BuildLoggerSeries(record, bench.settings);
    QCOMPARE(bench.analysis.m_logValues, QList<double>(4, 20.0));
    QCOMPARE(bench.analysis.m_logValuesHum, QList<double>(4, 50.0));

    record.m_asFound = 1;
    bench.analysis.BuildLoggerSeries(record, bench.settings);
    QCOMPARE(bench.analysis.m_logTimes, run.times.mid(0, 4));
    for (double v : bench.analysis.m_logValues)
        QCOMPARE(v, 20.2);
    QCOMPARE(bench.analysis.m_logValuesHum, QList<double>(4, 56.0));

    // A polynomial of two coefficients, highest power first: 1.01 v + 0.5 in all.
    bench.settings.calibration.calNbPoint = 2;
    bench.settings.calibration.calCoeff[0] = 0.01;
    bench.settings.calibration.calCoeff[1] = 0.5;
    bench.analysis.BuildLoggerSeries(record, bench.settings);
    QCOMPARE(bench.analysis.m_logValues.first(), 20.0 + 0.2 + 0.5);
}

void TestCalReport::trimToCommonSpan()
{
    CalReportAnalysis analysis;
    // Logger from 10:00:00.0, reference from 09:59:30.0, both every 10 s; the logger ends first.
    analysis.m_logTimes = SyntheticRun::Make(kStart, 10, {{1.0, 6}}).times;
    analysis.m_logValues = QList<double>(6, 1.0);
    analysis.m_refTimes = SyntheticRun::Make(kStart - 30, 10, {{1.0, 12}}).times;
    analysis.m_refValues = QList<double>(12, 1.0);
    analysis.m_refTimesHum = SyntheticRun::Make(kStart - 50, 10, {{1.0, 20}}).times;
    analysis.m_refValuesHum = QList<double>(20, 1.0);
    analysis.TrimToCommonSpan();
    QCOMPARE(analysis.m_refTimes, analysis.m_logTimes);
    QCOMPARE(analysis.m_refValues.size(), 6);
    QCOMPARE(analysis.m_refTimesHum.first(), kStart); // trimmed at its start only
    QCOMPARE(analysis.m_refTimesHum.size(), 15);

    // Fractions of a second do not count: 10:00:00.2 and 10:00:00.9 are the same second.
    analysis.m_logTimes = {kStart + 0.2, kStart + 10.2};
    analysis.m_logValues = {1.0, 1.0};
    analysis.m_logValuesHum = {2.0, 2.0};
    analysis.m_refTimes = {kStart + 0.9, kStart + 10.9};
    analysis.m_refValues = {1.0, 1.0};
    analysis.TrimToCommonSpan();
    QCOMPARE(analysis.m_logTimes.size(), 2);
    QCOMPARE(analysis.m_refTimes.size(), 2);

    // A logger that ends later loses its tail, humidity values with it.
    analysis.m_logTimes << kStart + 30.0;
    analysis.m_logValues << 1.0;
    analysis.m_logValuesHum << 2.0;
    analysis.TrimToCommonSpan();
    QCOMPARE(analysis.m_logTimes.size(), 2);
    QCOMPARE(analysis.m_logValuesHum.size(), 2);
}

void TestCalReport::lagAndSyncOffset()
{
    // Steps with noise; the reference shows every change two samples after the logger.
    const auto logger = SyntheticRun::Make(kStart, 60, SetPoints({5, 20, 40, 25, 0}, 30), 0.02);
    const auto reference = Delayed(logger, 2);
    Bench bench;
    bench.analysis.m_refTimes = reference.times;
    bench.analysis.m_refValues = reference.values;
    QCOMPARE(bench.analysis.BuildLoggerSeries(Record(logger), bench.settings), -120);
    QCOMPARE(bench.analysis.m_refInterval, 60);

    bench.settings.calRepAutoSync = false;
    bench.analysis.m_refTimes = reference.times;
    bench.analysis.m_refValues = reference.values;
    QCOMPARE(bench.analysis.BuildLoggerSeries(Record(logger), bench.settings), 0);

    // Too short to weigh any lag, or without variance: no lag.
    QCOMPARE(FindLag({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}), 0);
    QCOMPARE(FindLag(QList<double>(50, 3.0), QList<double>(50, 3.0)), 0);
    const QList<double> ramp = SyntheticRun::Make(0, 1, {{0.0, 40}}, 0.0, 0.1).values;
    QCOMPARE(FindLag(ramp, ramp), 0);
}

void TestCalReport::lagByTransformsMatchesDirectSums()
{
    // Long enough for the transforms; the direct sums of the test are the independent check.
    for (int delay : {-7, 0, 3, 40}) {
        const auto logger = SyntheticRun::Make(kStart, 10, SetPoints({5, 20, 40, 25, 0, -20, 10}, 60), 0.05, 0.0, 7);
        auto reference = delay >= 0 ? Delayed(logger, delay) : logger;
        auto loggerSeries = delay >= 0 ? logger : Delayed(logger, -delay);
        const int expected = DirectLag(reference.values, loggerSeries.values);
        QCOMPARE(expected, delay);
        QCOMPARE(FindLag(reference.values, loggerSeries.values), expected);
    }
    // Pure noise: whatever the lag, the same as the direct sums.
    const auto a = SyntheticRun::Make(0, 1, {{0.0, 500}}, 1.0, 0.0, 3);
    const auto b = SyntheticRun::Make(0, 1, {{0.0, 450}}, 1.0, 0.0, 5);
    QCOMPARE(FindLag(a.values, b.values), DirectLag(a.values, b.values));
    // The reference's transform is kept from one search to the next: another reference of the
    // same length is not taken for it.
    const auto c = SyntheticRun::Make(0, 1, {{0.0, 500}}, 1.0, 0.0, 9);
    QCOMPARE(FindLag(c.values, b.values), DirectLag(c.values, b.values));
    QCOMPARE(FindLag(a.values, a.values.mid(3)), DirectLag(a.values, a.values.mid(3)));
}

void TestCalReport::lagSearchMatchesDirectSums_data()
{
    QTest::addColumn<QList<double>>("reference");
    QTest::addColumn<QList<double>>("logger");

    // Set points held for differing times, as a chamber run; the same with equal holds and levels
    // that alternate (lags a whole cycle apart then score nearly alike); ramps between set points
    // (no few changes stand out).
    const QList<double> steps = SyntheticRun::Make(
        0, 10, {{5, 180}, {20, 150}, {40, 210}, {25, 170}, {0, 160}, {-20, 190}, {10, 200}, {30, 240}}).values;
    QList<Segment> cycles;
    for (int i = 0; i < 16; ++i)
        cycles << Segment{i % 2 ? 10.0 : 0.0, 90};
    const QList<double> alternating = SyntheticRun::Make(0, 10, cycles).values;
    QList<double> ramps;
    for (int i = 0; i < 1500; ++i)
        ramps << 5.0 * std::min(i % 250, 60) / 60.0 + 5.0 * (i / 250);

    const QList<double> reference = Noisy(steps, 0.01, 1);
    QTest::newRow("logger late") << reference << Noisy(Shifted(steps, 9), 0.01, 2);
    QTest::newRow("logger early") << reference << Noisy(Shifted(steps, -4), 0.01, 3);
    QTest::newRow("alternating holds") << Noisy(alternating, 0.01, 4) << Noisy(Shifted(alternating, 2), 0.01, 5);
    QTest::newRow("ramps") << Noisy(ramps, 0.01, 6) << Noisy(Shifted(ramps, 3), 0.01, 7);
    QTest::newRow("logger in Fahrenheit")
        << reference << Noisy(Mapped(Shifted(steps, 2), [](double c) { return c * 1.8 + 32.0; }), 0.02, 8);
    QTest::newRow("logger in tenths") << reference << Noisy(Mapped(steps, [](double c) { return c / 10.0; }), 0.001, 9);
    QTest::newRow("inverted logger") << reference << Noisy(Mapped(steps, [](double c) { return -c; }), 0.01, 10);
    QList<double> spike = Noisy(Shifted(steps, 5), 0.01, 11);
    spike[700] += 50.0;
    QTest::newRow("logger spike") << reference << spike;
    QTest::newRow("quantized logger")
        << reference << Mapped(Noisy(Shifted(steps, 1), 0.03, 12), [](double v) { return std::round(v * 10.0) / 10.0; });
    QTest::newRow("short logger") << reference << Noisy(Shifted(steps, 3), 0.01, 13).mid(400, 700);
    QTest::newRow("noisy logger") << reference << Noisy(Shifted(steps, 6), 3.0, 14);
    // Echoes: the logger follows the set points five samples late at a weight, and forty samples
    // late at another, the reference's own noise with it. The lag whose steps stand out most is
    // then not always the one the sums pick.
    const QList<double> noise = Noisy(QList<double>(steps.size(), 0.0), 0.4, 15);
    const auto echoes = [&](double first, double second) {
        QList<double> out = Mapped(Shifted(steps, 5), [first](double v) { return first * v; });
        const QList<double> late = Shifted(steps, 40), lateNoise = Shifted(noise, 40);
        for (int i = 0; i < out.size(); ++i)
            out[i] += second * late[i] + lateNoise[i];
        return out;
    };
    const QList<double> noisyReference = Mapped(steps, [&noise, i = 0](double v) mutable { return v + noise[i++]; });
    QTest::newRow("two echoes") << noisyReference << echoes(0.5, 0.5);
    // The logger's noise repeats the reference's 700 samples on, where the reference holds still:
    // that lag, far from any step, has the best score.
    QList<double> firstHalf = steps.mid(0, 700);
    firstHalf.resize(steps.size(), firstHalf.last());
    const QList<double> early = Shifted(noise, -700);
    QList<double> echoLogger = Mapped(Shifted(firstHalf, 5), [](double v) { return 0.25 * v; });
    for (int i = 0; i < echoLogger.size(); ++i)
        echoLogger[i] += early[i];
    QTest::newRow("echo where the reference holds")
        << Mapped(firstHalf, [&noise, i = 0](double v) mutable { return v + noise[i++]; }) << echoLogger;
}

void TestCalReport::lagSearchMatchesDirectSums()
{
    QFETCH(QList<double>, reference);
    QFETCH(QList<double>, logger);
    QCOMPARE(FindLag(reference, logger), DirectLag(reference, logger));
}

void TestCalReport::plateauWindowAndCounts_data()
{
    QTest::addColumn<QList<Segment>>("segments");
    QTest::addColumn<QList<double>>("averages");
    QTest::addColumn<int>("newestFromEnd"); // refEnd of the newest plateau, counted from the last index

    const QList<Segment> ramp = SyntheticRun::Ramp(100.0, 20);
    QTest::newRow("stable over the last 20") << QList<Segment>{{0.0, 10}, {25.0, 20}} << QList<double>{25.0} << 7;
    QTest::newRow("16 stable samples: none") << ramp + QList<Segment>{{25.0, 16}} << QList<double>{} << -1;
    QTest::newRow("17 stable samples: one") << ramp + QList<Segment>{{25.0, 17}} << QList<double>{25.0} << 7;
    QTest::newRow("1.5 apart: the later one") << QList<Segment>{{20.0, 30}, {21.5, 30}} << QList<double>{21.5} << 7;
    QTest::newRow("2.0 apart: both") << QList<Segment>{{20.0, 30}, {22.0, 30}} << QList<double>{20.0, 22.0} << 7;
    QTest::newRow("a long level is one plateau") << QList<Segment>{{30.0, 80}} << QList<double>{30.0} << 7;
}

void TestCalReport::plateauWindowAndCounts()
{
    QFETCH(QList<Segment>, segments);
    QFETCH(QList<double>, averages);
    QFETCH(int, newestFromEnd);
    auto run = SyntheticRun::Make(kStart, 10, segments);
    Bench bench;
    run.times << run.times.last() + 10;
    run.values << run.values.last();
    bench.Analyse(run, Record(run));
    QCOMPARE(bench.Averages(), averages);
    if (averages.isEmpty())
        return;
    const CalPlateau& newest = bench.analysis.m_plateaus.last();
    const int last = int(bench.analysis.m_refTimes.size()) - 1;
    QCOMPARE(newest.refEnd, last - newestFromEnd);
    // The window is the counted samples themselves: N of them, ending at the newest counted.
    QCOMPARE(newest.refStart, newest.refEnd - 9);
    QCOMPARE(newest.refValues.size(), 10);
    QCOMPARE(newest.refTimes.first(), bench.analysis.m_refTimes[newest.refStart]);
    QCOMPARE(newest.count, 10);
    QCOMPARE(newest.logValues.size(), 10);
    QVERIFY(!newest.fitted);
}

void TestCalReport::humidityPlateaus()
{
    const auto temperatures = SyntheticRun::Make(kStart, 10, {{25.0, 61}});
    struct Case
    {
        const char* name;
        QList<Segment> humidity;
        double tMin, tMax, temperature;
        QList<double> expected;
    };
    const QList<Case> cases = {
        {"4.9 apart: one", {{40.0, 30}, {44.9, 31}}, 0, 0, 25, {44.9}},
        {"5.0 apart: two", {{40.0, 30}, {45.0, 31}}, 0, 0, 25, {40.0, 45.0}},
        {"100 or more never forms one", {{40.0, 30}, {100.0, 31}}, 0, 0, 25, {40.0}},
        {"temperature inside the window", {{60.0, 61}}, 20, 30, 25, {60.0}},
        {"temperature outside the window", {{60.0, 61}}, 20, 30, 35, {}},
        {"window off when both limits are equal", {{60.0, 61}}, 30, 30, 35, {60.0}},
    };
    for (const Case& c : cases) {
        auto reference = temperatures;
        for (double& v : reference.values)
            v = c.temperature;
        const auto humidity = SyntheticRun::Make(kStart, 10, c.humidity);
        Bench bench;
        bench.settings.calHumTmin = c.tMin;
        bench.settings.calHumTmax = c.tMax;
        bench.Analyse(reference, Record(reference, DeviceTypeQ7LcdMu, humidity.values), humidity);
        QVERIFY2(Near(bench.Averages(true), c.expected), c.name);
        for (const CalPlateau& plateau : bench.analysis.m_plateausHum)
            QVERIFY2(plateau.LoggerStable() && Near({plateau.logAverage}, {plateau.refAverage}), c.name);
    }

    // A q7Lcd record never gets humidity plateaus.
    const auto humidity = SyntheticRun::Make(kStart, 10, {{60.0, 61}});
    Bench lcd;
    lcd.Analyse(temperatures, Record(temperatures, DeviceTypeQ7Lcd, humidity.values), humidity);
    QVERIFY(lcd.analysis.m_plateausHum.isEmpty());
    QCOMPARE(lcd.analysis.m_plateaus.size(), 1);
}

void TestCalReport::loggerCheckOverTheWindow()
{
    const auto reference = SyntheticRun::Make(kStart, 10, {{5.0, 40}, {20.0, 40}});
    // The logger wanders by more than twice the tolerance while the reference holds 20.
    auto logger = reference;
    for (int i = 40; i < 80; ++i)
        logger.values[i] = 20.3 + (i % 2 ? 0.2 : 0.0);
    for (quint16 type : {DeviceTypeQ7Mu, DeviceTypeQ7LcdMu}) {
        Bench bench;
        bench.analysis.m_unscaledSamples = type == DeviceTypeQ7LcdMu;
        bench.Analyse(reference, Record(logger, type));
        QCOMPARE(bench.Averages(), (QList<double>{5.0, 20.0}));
        const CalPlateau& wandering = bench.analysis.m_plateaus[1];
        if (type == DeviceTypeQ7Mu) {
            QVERIFY(!wandering.LoggerStable());
            QCOMPARE(wandering.logAverage, 0.0);
            QCOMPARE(wandering.deviation, 20.0);
            QVERIFY(wandering.logAverageLine.isEmpty());
        } else { // unscaled readings count as steady
            QVERIFY(wandering.LoggerStable());
            QCOMPARE(wandering.logAverage, 20.4);
        }
        QCOMPARE(bench.analysis.m_plateaus[0].deviation, 0.0);
    }

    // Between one and two tolerances (0.05 °C) the logger is still steady: a range of 0.08.
    auto within = reference;
    for (int i = 40; i < 80; ++i)
        within.values[i] = 20.0 + (i % 2 ? 0.08 : 0.0);
    Bench bench;
    bench.Analyse(reference, Record(within));
    QCOMPARE(bench.Averages(), (QList<double>{5.0, 20.0}));
    const CalPlateau& steady = bench.analysis.m_plateaus[1];
    QVERIFY(steady.LoggerStable());
    QVERIFY(std::abs(steady.logRange - 0.08) < 1e-9);
    QVERIFY(std::abs(steady.logAverage - 20.04) < 1e-9);
}

// A sample without a reading (NaN) in the reference ends a run and is never an anchor, so the
// plateau is found in the readings beside it; in the logger's span it leaves the plateau without
// logger figures, even where unscaled readings always count as steady.
void TestCalReport::readingsMissingInAPlateau()
{
    auto reference = SyntheticRun::Make(kStart, 10, {{5.0, 40}, {20.0, 40}});
    auto logger = reference;
    reference.values[65] = qQNaN();
    logger.values[55] = qQNaN();
    for (quint16 type : {DeviceTypeQ7Mu, DeviceTypeQ7LcdMu}) {
        Bench bench;
        bench.analysis.m_unscaledSamples = type == DeviceTypeQ7LcdMu;
        bench.Analyse(reference, Record(logger, type));
        QCOMPARE(bench.Averages(), (QList<double>{5.0, 20.0}));
        const CalPlateau& gap = bench.analysis.m_plateaus[1];
        QVERIFY(!gap.LoggerStable());
        QCOMPARE(gap.logAverage, 0.0);
        QCOMPARE(gap.deviation, 20.0);
        QCOMPARE(bench.analysis.m_plateaus[0].deviation, 0.0);
    }
}

void TestCalReport::differentIntervalsAndGaps()
{
    // Reference every 10 s, logger every 5 s reading 0.3 high and two reference samples ahead.
    const QList<Segment> levels = SetPoints({5, 20, 40, 25}, 40);
    const auto reference = Delayed(SyntheticRun::Make(kStart, 10, levels, 0.01, 0.0, 2), 2);
    QList<Segment> fine;
    for (const Segment& s : levels)
        fine << Segment{s.level + 0.3, s.samples * 2};
    auto logger = SyntheticRun::Make(kStart, 5, fine, 0.01, 0.0, 4);
    Bench bench;
    bench.Analyse(reference, Record(logger));
    QCOMPARE(bench.analysis.m_syncOffset, -20);
    bench.analysis.m_syncOffset = -20;
    auto aligned = reference;
    for (double& t : aligned.times)
        t -= 20;
    bench.Analyse(aligned, Record(logger));
    QCOMPARE(bench.analysis.m_plateaus.size(), 4);
    for (const CalPlateau& plateau : bench.analysis.m_plateaus) {
        QVERIFY(plateau.LoggerStable());
        QVERIFY(std::abs(plateau.logAverage - plateau.refAverage - 0.3) < 0.02);
        QVERIFY(plateau.logValues.size() >= 19); // the logger's samples of the same span
    }

    // A gap in the logger inside a window: the average is over the samples there.
    auto steady = SyntheticRun::Make(kStart, 10, {{20.0, 40}});
    auto gapped = steady;
    for (int i = 0; i < 5; ++i) {
        gapped.times.removeAt(30);
        gapped.values.removeAt(30);
    }
    Bench gap;
    gap.Analyse(steady, Record(gapped));
    QCOMPARE(gap.analysis.m_plateaus.size(), 1);
    QCOMPARE(gap.analysis.m_plateaus[0].logAverage, 20.0);
    QCOMPARE(gap.analysis.m_plateaus[0].logValues.size(), 8); // two of the ten are missing
}

void TestCalReport::noStaleResultAfterAFailure()
{
    const auto run = SyntheticRun::Make(kStart, 10, {{5.0, 40}, {20.0, 40}});
    Bench bench;
    bench.Analyse(run, Record(run));
    QCOMPARE(bench.analysis.m_plateaus.size(), 2);

    // The next logger recorded a day later: outside the reference's span.
    auto later = run;
    for (double& t : later.times)
        t += 86400;
    bench.analysis.m_messages.clear();
    bench.Analyse(run, Record(later));
    QVERIFY(bench.analysis.m_plateaus.isEmpty());
    QVERIFY(bench.analysis.m_messages.join(' ').contains("overlap"));
    QCOMPARE(bench.analysis.ApplyFit(bench.settings), 0);

    // A points setting of 0 finds nothing, and divides by nothing.
    bench.settings.calRepNbPoints = 0;
    bench.Analyse(run, Record(run));
    QVERIFY(bench.analysis.m_plateaus.isEmpty());
}

void TestCalReport::noisyRunFitsToTheReference()
{
    // Five set points with noise and drift; the logger reads 0.4 high and 1% steep.
    const auto reference = SyntheticRun::Make(kStart, 10, SetPoints({-20, 5, 20, 40, 60}, 60), 0.01, 1e-5, 11);
    auto logger = SyntheticRun::Make(kStart, 10, SetPoints({-20, 5, 20, 40, 60}, 60), 0.01, 1e-5, 12);
    for (double& v : logger.values)
        v = v * 1.01 + 0.4;
    Bench bench;
    bench.Analyse(reference, Record(logger));
    QCOMPARE(bench.analysis.m_plateaus.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const CalPlateau& plateau = bench.analysis.m_plateaus[i];
        QVERIFY(std::abs(plateau.refAverage - QList<double>{-20, 5, 20, 40, 60}[i]) < 0.02);
        QVERIFY(std::abs(plateau.logAverage - (plateau.refAverage * 1.01 + 0.4)) < 0.03);
    }
    QCOMPARE(bench.analysis.ApplyFit(bench.settings), 5);
    for (const CalPlateau& plateau : bench.analysis.m_plateaus) {
        QVERIFY(plateau.fitted);
        QVERIFY(plateau.adjustedError < 0.01);
    }
}

void TestCalReport::fitOfSelectedPlateaus()
{
    CalReportAnalysis analysis;
    AppSettings settings;
    CalibrationPoints& cal = settings.calibration;
    analysis.m_plateaus = {Plateau(40, 40.5), Plateau(5, 5.2), Plateau(20, 20.1)};
    cal.calNbPointHum = 7; // no humidity plateaus: humidity points untouched
    QCOMPARE(analysis.ApplyFit(settings), 3);
    QCOMPARE((QList<double>{cal.calRef[0], cal.calRef[1], cal.calRef[2]}), (QList<double>{5, 20, 40}));
    QCOMPARE((QList<double>{cal.calLogg[0], cal.calLogg[1], cal.calLogg[2]}), (QList<double>{5.2, 20.1, 40.5}));
    QCOMPARE(cal.calNbPointHum, 7);
    for (const CalPlateau& plateau : analysis.m_plateaus) {
        QVERIFY(plateau.fitted);
        QVERIFY(plateau.adjustedError < 1e-9);
    }

    // Two points fit nothing, and no plateau keeps a verdict of the earlier fit.
    analysis.m_selected[2] = false;
    QVERIFY(analysis.m_messages.isEmpty());
    QCOMPARE(analysis.ApplyFit(settings), 2);
    for (const CalPlateau& plateau : analysis.m_plateaus)
        QVERIFY(!plateau.fitted);
    QCOMPARE(analysis.m_messages.size(), 1);

    // A plateau the logger was not steady over never becomes a point; equal references share one.
    analysis.m_selected[2] = true;
    analysis.m_plateaus = {Plateau(40, 40.5), Plateau(5, 0, false), Plateau(20, 20.1), Plateau(60, 60.2),
                           Plateau(20, 20.1)};
    QCOMPARE(analysis.ApplyFit(settings), 4);
    QCOMPARE(cal.calRef[0], 20.0);
    QVERIFY(!analysis.m_plateaus[1].fitted);
    QVERIFY(analysis.m_plateaus[2].fitted && analysis.m_plateaus[4].fitted);

    // More than 32 plateaus: the first 32 positions carry selections.
    analysis.m_plateaus.clear();
    for (int i = 0; i < 40; ++i)
        analysis.m_plateaus << Plateau(100.0 - 3 * i, 100.1 - 3 * i);
    QCOMPARE(analysis.ApplyFit(settings), 32);
    QCOMPARE(cal.calRef[0], 100.0 - 3 * 31);
    QVERIFY(!analysis.m_plateaus[35].fitted);

    // Humidity points come from the selected humidity plateaus.
    analysis.m_plateausHum = {Plateau(75, 76), Plateau(35, 36.5), Plateau(55, 56)};
    analysis.ApplyFit(settings);
    QCOMPARE(cal.calNbPointHum, 3);
    QCOMPARE(cal.calRefHum[0], 35.0);
    QVERIFY(analysis.m_plateausHum[0].fitted);
}

void TestCalReport::sortedSelections()
{
    // Keys of 1000 and more sort like any other.
    const QList<CalPlateau> plateaus = {Plateau(1500, 0), Plateau(-3, 0), Plateau(1000, 0), Plateau(7, 0)};
    QList<double> keys;
    for (const CalPlateau& p : CalReportAnalysis::SelectedPlateaus(plateaus, {true, true, true, false}))
        keys << p.refAverage;
    QCOMPARE(keys, (QList<double>{-3, 1000, 1500}));

    QList<CalPointPair> points = {{1200, 1}, {5, 2}, {5, 3}, {-1, 4}};
    const QList<CalPointPair> sorted = CalReportAnalysis::SelectedPoints(points, {true, true, true, false});
    QCOMPARE(sorted, (QList<CalPointPair>{{5, 2}, {5, 3}, {1200, 1}}));
    QCOMPARE(points, sorted);
}

void TestCalReport::highTemperatureChannels()
{
    const auto run = SyntheticRun::Make(kStart, 10, {{20.0, 5}});
    LoggerRecord record = Record(run, DeviceTypeQ7Mu, QList<double>(5, 150.0));
    record.m_deviceName = "q7Mu HT";
    record.m_channelShown = {false, true};
    CalReportAnalysis analysis;
    AppSettings settings;
    analysis.m_refTimes = run.times;
    analysis.m_refValues = run.values;
    analysis.BuildLoggerSeries(record, settings);
    analysis.SelectHtChannel(record, settings);
    QCOMPARE(analysis.m_logValues, QList<double>(4, 150.0));

    settings.calibration.calNbPoint = 3;
    settings.calibration.calLogg[0] = 149.0;
    analysis.StoreHtCalTables(record, settings);
    QCOMPARE(settings.calibration.calTabCoefAmbientHT.calNbPoint, 3);
    QCOMPARE(settings.calibration.calTabCoefIntHT.calNbPoint, 0);

    record.m_channelShown = {true, true}; // both shown: channel 1 stays, nothing is filed
    analysis.BuildLoggerSeries(record, settings);
    analysis.SelectHtChannel(record, settings);
    QCOMPARE(analysis.m_logValues, QList<double>(4, 20.0));
    settings.calibration.calNbPoint = 5;
    analysis.StoreHtCalTables(record, settings);
    QCOMPARE(settings.calibration.calTabCoefAmbientHT.calNbPoint, 3);

    record.m_deviceName = "q7Mu"; // no high-temperature model: nothing swapped
    record.m_channelShown = {false, true};
    analysis.BuildLoggerSeries(record, settings);
    analysis.SelectHtChannel(record, settings);
    QCOMPARE(analysis.m_logValues, QList<double>(4, 20.0));
}

// The golden file was written by hand from the file's definition; after an intended change of the
// format, edit it by hand too (its lines end with CR LF).
void TestCalReport::resultsFileMatchesGolden()
{
    CalReportAnalysis analysis;
    AppSettings settings;
    settings.CalHomePath = QuorvTest::HomeDir();
    settings.csvSepIndex = 2;
    CalPlateau fitted = Plateau(20.0, 20.4);
    fitted.fitted = true;
    fitted.adjusted = 20.0012;
    analysis.m_plateaus = {Plateau(5.0, 5.3), fitted, Plateau(40.0, 0.0, false)};
    analysis.m_plateausHum = {Plateau(30.0, 31.0), Plateau(50.0, 52.0), Plateau(70.0, 69.5)};
    analysis.m_selected[0] = false; // every temperature plateau is written
    analysis.m_selectedHum[1] = false;
    QVERIFY(analysis.WriteResultsCsv("Q123", settings));
    QFile golden(QFINDTESTDATA("golden/results.csv"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(QuorvTest::ReadTestFile(settings.CalHomePath + "/Q123.csv"), golden.readAll());

    // Only a header without plateaus; a separator index out of range gives ";".
    analysis.m_plateaus.clear();
    analysis.m_plateausHum.clear();
    settings.csvSepIndex = 5;
    QVERIFY(analysis.WriteResultsCsv("Q123", settings));
    QCOMPARE(QuorvTest::ReadTestFile(settings.CalHomePath + "/Q123.csv"), QByteArray("#;Ref;Logger;Error\r\n"));
}

void TestCalReport::resultsFileRefusals()
{
    CalReportAnalysis analysis;
    AppSettings settings;
    settings.CalHomePath = QuorvTest::HomeDir();
    for (const QString& name : {"../escape", "a/b", "C:x", "..", ""}) {
        QVERIFY2(!analysis.WriteResultsCsv(name, settings), qPrintable(name));
        QVERIFY(!QFile::exists(QuorvTest::HomeDir() + "/../escape.csv"));
    }
    settings.CalHomePath = QuorvTest::HomeDir() + "/no/such/folder";
    analysis.m_messages.clear();
    QVERIFY(!analysis.WriteResultsCsv("Q1", settings));
    QVERIFY(analysis.m_messages.join(' ').contains("Cannot write"));
}

QUORV_TEST_MAIN(TestCalReport)
#include "tst_calreport.moc"
} // namespace QUORV_TEST_UNIT
