// The browser tests' build alone (test_hooks.cpp): the site and the one-file
// game carry none of it.
#pragma once

#include "core/game.h"

namespace ossiby {

// Where a test has planted a fault in this timer's next tick, the tick
// throws it inside the game's guard, in place of its handler: true then.
bool TakePlantedFault(TGame& game, int timer);

}  // namespace ossiby
