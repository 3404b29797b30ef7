// The game's window and voice in a web page (web_window.cpp).
#pragma once

#include "core/design.h"
#include "core/window.h"

namespace ossiby {

struct TPageWindow {
    IGameWindow& window;
    IGameVoice& voice;
};

// Builds the page's window from the design, in the game's current language:
// once, before the game starts.
TPageWindow OpenPageWindow(const WindowDesign& design);

}  // namespace ossiby
