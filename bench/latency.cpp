// The answer latency: how soon the verdict box appears after Enter.
#include <cstdio>

#include "bench/bench_rows.h"
#include "bench/play.h"

namespace ossiby::bench {

namespace {

// Plays a fast game (pace 1) and times every Enter to the verdict box's Show
// event, seen by an application-wide filter; the filter also closes each box.
class LatencyRun : public QObject {
public:
    LatencyRun(int answers, std::function<void()> done) : answers_(answers), done_(std::move(done)) {}

    void Begin() {
        form_ = NewForm(1);
        qApp->installEventFilter(this);
        Show(*form_);
        QTimer::singleShot(200, this, [this] { ClickStart(*form_); });
    }

    std::vector<double> latencyMs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        const auto now = Clock::now();
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            if (awaiting_) latencyMs.push_back(Ms(now - enterAt_));
            awaiting_ = false;
            QTimer::singleShot(0, box, [box] { CloseBox(box); });
        } else if (form_ && watched == form_->Widget(Control::lEqual)) {
            if (static_cast<int>(latencyMs.size()) < answers_) QTimer::singleShot(30, this, [this] { Answer(); });
            else QTimer::singleShot(0, this, [this] { Finish(); });
        }
        return false;
    }

private:
    void Answer() {
        TypeRightAnswer(*form_, [this] {
            awaiting_ = true;
            enterAt_ = Clock::now();
        });
        // A completed set waits for "Start Round" again.
        if (form_->Widget(Control::bStart)->isEnabled()) QTimer::singleShot(30, this, [this] { ClickStart(*form_); });
    }

    void Finish() {
        qApp->removeEventFilter(this);
        form_.reset();
        done_();
    }

    int answers_;
    std::function<void()> done_;
    std::unique_ptr<TGameForm> form_;
    bool awaiting_ = false;
    Clock::time_point enterAt_;
};

}  // namespace

int RunLatency(const std::string& platform) {
    constexpr int kAnswers = 30;
    LatencyRun run(kAnswers, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, &run, [&] { run.Begin(); });
    if (QCoreApplication::exec() != 0) return 1;
    const auto& l = run.latencyMs;
    for (double x : l) std::fprintf(stderr, "answer latency %.3f ms\n", x);
    Row(Format("6 answer: Enter to verdict box shown, median of %zu", l.size()), platform,
        Format("%.2f ms (worst %.2f, first %.2f)", Median(l), Max(l), l.empty() ? 0.0 : l.front()), "<= 16 ms",
        static_cast<int>(l.size()) == kAnswers && Median(l) <= 16.0);
    return 0;
}

}  // namespace ossiby::bench
