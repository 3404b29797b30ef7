// The texts the window's design gives its controls and its boxes before the
// game changes any, in the player's language: a front end builds its window
// with these, so the game alone decides what every control says.
#pragma once

#include <string>

#include "core/window.h"

namespace ossiby {

// The caption a control is created with; empty for a control whose text the
// game sets before it is ever shown (the terms, the scores, the answer box).
std::string DesignCaption(Control c);

// What a screen reader calls a control whose own text is not its name
// (the answer box, the About memo, the score panel); empty for the others.
std::string AccessibleName(Control c);

// The words of the message boxes' own parts.
struct BoxWords {
    std::string ok, yes, no;  // the buttons; "&" marks the key that presses it
    std::string information;  // the information box's caption
};
BoxWords TheBoxWords();

}  // namespace ossiby
