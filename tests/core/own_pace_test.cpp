// The reveal heard and not seen, and the reveal at the child's own pace, on
// the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game.h"
#include "core/spoken.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

TSettings Listening(const char* pace = "1000") {
    TSettings s;
    s.pace = pace;
    s.listening = "1";
    return s;
}

TSettings OwnPace(const char* pace = "1000") {
    TSettings s;
    s.pace = pace;
    s.ownPace = "1";
    return s;
}

// When each term's words were said, from the round's start.
std::vector<std::int64_t> TermsSaidAt(const FakeWindow& w) {
    std::vector<std::int64_t> at;
    for (const SaidRecord& s : w.said)
        if (s.words != kQuestionWords) at.push_back(s.at);
    return at;
}

// Whether a screen reader was told any of the terms' captions.
bool TermToldToScreenReader(GameFixture& f) {
    for (int i = 1; i <= 6; ++i)
        if (std::count(f.window.heard.begin(), f.window.heard.end(), f.Label(TermLabel(i)))) return true;
    return false;
}

TEST(Listening, NoTermIsDrawnOrToldEachIsSaidThenTheQuestionIsSaidAndShown) {
    GameFixture f(Listening());
    EXPECT_TRUE(f.S().readAloud);
    ASSERT_EQ(f.window.voices.size(), 1u) << "the voice starts for listening alone";
    bool termDrawn = false;
    f.window.afterTick = [&] { termDrawn = termDrawn || !f.window.VisibleTerms().empty(); };
    f.Click(&TGame::buStartClick);
    termDrawn = termDrawn || !f.window.VisibleTerms().empty();
    // The voice finishes each term well within its pace.
    for (int k = 1; k <= 6; ++k) {
        f.window.AdvanceTo((k - 1) * 1000 + 400);
        f.game.OnVoiceEnded();
    }
    f.window.AdvanceTo(6000);
    EXPECT_FALSE(termDrawn);
    EXPECT_FALSE(TermToldToScreenReader(f));
    const auto& said = f.window.said;
    ASSERT_EQ(said.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(said[i].words, TermWords(f.S().terms[i]));
        EXPECT_TRUE(said[i].visibleTerms.empty());
    }
    EXPECT_EQ(TermsSaidAt(f.window), (std::vector<std::int64_t>{0, 1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(said[6].words, kQuestionWords);
    EXPECT_TRUE(said[6].questionVisible);
    EXPECT_TRUE(f.window.Visible(Control::eAns));
    EXPECT_EQ(f.S().pointsAvailable, 25);

    // A wrong answer shows the whole problem as it always does.
    f.Answer(std::to_string(f.S().expectedAnswer + 1));
    EXPECT_EQ(f.window.said.back().words, "Wrong");
}

// The next term comes at the pace or at the voice's end, whichever is later,
// and never later than the limit; each term's pace runs from its own start.
TEST(Listening, TheNextTermWaitsForTheVoiceUpToItsLimit) {
    struct Case {
        const char* pace;
        std::int64_t endsAfter;  // from the term's words; -1: the voice never ends
        std::int64_t nextAfter;
    };
    const Case cases[] = {
        {"1000", 600, 1000},  {"1000", 1000, 1000}, {"1000", 1700, 1700}, {"1000", 2999, 2999},
        {"1000", -1, 3000},   {"500", -1, 3000},    {"2000", -1, 6000},   {"2000", 5000, 5000},
        {"10", 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pace) + " ends after " + std::to_string(c.endsAfter));
        GameFixture f(Listening(c.pace));
        f.Click(&TGame::buStartClick);
        for (int k = 1; k <= 6; ++k) {
            const std::int64_t start = f.window.said.back().at;
            const bool endsFirst = c.endsAfter >= 0 && c.endsAfter < c.nextAfter;
            if (endsFirst) {
                f.window.AdvanceTo(start + c.endsAfter);
                f.game.OnVoiceEnded();
            }
            f.window.AdvanceTo(start + c.nextAfter - 1);
            EXPECT_EQ(f.window.said.back().at, start) << "term " << k << " still running";
            f.window.AdvanceTo(start + c.nextAfter);
            if (c.endsAfter == c.nextAfter) f.game.OnVoiceEnded();
            ASSERT_EQ(f.window.said.size(), static_cast<std::size_t>(k + 1)) << "term " << k;
            EXPECT_EQ(f.window.said.back().at, start + c.nextAfter);
        }
        EXPECT_EQ(f.window.said.back().words, kQuestionWords);
        EXPECT_EQ(f.S().phase, 7);
        EXPECT_FALSE(f.window.TimerOf(TimerId::tOneTerm).armed);
    }
}

// An end heard out of the reveal, or twice for one term, moves nothing on.
TEST(Listening, AnEndOutsideTheRevealOrRepeatedChangesNothing) {
    GameFixture f(Listening());
    f.game.OnVoiceEnded();  // before "Start Round"
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.window.said.size(), 1u);
    f.window.AdvanceTo(300);
    f.game.OnVoiceEnded();
    f.game.OnVoiceEnded();
    EXPECT_EQ(f.window.said.size(), 1u) << "the pace has not passed";
    f.window.AdvanceTo(1000);
    EXPECT_EQ(f.window.said.size(), 2u);
    f.window.AdvanceTo(1999);
    EXPECT_EQ(f.window.said.size(), 2u) << "the second term's end is its own";
}

// Where no voice can be had, the game says why in one box and shows the
// terms: from the start, or from the term running when the voice fails.
TEST(Listening, NoVoiceShowsOneBoxAndTheTerms) {
    for (const SettingsStore store : {SettingsStore::File, SettingsStore::PageAddress}) {
        TSettings s = Listening();
        s.store = store;
        GameFixture f(s);
        f.game.OnVoiceFailed();
        ASSERT_EQ(f.window.boxes.size(), 1u);
        EXPECT_EQ(f.window.boxes[0].text, store == SettingsStore::File ? kNoVoiceToListen : kNoBrowserVoiceToListen);
        f.Click(&TGame::buStartClick);
        for (int k = 1; k <= 6; ++k) {
            f.window.AdvanceTo((k - 1) * 1000);
            EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{k});
        }
        f.window.AdvanceTo(6000);
        EXPECT_EQ(f.S().phase, 7);
        f.game.OnVoiceFailed();
        EXPECT_EQ(f.window.boxes.size(), 1u) << "one box only";
    }

    GameFixture f(Listening());
    f.Click(&TGame::buStartClick);
    f.window.AdvanceTo(400);
    f.game.OnVoiceEnded();
    f.window.AdvanceTo(1500);  // the second term, said and still within its pace
    EXPECT_TRUE(f.window.VisibleTerms().empty());
    f.game.OnVoiceFailed();
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{2});
    ASSERT_EQ(f.window.boxes.size(), 1u);
    EXPECT_EQ(f.window.boxes[0].text, kNoVoiceToListen);
    f.window.AdvanceTo(2000);
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{3}) << "the terms follow the pace again";

    // A term whose pace has passed, waiting for the voice when it fails,
    // gives way to the next at once.
    GameFixture g(Listening());
    g.Click(&TGame::buStartClick);
    g.window.AdvanceTo(1500);
    g.game.OnVoiceFailed();
    EXPECT_EQ(g.window.VisibleTerms(), std::vector<int>{2});
    g.window.AdvanceTo(2499);
    EXPECT_EQ(g.window.VisibleTerms(), std::vector<int>{2}) << "a full pace from 1500";
    g.window.AdvanceTo(2500);
    EXPECT_EQ(g.window.VisibleTerms(), std::vector<int>{3});
}

TEST(OwnPace, EachTermStaysUntilTheChildAsksForTheNext) {
    GameFixture f(OwnPace());
    f.game.NextTerm();  // before the round: nothing
    EXPECT_EQ(f.S().phase, 0);
    f.Click(&TGame::buStartClick);
    EXPECT_FALSE(f.window.TimerOf(TimerId::tOneTerm).armed);
    for (int k = 1; k <= 6; ++k) {
        f.window.Advance(60000);
        EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{k});
        EXPECT_FALSE(f.window.Visible(Control::eAns));
        f.game.NextTerm();
    }
    EXPECT_TRUE(f.window.VisibleTerms().empty());
    EXPECT_TRUE(f.window.Visible(Control::eAns));
    EXPECT_EQ(f.window.focus, Control::eAns);
    // The offer begins at the question, however long the terms took.
    EXPECT_EQ(f.S().pointsAvailable, 25);
    f.game.NextTerm();  // at the question: nothing
    EXPECT_EQ(f.S().phase, 7);
    f.window.Advance(2000);
    EXPECT_EQ(f.S().pointsAvailable, 23);
}

TEST(OwnPace, NextTermDoesNothingWithoutIt) {
    GameFixture f;
    f.Click(&TGame::buStartClick);
    f.game.NextTerm();
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{1});
    f.window.AdvanceTo(3000);
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{2});
}

// The pace that follows the child stands still while the child sets it.
TEST(OwnPace, TheAdaptivePaceDoesNotMove) {
    for (const bool own : {false, true}) {
        TSettings s = OwnPace("1000");
        s.adaptivePace = "1";
        if (!own) s.ownPace = "0";
        GameFixture f(s);
        for (int i = 0; i < 4; ++i) {
            f.Click(&TGame::buStartClick);
            for (int k = 0; k < 6; ++k) own ? f.game.NextTerm() : f.window.Advance(f.S().paceMs);
            f.Answer(std::to_string(f.S().expectedAnswer));
        }
        EXPECT_EQ(f.S().paceMs, own ? 1000 : 810) << own;
    }
}

// Both at once: each term is said, not shown, and waits for the child.
TEST(OwnPace, WithListeningTheChildMovesTheSaidTermsOn) {
    TSettings s = OwnPace();
    s.listening = "1";
    GameFixture f(s);
    f.Click(&TGame::buStartClick);
    f.window.Advance(10000);
    f.game.OnVoiceEnded();
    EXPECT_EQ(f.window.said.size(), 1u);
    for (int k = 0; k < 6; ++k) f.game.NextTerm();
    EXPECT_TRUE(f.window.VisibleTerms().empty());
    EXPECT_EQ(f.window.said.size(), 7u);
    EXPECT_EQ(f.window.said.back().words, kQuestionWords);
}

}  // namespace
}  // namespace ossiby::testing
