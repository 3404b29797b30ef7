// The class link: the game's own address with a class's settings in it, for
// a teacher to hand out or show as a QR code, and the class number that
// gives every child with it the same sums. The front end makes the address
// from its own location and the Settings dialog's values; the keys it
// carries and every text it shows come from here.
#pragma once

#include <string>

namespace ossiby {

// The settings a class link carries, in the order it names them.
inline constexpr const char* kClassLinkKeys[] = {"seed", "pace", "problemKind", "terms", "language"};

// The class link's texts, in the player's language.
struct ClassLinkWords {
    std::string title;        // the caption of its part of the Settings dialog
    std::string intro;        // what the link is for
    std::string copy;         // the button that puts the link on the clipboard
    std::string copied;       // said once it is there
    std::string copyRefused;  // said where the browser refuses the clipboard
    std::string qrName;       // what a screen reader calls the QR code
    std::string showLarge;    // the button that fills the screen with the QR code
    std::string classNumber;  // "Class number: %1"
    std::string noNumber;     // where the settings have no class number
    std::string leaveLarge;   // how to close the full-screen QR code
};
ClassLinkWords TheClassLinkWords();

}  // namespace ossiby
