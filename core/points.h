// The points a problem offers and the percent of the possible points.
#pragma once

#include <cstdint>

namespace ossiby {

// A problem offers this many points as its question appears, one fewer for
// each second of thought.
inline constexpr std::int32_t kFullOffer = 25;
// A wrong first answer: the second try's offer starts again from this many.
inline constexpr std::int32_t kSecondTryOffer = 12;

// The percent of the points that answers could have earned at the full
// offer, truncated: 57 points over 4 answers shows 57.
constexpr std::int64_t PercentOfPossible(std::int64_t points, std::int64_t answers) {
    return 100 * points / (kFullOffer * answers);
}

}  // namespace ossiby
