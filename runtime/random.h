// The game's random generator: a 32-bit linear congruential state, one step per draw.
#pragma once

#include <cstdint>
#include <functional>

namespace ossiby {

// Milliseconds since midnight, UTC, as Randomize reads them.
using TimeOfDayClock = std::function<std::uint32_t()>;

// Reads the system clock: ((hour * 60 + minute) * 60 + second) * 1000 + ms, in UTC.
std::uint32_t SystemTimeOfDayMs();

class TRandom {
public:
    explicit TRandom(std::uint32_t seed = 0) : seed_(seed) {}

    // A whole number from 0 to n - 1 (0 for n = 0); always advances the state,
    // so R(1) takes its step too.
    std::uint32_t Random(std::uint32_t n) {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{seed_} * n) >> 32);
    }

    void Randomize(const TimeOfDayClock& clock) { seed_ = clock(); }

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t s) { seed_ = s; }

private:
    std::uint32_t seed_;
};

}  // namespace ossiby
