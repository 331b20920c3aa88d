// The X11 display's benchmark, on an Xvfb of its own: how long the gallery takes from its start
// to the first paint of its window, how much CPU it uses over 30 idle seconds, and its peak
// memory. Prints each figure against its target.
//
// x11_gallery_bench --gallery PATH --launcher MEASURE_RUN [--rounds N] [--idle-seconds S]
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/subprocess.h"
#include "tests/support/xvfb_server.h"

namespace {

constexpr double kFirstPaintTargetMs = 100;
constexpr double kIdleCpuTargetMs = 10;  // per 30 seconds
constexpr double kPeakTargetMb = 25;

struct Options {
    std::string gallery;
    std::string launcher;
    int rounds = 10;
    int idleSeconds = 30;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--gallery") == 0) {
            o.gallery = argv[i + 1];
        } else if (std::strcmp(argv[i], "--launcher") == 0) {
            o.launcher = argv[i + 1];
        } else if (std::strcmp(argv[i], "--rounds") == 0) {
            o.rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--idle-seconds") == 0) {
            o.idleSeconds = std::max(1, std::atoi(argv[i + 1]));
        } else {
            return false;
        }
    }
    return !o.gallery.empty() && !o.launcher.empty();
}

// Wall milliseconds and peak kB of one gallery run that ends at its first paint.
bool FirstPaintRun(const Options& o, double& ms, long& peakKb) {
    char result[] = "/tmp/x11_gallery_bench.XXXXXX";
    int fd = mkstemp(result);
    if (fd < 0) {
        return false;
    }
    close(fd);
    ProcessResult run =
        RunProcess(o.launcher, {"measure_run", result, o.gallery, "--exit-after-first-paint"});
    std::ifstream in(result);
    long long ns = 0;
    in >> ns >> peakKb;
    unlink(result);
    ms = static_cast<double>(ns) / 1e6;
    if (!run.exited || run.exitCode != 0) {
        std::fprintf(stderr, "x11_gallery_bench: the gallery failed: %s\n", run.err.c_str());
        return false;
    }
    return true;
}

// User and system time of a process so far, in milliseconds.
double CpuMs(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long user = 0;
    unsigned long system = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) {
            user = std::stoul(field);
        } else if (i == 15) {
            system = std::stoul(field);
        }
    }
    return static_cast<double>(user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

const char* Verdict(bool met) {
    return met ? "meets the target" : "MISSES the target";
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: x11_gallery_bench --gallery PATH --launcher MEASURE_RUN "
                     "[--rounds N] [--idle-seconds S]\n");
        return 2;
    }
    XvfbServer x;
    setenv("DISPLAY", x.Name().c_str(), 1);

    std::vector<double> times;
    long firstPeakKb = 0;
    for (int i = 0; i < o.rounds; ++i) {
        double ms = 0;
        long peak = 0;
        if (!FirstPaintRun(o, ms, peak)) {
            return 1;
        }
        times.push_back(ms);
        firstPeakKb = std::max(firstPeakKb, peak);
    }
    std::sort(times.begin(), times.end());
    double median = times[times.size() / 2];

    ChildProcess idle;
    if (!idle.Start(o.gallery, {"gallery"}, {"DISPLAY=" + x.Name()})) {
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // started and painted
    double before = CpuMs(idle.Pid());
    std::this_thread::sleep_for(std::chrono::seconds(o.idleSeconds));
    double idleCpu = (CpuMs(idle.Pid()) - before) * 30.0 / o.idleSeconds;
    long peakKb = std::max(firstPeakKb, PeakKb(idle.Pid()));
    idle.Stop(SIGTERM, 3000);

    std::printf("X11 display, gallery on Xvfb (%d rounds)\n", o.rounds);
    std::printf(
        "  start to first paint   median %6.1f ms  best %6.1f ms   (target < %.0f ms: %s)\n",
        median, times.front(), kFirstPaintTargetMs, Verdict(median < kFirstPaintTargetMs));
    std::printf("  CPU while idle         %6.1f ms per 30 s              (target < %.0f ms: %s)\n",
                idleCpu, kIdleCpuTargetMs, Verdict(idleCpu < kIdleCpuTargetMs));
    std::printf("  peak memory            %6.1f MB                       (target < %.0f MB: %s)\n",
                static_cast<double>(peakKb) / 1024.0, kPeakTargetMb,
                Verdict(static_cast<double>(peakKb) / 1024.0 < kPeakTargetMb));
    return 0;
}
