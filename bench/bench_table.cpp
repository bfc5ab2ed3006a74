// Timing and memory of the Data page on the largest q7Lcd recording (32,504 samples): filling
// the row model for one logger and for 20 such loggers merged on date and time (clocks offset
// by a few seconds, so about 650,000 lines), against a floor measured in the same run: a plain
// k-way merge of the same timestamps. Then the first paint of the view, scrolling to the end,
// and the memory per line. Goals: the merged fill within 3x of the floor; the page for one
// full logger shown under 100 ms; under 40 bytes per line. Prints figures only.
#include "app/cmainapp.h"
#include "dataview/ctable.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>
#include <unistd.h>
#include <vector>

namespace {

constexpr qsizetype kFileSize = 65520;
constexpr int kSamples = int((kFileSize - Q7LcdConfig::Size) / 2);
constexpr int kLoggers = 20;
constexpr quint32 kInterval = 60;
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

// Median of runs, in milliseconds.
double MedianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Resident memory of the process, bytes.
qint64 ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return qint64(resident) * sysconf(_SC_PAGESIZE);
}

// A full memory of 14-bit words between -30 and +40 °C, alarms on High and Low, first sample
// at start.
QByteArray LargestDataFile(const QDateTime& start, const QString& serial)
{
    Q7LcdConfig sector = LayoutFrom<Q7LcdConfig>(QByteArray());
    sector.marker = SectorMarker;
    sector.type = DeviceTypeQ7Lcd;
    sector.deviceName.SetText("q7Lcd");
    sector.serial.SetText(serial);
    sector.interval = kInterval;
    sector.recordCount = quint16(kSamples);
    sector.capacity = quint16(kSamples);
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 80;
    sector.intTemp.alarm[LevelH] = 2500;
    sector.intTemp.alarm[LevelL] = 200;
    sector.intTemp.alarmEnable = 0x06;
    sector.firstSampleTime.Set(start);
    QByteArray bytes = LayoutBytes(sector);
    for (int i = 0; i < kSamples; ++i) {
        const int hundredths = int(500.0 + 3500.0 * std::sin(i / 500.0));
        const quint16 word = quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    return bytes;
}

// The floor: a plain k-way merge of the loggers' sample times into one sorted list, kept
// from run to run as the table keeps its lines.
volatile qint64 g_sink;
void MergeFloor(const std::vector<std::vector<qint64>>& times, std::vector<qint64>& merged)
{
    using Head = std::pair<qint64, int>;
    std::priority_queue<Head, std::vector<Head>, std::greater<Head>> heap;
    std::vector<size_t> cursor(times.size(), 0);
    size_t total = 0;
    for (size_t p = 0; p < times.size(); ++p) {
        total += times[p].size();
        if (!times[p].empty())
            heap.push({times[p][0], int(p)});
    }
    merged.clear();
    merged.reserve(total);
    while (!heap.empty()) {
        const auto [time, p] = heap.top();
        heap.pop();
        merged.push_back(time);
        if (++cursor[size_t(p)] < times[size_t(p)].size())
            heap.push({times[size_t(p)][cursor[size_t(p)]], p});
    }
    g_sink = qint64(merged.size()) + merged.back();
}

} // namespace

int main(int argc, char** argv)
{
    // A private home and configuration, so the window's first run touches no user's settings.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qunsetenv("QUORV_DRIVES");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    MainWindow window;
    CMainApp* app = window.m_app;
    app->m_timer1Sec->stop();
    app->m_settings.modeUAEnable = 0;
    app->m_settings.modeCelsius = true;
    app->m_settings.mktActivationEvergy = 83.1447;
    app->m_settings.dataStatus = 0x8F; // every section, coloured backgrounds

    // Twenty largest recordings, each read by its driver, clocks 3 s apart.
    std::vector<std::vector<qint64>> times;
    for (int k = 0; k < kLoggers; ++k) {
        const QString path = home.path() + QString("/LOGGER%1.QRV").arg(k);
        QFile out(path);
        const QDateTime start = kStart.addSecs(3 * k);
        if (!out.open(QIODevice::WriteOnly) || out.write(LargestDataFile(start, QString("LS%1").arg(k))) < 0)
            return 1;
        out.close();
        auto* driver = new Cq7Lcd(app, app->m_settings);
        driver->m_dataPath = path;
        LoggerRecord record;
        record.m_q7Lcd = driver;
        if (!ReadDriveIntoRecord(*driver, record))
            return 1;
        app->m_loggers.append(record);
        std::vector<qint64> own(static_cast<size_t>(kSamples));
        for (int i = 0; i < kSamples; ++i)
            own[size_t(i)] = start.toSecsSinceEpoch() + qint64(i) * kInterval;
        times.push_back(std::move(own));
    }
    QList<int> one = {0};
    QList<int> all;
    for (int k = 0; k < kLoggers; ++k)
        all.append(k);

    // The row model alone, without a view.
    CTable model(app);
    auto fill = [](CTable& table, const QList<int>& selection) {
        table.FillHeader(selection);
        table.FillTable(selection);
    };
    const qint64 before = ResidentBytes();
    QElapsedTimer first;
    first.start();
    fill(model, all);
    const double firstFillMs = first.nsecsElapsed() / 1e6;
    const qint64 modelBytes = ResidentBytes() - before;
    const qsizetype lines = model.m_dataRows.size();
    const double mergeBytes = double(model.m_dataRows.MemoryBytes()) / double(lines);
    std::vector<qint64> merged;
    const double floorMs = MedianMs(9, [&] { MergeFloor(times, merged); });
    DataRows rows;
    const double mergeOnlyMs = MedianMs(9, [&] {
        rows.Merge(model.m_loggerColumns, false, 60);
        g_sink = rows.size();
    });
    const double mergedMs = MedianMs(9, [&] { fill(model, all); });
    const double oneMs = MedianMs(21, [&] { fill(model, one); });

    // The page: the window's own table and view, on screen size.
    QTableView* view = window.findChild<QTableView*>("m_tableWidgetTable");
    view->resize(1000, 700);
    CTable* page = app->m_table;
    const double showOneMs = MedianMs(21, [&] {
        fill(*page, one);
        view->grab();
    });
    const double paintOneMs = MedianMs(21, [&] { view->grab(); });
    const qint64 beforeView = ResidentBytes();
    fill(*page, all);
    view->grab();
    const qint64 pageBytes = ResidentBytes() - beforeView;
    const double showAllMs = MedianMs(5, [&] {
        fill(*page, all);
        view->grab();
    });
    const double scrollMs = MedianMs(9, [&] {
        view->scrollToTop();
        view->grab();
        view->scrollToBottom();
        view->grab();
    });

    std::printf("Data page, %d loggers x %d samples, merged on date and time: %lld lines\n", kLoggers, kSamples,
                static_cast<long long>(lines));
    std::printf("  floor, plain k-way merge of the timestamps  %8.2f ms\n", floorMs);
    std::printf("  fill the row model, 20 loggers merged       %8.2f ms  (%.2fx the floor, goal 3x)\n", mergedMs,
                mergedMs / floorMs);
    std::printf("  the first such fill, into fresh memory       %8.2f ms\n", firstFillMs);
    std::printf("  of which the merge                           %8.2f ms\n", mergeOnlyMs);
    std::printf("  fill the row model, one logger               %8.2f ms\n", oneMs);
    std::printf("  fill and first paint, one logger             %8.2f ms  (goal 100 ms)\n", showOneMs);
    std::printf("  repaint, one logger                          %8.2f ms\n", paintOneMs);
    std::printf("  fill and first paint, 20 loggers merged      %8.2f ms\n", showAllMs);
    std::printf("  scroll to the end and back, repainted        %8.2f ms\n", scrollMs);
    // The samples' values stay the records' own (8 bytes each), shared, not counted here.
    std::printf("  memory per line, row model (resident)        %8.1f bytes (merge and colours %.1f; goal 40)\n",
                double(modelBytes) / double(lines), mergeBytes);
    std::printf("  memory per line, with the view (resident)    %8.1f bytes\n", double(pageBytes) / double(lines));
    std::printf("  last line: %s\n",
                qPrintable(view->model()->index(view->model()->rowCount() - 1, 2).data().toString()));
    return 0;
}
