// "Practise these again": a round of the last set's problems that needed a
// second try, played on the virtual clock and kept as practice.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/game.h"
#include "core/progress.h"
#include "core/progress_dialog.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

using Terms = TChain;

TSettings Practising(const char* kind = "1") {
    TSettings s{std::string("2000"), std::string(kind)};
    s.keepProgress = "1";
    s.adaptivePace = "1";
    s.adaptiveLevel = "1";
    return s;
}

// One problem from Start Round (where it is offered) to its right answer.
void Play(GameFixture& f, const std::vector<std::string>& wrong = {}) {
    if (f.window.Enabled(Control::bStart)) f.Click(&TGame::buStartClick);
    f.window.Advance(6 * static_cast<std::int64_t>(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval()));
    f.window.Advance(1500);
    for (const auto& w : wrong) f.Answer(w);
    f.Answer(std::to_string(f.S().expectedAnswer));
}

// A set of 20 whose problems 2, 5, 11 and 17 needed a second try; their terms.
std::vector<Terms> PlayASetWithSecondTries(GameFixture& f) {
    std::vector<Terms> missed;
    for (int i = 0; i < 20; ++i) {
        const bool miss = i == 2 || i == 5 || i == 11 || i == 17;
        if (f.window.Enabled(Control::bStart)) f.Click(&TGame::buStartClick);
        if (miss) missed.push_back(f.S().terms);
        f.window.Advance(6 * static_cast<std::int64_t>(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval()) + 1500);
        if (miss) f.Answer(std::to_string(f.S().expectedAnswer + 10));
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
    return missed;
}

TEST(Practice, TheButtonPlaysTheMissedProblemsAgainInANewOrderAndKeepsThemAsPractice) {
    GameFixture f(Practising("2"));
    f.window.practisePresses = 1;
    for (int i = 0; i < 20; ++i) Play(f);  // all right at the first try: the next set is of kind 3
    ASSERT_EQ(f.S().problemKind, "3");
    ASSERT_EQ(f.window.views.size(), 1u);
    EXPECT_TRUE(f.window.views[0].practise.empty());  // nothing to practise
    const std::vector<Terms> missed = PlayASetWithSecondTries(f);

    // The view after the set offers the button under its review of those four.
    ASSERT_EQ(f.window.views.size(), 2u);
    const TProgressView& offered = f.window.views[1];
    EXPECT_EQ(offered.practise, "Practise these again");
    ASSERT_EQ(offered.review.size(), 4u);
    const Terms& first = offered.practice[0].terms;
    EXPECT_EQ(first, missed[0]);
    EXPECT_EQ(offered.review[0].answer,
              "first answer: " + std::to_string(std::accumulate(first.begin(), first.end(), 10)) + ", ten too many");
    EXPECT_EQ(offered.review[0].slip, "ten too many");

    // The round has begun: bStart taken, the first term shown, at the pace every set begins at.
    EXPECT_TRUE(f.game.Practising());
    EXPECT_FALSE(f.window.Enabled(Control::bStart));
    EXPECT_EQ(f.S().setSize, 4);
    EXPECT_EQ(f.S().paceMs, 2000);
    EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), 2000u);

    std::vector<Terms> asked;
    for (int i = 0; i < 4; ++i) {
        asked.push_back(f.S().terms);
        // A first answer wrong, or right: the pace stays as it is.
        Play(f, i == 1 ? std::vector<std::string>{"-1"} : std::vector<std::string>{});
        if (i < 3) {
            EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), 2000u) << i;
        }
    }
    EXPECT_NE(asked, missed);
    std::vector<Terms> sortedAsked = asked, sortedMissed = missed;
    std::sort(sortedAsked.begin(), sortedAsked.end());
    std::sort(sortedMissed.begin(), sortedMissed.end());
    EXPECT_EQ(sortedAsked, sortedMissed);

    // Each answered right once: the round's own box, the view again, Start Round for a new set.
    EXPECT_FALSE(f.game.Practising());
    EXPECT_EQ(f.S().setSize, 20);
    EXPECT_EQ(f.S().problemKind, "3");  // three of four right at the first try would be a set that goes down
    EXPECT_EQ(f.window.boxes.back().text, kPracticeComplete);
    ASSERT_EQ(f.window.views.size(), 3u);
    EXPECT_EQ(f.window.focus, Control::bStart);
    EXPECT_TRUE(f.window.Enabled(Control::bStart));

    // The file: a set of 20, then the round of four marked as practice, each problem of its kind.
    const TProgress p = ReadProgress(f.window.progress);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.size(), 3u);
    EXPECT_FALSE(p.sets[1].end->practice);
    const TKeptSet& round = p.sets[2];
    ASSERT_TRUE(round.end);
    EXPECT_TRUE(round.end->finished);
    EXPECT_TRUE(round.end->practice);
    EXPECT_NE(f.window.progress.find(",practised,"), std::string::npos);
    ASSERT_EQ(round.problems.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(round.problems[i].terms, asked[i]);
        EXPECT_EQ(round.problems[i].kind, 3);
        EXPECT_EQ(round.problems[i].paceMs, 2000);
    }

    // The view after it: the table and chart are of the set alone; the review of
    // the round, whose one second try is offered again.
    const TProgressView& after = f.window.views[2];
    EXPECT_EQ(after.rows.size(), 2u);
    EXPECT_EQ(after.rows[0].firstTry, "16 / 20");
    EXPECT_EQ(after.chartText.rfind("The last 2 sets:", 0), 0u) << after.chartText;
    ASSERT_EQ(after.practice.size(), 1u);
    EXPECT_EQ(after.practice[0].terms, asked[1]);
    EXPECT_EQ(after.review[0].answer.rfind("first answer: -1", 0), 0u) << after.review[0].answer;

    // The next set is a set of 20 new ones again.
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(f.S().setSize, 20);
    EXPECT_EQ(std::find(sortedMissed.begin(), sortedMissed.end(), f.S().terms), sortedMissed.end());
}

TEST(Practice, TheOrderComesFromTheGeneratorAndIsANewOne) {
    const std::vector<TPracticeProblem> problems = {
        {{1, 1, 1, 1, 1, 1}, 1}, {{2, 2, 2, 2, 2, 2}, 2}, {{3, 3, 3, 3, 3, 3}, 3}};
    std::set<std::vector<int>> orders;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<int> order[2];
        for (std::vector<int>& o : order) {  // the same seed, the same order
            GameFixture f({}, seed);
            f.game.Practise(problems);
            for (int i = 0; i < 3; ++i) {
                o.push_back(f.S().terms[0]);
                Play(f);
            }
            EXPECT_FALSE(f.game.Practising());
        }
        EXPECT_EQ(order[0], order[1]);
        EXPECT_NE(order[0], std::vector<int>({1, 2, 3}));
        orders.insert(order[0]);
    }
    EXPECT_EQ(orders.size(), 5u);  // every other order of three comes up
}

TEST(Practice, OneProblemIsARoundOfOne) {
    GameFixture f;
    f.game.Practise({{{7, -2, 3, 0, 1, 1}, 1}});
    EXPECT_EQ(f.S().terms, (Terms{7, -2, 3, 0, 1, 1}));
    Play(f, {"9"});
    EXPECT_FALSE(f.game.Practising());
    EXPECT_EQ(f.window.boxes.back().text, kPracticeComplete);
    EXPECT_TRUE(f.window.Enabled(Control::bStart));
}

TEST(Practice, OnlyBetweenSetsAndOnlyWhereItIsOffered) {
    {
        GameFixture f(Practising());
        f.game.Practise({});  // nothing to practise
        EXPECT_TRUE(f.window.Enabled(Control::bStart));
        Play(f);  // a set under way
        const Terms now = f.S().terms;
        f.game.Practise({{{1, 2, 3, 4, 5, 6}, 1}});
        EXPECT_FALSE(f.game.Practising());
        EXPECT_EQ(f.S().terms, now);
        EXPECT_EQ(f.S().setSize, 20);
        // The view opened in the middle of a set offers no practice.
        f.window.practisePresses = 1;
        f.game.ShowProgress();
        EXPECT_TRUE(f.window.views.back().practise.empty());
        EXPECT_FALSE(f.game.Practising());
    }
    {
        // Nothing needed a second try: no button; the view on its own never offers it.
        GameFixture f(Practising());
        f.window.practisePresses = 1;
        for (int i = 0; i < 20; ++i) Play(f);
        EXPECT_TRUE(f.window.views.back().practise.empty());
        EXPECT_TRUE(f.window.views.back().practice.empty());
        GameFixture g(Practising());
        PlayASetWithSecondTries(g);
        EXPECT_FALSE(g.window.views.back().practise.empty());
        g.window.practisePresses = 1;
        RunProgressView(g.window, g.window, g.window);
        EXPECT_TRUE(g.window.views.back().practise.empty());
        EXPECT_FALSE(g.window.views.back().practice.empty());
    }
    {
        // Forgetting all progress from the view leaves nothing to practise.
        GameFixture f(Practising());
        f.window.forgetPresses = 1;
        f.window.practisePresses = 1;
        f.window.onBox = [](const BoxRecord&) { return ModalResult::mrYes; };
        PlayASetWithSecondTries(f);
        EXPECT_TRUE(f.window.views.back().practise.empty());
        EXPECT_FALSE(f.game.Practising());
        EXPECT_EQ(f.window.focus, Control::bStart);
    }
}

TEST(Practice, ARoundLeftInTheMiddleIsKeptAsPracticeLeft) {
    GameFixture f(Practising());
    f.game.Practise({{{1, 1, 1, 1, 1, 1}, 1}, {{2, 2, 2, 2, 2, 2}, 1}});
    Play(f);
    f.game.FormClose();
    const TProgress p = ReadProgress(f.window.progress);
    ASSERT_EQ(p.sets.size(), 1u);
    ASSERT_TRUE(p.sets[0].end);
    EXPECT_FALSE(p.sets[0].end->finished);
    EXPECT_TRUE(p.sets[0].end->practice);
    EXPECT_NE(f.window.progress.find(",practice left,"), std::string::npos);
}

TEST(Practice, TheSetLineOfEachResultReadsBackAsWritten) {
    const TWallTime t{1765900000000, 60};
    for (const bool practice : {false, true})
        for (const bool finished : {false, true}) {
            const TSetRecord r{"2025-12-16T17:00:00.000+01:00", t, 3000, 200, finished, practice};
            const TProgress p = ReadProgress(SetLine(r));
            ASSERT_EQ(p.skipped, 0) << SetLine(r);
            EXPECT_EQ(p.sets.at(0).end->finished, finished);
            EXPECT_EQ(p.sets.at(0).end->practice, practice);
        }
    // A file written before practice rounds reads as it did; a result the game never writes is no record.
    const std::string old = std::string(kProgressHeaderWithoutKind) +
                            "\r\nset,2025-12-16T17:00:00.000+01:00,2025-12-16T17:10:00.000+01:00,3000,,,,,,,,,200,,"
                            "finished\r\n";
    const TProgress p = ReadProgress(old);
    EXPECT_EQ(p.skipped, 0);
    EXPECT_FALSE(p.sets.at(0).end->practice);
    EXPECT_EQ(ReadProgress("set,2025-12-16T17:00:00.000+01:00,2025-12-16T17:10:00.000+01:00,3000,,,,,,,,,200,,"
                           "practise,\r\n")
                  .skipped,
              1);
}

}  // namespace
}  // namespace ossiby::testing
