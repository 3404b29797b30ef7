// A level that follows the child: after a finished set with at least 18 of
// its 20 problems right at the first try the next set is one kind up (to 7
// at most); after one with fewer than 12, one kind down, never below the kind
// the player chose. A set left in the middle changes nothing.
#pragma once

#include <cstdint>

#include "core/ladder.h"

namespace ossiby {

inline constexpr std::int32_t kLevelUpAt = 18, kLevelDownBelow = 12;

class TAdaptiveLevel {
public:
    // The first set is of the chosen kind (kLowestKind to kHighestKind).
    void Choose(int kind) { chosen_ = current_ = kind; }
    // A set finished with this many problems right at the first try: true
    // when the next set is of another kind.
    bool SetFinished(std::int32_t rightFirstTime) {
        const int before = current_;
        if (rightFirstTime >= kLevelUpAt && current_ < kHighestKind) ++current_;
        else if (rightFirstTime < kLevelDownBelow && current_ > chosen_) --current_;
        return current_ != before;
    }
    int Kind() const { return current_; }
    int Chosen() const { return chosen_; }

private:
    int chosen_ = 1;
    int current_ = 1;
};

// The short box after a set that changed the kind, in English (Tr() it to
// show it): "Next set: bigger numbers." where the numbers grow, otherwise
// what the new kind is.
const char* LevelChangeText(int from, int to);

}  // namespace ossiby
