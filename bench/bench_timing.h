#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>

// What the benchmarks measure: the wall time and the process CPU time of a transfer, set against
// the least time it can take (the line time of its bytes, with the pauses it must make).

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

// `limitName` says what the limit is; `wallTarget` and `cpuTarget` name the aims, as
// " (target <= 1.1)", or are empty.
inline void printTiming(double wall, double cpu, double limit, const char* wallTarget, const char* cpuTarget,
                        const char* limitName = "line-rate limit")
{
    std::printf("wall %.4f s, %s %.4f s, wall/limit %.4f%s\n", wall, limitName, limit, wall / limit,
                wallTarget);
    std::printf("cpu %.4f s, cpu/wall %.4f%s\n", cpu, cpu / wall, cpuTarget);
}
