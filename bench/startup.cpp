#include "bench/first_paint.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The start-up of Ordavi: the time from starting the program to the first paint of its main
// window, against a bare QMainWindow program started the same way. The two start in turn, each
// several times, under the display in DISPLAY or, when none is set, under an Xvfb of the bench's
// own, with a settings store of their own that asks nothing at start-up. Prints the medians of
// the wall time and of the processor time each used, their ratios to the bare window's, and the
// load of the machine before and after: on a busy machine the processor time varies less.
//
//   startup [--runs N] [path of ordavi...]   (default: 21 runs, the ordavi beside the bench)
//
// Given several builds of ordavi, it measures them all in the same turns.

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kTimeoutSeconds = 30;

int fail(const std::string& message)
{
    std::fprintf(stderr, "startup: %s\n", message.c_str());
    return 1;
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Starts `argv` with its output dropped; 0 when it cannot be started.
pid_t spawnQuietly(std::vector<std::string> argv)
{
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

// Ends the program; returns the processor seconds it used.
double stop(pid_t pid)
{
    kill(pid, SIGKILL);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// An Xvfb of the bench's own, on the first free display number; it ends with the bench.
class OwnXvfb
{
  public:
    ~OwnXvfb()
    {
        if (pid_)
            stop(pid_);
    }

    bool start(std::string* display, std::string* error)
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) {
            *error = "no pipe for Xvfb";
            return false;
        }
        // Xvfb writes its display number to the pipe once it takes clients; the writing end
        // passes to Xvfb alone.
        const int writeEnd = dup(ready[1]);
        pid_ = spawnQuietly({"/usr/bin/Xvfb", "-displayfd", std::to_string(writeEnd), "-screen", "0",
                             "1280x1024x24", "-nolisten", "tcp", "-br"});
        close(writeEnd);
        close(ready[1]);
        std::string number;
        pollfd readable{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&readable, 1, int(kTimeoutSeconds * 1000)) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(ready[0]);
        if (!pid_ || number.empty()) {
            *error = "Xvfb did not start (is it installed?)";
            return false;
        }
        *display = ":" + number;
        return true;
    }

  private:
    pid_t pid_ = 0;
};

// A home folder whose settings store has a language, a port and the expert mode, so that the
// start-up asks nothing; removed with the bench.
class OwnHome
{
  public:
    OwnHome()
    {
        std::string pattern = (fs::temp_directory_path() / "ordavi-startup-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~OwnHome()
    {
        if (!path_.empty())
            fs::remove_all(path_);
    }

    bool prepare()
    {
        if (path_.empty())
            return false;
        const fs::path config = path_ / ".config";
        fs::create_directories(config / "Ordavi");
        std::ofstream settings(config / "Ordavi" / "Ordavi.conf");
        settings << "[Parameter]\nLanguage=1\nCom_Port=1\nExpert=0\nATMELpath=" << path_.string() << "\n";
        settings.close();
        setenv("HOME", path_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        return bool(settings);
    }

  private:
    fs::path path_;
};

struct StartTimes
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

// Starts `program` and waits for its first paint; false when it never came. The times are kept
// unless this start only warms the caches.
bool timeStart(const std::string& program, FirstPaintWatch& watch, StartTimes* times)
{
    const auto started = Clock::now();
    const pid_t pid = spawnQuietly({program});
    if (!pid)
        return false;
    const bool painted = watch.waitForPaint(pid, kTimeoutSeconds);
    const double wall = std::chrono::duration<double>(Clock::now() - started).count();
    // The processor time until the kill: the program idles once it has painted.
    const double cpu = stop(pid);
    watch.waitForClose(kTimeoutSeconds);
    if (painted && times) {
        times->wall.push_back(wall);
        times->cpu.push_back(cpu);
    }
    return painted;
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    const std::string bare = (folder / "bare_window").string();
    std::vector<std::string> programs;
    int runs = 21;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(std::atoi(argv[++i]), 1);
        else if (arg.starts_with("-"))
            return fail("usage: startup [--runs N] [path of ordavi...]");
        else
            programs.push_back(arg);
    }
    if (programs.empty())
        programs.push_back((folder / "ordavi").string());

    OwnXvfb xvfb;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::string name, error;
        if (!xvfb.start(&name, &error))
            return fail(error);
        setenv("DISPLAY", name.c_str(), 1);
    }
    OwnHome home;
    if (!home.prepare())
        return fail("cannot make a home folder with the settings");
    // Nothing of the caller's choosing: the platform, another program folder, a port.
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("ORDAVI_PROGRAM_DIR");
    unsetenv("ORDAVI_PORT");

    FirstPaintWatch watch;
    std::string error;
    if (!watch.open(&error))
        return fail(error);

    std::printf("load average before: %s\n", loadAverage().c_str());
    StartTimes bareTimes;
    std::vector<StartTimes> times(programs.size());
    // The first start of each fills the caches and is not counted; then they take turns, so that
    // a change of the machine's load falls on all.
    for (int run = 0; run <= runs; ++run) {
        if (!timeStart(bare, watch, run ? &bareTimes : nullptr))
            return fail(bare + " showed no window");
        for (size_t i = 0; i < programs.size(); ++i) {
            if (!timeStart(programs[i], watch, run ? &times[i] : nullptr))
                return fail(programs[i] + " showed no window");
        }
    }
    std::printf("load average after:  %s\n", loadAverage().c_str());

    const double bareWall = median(bareTimes.wall);
    const double bareCpu = median(bareTimes.cpu);
    std::printf("median of %d starts: wall s, processor s; the ratio to the bare window\n", runs);
    std::printf("%-12s %.4f  %.4f\n", "bare window", bareWall, bareCpu);
    for (size_t i = 0; i < programs.size(); ++i) {
        const double wall = median(times[i].wall);
        const double cpu = median(times[i].cpu);
        std::printf("%s\n%-12s %.4f  %.4f  ratio %.3f  %.3f (target for the wall time <= 1.25)\n",
                    programs[i].c_str(), "", wall, cpu, wall / bareWall, cpu / bareCpu);
    }
    return 0;
}
