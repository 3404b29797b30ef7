// The play benchmarks on the real window and its real timers, one program that
// runs the one named: reveal (the reveal and the point tick), voice (each
// term's first sound), ownpace (the own pace's key and the listening round's
// wait for the voice), latency (Enter to the verdict), floor (a bare timer).
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/play.h"

using namespace ossiby::bench;

namespace {

std::string PlatformLabel() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") ? "Xvfb" : name.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "reveal") != 0 && std::strcmp(mode, "latency") != 0 && std::strcmp(mode, "floor") != 0 &&
        std::strcmp(mode, "voice") != 0 && std::strcmp(mode, "ownpace") != 0) {
        std::fprintf(stderr, "usage: %s reveal|latency|floor [TICKS]|voice|ownpace\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const std::string platform = PlatformLabel();
    // A benchmark that hangs would stall the whole run: give up loudly instead.
    QTimer::singleShot(std::chrono::seconds(150), [mode] {
        std::fprintf(stderr, "ossiby_bench_play %s: timed out\n", mode);
        std::exit(3);
    });

    if (std::strcmp(mode, "reveal") == 0) return RunRevealAndTick(platform);
    if (std::strcmp(mode, "voice") == 0) return RunVoice(platform);
    if (std::strcmp(mode, "ownpace") == 0) return RunOwnPaceAndListening(platform);
    if (std::strcmp(mode, "floor") == 0) return RunFloor(platform, argc > 2 ? std::max(1, std::atoi(argv[2])) : 60);
    return RunLatency(platform);
}
