// The reveal and the point tick on the real window's real timers: how closely
// each keeps its schedule, at pace 1000 and at pace 3000.
#include "bench/reveal.h"

#include <algorithm>
#include <cstdio>

#include "bench/bench_rows.h"
#include "bench/play.h"
#include "support/speech_services.h"

namespace ossiby::bench {

namespace {

// One window at one pace, playing a number of problems in a row: each
// question is answered right, which starts the next problem at once.
class RevealRun : public QObject {
public:
    // done is called at the end of Finish, after the window is gone, so it may start another run.
    RevealRun(int pace, int problems, std::function<void()> done, bool voice = false)
        : pace_(pace), problems_(problems), voice_(voice), done_(std::move(done)) {
        result.pace = pace;
        result.problems = problems;
    }

    void Begin() {
        form_ = NewForm(pace_, voice_);
        // Ticks are measured from here as whole seconds, so this is taken right after the
        // constructor that armed the tick.
        created_ = Clock::now();  // the point tick was armed inside the constructor
        connect(form_->Timer(TimerId::tTimeTaken), &QTimer::timeout, this, [this] { ticks_.push_back(Clock::now()); });
        // Show events on the question label, term labels 2..6 and the equals label mark each step
        // of the reveal.
        form_->Widget(Control::lWhatDoes)->installEventFilter(this);
        for (int j = 2; j <= 6; ++j) form_->Widget(TermLabel(j))->installEventFilter(this);
        form_->Widget(Control::lEqual)->installEventFilter(this);
        Show(*form_);
        // Away from the tick's own phase, so a restarted tick would show.
        QTimer::singleShot(350, this, [this] { ClickStart(*form_); });
    }

    // Filled in while the event loop runs; it is read only after the run has finished.
    RevealResult result;

protected:
    // Only Show events count, and false is always returned, so the widgets still get every event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        const auto now = Clock::now();
        // "What does...." appears just after the reveal timer is armed: the round's zero.
        if (watched == form_->Widget(Control::lWhatDoes)) {
            roundStart_ = now;
            inRound_ = true;
            result.changeMs.push_back(speechtest::WallMs());
            return false;
        }
        if (!inRound_) return false;  // the labels' first appearance with the window
        // Term label j maps to step j-1 (label 2 is step 1, label 6 is step 5), and the equals
        // label is step 6, the question.
        int step = 0;
        for (int j = 2; j <= 6; ++j)
            if (watched == form_->Widget(TermLabel(j))) step = j - 1;
        if (watched == form_->Widget(Control::lEqual)) step = 6;
        if (step == 0) return false;
        result.changeMs.push_back(speechtest::WallMs());
        if (step < 6) result.termShownMs.push_back(result.changeMs.back());
        // The schedule is the round's zero plus pace × step; at pace 1000, step 3 is due 3000 ms
        // after "What does" appeared. The error is signed and positive when late.
        const auto ideal = roundStart_ + std::chrono::milliseconds(std::int64_t{pace_} * step);
        result.changes.push_back({played_, step, Ms(now - ideal)});
        if (step == 6) {
            inRound_ = false;
            questions_.push_back(now);
            // Waits 300 ms, closes the verdict box and types the right answer, which starts the
            // next problem and a new round.
            if (++played_ < problems_) {
                QTimer::singleShot(300, this, [this] {
                    CloseBoxOnceUp();
                    TypeRightAnswer(*form_);
                });
            } else {
                // Long enough for the tick after the last question.
                QTimer::singleShot(1500, this, [this] { Finish(); });
            }
        }
        return false;
    }

private:
    void Finish() {
        for (const auto& t : ticks_) {
            const double since = Ms(t - created_);
            // The error is the offset from the nearest whole second since creation: 3002.4 ms
            // rounds to 3 s, giving +2.4 ms, and 2998 ms gives −2.
            result.tickErrMs.push_back(since - 1000.0 * std::llround(since / 1000.0));
        }
        for (const auto& t : ticks_) std::fprintf(stderr, "pace %d tick at %.3f ms\n", pace_, Ms(t - created_));
        for (const auto& q : questions_) std::fprintf(stderr, "pace %d question at %.3f ms\n", pace_, Ms(q - created_));
        for (const auto& q : questions_) {
            result.questionPhaseMs.push_back(std::fmod(Ms(q - created_), 1000.0));
            // ticks_ and tickErrMs were filled in the same order, so the first tick later than the
            // question indexes its own error.
            for (std::size_t i = 0; i < ticks_.size(); ++i)
                if (ticks_[i] > q) {
                    result.afterQuestionMs.push_back(result.tickErrMs[i]);
                    break;
                }
        }
        form_->hide();
        // The window is destroyed before done_, so the next run's window never shares the screen
        // with this one.
        form_.reset();
        done_();
    }

    int pace_, problems_;
    bool voice_;
    std::function<void()> done_;
    std::unique_ptr<TGameForm> form_;
    Clock::time_point created_, roundStart_;
    bool inRound_ = false;
    int played_ = 0;
    std::vector<Clock::time_point> ticks_, questions_;
};

void ReportTick(const std::vector<const RevealResult*>& runs, const std::string& platform) {
    std::vector<double> all, afterQ, phases;
    // The sentinel stays in place unless some run has at least ten ticks, so the first five and
    // last five never overlap.
    double growth = -1e9;
    for (const auto* r : runs) {
        const auto& e = r->tickErrMs;
        all.insert(all.end(), e.begin(), e.end());
        afterQ.insert(afterQ.end(), r->afterQuestionMs.begin(), r->afterQuestionMs.end());
        phases.insert(phases.end(), r->questionPhaseMs.begin(), r->questionPhaseMs.end());
        if (e.size() >= 10) {
            const double head = Median({e.begin(), e.begin() + 5});
            const double tail = Median({e.end() - 5, e.end()});
            growth = std::max(growth, tail - head);
        }
    }
    for (const auto* r : runs)
        for (std::size_t i = 0; i < r->tickErrMs.size(); ++i)
            std::fprintf(stderr, "tick pace %d #%zu error %.3f ms\n", r->pace, i + 1, r->tickErrMs[i]);
    std::size_t longest = 0;
    for (const auto* r : runs) longest = std::max(longest, r->tickErrMs.size());
    const auto a = Abs(all);
    Row(Format("2 point tick: worst error of %zu ticks (longest run %zu) vs creation", all.size(), longest), platform,
        Format("%.2f ms (median %.2f)", Max(a), Median(a)), "<= 5 ms", Max(a) <= 5.0 && longest >= 30);
    const bool measured = growth > -1e9;
    Row("2 point tick: growth, median of last 5 minus first 5 ticks", platform,
        measured ? Format("%.2f ms", growth) : "too few ticks", "<= 2 ms", measured && growth <= 2.0);
    const double lo = phases.empty() ? 0 : *std::min_element(phases.begin(), phases.end());
    Row(Format("2 point tick: worst error of the tick after each of %zu questions", afterQ.size()), platform,
        Format("%.2f ms (questions %.0f..%.0f ms into a tick)", Max(Abs(afterQ)), lo, Max(phases)), "<= 5 ms",
        !afterQ.empty() && afterQ.size() == phases.size() && Max(Abs(afterQ)) <= 5.0);
}

}  // namespace

void ReportReveal(const RevealResult& r, bool withMedian, const std::string& platform, const char* voice) {
    std::vector<double> errs, drifts;
    for (const auto& c : r.changes) errs.push_back(c.errMs);
    const int problems = r.problems;
    // Five changes and the question per problem, or the figures mean nothing.
    const bool complete = static_cast<int>(errs.size()) == 6 * problems;
    for (int p = 0; p < problems; ++p) {
        // A problem missing step 1 or step 6 keeps 0 in its place, so its drift is measured
        // against zero.
        double f = 0, q = 0;
        for (const auto& c : r.changes) {
            if (c.problem != p) continue;
            if (c.step == 1) f = c.errMs;
            if (c.step == 6) q = c.errMs;
        }
        drifts.push_back(q - f);
    }
    for (const auto& c : r.changes)
        std::fprintf(stderr, "reveal pace %d problem %d step %d error %.3f ms\n", r.pace, c.problem + 1, c.step, c.errMs);
    const auto a = Abs(errs);
    const double lo = errs.empty() ? 0 : *std::min_element(errs.begin(), errs.end());
    Row(Format("1 reveal, pace %d%s: worst error of %zu changes (%d problems)", r.pace, voice, errs.size(), problems),
        platform,
        Format("%.2f ms (signed %.2f..%.2f)", Max(a), lo, Max(errs)), "<= 5 ms", complete && Max(a) <= 5.0);
    if (withMedian)
        Row(Format("1 reveal, pace %d%s: median error", r.pace, voice), platform, Format("%.2f ms", Median(a)), "<= 3 ms",
            Median(a) <= 3.0);
    Row(Format("1 reveal, pace %d%s: question minus first change, worst problem", r.pace, voice), platform,
        Format("%.2f ms (median %.2f)", Max(drifts), Median(drifts)), "<= 2 ms", Max(drifts) <= 2.0);
}

bool PlayFastThenSlow(bool voice, RevealResult* fast, RevealResult* slow) {
    // first lives on this stack, and every lambda captures by reference; both stay valid because
    // exec runs inside this function.
    std::unique_ptr<RevealRun> second;
    RevealRun first(
        1000, 5,
        [&] {
            second = std::make_unique<RevealRun>(3000, 2, [&] { QCoreApplication::exit(0); }, voice);
            // Begin is deferred to the event loop, so the slow window is not built inside the fast
            // run's Finish.
            QTimer::singleShot(0, second.get(), [&] { second->Begin(); });
        },
        voice);
    QTimer::singleShot(0, &first, [&] { first.Begin(); });
    // This fails if the loop exited with a nonzero code or the fast run never finished and so
    // never created the second run.
    if (QCoreApplication::exec() != 0 || !second) return false;
    *fast = first.result;
    *slow = second->result;
    return true;
}

int RunRevealAndTick(const std::string& platform) {
    RevealResult fast, slow;
    if (!PlayFastThenSlow(false, &fast, &slow)) return 1;
    // Only the fast run, with its five problems, reports a median.
    ReportReveal(fast, true, platform);
    ReportReveal(slow, false, platform);
    // The tick rows pool both runs, so growth and the after-question errors span both paces.
    ReportTick({&fast, &slow}, platform);
    return 0;
}

}  // namespace ossiby::bench
