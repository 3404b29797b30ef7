// The generator: its exact draws from a known seed, one step per draw.
#include <gtest/gtest.h>

#include <array>
#include <chrono>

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

TEST(Random, ADrawIsTheHighHalfOfTheNewStateTimesItsBound) {
    // The product needs all 64 bits: a 32-bit one, or a modulo, gives other
    // draws at the largest bounds.
    for (const std::uint32_t n : {0u, 1u, 5u, 46u, 0x80000000u, 0xFFFFFFFFu}) {
        TRandom r(0xDEADBEEFu);
        std::uint32_t state = 0xDEADBEEFu;
        for (int i = 0; i < 50; ++i) {
            state = state * 134775813u + 1u;
            ASSERT_EQ(r.Random(n), static_cast<std::uint32_t>((std::uint64_t{state} * n) >> 32)) << n << ", draw " << i;
        }
    }
}

TEST(Random, SmallBoundsAreCoveredEvenly) {
    TRandom r(99);
    std::array<int, 5> seen{};
    for (int i = 0; i < 1000; ++i) ++seen[r.Random(5)];
    for (int count : seen) EXPECT_GT(count, 150);
}

TEST(Random, RandomizeReadsTheGivenClock) {
    TRandom r;
    r.Randomize([] { return 43'200'123u; });
    EXPECT_EQ(r.Seed(), 43'200'123u);
}

TEST(Random, TheClockIsTheTimeOfDayInUtc) {
    using namespace std::chrono;
    const auto dayMs = [] {
        const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        return static_cast<std::uint32_t>(ms % 86'400'000);
    };
    // Read between two readings of the system clock, unless midnight falls between them.
    const std::uint32_t before = dayMs(), reading = SystemTimeOfDayMs(), after = dayMs();
    if (after < before) GTEST_SKIP() << "midnight passed during the test";
    EXPECT_LE(before, reading);
    EXPECT_LE(reading, after);
}

}  // namespace
}  // namespace ossiby
