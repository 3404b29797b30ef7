// The game on a touch screen: how large a finger's targets are drawn, and
// the touch keypad's keys in their two grids. The browser version is laid
// out by these (its script and its style sheet get them from here at build
// time).
#pragma once

#include <cstddef>

namespace ossiby {

// In CSS pixels. Every button is drawn at least this wide and high on a
// touch screen.
inline constexpr int kFingerTarget = 44;
// A keypad key's side: at least the first, at most the second.
inline constexpr int kLeastKey = 48;
inline constexpr int kLargestKey = 80;
inline constexpr int kKeyGap = 6;  // between two keys
// Around the game and the keypad, and between them.
inline constexpr int kTouchMargin = 8;

// The phone, where the window scaled would draw a button smaller than a
// finger: held upright, the keypad under the game takes at most this share of
// the view's height; turned, its keys are at most this share of its width.
// In percent.
inline constexpr int kPhoneKeypadHeight = 42;
inline constexpr int kPhoneSidewaysKey = 9;
// Held upright, while the terms run, the keypad is away and the term stands
// large in its room: the term's box this share of the room's height, centred
// in it; its type this share of the box's height, and at most this share of
// the game's width, so that the widest term ("+ 999") fits across. In percent.
inline constexpr int kRevealTermHeight = 60;
inline constexpr int kRevealTermType = 80;
inline constexpr int kRevealTermWidestType = 36;
static_assert(kRevealTermHeight > 0 && kRevealTermHeight <= 100 && kRevealTermType > 0 && kRevealTermType <= 100,
              "the running term's box lies inside the keypad's room, and its type inside its box");

// The keypad's grids, a row at a time, each key named by its area: k0 to k9,
// minus, delete and enter; a key named more than once spans those cells.
// Beside the game three keys across; under it four.
inline constexpr const char* kKeypadBeside[] = {"k1 k2 k3", "k4 k5 k6", "k7 k8 k9", "minus k0 delete",
                                                "enter enter enter"};
inline constexpr const char* kKeypadUnder[] = {"k1 k2 k3 minus", "k4 k5 k6 delete", "k7 k8 k9 enter",
                                               "k0 k0 k0 enter"};

// The keys across one row of a grid.
constexpr int GridColumns(const char* row) {
    int columns = 0;
    for (bool inName = false; *row; ++row) {
        const bool blank = *row == ' ';
        if (!blank && !inName) ++columns;
        inName = !blank;
    }
    return columns;
}

template <std::size_t N>
constexpr bool EvenGrid(const char* const (&rows)[N]) {
    for (const char* row : rows)
        if (GridColumns(row) != GridColumns(rows[0])) return false;
    return true;
}
static_assert(EvenGrid(kKeypadBeside) && EvenGrid(kKeypadUnder), "every row of a grid has the same keys across");

}  // namespace ossiby
