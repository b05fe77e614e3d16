#pragma once

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <vector>

#include <unistd.h>

// The median of the runs after one to warm the file cache, in milliseconds of processor time,
// which other work on a busy machine disturbs less than the clock on the wall. The untimed setup
// before each run puts the work's input back in place.
inline double medianMs(const std::function<void()> &setup, const std::function<void()> &work, int runs = 15)
{
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    setup();
    work();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        setup();
        const double start = cpuMs();
        work();
        times.push_back(cpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline double medianMs(const std::function<void()> &work, int runs = 15)
{
    return medianMs([] {}, work, runs);
}

// The median wall-clock time of the work with the file cache dropped before each run, in
// milliseconds; negative when this process may not drop the cache (it needs root).
inline double medianColdMs(const std::function<void()> &work, int runs = 3)
{
    const auto wallMs = [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        sync();
        std::ofstream drop("/proc/sys/vm/drop_caches");
        drop << "3\n";
        drop.flush();
        if (!drop)
            return -1;
        const double start = wallMs();
        work();
        times.push_back(wallMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
