// The touch keypad's words, handed to the page before its window is built.
#pragma once

namespace ossiby {

// In the game's current language.
void HandKeypadWords();

}  // namespace ossiby
