// The adaptive pace on the virtual clock: the terms of each problem come at
// the pace the answers before it earned.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/pace.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

TSettings Adaptive(const char* pace, std::optional<std::string> adaptive = "1", std::optional<std::string> readAloud = {}) {
    TSettings s{pace ? std::optional<std::string>(pace) : std::nullopt, std::nullopt};
    s.adaptivePace = std::move(adaptive);
    s.readAloud = std::move(readAloud);
    return s;
}

// Plays one problem: waits out its terms, measuring how long the first term
// stayed, then answers wrong first where asked, then right.
std::int64_t PlayProblem(GameFixture& f, bool wrongFirst) {
    const std::int64_t shown = f.window.now;
    while (f.window.Visible(Control::lTerm1) && !f.window.Visible(Control::eAns)) f.window.Advance(1);
    const std::int64_t firstTerm = f.window.now - shown;
    f.window.Advance(5 * firstTerm);
    EXPECT_TRUE(f.window.Visible(Control::eAns));
    if (wrongFirst) f.Answer(std::to_string(f.S().expectedAnswer + 1));
    f.Answer(std::to_string(f.S().expectedAnswer));
    return firstTerm;
}

TEST(AdaptivePace, AScriptedRunGivesTheExactPaces) {
    GameFixture f(Adaptive("3000"));
    f.Click(&TGame::buStartClick);
    // R: right at the first try; W: wrong first, then right.
    const std::string script = "RRRRRRWRRWRWRRR";
    const std::int64_t expected[] = {
        3000, 3000, 2700, 2700, 2430, 2430,  // every two rights in a row make 90 %
        2187,                                // wrong first: 125 % of 2187 is 2733.75
        2734, 2734, 2461,                    // 90 % of 2734 is 2460.6
        3000,                                // 125 % of 2461 is held at the chosen pace
        3000, 3000,                          // a wrong between two rights starts the run again
        3000, 2700,
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PlayProblem(f, script[i] == 'W'), expected[i]);
        EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), static_cast<std::uint32_t>(f.S().paceMs));
    }
}

TEST(AdaptivePace, RoundsToWholeMillisecondsAndStopsAtTheQuickest) {
    TAdaptivePace p;
    p.NewSet(1001);
    p.RightFirstTime();
    EXPECT_EQ(p.Pace(), 1001);
    p.RightFirstTime();
    EXPECT_EQ(p.Pace(), 901);  // 900.9
    p.WrongFirstTime();
    EXPECT_EQ(p.Pace(), 1001);  // 1126.25, held at the chosen pace
    for (int i = 0; i < 40; ++i) p.RightFirstTime();
    EXPECT_EQ(p.Pace(), kQuickestPace);
    p.WrongFirstTime();
    EXPECT_EQ(p.Pace(), 500);
    p.RightFirstTime();
    p.RightFirstTime();
    EXPECT_EQ(p.Pace(), 450);
    p.WrongFirstTime();
    EXPECT_EQ(p.Pace(), 563);  // 562.5 rounds up

    // A chosen pace quicker than the quickest stays as chosen.
    p.NewSet(300);
    p.RightFirstTime();
    p.RightFirstTime();
    EXPECT_EQ(p.Pace(), 300);
    p.WrongFirstTime();
    EXPECT_EQ(p.Pace(), 300);
}

TEST(AdaptivePace, ANewSetStartsAtTheChosenPaceAgain) {
    GameFixture f(Adaptive("1000"));
    f.Click(&TGame::buStartClick);
    for (int i = 0; i < 20; ++i) PlayProblem(f, false);
    EXPECT_EQ(f.S().paceMs, 1000);  // back at the start for the next set
    EXPECT_EQ(TGamePeer::Timer(f.game, TimerId::tOneTerm).Interval(), 1000u);
    EXPECT_TRUE(f.window.Enabled(Control::bStart));
    f.Click(&TGame::buStartClick);
    EXPECT_EQ(PlayProblem(f, false), 1000);
}

TEST(AdaptivePace, OffOrAnythingButOneKeepsThePace) {
    for (const auto& value : {std::optional<std::string>(), std::optional<std::string>("0"), std::optional<std::string>("2")}) {
        SCOPED_TRACE(value.value_or("(absent)"));
        GameFixture f(Adaptive("2000", value));
        EXPECT_EQ(f.window.boxes.size(), value == "2" ? 1u : 0u);
        if (value == "2") {
            EXPECT_EQ(f.window.boxes[0].text, Setting("adaptivePace").notValid.inFile);
        }
        f.Click(&TGame::buStartClick);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(PlayProblem(f, i == 2), 2000);
        EXPECT_TRUE(f.window.speechSpeeds.empty());
    }
}

TEST(AdaptivePace, TheVoiceFollowsThePace) {
    GameFixture f(Adaptive("1200", "1", "1"));
    f.Click(&TGame::buStartClick);
    PlayProblem(f, false);
    PlayProblem(f, false);  // 1080: still the voice's own rate
    EXPECT_TRUE(f.window.speechSpeeds.empty());
    PlayProblem(f, false);
    PlayProblem(f, false);  // 972: a term a second or faster, so quicker words
    EXPECT_EQ(f.window.speechSpeeds, std::vector<double>({1.5}));
    PlayProblem(f, true);   // 1215 held at 1200
    EXPECT_EQ(f.window.speechSpeeds, std::vector<double>({1.5, 1.0}));
}

}  // namespace
}  // namespace ossiby::testing
