// A recording stand-in for the window, with a virtual clock that delivers the
// timers' ticks, and boxes that can let time pass while they are "open".
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/design.h"
#include "core/game.h"
#include "core/progress_view.h"
#include "core/texts.h"
#include "core/window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {

struct BoxRecord {
    enum Kind { Message, Dialog, Confirm, Error } kind;
    std::string text;
    std::string title;  // the application title when it was shown; a question's caption
    int x = -1, y = -1;  // where a front end draws it on the screen; -1 centred
    MsgDlgType dlgType = MsgDlgType::mtCustom;
    MsgDlgButtons buttons = MsgDlgButtons::mbOK;
    std::int64_t shownAt = 0;
    bool byRightEdge = false;
};

// Words the game said, with what was on screen at that moment.
struct SaidRecord {
    std::string words;
    std::int64_t at = 0;
    std::vector<int> visibleTerms;
    bool questionVisible = false;
    std::size_t boxesSoFar = 0;  // boxes opened before it was said
};

class FakeWindow : public IGameWindow, public IGameVoice, public IProgressStore, public IWallClock {
public:
    struct ControlState {
        bool visible = true;
        bool enabled = true;
        std::string caption;
    };
    struct TimerState {
        bool armed = false;
        std::uint32_t period = 0;
        std::int64_t due = 0;
        std::uint64_t armedSeq = 0;
        int arms = 0;  // how often it was (re)started
    };

    // Built as the design has it, with its texts.
    FakeWindow() {
        for (const ControlDesign& d : TheDesign()) {
            controls[static_cast<int>(d.control)].visible = d.visible;
            controls[static_cast<int>(d.control)].caption = DesignCaption(d.control);
        }
    }

    // Built with the window, as the real program does; FormCreate is the test's call.
    void Attach(TGame& g) { game = &g; }

    // --- IGameWindow
    void SetVisible(Control c, bool v) override {
        if (!v) KeepFocusOff(c);
        At(c).visible = v;
    }
    void SetCaption(Control c, const std::string& t) override { At(c).caption = t; }
    std::string Caption(Control c) const { return controls[static_cast<int>(c)].caption; }
    void SetEnabled(Control c, bool e) override {
        if (!e) KeepFocusOff(c);
        At(c).enabled = e;
    }
    void SetFocus(Control c) override { focus = c; }
    void SetAlignClient(Control c) override { alignedClient = c; }
    void OfferViews(bool offered) override { viewsOffered.push_back(offered); }
    void ArmTimer(TimerId t, std::uint32_t ms) override {
        auto& s = timers[static_cast<int>(t)];
        s.armed = true;
        s.period = ms;
        s.due = now + ms;
        s.armedSeq = ++seq_;
        ++s.arms;
    }
    void DisarmTimer(TimerId t) override { timers[static_cast<int>(t)].armed = false; }
    void SetApplicationTitle(const std::string& t) override { title = t; }
    void Terminate() override { ++terminations; }
    // As a front end draws the design's place: beside the window's outer corner at its layout.
    void ShowMessageAt(const std::string& text, const TBoxPlace& place) override {
        const TPoint at = BoxPlace({place.x, place.y}, left, top, layout);
        Open({BoxRecord::Message, text, title, at.x, at.y, MsgDlgType::mtCustom, MsgDlgButtons::mbOK, now,
              place.byRightEdge});
    }
    void ShowMessage(const std::string& text) override {
        Open({BoxRecord::Message, text, title, -1, -1, MsgDlgType::mtCustom, MsgDlgButtons::mbOK, now});
    }
    ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) override {
        return Open({BoxRecord::Dialog, text, title, -1, -1, kind, buttons, now});
    }
    ModalResult Confirm(const std::string& caption, const std::string& text) override {
        return Open({BoxRecord::Confirm, text, caption, -1, -1, MsgDlgType::mtCustom, MsgDlgButtons::mbYesNo, now});
    }
    void ShowErrorBox(const std::string& text) override {
        Open({BoxRecord::Error, text, title, -1, -1, MsgDlgType::mtCustom, MsgDlgButtons::mbOK, now});
    }
    void Say(const std::string& words) override {
        said.push_back({words, now, VisibleTerms(), Visible(Control::lEqual), boxes.size()});
    }
    void SetSpeechSpeed(double speed) override { speechSpeeds.push_back(speed); }
    // The wall clock runs with the virtual one, from wallStart.
    TWallTime Now() const override { return {wallStart.unixMs + now, wallStart.offsetMinutes}; }
    bool Append(const std::string& records) override {
        if (!progressWritable) return false;
        if (keep) return keep(records);
        progress += records;
        return true;
    }
    std::optional<std::string> Read() override {
        if (!progressReadable) return std::nullopt;
        return progress;
    }
    bool Remove() override {
        if (!progressRemovable) return false;
        progress.clear();
        return true;
    }
    std::string Where() const override { return "/home/child/progress.csv"; }
    // Each view as drawn; "Forget all progress" is pressed forgetPresses times,
    // then "Practise these again" where practisePresses allows and the view offers it.
    bool ShowProgressView(const TProgressView& v, const TForget& forget) override {
        progressShownAt.push_back(boxes.size());
        views.push_back(v);
        for (int i = 0; i < forgetPresses; ++i)
            if (std::optional<TProgressView> after = forget()) views.push_back(*after);
        if (practisePresses == 0 || views.back().practise.empty()) return false;
        --practisePresses;
        return true;
    }
    void StartVoice(const std::string& language, double speed) override { voices.push_back({language, speed}); }
    // What a screen reader hears, with the focus and the boxes as they were then.
    void Announce(const std::vector<TAnnouncement>& news) override {
        for (const TAnnouncement& a : news) heard.push_back(a.text);
        told.insert(told.end(), news.begin(), news.end());
        heardAt.push_back({heard.size(), focus, openBoxes});
    }
    void SetNotification(Control c, bool on) override { notification[static_cast<int>(c)] = on; }

    // --- the virtual clock: delivers every tick due up to now + ms, in time
    // order (ties in the order the timers were started), through the game's
    // default exception handler as the real window does.
    void Advance(std::int64_t ms) {
        const std::int64_t target = now + ms;
        for (;;) {
            TimerState* next = nullptr;
            int nextId = 0;
            for (int i = 0; i < 2; ++i) {
                auto& s = timers[i];
                if (!s.armed || s.due > target) continue;
                if (!next || s.due < next->due || (s.due == next->due && s.armedSeq < next->armedSeq)) {
                    next = &s;
                    nextId = i;
                }
            }
            if (!next) break;
            now = next->due;
            next->due += next->period;
            game->Tick(static_cast<TimerId>(nextId));
            if (afterTick) afterTick();
        }
        if (now < target) now = target;
    }
    // Runs the clock up to an absolute time.
    void AdvanceTo(std::int64_t t) { Advance(t - now); }

    bool Visible(Control c) const { return controls[static_cast<int>(c)].visible; }
    bool Enabled(Control c) const { return controls[static_cast<int>(c)].enabled; }
    const TimerState& TimerOf(TimerId t) const { return timers[static_cast<int>(t)]; }
    // The term labels now visible, by number.
    std::vector<int> VisibleTerms() const {
        std::vector<int> v;
        for (int i = 1; i <= 6; ++i)
            if (Visible(TermLabel(i))) v.push_back(i);
        return v;
    }

    // Called after every tick the clock delivers, for checks that must hold throughout.
    std::function<void()> afterTick;

    // What a box does while it is open: let time pass, type, answer. Unset: it
    // closes at once with OK or No.
    std::function<ModalResult(const BoxRecord&)> onBox;

    TGame* game = nullptr;
    std::array<ControlState, kControlCount> controls{};
    std::array<TimerState, 2> timers{};
    std::vector<BoxRecord> boxes;
    std::vector<SaidRecord> said;
    struct Voice {
        std::string language;
        double speed;
    };
    std::vector<Voice> voices;  // each StartVoice
    std::vector<std::string> heard;  // what a screen reader was told, by the announced controls' captions
    struct HeardAt {
        std::size_t heardSoFar;  // heard's size once these were told
        Control focus;           // where the focus was as they were told
        int openBoxes;
    };
    std::vector<HeardAt> heardAt;
    std::vector<TAnnouncement> told;
    std::array<bool, kControlCount> notification = [] {
        std::array<bool, kControlCount> a{};
        a.fill(true);
        return a;
    }();
    Control focus = Control::Form;
    Control alignedClient = Control::Form;
    std::string title = "ossiby";
    int left = 67, top = 98;
    TLayout layout;
    std::vector<bool> viewsOffered;  // each time the game offered the views under it, or took them back
    int terminations = 0;
    std::int64_t now = 0;
    int openBoxes = 0;
    std::vector<double> speechSpeeds;
    TWallTime wallStart{1765900800000, 60};  // 2025-12-16 16:00 UTC, 17:00 at +01:00
    std::string progress;  // every record kept, as the store would hold them
    std::function<bool(const std::string&)> keep;  // set: the records go there instead
    bool progressWritable = true;
    bool progressReadable = true;
    bool progressRemovable = true;
    std::vector<std::size_t> progressShownAt;  // boxes opened before each progress view
    std::vector<TProgressView> views;          // each view as drawn
    int forgetPresses = 0;
    int practisePresses = 0;

private:
    ControlState& At(Control c) { return controls[static_cast<int>(c)]; }
    void KeepFocusOff(Control c) {
        if (focus == c) focus = Control::Form;
    }
    ModalResult Open(BoxRecord r) {
        boxes.push_back(r);
        ++openBoxes;
        ModalResult result = r.buttons == MsgDlgButtons::mbOK ? ModalResult::mrOk : ModalResult::mrNo;
        if (onBox) result = onBox(r);
        --openBoxes;
        return result;
    }
    std::uint64_t seq_ = 0;
};

// A window and a game built on it, started with the given settings and a
// fixed clock reading for the generator's seed.
struct GameFixture {
    explicit GameFixture(TSettings settings = {}, std::uint32_t seed = 12345)
        : game(window, window, window, window, [seed] { return seed; }) {
        window.Attach(game);
        game.Start(settings);
    }
    void Click(void (TGame::*handler)()) {
        game.Guarded([&] { (game.*handler)(); });
    }
    // Types text into the answer box and presses Enter.
    void Answer(const std::string& text) {
        window.SetCaption(Control::eAns, text);
        game.AnswerEnter(text);
    }
    std::string Label(Control c) const { return window.Caption(c); }
    const TGameState& S() const { return game.State(); }

    FakeWindow window;
    TGame game;
};

// Everything a handler could change in the window and the game, as text so a
// difference is readable: the controls, the timers, the focus, the state and
// the generator. The visibility of the controls in leftOut is not part of it;
// nor are the boxes, which a test counts itself.
inline std::string Dump(GameFixture& f, const std::set<Control>& leftOut = {}) {
    std::ostringstream o;
    for (int i = 0; i < kControlCount; ++i) {
        const auto& c = f.window.controls[i];
        o << i;
        if (!leftOut.count(static_cast<Control>(i))) o << (c.visible ? " shown" : " hidden");
        o << (c.enabled ? " enabled" : " disabled") << " \"" << c.caption << "\"\n";
    }
    for (const auto& t : f.window.timers) o << "timer " << t.armed << ' ' << t.period << ' ' << t.due << '\n';
    const auto& s = f.S();
    o << "focus " << static_cast<int>(f.window.focus) << " phase " << int{s.phase} << " done "
      << int{s.problemsDone} << " first " << s.firstAttempt << " praise " << int{s.praiseDraw} << " expected "
      << s.expectedAnswer << " entered " << s.enteredAnswer << " offer " << s.pointsAvailable << " total "
      << s.totalPoints << " previous " << s.pointsForPrevious << " seed " << TGamePeer::Random(f.game).Seed();
    return o.str();
}

}  // namespace ossiby::testing
