// The reveal on the virtual clock: one term at a time, then the question.
#include <gtest/gtest.h>

#include "core/game.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

// Checks, just before and at each period boundary, which term is shown.
void ExpectTimeline(GameFixture& f, std::int64_t clickAt, std::int64_t pace) {
    // Each term must show alone from the start of its period to one millisecond before the next,
    // with the question hidden and Start disabled; at clickAt + 6 * pace the question replaces the
    // terms.
    auto& w = f.window;
    w.AdvanceTo(clickAt);
    f.Click(&TGame::buStartClick);
    EXPECT_FALSE(w.Enabled(Control::bStart));
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("term " + std::to_string(k));
        w.AdvanceTo(clickAt + (k - 1) * pace);
        EXPECT_EQ(w.VisibleTerms(), std::vector<int>{k});
        w.AdvanceTo(clickAt + k * pace - 1);
        EXPECT_EQ(w.VisibleTerms(), std::vector<int>{k});
        EXPECT_TRUE(w.Visible(Control::lWhatDoes));
        EXPECT_FALSE(w.Visible(Control::lEqual));
        EXPECT_FALSE(w.Visible(Control::eAns));
        EXPECT_FALSE(w.Enabled(Control::bStart));
        // phase tracks the term being shown, 1 to 6, and reads 7 once the question is up.
        EXPECT_EQ(f.S().phase, k);
    }
    w.AdvanceTo(clickAt + 6 * pace);
    EXPECT_TRUE(w.VisibleTerms().empty());
    EXPECT_FALSE(w.Visible(Control::lWhatDoes));
    EXPECT_TRUE(w.Visible(Control::lEqual));
    EXPECT_TRUE(w.Visible(Control::eAns));
    EXPECT_EQ(w.Caption(Control::eAns), "");
    EXPECT_EQ(w.focus, Control::eAns);
    // The term timer stops with the question, and a new round offers 25 points on its first
    // attempt.
    EXPECT_FALSE(w.TimerOf(TimerId::tOneTerm).armed);
    EXPECT_EQ(f.S().phase, 7);
    EXPECT_EQ(f.S().pointsAvailable, 25);
    EXPECT_TRUE(f.S().firstAttempt);
    EXPECT_FALSE(w.Enabled(Control::bStart));
}

TEST(Reveal, DefaultPaceShowsEachTermForThreeSecondsAndAsksAtEighteen) {
    GameFixture f;
    // At 3000 ms a term, six terms put the question at 18000.
    ExpectTimeline(f, 0, 3000);
}

TEST(Reveal, ConfiguredPaceAndAClickBetweenPointTicks) {
    // A pace of 700 from the settings, with the click at 2345, off the point tick's schedule.
    GameFixture f(TSettings{std::string("700"), std::nullopt});
    ExpectTimeline(f, 2345, 700);
}

TEST(Reveal, TheQuestionLeavesThePointTickOnItsSchedule) {
    GameFixture f;
    // Counting arms shows that revealing and asking never re-arm the point tick.
    const auto armsBefore = f.window.TimerOf(TimerId::tTimeTaken).arms;
    f.window.AdvanceTo(500);
    f.Click(&TGame::buStartClick);
    f.window.AdvanceTo(18500);
    EXPECT_EQ(f.S().phase, 7);
    EXPECT_EQ(f.window.TimerOf(TimerId::tTimeTaken).arms, armsBefore);
    // The tick stays due at 19000, half a second after the question at 18500, as scheduled before
    // the click.
    EXPECT_EQ(f.window.TimerOf(TimerId::tTimeTaken).due, 19000);
    f.window.AdvanceTo(19000);
    EXPECT_EQ(f.S().pointsAvailable, 24);  // the first point goes half a second after the question
}

TEST(Reveal, LaterTicksOnlyCountAndThePhaseWrapsInEightBits) {
    GameFixture f;
    f.Click(&TGame::buStartClick);
    f.window.AdvanceTo(18000);
    // phase is an eight-bit counter, so a tick from 255 wraps it to 0.
    f.game.State().phase = 255;
    f.game.tOneTermTimer();
    EXPECT_EQ(f.S().phase, 0);
    f.game.tOneTermTimer();
    EXPECT_EQ(f.S().phase, 1);
    EXPECT_TRUE(f.window.VisibleTerms().empty());  // phases 255 and 0 only count
    f.game.tOneTermTimer();
    EXPECT_EQ(f.window.VisibleTerms(), std::vector<int>{2});  // phase 1 hides term 1, shows term 2
}

TEST(Reveal, OnlyTheFirstProblemOfASetBlanksTheStatistics) {
    GameFixture f;
    // The labels are first set to 9 to show which ones Start overwrites; with no problem done yet
    // all four are reset.
    for (Control c : {Control::lPtsSoFar, Control::lPerSoFar, Control::lProbsDone, Control::lPts4Prev})
        f.window.SetCaption(c, "9");
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.Label(Control::lPtsSoFar), "0");
    EXPECT_EQ(f.Label(Control::lPerSoFar), "- - -");
    EXPECT_EQ(f.Label(Control::lProbsDone), "0");
    EXPECT_EQ(f.Label(Control::lPts4Prev), "- -");

    for (Control c : {Control::lPtsSoFar, Control::lPerSoFar, Control::lProbsDone, Control::lPts4Prev})
        f.window.SetCaption(c, "9");
    // Three problems into the set, Start leaves the running statistics alone.
    f.game.State().problemsDone = 3;
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.Label(Control::lPerSoFar), "9");
    EXPECT_EQ(f.Label(Control::lProbsDone), "9");
}

TEST(Reveal, StartRoundLosesTheFocusToTheWindowWhenDisabled) {
    GameFixture f;
    // Start has the focus when it is disabled, so the focus falls back to the window itself.
    f.window.SetFocus(Control::bStart);
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.window.focus, Control::Form);
}

TEST(Reveal, ANegativePaceIsRefusedWithTheRangeErrorBeforeTheTimer) {
    GameFixture f;
    // A negative pace cannot become a timer interval; the round stops at the range error box.
    f.game.State().paceMs = -1;
    const auto before = f.window.TimerOf(TimerId::tOneTerm);
    f.Click(&TGame::buStartClick);
    ASSERT_EQ(f.window.boxes.size(), 1u);
    EXPECT_EQ(f.window.boxes[0].kind, BoxRecord::Error);
    EXPECT_EQ(f.window.boxes[0].text, "Range check error.");
    // The steps before the test kept their effect; the timer was not touched.
    EXPECT_FALSE(f.window.Enabled(Control::bStart));
    EXPECT_TRUE(f.window.Visible(Control::lTerm1));
    EXPECT_EQ(f.window.TimerOf(TimerId::tOneTerm).arms, before.arms);
    EXPECT_FALSE(f.window.TimerOf(TimerId::tOneTerm).armed);
    // Read through the peer, the interval still holds the default 3000.
    EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), 3000u);
    EXPECT_FALSE(f.window.Visible(Control::lWhatDoes));  // step 8 never came

    f.game.State().problemsDone = 5;
    // ResetRound adds a second error box: Start is enabled again, but problemsDone keeps 5, so the
    // error came between those two steps.
    f.game.Guarded([&] { f.game.ResetRound(); });
    EXPECT_EQ(f.window.boxes.size(), 2u);
    EXPECT_TRUE(f.window.Enabled(Control::bStart));  // step 1 kept
    EXPECT_EQ(f.S().problemsDone, 5);                // step 4 never came
}

TEST(TimerRules, SameValueDoesNothingAChangeStartsAFullPeriodZeroNeverTicks) {
    GameFixture f;
    auto& w = f.window;
    // A disabled timer with a 1000 ms period: setting the values it already has arms nothing.
    TTimer t(w, TimerId::tOneTerm, 1000, false);
    const int arms = w.TimerOf(TimerId::tOneTerm).arms;
    t.SetEnabled(false);
    t.SetInterval(1000);
    EXPECT_EQ(w.TimerOf(TimerId::tOneTerm).arms, arms);
    w.AdvanceTo(100);
    // Enabling at 100 schedules the first tick a full period later, at 1100.
    t.SetEnabled(true);
    EXPECT_EQ(w.TimerOf(TimerId::tOneTerm).due, 1100);
    w.AdvanceTo(400);
    t.SetEnabled(true);
    t.SetInterval(1000);
    EXPECT_EQ(w.TimerOf(TimerId::tOneTerm).due, 1100);  // no restart
    // A zero interval disarms the timer although it stays enabled; setting 500 at 400 then starts
    // a full new period, due at 900.
    t.SetInterval(0);
    EXPECT_FALSE(w.TimerOf(TimerId::tOneTerm).armed);
    t.SetInterval(500);
    EXPECT_EQ(w.TimerOf(TimerId::tOneTerm).due, 900);
}

}  // namespace
}  // namespace ossiby::testing
