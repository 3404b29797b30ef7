// The machine's own floor: a bare timer, with nothing of the game in it.
#include "bench/bench_rows.h"
#include "bench/play.h"

namespace ossiby::bench {

namespace {

// A bare one-second precise QTimer in a process of its own, run beside the
// reveal: how late this machine delivers a timer to anyone, so that a
// missed reveal goal can be told apart from the game's own doing.
class FloorRun : public QObject {
public:
    FloorRun(int ticks, std::function<void()> done) : ticks_(ticks), done_(std::move(done)) {}

    void Begin() {
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const double since = Ms(Clock::now() - start_);
            errMs.push_back(since - 1000.0 * std::llround(since / 1000.0));
            if (static_cast<int>(errMs.size()) == ticks_) {
                timer_.stop();
                done_();
            }
        });
        start_ = Clock::now();
        timer_.start(1000);
    }

    std::vector<double> errMs;

private:
    int ticks_;
    std::function<void()> done_;
    QTimer timer_;
    Clock::time_point start_;
};

}  // namespace

int RunFloor(const std::string& platform, int ticks) {
    FloorRun floor(ticks, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, &floor, [&] { floor.Begin(); });
    if (QCoreApplication::exec() != 0) return 1;
    const auto a = Abs(floor.errMs);
    Reference(Format("1 a bare 1 s precise QTimer, own process, beside the reveal: error of %zu ticks", a.size()),
              platform, Format("%.2f ms worst (median %.2f)", Max(a), Median(a)));
    return 0;
}

}  // namespace ossiby::bench
