// The class link's settings and words, handed to the page once the game
// has read its settings.
#pragma once

#include "core/game.h"

namespace ossiby {

// In the game's current language; asked is what the page address held.
void HandClassLink(const TSettings& asked, const TGameState& state);

}  // namespace ossiby
