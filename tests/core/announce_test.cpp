// What the core tells a window beyond showing and hiding: what a screen
// reader is told (each term and the question as they appear, until the voice
// has been heard; the announcements back, and one box, the moment the voice
// fails), the voice's start, the first focus, and which handler a click runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/design.h"
#include "core/spoken.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

std::vector<std::string> RoundHeard(GameFixture& f) {
    std::vector<std::string> v;
    for (std::int32_t t : f.S().terms) v.push_back(TermText(t));
    v.push_back("...equal?");
    return v;
}

TSettings Pace(const char* pace, const char* readAloud = nullptr) {
    TSettings s;
    s.pace = pace;
    if (readAloud) s.readAloud = readAloud;
    return s;
}

// The first round's first term lands on a label already on screen, so its
// new text is the news; the other five and the question appear.
TEST(ScreenReader, HearsEachTermAsItAppearsThenTheQuestion) {
    GameFixture f(Pace("1000"));
    EXPECT_TRUE(f.window.heard.empty());  // nothing at start-up
    f.Click(&TGame::buStartClick);
    f.window.Advance(6000);
    EXPECT_EQ(f.window.heard, RoundHeard(f));

    // A wrong answer shows the six terms again; the question is still on
    // screen and is not news. A second wrong answer changes nothing on screen.
    f.window.heard.clear();
    f.Answer("999");
    const std::vector<std::string> round = RoundHeard(f);
    EXPECT_EQ(f.window.heard, std::vector<std::string>(round.begin(), round.end() - 1));
    f.window.heard.clear();
    f.Answer("998");
    EXPECT_TRUE(f.window.heard.empty());

    // A right answer starts the next problem: its first term on a label
    // already shown, the five others hidden in the same handler.
    f.Answer(std::to_string(f.S().expectedAnswer));
    EXPECT_EQ(f.window.heard, std::vector<std::string>{TermText(f.S().terms[0])});
}

// The question is told before the focus moves to the answer box it leads
// to; every other announcement once its handler has returned. Each told
// control says whether it appeared meanwhile, which a window that speaks a
// notification as it is shown has told already.
TEST(ScreenReader, IsToldTheQuestionBeforeTheFocusMovesAndWhatAppeared) {
    GameFixture f(Pace("1000"));
    f.Click(&TGame::buStartClick);
    f.window.Advance(6000);
    ASSERT_EQ(f.window.heardAt.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(f.window.heardAt[i].heardSoFar, i + 1);
        EXPECT_EQ(f.window.heardAt[i].focus, Control::Form) << i;
    }
    EXPECT_EQ(f.window.focus, Control::eAns);
    ASSERT_EQ(f.window.told.size(), 7u);
    EXPECT_FALSE(f.window.told[0].appeared);  // the first term on the label shown since start-up
    for (std::size_t i = 1; i < 7; ++i) EXPECT_TRUE(f.window.told[i].appeared) << i;

}

// A term that appears while How To Play's box waits is told as its tick
// returns, inside the wait, not once the box has closed.
TEST(ScreenReader, IsToldWhatATickShowsWhileABoxWaits) {
    GameFixture f(Pace("1000"));
    f.Click(&TGame::buStartClick);
    f.window.heardAt.clear();
    bool first = true;
    f.window.onBox = [&](const BoxRecord&) {
        if (std::exchange(first, false)) f.window.Advance(1000);
        return ModalResult::mrOk;
    };
    f.Click(&TGame::bHowClick);
    ASSERT_EQ(f.window.heardAt.size(), 1u);
    EXPECT_EQ(f.window.heardAt[0].openBoxes, 1);
    EXPECT_EQ(f.window.heard.back(), TermText(f.S().terms[1]));
}

TEST(Voice, StartsAtStartUpInTheGamesLanguageAndFasterAtAQuickPace) {
    const struct {
        const char* pace;
        const char* readAloud;
        std::size_t starts;
        double speed;
    } cases[] = {
        {"1000", "1", 1, 1.5}, {"300", "1", 1, 1.5}, {"1001", "1", 1, 1.0},
        {"3000", "0", 0, 0},   {"3000", nullptr, 0, 0}, {"1000", "yes", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pace) + " " + (c.readAloud ? c.readAloud : "(absent)"));
        GameFixture f(Pace(c.pace, c.readAloud));
        ASSERT_EQ(f.window.voices.size(), c.starts);
        if (c.starts) {
            EXPECT_EQ(f.window.voices[0].language, "en");
            EXPECT_EQ(f.window.voices[0].speed, c.speed);
        }
    }
}

bool AllNotifications(const FakeWindow& w, bool on) {
    for (const ControlDesign& d : TheDesign())
        if (d.announced && w.notification[static_cast<int>(d.control)] != on) return false;
    return true;
}

// Until the voice has really spoken the screen reader says the terms; once
// it has, they are plain labels; the moment it fails they are notifications
// again, one box says so, and nothing more is handed to the voice.
TEST(Voice, HeardItSilencesTheScreenReaderAndAFailureBringsItBackWithOneBox) {
    GameFixture f(Pace("1000", "1"));
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.window.heard, std::vector<std::string>{TermText(f.S().terms[0])});
    EXPECT_TRUE(AllNotifications(f.window, true));

    f.game.VoiceHeard();
    EXPECT_TRUE(AllNotifications(f.window, false));
    f.window.heard.clear();
    f.window.Advance(2000);
    EXPECT_TRUE(f.window.heard.empty());
    EXPECT_EQ(f.window.said.size(), 3u);

    f.game.Guarded([&] { f.game.VoiceFailed(); });
    EXPECT_TRUE(AllNotifications(f.window, true));
    ASSERT_EQ(f.window.boxes.size(), 1u);
    EXPECT_EQ(f.window.boxes[0].text, kNoSpeechService);
    f.window.Advance(4000);
    const std::vector<std::string> round = RoundHeard(f);
    EXPECT_EQ(f.window.heard, std::vector<std::string>(round.begin() + 3, round.end()));
    EXPECT_EQ(f.window.said.size(), 3u);

    // Another report of the same failure, or the voice heard after it, changes nothing.
    f.game.Guarded([&] { f.game.VoiceFailed(); });
    f.game.VoiceHeard();
    EXPECT_EQ(f.window.boxes.size(), 1u);
    EXPECT_TRUE(AllNotifications(f.window, true));
}

TEST(Voice, AnUnreachableVoiceIsOneBoxNamingWhereTheGameRuns) {
    for (const auto store : {SettingsStore::File, SettingsStore::PageAddress}) {
        TSettings s = Pace("1000", "1");
        s.store = store;
        GameFixture f(s);
        f.game.Guarded([&] { f.game.VoiceFailed(); });
        ASSERT_EQ(f.window.boxes.size(), 1u);
        EXPECT_EQ(f.window.boxes[0].text, store == SettingsStore::File ? kNoSpeechService : kNoBrowserVoice);
        f.Click(&TGame::buStartClick);
        f.window.Advance(6000);
        EXPECT_EQ(f.window.heard, RoundHeard(f));  // the screen reader says the round
        EXPECT_TRUE(f.window.said.empty());
    }
    // With the voice off, nothing the window could report matters.
    GameFixture off(Pace("1000"));
    off.game.Guarded([&] { off.game.VoiceFailed(); });
    off.game.VoiceHeard();
    EXPECT_TRUE(off.window.boxes.empty());
    EXPECT_TRUE(AllNotifications(off.window, true));
}

// Both windows hand every click on a button of the design to the game, which
// runs the handler the rules give that button.
TEST(Click, EachButtonOfTheDesignRunsItsOwnHandler) {
    const std::pair<Control, void (TGame::*)()> handlers[] = {
        {Control::bStart, &TGame::buStartClick}, {Control::bHow, &TGame::bHowClick},
        {Control::bAbout, &TGame::bAboutClick},  {Control::bQuit, &TGame::bQuitClick},
        {Control::buAboutQuit, &TGame::buAboutQuitClick},
    };
    std::size_t buttons = 0;
    for (const ControlDesign& d : TheDesign()) {
        if (d.kind != ControlKind::Button) continue;
        ++buttons;
        SCOPED_TRACE(d.name);
        const auto* h = std::find_if(std::begin(handlers), std::end(handlers), [&](auto& p) { return p.first == d.control; });
        ASSERT_NE(h, std::end(handlers));
        GameFixture clicked, called;
        clicked.game.Click(d.control);
        called.Click(h->second);
        EXPECT_EQ(Dump(clicked), Dump(called));
        EXPECT_EQ(clicked.window.boxes.size(), called.window.boxes.size());
    }
    EXPECT_EQ(buttons, std::size(handlers));
}

TEST(FirstFocus, IsOnTheFirstControlOfTheTabOrderOnceTheWindowIsShown) {
    GameFixture f;
    EXPECT_EQ(f.window.focus, Control::Form);
    f.game.FormShow();
    EXPECT_EQ(f.window.focus, Control::bStart);
}

}  // namespace
}  // namespace ossiby::testing
