// Problems: the seven draws, the term texts and the problem kinds.
#include <gtest/gtest.h>

#include <numeric>

#include "core/game.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

TEST(DrawTerms, MakesSevenDrawsInOrder) {
    // Seed 12345 gives the draws R(5)=1, R(3)=0, R(1)=0, R(5)=2, R(5)=3, R(5)=1, R(2)=0
    // (worked out from the generator's rule, see random_test).
    GameFixture f;
    TGamePeer::Random(f.game).SetSeed(12345);
    f.game.DrawTerms();
    EXPECT_EQ(f.S().terms, (TChain{5, 0, 4, -2, 13, 5}));
    // Replaying the same seven bounds on a fresh generator and comparing seeds shows that
    // DrawTerms takes exactly these draws in this order. One draw more or less, or a different
    // bound, would leave a different seed. The terms fit the draws: 4+1=5 first, 10+3=13 fifth,
    // and 4+1=5 sixth, which stays positive because the sign draw is 0.
    TRandom replay(12345);
    for (std::uint32_t n : {5u, 3u, 1u, 5u, 5u, 5u, 2u}) replay.Random(n);
    EXPECT_EQ(TGamePeer::Random(f.game).Seed(), replay.Seed());
}

TEST(DrawTerms, ASignDrawOfOneNegatesTheSixthTerm) {
    // Find seeds whose seventh draw is 1 and 0, and check the sixth term's sign against it.
    int negatives = 0, positives = 0;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        TRandom probe(seed);
        std::uint32_t sixth = 0, sign = 0;
        // The probe skips the first five draws. Then the sixth term's size (draw + 4) and its sign
        // draw are read exactly as DrawTerms makes them.
        for (std::uint32_t n : {5u, 3u, 1u, 5u, 5u}) probe.Random(n);
        sixth = probe.Random(5) + 4;
        sign = probe.Random(2);
        GameFixture f;
        TGamePeer::Random(f.game).SetSeed(seed);
        f.game.DrawTerms();
        EXPECT_EQ(f.S().terms[5], sign == 1 ? -static_cast<std::int32_t>(sixth) : static_cast<std::int32_t>(sixth));
        (sign == 1 ? negatives : positives)++;
    }
    // Both signs must turn up in the 200 seeds, or the check above would only ever test one
    // branch.
    EXPECT_GT(negatives, 0);
    EXPECT_GT(positives, 0);
}

TEST(DrawTerms, TermsStayInTheirRangesOverManySeeds) {
    GameFixture f;
    int negativeSixth = 0;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        // Scaling the seed by 7919 spreads the 2000 starting points over the seed range instead of
        // using 2000 neighbours.
        TGamePeer::Random(f.game).SetSeed(seed * 7919u);
        f.game.DrawTerms();
        const auto& t = f.S().terms;
        ASSERT_GE(t[0], 4); ASSERT_LE(t[0], 8);
        ASSERT_GE(t[1], -2); ASSERT_LE(t[1], 0);
        ASSERT_EQ(t[2], 4);
        ASSERT_GE(t[3], -4); ASSERT_LE(t[3], 0);
        ASSERT_GE(t[4], 10); ASSERT_LE(t[4], 14);
        ASSERT_GE(std::abs(t[5]), 4); ASSERT_LE(std::abs(t[5]), 8);
        const int sum = std::accumulate(t.begin(), t.end(), 0);
        // The sum bounds follow from the term ranges. With a negative sixth term the sum runs from
        // 4-2+4-4+10-8=4 up to 8+0+4+0+14-4=22. With a positive one it runs from 4-2+4-4+10+4=16
        // up to 8+0+4+0+14+8=34.
        if (t[5] < 0) {
            ++negativeSixth;
            ASSERT_GE(sum, 4); ASSERT_LE(sum, 22);
        } else {
            ASSERT_GE(sum, 16); ASSERT_LE(sum, 34);
        }
    }
    // The sign comes from a two-way draw, so about half of 2000 should be negative; 800 to 1200
    // allows for chance.
    EXPECT_GT(negativeSixth, 800);
    EXPECT_LT(negativeSixth, 1200);
}

TEST(TermText, PlusAndABlankBeforeNonNegativesAMinusTouchingNegatives) {
    EXPECT_EQ(TermText(0), "+ 0");
    EXPECT_EQ(TermText(7), "+ 7");
    EXPECT_EQ(TermText(14), "+ 14");
    EXPECT_EQ(TermText(-2), "-2");
    EXPECT_EQ(TermText(-8), "-8");
    // INT32_MIN has no positive counterpart in 32 bits, so it checks that the text is still
    // written in full.
    EXPECT_EQ(TermText(INT32_MIN), "-2147483648");
}

TEST(NewProblem, WritesTheTermsTheSumAndResetsThePreviousCaption) {
    GameFixture f;
    f.window.SetCaption(Control::lCaPts4Prev, "Pts For That");
    TGamePeer::Random(f.game).SetSeed(12345);
    f.game.NewProblem();
    // With the same seed as the seven-draw test the terms are 5, 0, 4, -2, 13 and 5, so the sum is
    // 25.
    EXPECT_EQ(f.S().expectedAnswer, 25);
    const char* texts[] = {"+ 5", "+ 0", "+ 4", "-2", "+ 13", "+ 5"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.Label(TermLabel(i)), texts[i - 1]);
    EXPECT_EQ(f.Label(Control::lCaPts4Prev), "Pts For Previous");
}

TEST(NewProblem, OnlyTheExactKindOneDrawsTermsOfTheFirstKind) {
    for (const char* kind : {"1 x", " 1", "01", "", "8", " 2", "02"}) {
        SCOPED_TRACE(kind);
        GameFixture f(TSettings{std::nullopt, std::string(kind)});
        const bool draws = std::string(kind) == "1 x";  // cut at the blank: "1"
        const auto seed = TGamePeer::Random(f.game).Seed();
        f.game.NewProblem();
        // A change of seed is the sign that NewProblem drew terms; an unchanged seed means no draw
        // was made.
        EXPECT_EQ(TGamePeer::Random(f.game).Seed() != seed, draws);
        if (!draws) {
            EXPECT_EQ(f.S().expectedAnswer, 0);
            for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.Label(TermLabel(i)), "+ 0");
            // Every problem repeats the previous one.
            f.game.State().terms = {1, 2, 3, 4, 5, 6};
            f.game.NewProblem();
            // The terms set by hand are kept rather than redrawn, so the answer is 1+2+3+4+5+6=21.
            EXPECT_EQ(f.S().expectedAnswer, 21);
        }
    }
}

}  // namespace
}  // namespace ossiby::testing
