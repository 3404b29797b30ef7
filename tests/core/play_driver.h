// A player for long or fuzzed games on the fake window: does what a child can
// do (type, press Enter, click, wait, close boxes after a while) and, after
// every event and every timer tick, checks what must always hold on screen.
#pragma once

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {

// How long a box stays open and how Quit is answered; the soak draws them
// from a seeded generator, the fuzzer from its bytes.
struct BoxPolicy {
    std::function<std::int64_t()> openFor = [] { return std::int64_t{0}; };
    std::function<bool()> quitYes = [] { return false; };
};

class Player {
public:
    // `fail` hears the first broken rule; nothing is played after it.
    Player(GameFixture& f, BoxPolicy boxes, std::function<void(const std::string&)> fail)
        : f_(f), w_(f.window), boxes_(std::move(boxes)), fail_(std::move(fail)) {
        w_.onBox = [this](const BoxRecord& r) { return OnBox(r); };
        w_.afterTick = [this] {
            ++events_;
            Check("a timer tick");
        };
        if (w_.title != kApplicationTitle) Broken("the game did not start: title \"" + w_.title + "\"");
        lastPercent_ = f_.Label(Control::lPerSoFar);
        Check("after start-up");
    }
    ~Player() {
        w_.onBox = nullptr;
        w_.afterTick = nullptr;
    }

    bool Ok() const { return ok_ && w_.terminations == 0; }
    long Events() const { return events_; }
    int SetsCompleted() const { return sets_; }
    bool Terminated() const { return w_.terminations > 0; }

    // --- what the player can do; each is one event, checked after.
    // A key in the answer box: Enter is the game's, any other character goes
    // into the text, as far as its 5 characters.
    void Key(char c) {
        if (!Ok() || !w_.Visible(Control::eAns) || !w_.Enabled(Control::eAns)) return;
        // The game sees the key before the box takes it in, as with the real window.
        f_.game.Guarded([&] { f_.game.eAnsKeyPress(c, w_.Caption(Control::eAns)); });
        if (c != '\r' && Ok() && w_.Visible(Control::eAns)) {
            const std::string text = w_.Caption(Control::eAns);
            if (text.size() < 5) w_.SetCaption(Control::eAns, text + c);
        }
        After(c == '\r' ? "Enter" : "a key");
    }
    void Backspace() {
        if (!Ok() || !w_.Visible(Control::eAns)) return;
        std::string text = w_.Caption(Control::eAns);
        if (!text.empty()) text.pop_back();
        w_.SetCaption(Control::eAns, text);
        After("Backspace");
    }
    void ClearAnswer() {
        if (!Ok() || !w_.Visible(Control::eAns)) return;
        w_.SetCaption(Control::eAns, "");
        After("clearing the answer box");
    }
    void Type(const std::string& text) {
        for (char c : text) Key(c);
    }
    std::string RightAnswer() const { return std::to_string(f_.S().expectedAnswer); }

    // A button, when it can be clicked.
    void Click(Control c) {
        if (!Ok() || !w_.Visible(c) || !w_.Enabled(c)) return;
        if (c == Control::bStart) {
            // A new set blanks the last set's percent; within a set the game starts problems itself.
            if (f_.S().problemsDone == 0) lastPercent_ = "- - -";
            underway_ = true;
        }
        f_.Click(Handler(c));
        After("a click");
    }

    // Time passing, one timer tick at a time so every tick is checked.
    void Wait(std::int64_t ms) {
        if (!Ok()) return;
        PassTime(ms);
        After("waiting");
    }
    // Time up to the next tick of one timer, if it runs.
    void NextTick(TimerId t) {
        if (!Ok() || !w_.TimerOf(t).armed) return;
        PassTime(w_.TimerOf(t).due - w_.now);
        After("a tick");
    }

    bool Asking() const { return w_.Visible(Control::eAns); }
    bool Revealing() const { return w_.TimerOf(TimerId::tOneTerm).armed; }
    bool Idle() const { return w_.Enabled(Control::bStart); }
    GameFixture& Fixture() { return f_; }

private:
    static void (TGame::*Handler(Control c))() {
        switch (c) {
            case Control::bStart: return &TGame::buStartClick;
            case Control::bHow: return &TGame::bHowClick;
            case Control::bAbout: return &TGame::bAboutClick;
            case Control::bQuit: return &TGame::bQuitClick;
            default: return &TGame::buAboutQuitClick;
        }
    }

    // Every tick on the way is checked by the clock's afterTick.
    void PassTime(std::int64_t ms) {
        if (ok_) w_.Advance(ms);
    }

    ModalResult OnBox(const BoxRecord& r) {
        if (r.kind == BoxRecord::Error) Broken("an error box: " + r.text);
        if (r.text.rfind("Right !", 0) == 0) ++rightInSet_;
        if (r.text == kSetComplete) {
            if (f_.S().problemsDone != 20 || rightInSet_ != 20)
                Broken("the set ended after " + std::to_string(rightInSet_) + " right answers");
            setEnded_ = true;
        }
        Check("a box opening");
        PassTime(boxes_.openFor());
        Check("a box closing");
        if (r.buttons != MsgDlgButtons::mbYesNo) return ModalResult::mrOk;
        if (!boxes_.quitYes()) return ModalResult::mrNo;
        ++yesAnswers_;
        return ModalResult::mrYes;
    }

    void After(const char* event) {
        ++events_;
        if (setEnded_) {
            setEnded_ = false;
            underway_ = false;
            rightInSet_ = 0;
            ++sets_;
        }
        if (w_.terminations != yesAnswers_) Broken("the game closed without a Yes to Quit");
        Check(std::string("after ") + event);
    }

    void Check(const std::string& when) {
        if (!ok_) return;
        const TGameState& s = f_.S();
        std::vector<std::string> broken;
        if (s.pointsAvailable < 0 || s.pointsAvailable > 25) broken.push_back("the offer is out of 0..25");
        if (s.problemsDone > 20) broken.push_back("more than 20 problems done");
        if (s.problemsDone != rightInSet_) broken.push_back("problems done is not the right answers of this set");
        const std::string percent = f_.Label(Control::lPerSoFar);
        if (s.problemsDone > 0) {
            const std::int64_t exact = std::int64_t{4} * s.totalPoints / s.problemsDone;
            if (percent != std::to_string(exact)) broken.push_back("the percent is not 4 * points / done");
        } else if (percent != lastPercent_) {
            broken.push_back("the percent changed with no problem done (was \"" + lastPercent_ + "\")");
        }
        lastPercent_ = percent;
        if (s.phase >= 1 && s.phase <= 6 && w_.TimerOf(TimerId::tOneTerm).armed &&
            w_.VisibleTerms() != std::vector<int>{s.phase})
            broken.push_back("not just term " + std::to_string(s.phase) + " shown while the terms run");
        if (w_.Enabled(Control::bStart) == underway_)
            broken.push_back(underway_ ? "Start Round enabled during a set" : "Start Round disabled between sets");
        if (!broken.empty()) {
            std::string all;
            for (const auto& b : broken) all += b + "; ";
            Broken(all + "at " + when);
        }
    }

    void Broken(const std::string& what) {
        if (!ok_) return;
        ok_ = false;
        const TGameState& s = f_.S();
        std::ostringstream o;
        o << what << " [event " << events_ << ", time " << w_.now << " ms, phase " << int{s.phase} << ", done "
          << int{s.problemsDone} << ", offer " << s.pointsAvailable << ", total " << s.totalPoints << ", percent \""
          << f_.Label(Control::lPerSoFar) << "\", answer box \"" << w_.Caption(Control::eAns) << "\", terms shown "
          << w_.VisibleTerms().size() << ", start " << (w_.Enabled(Control::bStart) ? "enabled" : "disabled")
          << "]";
        fail_(o.str());
    }

    GameFixture& f_;
    FakeWindow& w_;
    BoxPolicy boxes_;
    std::function<void(const std::string&)> fail_;
    bool ok_ = true;
    bool underway_ = false;
    bool setEnded_ = false;
    int rightInSet_ = 0;
    int sets_ = 0;
    int yesAnswers_ = 0;
    long events_ = 0;
    std::string lastPercent_;
};

}  // namespace ossiby::testing
