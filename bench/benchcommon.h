#pragma once
// What the benchmarks share: the program's memory and painting settings and a private home for the window
// they start, the median of timed runs (wall clock or processor time), and the floors of
// reading a file and of merging sample times.

#include "platform/heap.h"
#include "platform/paintthreads.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

// A private home and configuration, so the window's first run touches no user's settings;
// offscreen unless told otherwise. Before the application object exists.
inline void UsePrivateHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qunsetenv("QUORV_DRIVES");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The memory and painting settings the program starts with, so that what it allocates, frees
// and paints costs here what it costs there. Before anything is allocated.
inline void UseProgramSettings()
{
    Platform::KeepFreedMemory();
    Platform::PaintWithOneWorker();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median of runs, in nanoseconds of the wall clock.
inline double MedianNs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()));
    }
    return Median(times);
}

inline double MedianMs(int runs, const std::function<void()>& work) { return MedianNs(runs, work) / 1e6; }
inline double MedianMicros(int runs, const std::function<void()>& work) { return MedianNs(runs, work) / 1e3; }

// The processor time of this thread, which other work on a shared machine disturbs less than
// the wall clock.
inline double ThreadMillis()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Median of runs, in milliseconds of processor time.
inline double MedianCpuMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = ThreadMillis();
        work();
        times.push_back(ThreadMillis() - start);
    }
    return Median(times);
}

// Page faults of the process so far that the kernel met without reading a file: each is a page
// of memory the process touched for the first time.
inline long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// One read of a whole file of size bytes past the cache into an aligned buffer of request
// bytes; false when the file system refuses uncached reads.
inline bool DirectReadOnce(const QByteArray& path, char* buffer, size_t request, qsizetype size)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t got = ::read(fd, buffer, request);
    ::close(fd);
    return got == size;
}

// The floor of reading a file past the cache: the median of runs of one aligned O_DIRECT read
// of the whole file, open to close, in milliseconds. direct turns false when the file system
// refused uncached reads.
struct ReadFloor
{
    double ms = 0.0;
    bool direct = true;
};

inline ReadFloor DirectReadFloor(const QString& path, qsizetype size, int runs)
{
    constexpr size_t kAlignment = 4096;
    const size_t request = (size_t(size) + kAlignment - 1) / kAlignment * kAlignment;
    char* buffer = static_cast<char*>(std::aligned_alloc(kAlignment, request));
    const QByteArray encodedPath = QFile::encodeName(path);
    ReadFloor floor;
    floor.ms = MedianMs(runs, [&] { floor.direct = DirectReadOnce(encodedPath, buffer, request, size) && floor.direct; });
    std::free(buffer);
    return floor;
}

// A plain k-way merge of the loggers' sample times into one sorted list, kept from run to run
// as the table keeps its lines. Returns something of the result, for the caller to keep.
inline qint64 MergeFloor(const std::vector<std::vector<qint64>>& times, std::vector<qint64>& merged)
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
    return qint64(merged.size()) + merged.back();
}

} // namespace Bench
