// Timing and memory of the Data page on the largest q7Lcd recording (32,504 samples): filling
// the row model for one logger and for 20 such loggers merged on date and time (clocks offset
// by a few seconds, so about 650,000 lines), against a floor measured in the same run: a plain
// k-way merge of the same timestamps (for a first fill: into memory not touched before, as the
// first fill's lines are). Then the first paint of the view, scrolling to the end,
// and the memory per line. Goals: the merged fill, the first and again, within 3x of the floor;
// the page for one full logger shown under 100 ms; under 40 bytes per line. Prints figures only.
#include "benchcommon.h"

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
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using Bench::MedianMs;

constexpr qsizetype kFileSize = 65520;
constexpr int kSamples = int((kFileSize - Q7LcdConfig::Size) / 2);
constexpr int kLoggers = 20;
constexpr quint32 kInterval = 60;
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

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

volatile qint64 g_sink;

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
    const long faultsBefore = Bench::MinorFaults();
    QElapsedTimer first;
    first.start();
    fill(model, all);
    const double firstFillMs = first.nsecsElapsed() / 1e6;
    const long firstFillFaults = Bench::MinorFaults() - faultsBefore;
    const qint64 modelBytes = ResidentBytes() - before;
    const qsizetype lines = model.m_dataRows.size();
    const double mergeBytes = double(model.m_dataRows.MemoryBytes()) / double(lines);
    std::vector<qint64> merged;
    const double floorMs = MedianMs(9, [&] { g_sink = Bench::MergeFloor(times, merged); });
    // A first fill puts its lines into memory never touched before; so does its floor. Each run's
    // lines are kept, as a new table keeps its own: memory freed by the run before would be taken
    // again from the heap, already touched.
    const long faultsBeforeFreshFloor = Bench::MinorFaults();
    std::vector<std::vector<qint64>> freshLines;
    freshLines.reserve(9);
    const double freshFloorMs = MedianMs(9, [&] {
        freshLines.emplace_back();
        g_sink = Bench::MergeFloor(times, freshLines.back());
    });
    freshLines.clear();
    const long freshFloorFaults = (Bench::MinorFaults() - faultsBeforeFreshFloor) / 9;
    DataRows rows;
    const double mergeOnlyMs = MedianMs(9, [&] {
        rows.Merge(model.m_loggerColumns, false, 60);
        g_sink = rows.size();
    });
    const double mergedMs = MedianMs(9, [&] { fill(model, all); });
    const long faultsBeforeRefill = Bench::MinorFaults();
    fill(model, all);
    const long refillFaults = Bench::MinorFaults() - faultsBeforeRefill;
    // The first fill of a table of its own, as a new window has: nothing of a fill before.
    std::vector<std::unique_ptr<CTable>> fresh;
    for (int i = 0; i < 5; ++i)
        fresh.push_back(std::make_unique<CTable>(app));
    size_t next = 0;
    const double freshMs = MedianMs(5, [&] { fill(*fresh[next++], all); });
    fresh.clear();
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
    std::printf("  floor, the same merge into new memory       %8.2f ms  (%ld page faults)\n", freshFloorMs,
                freshFloorFaults);
    std::printf("  refill the row model, 20 loggers merged     %8.2f ms  (%.2fx the floor, goal 3x)\n", mergedMs,
                mergedMs / floorMs);
    std::printf("  first fill of the program, 20 loggers       %8.2f ms  (%.2fx the new-memory floor, goal 3x; %.2fx the "
                "floor)\n",
                firstFillMs, firstFillMs / freshFloorMs, firstFillMs / floorMs);
    std::printf("  first fill of a new table, 20 loggers       %8.2f ms  (%.2fx the new-memory floor, goal 3x; %.2fx the "
                "floor)\n",
                freshMs, freshMs / freshFloorMs, freshMs / floorMs);
    // A first fill touches its lines' memory for the first time; where page faults are dear (a
    // virtual machine), they are most of what it costs more than a refill.
    std::printf("  page faults: first fill %ld, refill %ld\n", firstFillFaults, refillFaults);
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
