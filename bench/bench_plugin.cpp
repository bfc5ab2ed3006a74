// Timing of the road from a plugged logger to its graph and table on screen, in the real window
// offscreen with the logger double: a full q7Lcd recording (a 65,520-byte data file, 32,504
// samples) appears on a simulated drive of a window at its first-start settings (the Graph page
// is the start tab); the detection tick runs, then the window's ticks as its timer gives them,
// with the events between them, until no deferred work is left (the refresh, the alarm-delay
// limits, the automatic save), the window paints, the Data tab is shown and painted. Against the sum of four floors measured in the same run: one
// aligned O_DIRECT read of the file, the decoder's arithmetic in a plain loop, a bare
// QCustomPlot replot of the points with the window's curve pen at the size of the window's
// graph, and a plain merge of the sample times. Goal: the road within 2x of that sum. Prints figures only.
#include "benchcommon.h"
#include "tests/devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/q7lcd/q7lcddecode.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Bench::MedianMs;

constexpr qsizetype kFileSize = LoggerDouble::DataFileSize;
constexpr int kSamples = int((kFileSize - Q7LcdConfig::Size) / 2);
constexpr quint32 kInterval = 60;
constexpr double kEnergy = 83.1447;
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
constexpr int kRoads = 7;

// A full memory of 14-bit words between -30 and +40 °C, recorded with the High and Low levels
// (30 and 0 °C) on, the extreme levels off with no delays, which the Configure tab rounds to one
// interval for the next recording when the logger is taken.
QByteArray LargestDataFile()
{
    Q7LcdConfig sector = LoggerDouble::RecordingSector("q7Lcd", kStart, kInterval, quint16(kSamples));
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 80;
    sector.intTemp.alarm[LevelH] = 3000;
    sector.intTemp.alarm[LevelL] = 0;
    sector.intTemp.alarmEnable = quint8(sector.intTemp.alarmEnable | 1 << LevelH | 1 << LevelL);
    for (const int level : {LevelEH, LevelEL}) {
        sector.intTemp.alarmDelay[level] = 0;
        sector.intTemp.alarmTotal[level] = 0;
    }
    QList<quint16> words;
    words.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i)
        words << LoggerDouble::Word14(5.0 + 35.0 * std::sin(i / 500.0));
    return LoggerDouble::DataFile(sector, words);
}

// Floor of the decoding: the decoder's arithmetic on the same words in a plain loop, into
// series kept from run to run as the record keeps its own.
volatile double g_sink;
void DecodeFloor(const QByteArray& raw, std::vector<double>& times, std::vector<double>& values)
{
    const double energyOverR = kEnergy * 1000.0 / 8.3144;
    const char* words = raw.constData() + Q7LcdConfig::SampleOffset;
    const double start = double(kStart.toSecsSinceEpoch());
    double highest = -40.0;
    double lowest = 80.0;
    double sum = 0.0;
    double arrhenius = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        const quint16 word = GetU16BE(words + 2 * i);
        const double v = ((word & 0x2000) ? int(word) - 0x4000 : int(word)) / 100.0;
        times[size_t(i)] = start + double(i) * kInterval;
        values[size_t(i)] = v;
        arrhenius += std::exp(-energyOverR / (v + 273.15));
        highest = std::max(highest, v);
        lowest = std::min(lowest, v);
        sum += v;
    }
    g_sink = highest + lowest + sum + energyOverR / -std::log(arrhenius / kSamples);
}

// Floor of the graph: the same points in one QCPGraph with the graph's pen, over the same
// ranges, replotted at the same size, with nothing else on the widget.
void BareReplot(QCustomPlot* plot, const QVector<double>& times, const QVector<double>& values, const QPen& pen)
{
    plot->clearGraphs();
    QCPGraph* graph = plot->addGraph();
    graph->setData(times, values, true);
    graph->setPen(pen);
    plot->xAxis->setRange(times.first(), times.last());
    plot->yAxis->setRange(-40.001, 80.001);
    plot->replot();
}

struct Road
{
    double detectionMs = 0; // the core's tick: the drive found, read and decoded
    double windowTickMs = 0; // the window's ticks: tree, controls, graph built, the deferred rest
    double graphPaintMs = 0; // the events that follow: the window painted
    double tableMs = 0; // the Data tab entered: the table filled and painted
    int windowTicks = 0;
    int replots = 0; // replots of the graph on the whole road
    int replotsAtDetection = 0; // of which before the window's tick, when it has no data yet
    int graphPoints = 0;
    int tableRows = 0;
    QSize graphSize;
    QPen curvePen; // the pen the window drew its curve with
    double Total() const { return detectionMs + windowTickMs + graphPaintMs + tableMs; }
};

// The window's deferred work that its next tick would take.
bool WorkPending(const MainWindow& window)
{
    return window.m_refreshPending || window.m_alarmDelayLimitsPending || window.m_evaluationPending
        || window.m_autoSavePending || window.m_maxDurationPending;
}
constexpr int kMostTicks = 10;

// One plug-in into a new window at first-start settings, shown on the page a start shows; with
// statistics, the graph's statistics and its statistics table are on and laid out before, as a
// user who keeps them on has them.
Road PlugIn(const QByteArray& file, bool statistics)
{
    QSettings("Quorv", "QuorvManagerAdmin").clear();
    LoggerDouble logger;
    MainWindow window;
    CMainApp* app = window.m_app;
    app->m_timer1Sec->stop();
    window.m_timer->stop();
    window.m_timer1s->stop();
    window.show();
    if (statistics) {
        app->m_settings.showStatistics = true;
        app->m_settings.showStatisticsTable = true;
        window.RefreshControls();
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    Road road;
    QCustomPlot* graph = window.ui->m_widgetGraph;
    QObject::connect(graph, &QCustomPlot::afterReplot, [&road] { ++road.replots; });

    // The event loop runs between the ticks as it does in the program.
    logger.WriteDataFile(file);
    QElapsedTimer timer;
    timer.start();
    QMetaObject::invokeMethod(app, "Timer1Sec");
    QCoreApplication::processEvents();
    road.detectionMs = timer.nsecsElapsed() / 1e6;
    road.replotsAtDetection = road.replots;
    timer.restart();
    do {
        QMetaObject::invokeMethod(&window, "Timer");
        QCoreApplication::processEvents();
        ++road.windowTicks;
    } while (WorkPending(window) && road.windowTicks < kMostTicks);
    road.windowTickMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QCoreApplication::processEvents();
    road.graphPaintMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    window.ui->m_tabWidget->setCurrentWidget(window.ui->m_table);
    QCoreApplication::processEvents();
    road.tableMs = timer.nsecsElapsed() / 1e6;

    road.graphPoints = graph->graphCount() > 0 ? int(graph->graph(0)->dataCount()) : 0;
    road.tableRows = window.ui->m_tableWidgetTable->model()->rowCount();
    road.graphSize = graph->size();
    if (graph->graphCount() > 0)
        road.curvePen = graph->graph(0)->pen();
    return road;
}

// The floors that do not depend on the window: the read, the decoding and the merge.
struct FixedFloors
{
    Bench::ReadFloor read;
    double decodeMs = 0;
    double mergeMs = 0;
    QVector<double> times;
    QVector<double> values;
};

FixedFloors MeasureFixedFloors(const QByteArray& file, const QString& path)
{
    FixedFloors floors;
    QFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(file) == file.size())
        out.close();
    floors.read = Bench::DirectReadFloor(path, kFileSize, 50);
    std::vector<double> times(static_cast<size_t>(kSamples));
    std::vector<double> values(static_cast<size_t>(kSamples));
    floors.decodeMs = MedianMs(50, [&] { DecodeFloor(file, times, values); });
    floors.times = QVector<double>(times.begin(), times.end());
    floors.values = QVector<double>(values.begin(), values.end());
    std::vector<std::vector<qint64>> sampleTimes(1);
    for (int i = 0; i < kSamples; ++i)
        sampleTimes[0].push_back(kStart.toSecsSinceEpoch() + qint64(i) * kInterval);
    std::vector<qint64> merged;
    floors.mergeMs = MedianMs(21, [&] { g_sink = double(Bench::MergeFloor(sampleTimes, merged)); });
    return floors;
}

// The roads of one configuration against the floors, the replot's at the size the window gave its
// graph there.
void Report(const char* settings, const std::vector<Road>& roads, const FixedFloors& fixed)
{
    const auto medianOf = [&](double (*figure)(const Road&)) {
        std::vector<double> values;
        for (const Road& road : roads)
            values.push_back(figure(road));
        return Bench::Median(values);
    };
    const double totalMs = medianOf([](const Road& r) { return r.Total(); });
    const Road& last = roads.back();
    QCustomPlot bare;
    bare.resize(last.graphSize);
    bare.setViewport(QRect(QPoint(0, 0), last.graphSize));
    const QPen& pen = last.curvePen;
    BareReplot(&bare, fixed.times, fixed.values, pen);
    const double replotFloorMs = MedianMs(21, [&] { BareReplot(&bare, fixed.times, fixed.values, pen); });
    const double floorsMs = fixed.read.ms + fixed.decodeMs + replotFloorMs + fixed.mergeMs;

    std::printf("Plug-in to graph and table shown (%s): q7Lcd, %d samples, graph %dx%d, median of %d\n", settings,
                kSamples, last.graphSize.width(), last.graphSize.height(), kRoads);
    std::printf("  detection tick and its events             %8.2f ms  (found, read, decoded; start tab)\n",
                medianOf([](const Road& r) { return r.detectionMs; }));
    std::printf("  window ticks and their events             %8.2f ms  (tree, controls, graph drawn, deferred work)\n",
                medianOf([](const Road& r) { return r.windowTickMs; }));
    std::printf("  window painted                            %8.2f ms\n",
                medianOf([](const Road& r) { return r.graphPaintMs; }));
    std::printf("  Data tab entered, filled and painted      %8.2f ms\n", medianOf([](const Road& r) { return r.tableMs; }));
    std::printf("  the road                                  %8.2f ms\n", totalMs);
    std::printf("  the run's first road                      %8.2f ms  (caches and heap still empty)\n",
                roads.front().Total());
    std::printf("  floor: read (one aligned O_DIRECT read)   %8.2f ms%s\n", fixed.read.ms,
                fixed.read.direct ? "" : "  (refused here: not a floor)");
    std::printf("  floor: decode (same arithmetic, loop)     %8.2f ms\n", fixed.decodeMs);
    std::printf("  floor: bare replot (one QCPGraph)         %8.2f ms  (the curve's pen: %d px)\n", replotFloorMs,
                pen.width());
    std::printf("  floor: table merge (sample times)         %8.2f ms\n", fixed.mergeMs);
    std::printf("  sum of the floors                         %8.2f ms\n", floorsMs);
    std::printf("  road / floors                             %8.2f x   (goal <= 2)\n", totalMs / floorsMs);
    std::printf("  check: %d window ticks, %d replots of the graph (%d before the window's first tick), %d points "
                "drawn, %d table rows\n",
                last.windowTicks, last.replots, last.replotsAtDetection, last.graphPoints, last.tableRows);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::UseProgramSettings();
    QTemporaryDir home;
    Bench::UsePrivateHome(home);
    QApplication application(argc, argv);

    const QByteArray file = LargestDataFile();
    const FixedFloors fixed = MeasureFixedFloors(file, home.path() + "/LOGGER.QRV");
    for (const bool statistics : {false, true}) {
        std::vector<Road> roads;
        for (int i = 0; i < kRoads; ++i)
            roads.push_back(PlugIn(file, statistics));
        Report(statistics ? "graph statistics and their table shown" : "first-start settings", roads, fixed);
    }
    return 0;
}
