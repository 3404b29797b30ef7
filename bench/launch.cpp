// Starts the game and the bare baseline window in turn, stamping each just before exec, and compares their start-up and memory.
//
// usage: ossiby_bench_launch PLATFORM-LABEL PAIRS GAME BASELINE
// Each program carries bench/probe.cpp, which prints "startup_ms=... rss_kb=..."
// once its window is exposed, and exits.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_rows.h"

using namespace ossiby::bench;

namespace {

struct Sample {
    double startupMs = -1;
    long rssKb = -1;
};

bool RunOnce(const char* program, Sample& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        // The last thing before exec: everything after it is the program's own start-up.
        setenv("OSSIBY_BENCH_EXEC_NS", std::to_string(MonotonicNs()).c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string text;
    char buf[256];
    pollfd p{fds[0], POLLIN, 0};
    const long long deadline = MonotonicNs() + 30'000'000'000LL;
    for (;;) {
        const long long left = (deadline - MonotonicNs()) / 1'000'000;
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            std::fprintf(stderr, "ossiby_bench_launch: %s never reported; stopping it\n", program);
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return std::sscanf(text.c_str(), "startup_ms=%lf rss_kb=%ld", &out.startupMs, &out.rssKb) == 2 &&
           out.startupMs > 0 && out.rssKb > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PLATFORM-LABEL PAIRS GAME BASELINE\n", argv[0]);
        return 2;
    }
    const std::string platform = argv[1];
    const int pairs = std::atoi(argv[2]);
    const char* game = argv[3];
    const char* base = argv[4];

    // One pair first to bring the libraries and fonts into the page cache.
    Sample warm;
    if (!RunOnce(game, warm) || !RunOnce(base, warm)) {
        std::fprintf(stderr, "ossiby_bench_launch: a program failed to start on %s\n", platform.c_str());
        return 1;
    }
    std::vector<double> gameMs, baseMs, timeRatio, gameKb, baseKb, rssRatio;
    for (int i = 0; i < pairs; ++i) {
        Sample g, b;
        // Alternate which goes first, so neither always follows the other.
        const bool ok = i % 2 ? RunOnce(base, b) && RunOnce(game, g) : RunOnce(game, g) && RunOnce(base, b);
        if (!ok) {
            std::fprintf(stderr, "ossiby_bench_launch: run %d failed on %s\n", i, platform.c_str());
            return 1;
        }
        gameMs.push_back(g.startupMs);
        baseMs.push_back(b.startupMs);
        timeRatio.push_back(g.startupMs / b.startupMs);
        gameKb.push_back(g.rssKb);
        baseKb.push_back(b.rssKb);
        rssRatio.push_back(static_cast<double>(g.rssKb) / b.rssKb);
    }
    const double t = Median(timeRatio), m = Median(rssRatio);
    Row(Format("3 start-up, exec to window exposed, game/baseline, median of %d pairs", pairs), platform,
        Format("%.3f (%.1f / %.1f ms)", t, Median(gameMs), Median(baseMs)), "<= 1.2", t <= 1.2);
    Row(Format("4 resident memory once shown, game/baseline, median of %d pairs", pairs), platform,
        Format("%.3f (%.1f / %.1f MiB)", m, Median(gameKb) / 1024, Median(baseKb) / 1024), "<= 1.15", m <= 1.15);
    return 0;
}
