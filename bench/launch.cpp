// Times two programs' start-up from outside: from the moment just before exec
// to the X server's map of their first top-level window, and on to the first
// frame the program draws into it, alternating the two, and compares their
// resident memory once the window is up.
//
// usage: ossiby_bench_launch RUNS PAIRS GAME BASELINE
// Neither program carries anything of the benchmark: this launcher is an X
// client of its own that watches the root window for the map, so the figure
// is what a player waits for, whatever the program does before its window
// appears. Run it with no window manager, so a map follows the program's own
// map request at once.
//
// The first frame is what a player waits for. The map alone says little: a Qt
// program maps its window before it paints, and what it still has to do by
// then differs from program to program (the bare window loads its fonts only
// to paint its label; the game has loaded them while building its answer box).
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_rows.h"

using namespace ossiby::bench;

namespace {

// A window up for this long has painted its first frame and settled; its
// memory is read then, the same for both programs.
constexpr int kSettleMs = 500;
constexpr long long kDeadlineNs = 30'000'000'000LL;

struct Sample {
    double mappedMs = -1;  // exec to the map
    double cpuMs = -1;     // CPU time up to the map
    double frameMs = -1;   // exec to the first frame drawn
    double frameCpuMs = -1;
    long rssKb = -1;
};

long RssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// The CPU time all the program's threads have run so far, to the nanosecond:
// less noisy than the wall clock on a busy machine, so the log shows both.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    long long ns = 0;
    while (dirent* d = readdir(dir)) {
        if (d->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + d->d_name + "/schedstat");
        long long run = 0;
        if (stat >> run) ns += run;
    }
    closedir(dir);
    return ns / 1e6;
}

class Watcher {
public:
    bool Open() {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_)) {
            std::fprintf(stderr, "ossiby_bench_launch: cannot open the display\n");
            return false;
        }
        // The programs started here must not inherit this connection.
        fcntl(xcb_get_file_descriptor(conn_), F_SETFD, FD_CLOEXEC);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            conn_, xcb_change_window_attributes_checked(conn_, root_, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            std::free(error);
            return false;
        }
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, 11, "_NET_WM_PID"), nullptr);
        if (!atom) return false;
        pidAtom_ = atom->atom;
        std::free(atom);
        // DAMAGE tells when a program first draws into its window.
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "ossiby_bench_launch: the X server has no DAMAGE extension\n");
            return false;
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(conn_, xcb_damage_query_version(conn_, 1, 1), nullptr));
        // The stamp the child takes just before exec, in memory both share.
        void* page = mmap(nullptr, sizeof(std::atomic<long long>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED) return false;
        execNs_ = new (page) std::atomic<long long>(0);
        return true;
    }

    ~Watcher() {
        if (conn_) xcb_disconnect(conn_);
    }

    bool RunOnce(const char* program, Sample& out) {
        Drain();
        execNs_->store(0);
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDOUT_FILENO);
            // The last thing before exec: everything after it is the program's own start-up.
            execNs_->store(MonotonicNs());
            execl(program, program, static_cast<char*>(nullptr));
            _exit(127);
        }
        const long long deadline = MonotonicNs() + kDeadlineNs;
        xcb_window_t window = 0;
        long long mappedNs = 0, frameNs = 0;
        // Every new top-level window is watched for drawing from its creation,
        // before anyone can draw into it; which one is the program's is known
        // only at its map.
        std::vector<xcb_damage_damage_t> watched;
        // The first top-level window of this process that the server maps,
        // then the first drawing into it.
        while (!frameNs) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(Next(deadline), &std::free);
            if (!event) break;
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (create->parent != root_ || create->override_redirect) continue;
                watched.push_back(xcb_generate_id(conn_));
                xcb_damage_create(conn_, watched.back(), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(conn_);
            } else if (type == XCB_MAP_NOTIFY && !window) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (map->event != root_ || map->override_redirect) continue;
                const long long at = MonotonicNs();
                const double cpu = CpuMs(pid);
                if (WindowPid(map->window) == pid) {
                    window = map->window;
                    mappedNs = at;
                    out.cpuMs = cpu;
                }
            } else if (type == damageEvent_ && window) {
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
                if (damage->drawable != window) continue;
                frameNs = MonotonicNs();
                out.frameCpuMs = CpuMs(pid);
            }
        }
        bool ok = false;
        if (!window) {
            std::fprintf(stderr, "ossiby_bench_launch: %s mapped no window; stopping it\n", program);
        } else if (!frameNs) {
            std::fprintf(stderr, "ossiby_bench_launch: %s drew nothing into its window; stopping it\n", program);
        } else if (execNs_->load() == 0) {
            std::fprintf(stderr, "ossiby_bench_launch: %s left no exec stamp\n", program);
        } else {
            usleep(kSettleMs * 1000);
            out.mappedMs = (mappedNs - execNs_->load()) / 1e6;
            out.frameMs = (frameNs - execNs_->load()) / 1e6;
            out.rssKb = RssKb(pid);
            ok = out.rssKb > 0;
        }
        // A damage object of a window already gone is gone with it; the
        // server's error for it is dropped with the other events.
        for (xcb_damage_damage_t d : watched) xcb_damage_destroy(conn_, d);
        xcb_flush(conn_);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // The next program starts on a server that has let go of this one's window.
        while (window) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                Next(MonotonicNs() + 5'000'000'000LL), &std::free);
            if (!event) break;
            if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == window)
                break;
        }
        return ok;
    }

private:
    void Drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) std::free(e);
    }

    // The next event, or null once the deadline has passed or the server has gone.
    xcb_generic_event_t* Next(long long deadline) {
        for (;;) {
            if (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) return e;
            if (xcb_connection_has_error(conn_)) return nullptr;
            const long long left = (deadline - MonotonicNs()) / 1'000'000;
            if (left <= 0) return nullptr;
            pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left));
        }
    }

    // Qt names the process behind each of its windows; the check keeps a
    // stray client of the same server out of the figure.
    long WindowPid(xcb_window_t w) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, w, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        long pid = -1;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        std::free(reply);
        return pid;
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = 0;
    int damageEvent_ = -1;
    std::atomic<long long>* execNs_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS PAIRS GAME BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int pairs = std::atoi(argv[2]);
    const char* game = argv[3];
    const char* base = argv[4];
    if (runs < 1 || pairs < 1) {
        std::fprintf(stderr, "ossiby_bench_launch: RUNS and PAIRS must be at least 1\n");
        return 2;
    }
    Watcher watcher;
    if (!watcher.Open()) return 1;

    // One pair first to bring the libraries and fonts into the page cache.
    Sample warm;
    if (!watcher.RunOnce(game, warm) || !watcher.RunOnce(base, warm)) {
        std::fprintf(stderr, "ossiby_bench_launch: a program failed to start\n");
        return 1;
    }
    // One figure of every pair: the two programs' readings and their ratio.
    struct Figure {
        std::vector<double> game, base, ratio;
        void Add(double g, double b) {
            game.push_back(g);
            base.push_back(b);
            ratio.push_back(g / b);
        }
        std::string Text() const { return Format("%.3f (%.1f / %.1f)", Median(ratio), Median(game), Median(base)); }
    };
    Figure mapped, mappedCpu, frameCpu, memory;
    std::vector<double> runRatio, frameGame, frameBase;
    std::string eachRun;
    for (int r = 0; r < runs; ++r) {
        std::vector<double> ratio;
        for (int i = 0; i < pairs; ++i) {
            Sample g, b;
            // Alternate which goes first, so neither always follows the other.
            const bool ok = i % 2 ? watcher.RunOnce(base, b) && watcher.RunOnce(game, g)
                                  : watcher.RunOnce(game, g) && watcher.RunOnce(base, b);
            if (!ok) {
                std::fprintf(stderr, "ossiby_bench_launch: run %d, pair %d failed\n", r + 1, i + 1);
                return 1;
            }
            for (const auto& [who, s] : {std::pair{"game", &g}, std::pair{"bare window", &b}})
                std::printf("run %d pair %d %s: mapped %.1f ms (CPU %.1f ms), first frame %.1f ms (CPU %.1f ms), %ld kB\n",
                            r + 1, i + 1, who, s->mappedMs, s->cpuMs, s->frameMs, s->frameCpuMs, s->rssKb);
            ratio.push_back(g.frameMs / b.frameMs);
            frameGame.push_back(g.frameMs);
            frameBase.push_back(b.frameMs);
            mapped.Add(g.mappedMs, b.mappedMs);
            mappedCpu.Add(g.cpuMs, b.cpuMs);
            frameCpu.Add(g.frameCpuMs, b.frameCpuMs);
            memory.Add(g.rssKb / 1024.0, b.rssKb / 1024.0);
        }
        runRatio.push_back(Median(ratio));
        eachRun += Format("%s%.3f", eachRun.empty() ? "" : ", ", runRatio.back());
    }
    const double t = Median(runRatio), m = Median(memory.ratio);
    Row(Format("3 start-up, exec to the first frame drawn in the window (watched from outside), game/bare window, "
               "median of %d runs of %d pairs", runs, pairs),
        "Xvfb", Format("%.3f (runs %s; %.1f / %.1f ms)", t, eachRun.c_str(), Median(frameGame), Median(frameBase)),
        "<= 1.25", t <= 1.25);
    Reference(Format("3 start-up, CPU time of all threads up to the first frame, game/bare window, median of %d pairs",
                     runs * pairs),
              "Xvfb", frameCpu.Text() + " ms");
    Reference(Format("3 start-up, exec to the window's map (before either has drawn), game/bare window, median of %d pairs",
                     runs * pairs),
              "Xvfb", mapped.Text() + " ms");
    Reference(Format("3 start-up, CPU time up to the map, game/bare window, median of %d pairs", runs * pairs), "Xvfb",
              mappedCpu.Text() + " ms");
    Row(Format("4 resident memory %d ms after the map, game/bare window, median of %d pairs", kSettleMs,
               runs * pairs),
        "Xvfb", memory.Text() + " MiB", "<= 1.15", m <= 1.15);
    return 0;
}
