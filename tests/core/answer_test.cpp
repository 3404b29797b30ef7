// Answers on the virtual clock: reading the box, the points on offer, the praise and the end of a set.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/game.h"
#include "runtime/translate.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

// The fake window's corner is (67, 98).
constexpr int kVerdictX = 67 + 155, kVerdictY = 98 + 60;
constexpr int kSetEndX = 67 + 20, kSetEndY = 98 + 30;
constexpr std::int64_t kPace = 3000;

// Clicks "Start Round" at `clickAt` and runs the clock to the question.
void ToQuestion(GameFixture& f, std::int64_t clickAt) {
    f.window.AdvanceTo(clickAt);
    f.Click(&TGame::buStartClick);
    f.window.AdvanceTo(clickAt + 6 * kPace);
    ASSERT_EQ(f.S().phase, 7);
    ASSERT_EQ(f.S().pointsAvailable, 25);
}

std::string Typed(std::int32_t n) { return std::to_string(n); }

// A generator state whose next R(5) is `draw`, found by probing.
std::uint32_t SeedGivingPraiseDraw(std::uint32_t draw) {
    for (std::uint32_t s = 0;; ++s) {
        TRandom probe(s);
        if (probe.Random(5) == draw) return s;
    }
}

// The generator state after a right answer's praise draw and the next problem's seven draws.
std::uint32_t StateAfterRightAnswer(std::uint32_t before) {
    TRandom replay(before);
    for (std::uint32_t n : {5u, 5u, 3u, 1u, 5u, 5u, 5u, 2u}) replay.Random(n);
    return replay.Seed();
}


TEST(Answer, RightJustBeforeTheFirstPointTickEarnsAllTwentyFive) {
    GameFixture f;  // seed 12345: 5 + 0 + 4 - 2 + 13 + 5 = 25, then a praise draw of 0
    ToQuestion(f, 0);
    f.window.AdvanceTo(18999);  // the first point tick after the question is due at 19000
    EXPECT_EQ(f.S().pointsAvailable, 25);

    struct {
        std::string caption, previous, done, total, percent;
        std::vector<int> terms;
    } seen;
    f.window.onBox = [&](const BoxRecord&) {
        seen = {f.Label(Control::lCaPts4Prev), f.Label(Control::lPts4Prev), f.Label(Control::lProbsDone),
                f.Label(Control::lPtsSoFar),   f.Label(Control::lPerSoFar), f.window.VisibleTerms()};
        return ModalResult::mrOk;
    };
    f.Answer("25");

    ASSERT_EQ(f.window.boxes.size(), 1u);
    EXPECT_EQ(f.window.boxes[0].kind, BoxRecord::Message);
    EXPECT_EQ(f.window.boxes[0].text, "Right ! ");
    EXPECT_EQ(f.window.boxes[0].x, kVerdictX);
    EXPECT_FALSE(f.window.boxes[0].byRightEdge);
    EXPECT_EQ(f.window.boxes[0].y, kVerdictY);
    EXPECT_EQ(f.S().praiseDraw, 0);
    EXPECT_EQ(seen.caption, "Pts For That");
    EXPECT_EQ(seen.previous, "25");
    EXPECT_EQ(seen.done, "1");
    EXPECT_EQ(seen.total, "25");
    EXPECT_EQ(seen.percent, "100");
    EXPECT_TRUE(seen.terms.empty());  // a right first attempt never reveals the terms
    EXPECT_EQ(f.S().totalPoints, 25);
    EXPECT_EQ(f.S().pointsForPrevious, 25);

    // The next problem (4 - 2 + 4 - 1 + 11 - 7 for this seed) starts as the box closes.
    EXPECT_EQ(f.S().problemsDone, 1);
    EXPECT_EQ(f.S().expectedAnswer, 9);
    EXPECT_EQ(f.S().phase, 1);
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{1});
    EXPECT_EQ(f.Label(Control::lTerm1), "+ 4");
    EXPECT_TRUE(f.window.Visible(Control::lWhatDoes));
    EXPECT_FALSE(f.window.Visible(Control::lEqual));
    EXPECT_FALSE(f.window.Visible(Control::eAns));
    EXPECT_EQ(f.Label(Control::eAns), "");
    EXPECT_FALSE(f.window.Enabled(Control::bStart));
    EXPECT_EQ(f.Label(Control::lCaPts4Prev), "Pts For Previous");
    EXPECT_EQ(f.Label(Control::lPts4Prev), "25");
    f.window.AdvanceTo(18999 + kPace - 1);
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{1});
    f.window.AdvanceTo(18999 + kPace);
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{2});
}

TEST(Answer, OneWrongAnswerOffersTwelveShowsEveryTermAndDropsThePraise) {
    GameFixture f;
    ToQuestion(f, 0);
    f.window.AdvanceTo(18500);
    const auto seedBefore = TGamePeer::Random(f.game).Seed();
    f.Answer("24");

    ASSERT_EQ(f.window.boxes.size(), 1u);
    EXPECT_EQ(f.window.boxes[0].text, "    Wrong");
    EXPECT_EQ(f.window.boxes[0].x, kVerdictX);
    EXPECT_EQ(f.window.boxes[0].y, kVerdictY);
    EXPECT_EQ(f.S().pointsAvailable, 12);
    EXPECT_FALSE(f.S().firstAttempt);
    EXPECT_EQ(f.S().problemsDone, 0);
    EXPECT_EQ(TGamePeer::Random(f.game).Seed(), seedBefore);  // a wrong answer draws nothing
    EXPECT_EQ(f.Label(Control::lCaPts4Prev), "Pts For Previous");
    EXPECT_EQ(f.Label(Control::eAns), "");
    EXPECT_TRUE(f.window.Visible(Control::eAns));
    EXPECT_TRUE(f.window.Visible(Control::lEqual));

    // The second attempt, with every term on show and the offer falling from 12.
    f.window.AdvanceTo(20500);
    EXPECT_EQ(f.window.VisibleTerms(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(f.S().pointsAvailable, 10);
    const auto praising = SeedGivingPraiseDraw(1);  // "Congratulations!" on a first attempt
    TGamePeer::Random(f.game).SetSeed(praising);
    f.Answer("25");

    ASSERT_EQ(f.window.boxes.size(), 2u);
    EXPECT_EQ(f.window.boxes[1].text, "Right ! ");
    EXPECT_EQ(f.S().praiseDraw, 1);
    EXPECT_EQ(TGamePeer::Random(f.game).Seed(), StateAfterRightAnswer(praising));  // the draw is made all the same
    EXPECT_EQ(f.S().totalPoints, 10);
    EXPECT_EQ(f.Label(Control::lPts4Prev), "10");
    EXPECT_EQ(f.Label(Control::lPerSoFar), "40");
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{1});  // the next problem hides the rest again
}

TEST(Answer, TwoWrongsThenRightScoresNothingButCounts) {
    GameFixture f;
    ToQuestion(f, 0);
    f.Answer("1");
    f.Answer("2");
    ASSERT_EQ(f.window.boxes.size(), 2u);
    EXPECT_EQ(f.window.boxes[1].text, "    Wrong");
    EXPECT_EQ(f.S().pointsAvailable, 0);
    f.window.Advance(3000);
    EXPECT_EQ(f.S().pointsAvailable, 0);  // never below 0

    const auto seedBefore = TGamePeer::Random(f.game).Seed();
    f.Answer("25");
    ASSERT_EQ(f.window.boxes.size(), 3u);
    EXPECT_EQ(f.window.boxes[2].text, "Right ! ");
    EXPECT_EQ(f.S().problemsDone, 1);
    EXPECT_EQ(f.S().totalPoints, 0);
    EXPECT_EQ(f.S().pointsForPrevious, 0);
    EXPECT_EQ(f.Label(Control::lProbsDone), "1");
    EXPECT_EQ(f.Label(Control::lPts4Prev), "0");
    EXPECT_EQ(f.Label(Control::lPerSoFar), "0");
    EXPECT_EQ(TGamePeer::Random(f.game).Seed(), StateAfterRightAnswer(seedBefore));
    EXPECT_EQ(f.S().phase, 1);
}

TEST(Answer, AFirstWrongAnswerAfterTheOfferRanOutStillOffersTwelve) {
    GameFixture f;
    ToQuestion(f, 0);
    f.window.AdvanceTo(18000 + 26000);
    EXPECT_EQ(f.S().pointsAvailable, 0);
    f.Answer("3");
    EXPECT_EQ(f.S().pointsAvailable, 12);
    f.Answer("25");
    EXPECT_EQ(f.S().totalPoints, 12);
    EXPECT_EQ(f.Label(Control::lPts4Prev), "12");
}

TEST(Answer, TheOfferKeepsFallingWhileTheWrongBoxIsOpen) {
    GameFixture f;
    ToQuestion(f, 0);
    f.window.AdvanceTo(18500);
    std::int32_t offerAtClose = -1;
    std::vector<int> termsAtClose;
    f.window.onBox = [&](const BoxRecord& box) {
        if (box.text == "    Wrong") {
            f.window.Advance(3000);  // ticks at 19000, 20000 and 21000
            offerAtClose = f.S().pointsAvailable;
            termsAtClose = f.window.VisibleTerms();
        }
        return ModalResult::mrOk;
    };
    f.Answer("20");
    EXPECT_EQ(offerAtClose, 9);
    EXPECT_TRUE(termsAtClose.empty());  // the terms come back only once the box is closed
    EXPECT_EQ(f.window.VisibleTerms(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    f.Answer("25");
    EXPECT_EQ(f.S().totalPoints, 9);
}

TEST(Answer, ThePraiseWordFollowsTheDrawAndTheDrawIsAStepOfTheGenerator) {
    const struct {
        std::uint32_t draw;
        const char* verdict;
    } cases[] = {
        {0, "Right ! "}, {1, "Right ! Congratulations!"}, {2, "Right ! Good"}, {3, "Right ! Well done"}, {4, "Right ! "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("praise draw " + std::to_string(c.draw));
        GameFixture f;
        ToQuestion(f, 0);
        const auto seed = SeedGivingPraiseDraw(c.draw);
        TGamePeer::Random(f.game).SetSeed(seed);
        f.Answer(Typed(f.S().expectedAnswer));
        ASSERT_EQ(f.window.boxes.size(), 1u);
        EXPECT_EQ(f.window.boxes[0].text, c.verdict);
        EXPECT_EQ(f.S().praiseDraw, c.draw);

        // The next problem is drawn from the state the praise draw left.
        TRandom replay(seed);
        replay.Random(5);
        GameFixture model;
        TGamePeer::Random(model.game).SetSeed(replay.Seed());
        model.game.DrawTerms();
        EXPECT_EQ(f.S().terms, model.S().terms);
        EXPECT_EQ(f.Label(Control::lTerm1), TermText(model.S().terms[0]));
        EXPECT_EQ(TGamePeer::Random(f.game).Seed(), StateAfterRightAnswer(seed));
    }
}

TEST(Answer, AWholeSetEndsIdleAndKeepsItsStatisticsUntilStartRound) {
    GameFixture f;
    // The views under the game are offered from the start, and not while the round runs.
    EXPECT_EQ(f.window.viewsOffered, std::vector<bool>{true});
    // Every problem starts half a second after a point tick, so waiting k seconds costs k points.
    f.window.AdvanceTo(500);
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.window.viewsOffered, (std::vector<bool>{true, false}));
    EXPECT_FALSE(f.game.ViewsOffered());
    // Offered again only once the set is over and its box read.
    const auto offers = [&] { return std::count(f.window.viewsOffered.begin(), f.window.viewsOffered.end(), true); };
    std::int64_t start = 500;
    struct {
        bool eAns, lEqual, bStartEnabled, viewsOffered;
        std::string done;
    } atSetEnd{};
    f.window.onBox = [&](const BoxRecord& box) {
        if (box.text == kSetComplete)
            atSetEnd = {f.window.Visible(Control::eAns), f.window.Visible(Control::lEqual),
                        f.window.Enabled(Control::bStart), offers() > 1 || f.game.ViewsOffered(),
                        f.Label(Control::lProbsDone)};
        return ModalResult::mrOk;
    };
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE("problem " + std::to_string(k + 1));
        f.window.AdvanceTo(start + 6 * kPace + k * 1000);
        ASSERT_EQ(f.S().pointsAvailable, 25 - k);
        f.Answer(Typed(f.S().expectedAnswer));
        start = f.window.now;
        if (k < 19) {
            ASSERT_EQ(f.S().problemsDone, k + 1);
            ASSERT_EQ(f.S().phase, 1);
        }
    }

    ASSERT_EQ(f.window.boxes.size(), 21u);
    EXPECT_EQ(f.window.boxes[19].text.rfind("Right ! ", 0), 0u);
    const auto& end = f.window.boxes[20];
    EXPECT_EQ(end.kind, BoxRecord::Message);
    EXPECT_EQ(end.text, "Well done! You've completed a set. Write down your score and start again!");
    EXPECT_EQ(end.x, kSetEndX);
    EXPECT_EQ(end.y, kSetEndY);
    EXPECT_FALSE(atSetEnd.eAns);
    EXPECT_FALSE(atSetEnd.lEqual);
    EXPECT_FALSE(atSetEnd.bStartEnabled);  // the round is reset only once the player has read the box
    EXPECT_FALSE(atSetEnd.viewsOffered);
    EXPECT_EQ(atSetEnd.done, "20");

    const auto idle = [&] {
        EXPECT_TRUE(f.window.Enabled(Control::bStart));
        EXPECT_TRUE(f.game.ViewsOffered());
        EXPECT_TRUE(f.window.viewsOffered.back());
        EXPECT_EQ(offers(), 2);
        EXPECT_EQ(f.window.focus, Control::bStart);
        EXPECT_FALSE(f.window.TimerOf(TimerId::tOneTerm).armed);
        EXPECT_FALSE(f.window.Visible(Control::eAns));
        EXPECT_FALSE(f.window.Visible(Control::lEqual));
        EXPECT_FALSE(f.window.Visible(Control::lWhatDoes));
        EXPECT_TRUE(f.window.VisibleTerms().empty());
        EXPECT_EQ(f.S().problemsDone, 0);
        EXPECT_EQ(f.S().totalPoints, 0);
        // 25 + 24 + ... + 6 = 310 points over 20 problems.
        EXPECT_EQ(f.Label(Control::lProbsDone), "20");
        EXPECT_EQ(f.Label(Control::lPtsSoFar), "310");
        EXPECT_EQ(f.Label(Control::lPerSoFar), "62");
        EXPECT_EQ(f.Label(Control::lPts4Prev), "6");
    };
    idle();
    f.window.Advance(60000);
    idle();
    EXPECT_EQ(f.window.boxes.size(), 21u);

    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.Label(Control::lProbsDone), "0");
    EXPECT_EQ(f.Label(Control::lPtsSoFar), "0");
    EXPECT_EQ(f.Label(Control::lPerSoFar), "- - -");
    EXPECT_EQ(f.Label(Control::lPts4Prev), "- -");
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{1});
}

TEST(Answer, PercentStaysBlankWhileTheFirstProblemIsStillWrong) {
    GameFixture f;
    ToQuestion(f, 0);
    for (const char* wrong : {"1", "2", "3"}) {
        SCOPED_TRACE(wrong);
        f.Answer(wrong);
        EXPECT_EQ(f.Label(Control::lPerSoFar), "- - -");
        EXPECT_EQ(f.Label(Control::lPts4Prev), "0");
        EXPECT_EQ(f.Label(Control::lProbsDone), "0");
        EXPECT_EQ(f.Label(Control::lPtsSoFar), "0");
    }
}

TEST(Answer, TypedTextIsReadAsAWholeNumberOrCountsAsZero) {
    const struct {
        const char* typed;
        std::int32_t counted;
        const char* shownWhileOpen;
    } cases[] = {
        {"  7", 7, "  7"},   {"7 ", 0, "0"},       {"abc", 0, "0"},   {"   ", 0, "0"},   {"+007", 7, "+007"},
        {"$10", 16, "$10"}, {"0x1F", 31, "0x1F"}, {"-3", -3, "-3"}, {"- 3", 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        GameFixture f;
        ToQuestion(f, 0);
        std::string shown;
        f.window.onBox = [&](const BoxRecord&) {
            shown = f.Label(Control::eAns);
            return ModalResult::mrOk;
        };

        // Off by one, the answer is wrong; exactly the counted value, it is right.
        f.game.State().expectedAnswer = c.counted + 1;
        f.Answer(c.typed);
        ASSERT_EQ(f.window.boxes.size(), 1u);
        EXPECT_EQ(f.window.boxes[0].text, "    Wrong");
        EXPECT_EQ(f.S().enteredAnswer, c.counted);
        EXPECT_EQ(shown, c.shownWhileOpen);
        EXPECT_EQ(f.Label(Control::eAns), "");

        f.game.State().expectedAnswer = c.counted;
        f.Answer(c.typed);
        ASSERT_EQ(f.window.boxes.size(), 2u);
        EXPECT_EQ(f.window.boxes[1].text, "Right ! ");
        EXPECT_EQ(shown, c.shownWhileOpen);
        EXPECT_EQ(f.Label(Control::eAns), "");
        EXPECT_EQ(f.S().problemsDone, 1);
    }
}

TEST(Answer, EnterOnAnEmptyBoxAndEveryOtherKeyDoNothing) {
    GameFixture f;
    ToQuestion(f, 0);
    f.window.AdvanceTo(18500);
    const auto before = Dump(f);
    f.Answer("");
    EXPECT_EQ(Dump(f), before);
    EXPECT_TRUE(f.window.boxes.empty());

    f.window.SetCaption(Control::eAns, "25");  // the right answer, waiting for Enter
    const auto typed = Dump(f);
    for (char key : {'\n', '2', ' ', '\x1b', '\b', '\0', '\t'}) {
        SCOPED_TRACE(static_cast<int>(key));
        f.game.Guarded([&] { f.game.eAnsKeyPress(key, "25"); });
        EXPECT_EQ(Dump(f), typed);
    }
    EXPECT_TRUE(f.window.boxes.empty());
    f.game.Guarded([&] { f.game.eAnsKeyPress('\r', "25"); });
    EXPECT_EQ(f.S().problemsDone, 1);  // the same box, with Enter, is answered
}

// In a language written from right to left the boxes stand on the mirrored
// side: the game gives each box's right edge, as far from the window's right
// edge (67 + 473) as the box's left edge is from its left edge in English.
TEST(Answer, RightToLeftBoxesStandOnTheMirroredSide) {
    struct English {
        ~English() { SetLanguage("en"); }
    } english;
    for (const char* language : {"ar", "he"}) {
        SetLanguage(language);
        GameFixture f;
        ToQuestion(f, 0);
        f.Answer(Typed(f.S().expectedAnswer + 1));
        ASSERT_EQ(f.window.boxes.size(), 1u) << language;
        EXPECT_EQ(f.window.boxes[0].x, 67 + 473 - 155) << language;
        EXPECT_EQ(f.window.boxes[0].y, kVerdictY) << language;
        EXPECT_TRUE(f.window.boxes[0].byRightEdge) << language;  // its right edge there, once mirrored
    }
}

}  // namespace
}  // namespace ossiby::testing
