// The browser tests' hooks: a fault planted in a tick, the scope guards
// planted faults have left, and the WebAssembly aborted, each through an
// entry point of its own.
#include "web/test_hooks.h"

#include <emscripten.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace ossiby {
namespace {

// A fault planted by a test: the timer's next tick throws a runtime error with
// this message inside the game's guard, in place of its handler.
struct PlantedFault {
    int timer;
    std::string message;
};
std::optional<PlantedFault> plantedFault;
// How many scope guards a planted fault has left through their destructors:
// one for each fault that reached its box.
int unwoundGuards = 0;
struct TCountsItsUnwinding {
    ~TCountsItsUnwinding() { ++unwoundGuards; }
};

}  // namespace

bool TakePlantedFault(TGame& game, int timer) {
    if (!plantedFault || plantedFault->timer != timer) return false;
    const std::string message = std::move(plantedFault->message);
    plantedFault.reset();
    game.Guarded([&] {
        const TCountsItsUnwinding guard;
        throw std::runtime_error(message);
    });
    return true;
}

}  // namespace ossiby

extern "C" {

EMSCRIPTEN_KEEPALIVE void ossiby_test_plant_tick_fault(int timer, const char* message) {
    ossiby::plantedFault = ossiby::PlantedFault{timer, message};
}
EMSCRIPTEN_KEEPALIVE int ossiby_test_unwound_guards() { return ossiby::unwoundGuards; }
EMSCRIPTEN_KEEPALIVE void ossiby_test_abort() { std::abort(); }
}
