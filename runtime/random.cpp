// The system clock reading that seeds the generator.
#include "runtime/random.h"

#include <chrono>

namespace ossiby {

std::uint32_t SystemTimeOfDayMs() {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(now.count() % (24LL * 60 * 60 * 1000));
}

}  // namespace ossiby
