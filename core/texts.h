// The texts the window's design gives its controls and its boxes before the
// game changes any, in the player's language: a front end builds its window
// with these and the table of design.h, so the game alone decides what every
// control says and where it stands.
#pragma once

#include <string>

#include "core/window.h"

namespace ossiby {

// The caption a control is created with (for the memo, its text); the
// window's own caption is set at start-up.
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
