#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>

// What both benchmarks measure: the wall time and the process CPU time of a read of the MV07's
// 1 KB image, set against the time the line needs for it.

inline double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Wall and CPU seconds since it was made.
class Stopwatch
{
  public:
    double wallSeconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    }
    double cpuSeconds() const { return processCpuSeconds() - cpuStart_; }

  private:
    std::chrono::steady_clock::time_point wallStart_ = std::chrono::steady_clock::now();
    double cpuStart_ = processCpuSeconds();
};

// "%", its two-byte reply, "ER" and the 1025 bytes of the image, 10 bits each.
inline double imageReadLineSeconds(int baud)
{
    return (1 + 2 + 2 + 1025) * 10.0 / baud;
}

// `wallTarget` and `cpuTarget` name the aims, as " (target <= 1.1)", or are empty.
inline void printTiming(double wall, double cpu, int baud, const char* wallTarget, const char* cpuTarget)
{
    const double limit = imageReadLineSeconds(baud);
    std::printf("wall %.4f s, line-rate limit %.4f s, wall/limit %.4f%s\n", wall, limit, wall / limit,
                wallTarget);
    std::printf("cpu %.4f s, cpu/wall %.4f%s\n", cpu, cpu / wall, cpuTarget);
}
