// The two reveals the child's own timing drives: by ear alone, the voice's
// end of one term to the next term's words at the speech service (a private
// speech-dispatcher whose module takes two seconds over each text, far past
// the pace, so every term waits for its end); at the child's own pace,
// Space to the next term on screen.
#include <QEvent>
#include <QKeyEvent>
#include <cstdio>

#include "bench/bench_rows.h"
#include "bench/play.h"
#include "support/speech_services.h"
#include "tests/ui/game_form_peer.h"
#include "ui/voice.h"

namespace ossiby::bench {

namespace {

constexpr int kProblems = 2;

// By ear alone at pace 300: each end heard on the window's thread, and the
// next words' Sent (the service has taken them), by the wall clock.
int RunListening(const std::string& platform) {
    speechtest::SpeechServices services(speechtest::SpeechServices::Module::Recorder);
    QString why;
    if (!services.Start(&why)) {
        std::fprintf(stderr, "ossiby_bench_play listening: %s\n", qPrintable(why));
        return 1;
    }
    const speechtest::SpeechAddress address(services.Address());
    TSettings settings{std::string("300"), std::nullopt};
    settings.listening = "1";
    auto form = std::make_unique<TGameForm>(settings, QStringLiteral("ossiby"));
    std::vector<double> gaps;
    long long endedNs = 0;
    bool connected = false;
    int answered = 0;
    TGameForm& f = *form;
    TGameFormPeer::OnVoiceEvent(f) = [&](const VoiceEvent& e) {
        const long long now = MonotonicNs();
        if (e.kind == VoiceEvent::Connected && !connected) {
            connected = true;
            QTimer::singleShot(200, [&] { ClickStart(f); });
        }
        if (e.kind == VoiceEvent::Ended) endedNs = now;
        if (e.kind == VoiceEvent::Sent && endedNs) {
            gaps.push_back((now - endedNs) / 1e6);
            std::fprintf(stderr, "listening: %s sent %.2f ms after the end before it\n", e.words.c_str(), gaps.back());
            endedNs = 0;
        }
        // The question's words ended: answer, and the next problem starts.
        if (e.kind == VoiceEvent::Ended && f.Game().State().phase == 7) {
            endedNs = 0;
            QTimer::singleShot(0, [&] {
                CloseBoxOnceUp();
                TypeRightAnswer(f);
                if (++answered == kProblems) QCoreApplication::exit(0);
            });
        }
    };
    Show(f);
    QCoreApplication::exec();
    const bool all = gaps.size() >= static_cast<std::size_t>(6 * kProblems - 1);
    Row(Format("7 listening, pace 300: the voice's end to the next words at the service, median of %zu", gaps.size()),
        platform, Format("%.2f ms", Median(gaps)), "<= 50 ms", all && Median(gaps) <= 50);
    Row("7 listening, pace 300: the voice's end to the next words at the service, worst", platform,
        Format("%.2f ms", Max(gaps)), "<= 50 ms", all && Max(gaps) <= 50);
    form.reset();
    return 0;
}

// At the child's own pace: Space on the window to the next term's Show.
class OwnPaceRun : public QObject {
public:
    explicit OwnPaceRun(TGameForm& form) : form_(form) {
        for (int i = 1; i <= 6; ++i) form_.Widget(TermLabel(i))->installEventFilter(this);
        form_.Widget(Control::lEqual)->installEventFilter(this);
    }
    std::vector<double> delays;

    void Press() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        pressedNs_ = MonotonicNs();
        QCoreApplication::sendEvent(&form_, &press);
        QCoreApplication::sendEvent(&form_, &release);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && pressedNs_) {
            delays.push_back((MonotonicNs() - pressedNs_) / 1e6);
            pressedNs_ = 0;
        }
        return false;
    }

private:
    TGameForm& form_;
    long long pressedNs_ = 0;
};

int RunOwnPace(const std::string& platform) {
    TSettings settings{std::string("3000"), std::nullopt};
    settings.ownPace = "1";
    TGameForm form(settings, QStringLiteral("ossiby"));
    OwnPaceRun run(form);
    Show(form);
    int presses = 0;
    std::function<void()> next = [&] {
        if (form.Game().State().phase == 7) {
            CloseBoxOnceUp();
            TypeRightAnswer(form);
        }
        if (presses == 6 * kProblems) {
            QCoreApplication::exit(0);
            return;
        }
        if (form.Game().State().phase == 0 || form.Game().State().phase == 7) ClickStart(form);
        form.setFocus();
        run.Press();
        ++presses;
        QTimer::singleShot(50, next);
    };
    QTimer::singleShot(350, next);
    QCoreApplication::exec();
    for (double d : run.delays) std::fprintf(stderr, "own pace: Space to the next term %.3f ms\n", d);
    const bool all = run.delays.size() == static_cast<std::size_t>(6 * kProblems);
    Row(Format("1 own pace: Space to the next term shown, worst of %zu", run.delays.size()), platform,
        Format("%.3f ms (median %.3f)", Max(run.delays), Median(run.delays)), "<= 2 ms", all && Max(run.delays) <= 2.0);
    return 0;
}

}  // namespace

int RunOwnPaceAndListening(const std::string& platform) {
    const int ownPace = RunOwnPace(platform);
    return RunListening(platform) || ownPace;
}

}  // namespace ossiby::bench
