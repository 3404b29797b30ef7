// The class link's keys and words, handed to the page once the game has
// started, for its part of the Settings dialog.
#pragma once

#include "core/game.h"

namespace ossiby {

// In the game's current language.
void HandClassLink();

}  // namespace ossiby
