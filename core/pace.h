// A pace that follows the child: it quickens after two right first answers
// in a row and slows after a wrong first answer, never beyond the pace the
// player chose and never below the quickest a child can read.
#pragma once

#include <cstdint>

namespace ossiby {

inline constexpr std::int32_t kQuickestPace = 400;

class TAdaptivePace {
public:
    // A set begins at the chosen pace.
    void NewSet(std::int32_t chosen) {
        chosen_ = current_ = chosen;
        rightInARow_ = 0;
    }
    // The next set begins at the chosen pace again.
    void Restart() { NewSet(chosen_); }
    // A problem answered right at the first try: every second one in a row
    // takes the pace to 90 % of itself.
    void RightFirstTime() {
        if (++rightInARow_ < 2) return;
        rightInARow_ = 0;
        Set((std::int64_t{current_} * 9 + 5) / 10);
    }
    // A wrong first answer: 125 % of itself, and the run starts again.
    void WrongFirstTime() {
        rightInARow_ = 0;
        Set((std::int64_t{current_} * 5 + 2) / 4);
    }
    std::int32_t Pace() const { return current_; }
    // The pace the player chose, at which every set begins.
    std::int32_t Chosen() const { return chosen_; }

private:
    // A chosen pace quicker than the quickest is kept as it is.
    void Set(std::int64_t ms) {
        const std::int64_t lowest = chosen_ < kQuickestPace ? chosen_ : kQuickestPace;
        current_ = static_cast<std::int32_t>(ms < lowest ? lowest : ms > chosen_ ? chosen_ : ms);
    }

    std::int32_t chosen_ = 0;
    std::int32_t current_ = 0;
    int rightInARow_ = 0;
};

}  // namespace ossiby
