// The generator: its exact draws from a known seed, one step per draw.
#include <gtest/gtest.h>

#include "runtime/random.h"

namespace ossiby {
namespace {

TEST(Random, DrawsFollowTheLinearCongruentialRule) {
    // From state 0: s = 0 * 134775813 + 1 = 1, and 1 * 1 >> 32 = 0;
    // then s = 134775814, and 134775814 * 1000 >> 32 = 31 (134775814000 / 4294967296 = 31.4).
    TRandom r(0);
    EXPECT_EQ(r.Random(1), 0u);
    EXPECT_EQ(r.Seed(), 1u);
    EXPECT_EQ(r.Random(1000), 31u);
    EXPECT_EQ(r.Seed(), 134775814u);
}

TEST(Random, EveryDrawTakesOneStepAlsoForOneValue) {
    TRandom a(777), b(777);
    a.Random(1);
    b.Random(5);
    EXPECT_EQ(a.Seed(), b.Seed());
    EXPECT_NE(a.Seed(), 777u);
}

TEST(Random, DrawsStayBelowTheirBoundAndCoverIt) {
    TRandom r(99);
    std::array<int, 5> seen{};
    for (int i = 0; i < 1000; ++i) {
        const auto v = r.Random(5);
        ASSERT_LT(v, 5u);
        ++seen[v];
    }
    for (int count : seen) EXPECT_GT(count, 150);
}

TEST(Random, RandomizeReadsTheGivenClock) {
    TRandom r;
    r.Randomize([] { return 43'200'123u; });
    EXPECT_EQ(r.Seed(), 43'200'123u);
    EXPECT_LT(SystemTimeOfDayMs(), 86'400'000u);
}

}  // namespace
}  // namespace ossiby
