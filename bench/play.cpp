// Plays the real window on its real timers: how closely the reveal and the point tick keep their schedules, and how soon a verdict appears.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "bench/bench_rows.h"
#include "tests/ui/speech_services.h"
#include "ui/game_form.h"

using namespace ossiby;
using namespace ossiby::bench;

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string PlatformLabel() {
    const QString name = QGuiApplication::platformName();
    return name == QLatin1String("xcb") ? "Xvfb" : name.toStdString();
}

// Built the way the program builds it: shown, "Start Round" focused.
std::unique_ptr<TGameForm> NewForm(int pace, bool voice = false) {
    return std::make_unique<TGameForm>(
        TSettings{std::to_string(pace), std::nullopt, voice ? std::optional<std::string>("1") : std::nullopt},
        QStringLiteral("ossiby"));
}

void Show(TGameForm& form) {
    form.show();
    form.Widget(Control::bStart)->setFocus();
}

void ClickStart(TGameForm& form) { static_cast<QPushButton*>(form.Widget(Control::bStart))->click(); }

// The right sum typed in, then Enter. The verdict box opens, and is closed,
// before this returns: the game waits in the box's own loop.
void TypeRightAnswer(TGameForm& form, const std::function<void()>& justBeforeEnter = {}) {
    auto* edit = static_cast<QLineEdit*>(form.Widget(Control::eAns));
    edit->setText(QString::number(form.Game().State().expectedAnswer));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    if (justBeforeEnter) justBeforeEnter();
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
}

void CloseBox(QMessageBox* box) {
    if (QAbstractButton* ok = box->defaultButton()) ok->click();
    else box->accept();
}

// Posted before Enter, so it runs inside the box's loop; no polling timer,
// which would wake the loop and blur the timings being taken.
void CloseBoxOnceUp() {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) CloseBox(box);
        else CloseBoxOnceUp();
    });
}

// ---- Reveal and point tick -------------------------------------------------

struct Change {
    int problem;
    int step;  // 1..5 the term changes, 6 the question
    double errMs;
};

struct RevealResult {
    int pace = 0;
    int problems = 0;
    std::vector<Change> changes;
    std::vector<double> tickErrMs;        // against creation + n seconds
    std::vector<double> afterQuestionMs;  // the first tick after each question
    std::vector<double> questionPhaseMs;  // where in the tick's second each question fell
    // Wall clock of terms 2 to 6 as they appeared (the first follows the
    // verdict just said, or the voice's connection still opening), and of
    // every change on screen, which ends the time a term's first sound can come in.
    std::vector<std::int64_t> termShownMs, changeMs;
};

// One window at one pace, playing a number of problems in a row: each
// question is answered right, which starts the next problem at once.
class RevealRun : public QObject {
public:
    RevealRun(int pace, int problems, std::function<void()> done, bool voice = false)
        : pace_(pace), problems_(problems), voice_(voice), done_(std::move(done)) {
        result.pace = pace;
        result.problems = problems;
    }

    void Begin() {
        form_ = NewForm(pace_, voice_);
        created_ = Clock::now();  // the point tick was armed inside the constructor
        connect(form_->Timer(TimerId::tTimeTaken), &QTimer::timeout, this, [this] { ticks_.push_back(Clock::now()); });
        form_->Widget(Control::lWhatDoes)->installEventFilter(this);
        for (int j = 2; j <= 6; ++j) form_->Widget(TermLabel(j))->installEventFilter(this);
        form_->Widget(Control::lEqual)->installEventFilter(this);
        Show(*form_);
        // Away from the tick's own phase, so a restarted tick would show.
        QTimer::singleShot(350, this, [this] { ClickStart(*form_); });
    }

    RevealResult result;

protected:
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
        int step = 0;
        for (int j = 2; j <= 6; ++j)
            if (watched == form_->Widget(TermLabel(j))) step = j - 1;
        if (watched == form_->Widget(Control::lEqual)) step = 6;
        if (step == 0) return false;
        result.changeMs.push_back(speechtest::WallMs());
        if (step < 6) result.termShownMs.push_back(result.changeMs.back());
        const auto ideal = roundStart_ + std::chrono::milliseconds(std::int64_t{pace_} * step);
        result.changes.push_back({played_, step, Ms(now - ideal)});
        if (step == 6) {
            inRound_ = false;
            questions_.push_back(now);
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
            result.tickErrMs.push_back(since - 1000.0 * std::llround(since / 1000.0));
        }
        for (const auto& t : ticks_) std::fprintf(stderr, "pace %d tick at %.3f ms\n", pace_, Ms(t - created_));
        for (const auto& q : questions_) std::fprintf(stderr, "pace %d question at %.3f ms\n", pace_, Ms(q - created_));
        for (const auto& q : questions_) {
            result.questionPhaseMs.push_back(std::fmod(Ms(q - created_), 1000.0));
            for (std::size_t i = 0; i < ticks_.size(); ++i)
                if (ticks_[i] > q) {
                    result.afterQuestionMs.push_back(result.tickErrMs[i]);
                    break;
                }
        }
        form_->hide();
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

std::vector<double> Abs(const std::vector<double>& v) {
    std::vector<double> a;
    for (double x : v) a.push_back(std::fabs(x));
    return a;
}

void ReportReveal(const RevealResult& r, bool withMedian, const std::string& platform, const char* voice = "") {
    std::vector<double> errs, drifts;
    for (const auto& c : r.changes) errs.push_back(c.errMs);
    const int problems = r.problems;
    // Five changes and the question per problem, or the figures mean nothing.
    const bool complete = static_cast<int>(errs.size()) == 6 * problems;
    for (int p = 0; p < problems; ++p) {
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

// Each term's first sound: the first stretch of sound at the sink that starts
// after the term appeared and before the next change on screen.
void ReportFirstSound(const RevealResult& r, const std::vector<speechtest::SinkListener::Stretch>& stretches,
                      const std::string& platform) {
    std::vector<double> delays;
    int silent = 0;
    for (std::int64_t shown : r.termShownMs) {
        const auto next = std::upper_bound(r.changeMs.begin(), r.changeMs.end(), shown);
        const std::int64_t until = next == r.changeMs.end() ? shown + r.pace : *next;
        const auto s = std::find_if(stretches.begin(), stretches.end(),
                                    [&](const auto& st) { return st.startMs >= shown && st.startMs < until; });
        if (s == stretches.end()) {
            ++silent;
            std::fprintf(stderr, "voice: no sound for the term shown at %lld\n", static_cast<long long>(shown));
            continue;
        }
        delays.push_back(static_cast<double>(s->startMs - shown));
        std::fprintf(stderr, "voice: first sound %.0f ms after its term\n", delays.back());
    }
    const bool all = silent == 0 && !delays.empty();
    Row(Format("7 voice, pace %d: term to first sound at the sink, median of %zu", r.pace, delays.size()), platform,
        Format("%.0f ms (%d terms silent)", Median(delays), silent), "<= 100 ms", all && Median(delays) <= 100);
    Row(Format("7 voice, pace %d: term to first sound at the sink, worst", r.pace), platform,
        Format("%.0f ms", Max(delays)), "<= 200 ms", all && Max(delays) <= 200);
}

void ReportTick(const std::vector<const RevealResult*>& runs, const std::string& platform) {
    std::vector<double> all, afterQ, phases;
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

// ---- Answer latency --------------------------------------------------------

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

// ---- The machine's own floor ------------------------------------------------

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

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "reveal") != 0 && std::strcmp(mode, "latency") != 0 && std::strcmp(mode, "floor") != 0 &&
        std::strcmp(mode, "voice") != 0) {
        std::fprintf(stderr, "usage: %s reveal|latency|floor [TICKS]|voice\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    const std::string platform = PlatformLabel();
    // A benchmark that hangs would stall the whole run: give up loudly instead.
    QTimer::singleShot(std::chrono::seconds(150), [mode] {
        std::fprintf(stderr, "ossiby_bench_play %s: timed out\n", mode);
        std::exit(3);
    });

    if (std::strcmp(mode, "reveal") == 0) {
        std::unique_ptr<RevealRun> slow;
        RevealRun fast(1000, 5, [&] {
            slow = std::make_unique<RevealRun>(3000, 2, [&] { QCoreApplication::exit(0); });
            QTimer::singleShot(0, slow.get(), [&] { slow->Begin(); });
        });
        QTimer::singleShot(0, &fast, [&] { fast.Begin(); });
        if (app.exec() != 0 || !slow) return 1;
        ReportReveal(fast.result, true, platform);
        ReportReveal(slow->result, false, platform);
        ReportTick({&fast.result, &slow->result}, platform);
        return 0;
    }

    // The reveal again with the voice on, reading each term aloud through a
    // private speech-dispatcher and espeak-ng into a private sound server.
    if (std::strcmp(mode, "voice") == 0) {
        speechtest::SpeechServices services(speechtest::SpeechServices::Module::Espeak);
        QString why;
        if (!services.Start(&why)) {
            std::fprintf(stderr, "ossiby_bench_play voice: %s\n", qPrintable(why));
            return 1;
        }
        const speechtest::SpeechAddress address(services.Address());
        std::unique_ptr<RevealRun> slow;
        RevealRun fast(
            1000, 5,
            [&] {
                slow = std::make_unique<RevealRun>(3000, 2, [&] { QCoreApplication::exit(0); }, true);
                QTimer::singleShot(0, slow.get(), [&] { slow->Begin(); });
            },
            true);
        QTimer::singleShot(0, &fast, [&] { fast.Begin(); });
        if (app.exec() != 0 || !slow) return 1;
        ReportReveal(fast.result, true, platform, ", voice on");
        ReportReveal(slow->result, false, platform, ", voice on");
        ReportFirstSound(fast.result, services.Sink().Stretches(), platform);
        return 0;
    }

    if (std::strcmp(mode, "floor") == 0) {
        const int ticks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
        FloorRun floor(ticks, [] { QCoreApplication::exit(0); });
        QTimer::singleShot(0, &floor, [&] { floor.Begin(); });
        if (app.exec() != 0) return 1;
        const auto a = Abs(floor.errMs);
        Reference(Format("1 a bare 1 s precise QTimer, own process, beside the reveal: error of %zu ticks", a.size()),
                  platform, Format("%.2f ms worst (median %.2f)", Max(a), Median(a)));
        return 0;
    }

    constexpr int kAnswers = 30;
    LatencyRun run(kAnswers, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, &run, [&] { run.Begin(); });
    if (app.exec() != 0) return 1;
    const auto& l = run.latencyMs;
    for (double x : l) std::fprintf(stderr, "answer latency %.3f ms\n", x);
    Row(Format("6 answer: Enter to verdict box shown, median of %zu", l.size()), platform,
        Format("%.2f ms (worst %.2f, first %.2f)", Median(l), Max(l), l.empty() ? 0.0 : l.front()), "<= 16 ms",
        static_cast<int>(l.size()) == kAnswers && Median(l) <= 16.0);
    return 0;
}
