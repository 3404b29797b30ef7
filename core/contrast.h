// High contrast: the colours and outlines both front ends draw the game in
// when the child's computer asks for more contrast or the highContrast
// setting is on. Every text is at least 7:1 against what is behind it, the
// focus indicator at least 3:1, and the keypad's keys outlined. Without it
// each front end draws as it always has (the desktop in Qt's own palette,
// the page in its style sheet's colours).
#pragma once

#include <cstdint>
#include <string>

namespace ossiby {

struct TSettings;

struct TRgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

struct TContrastColours {
    TRgb background;     // the window, the page, the boxes, the fields and the buttons' faces
    TRgb text;           // every text on it
    TRgb disabledText;   // a control that cannot be used for now
    TRgb link;           // the page's links
    TRgb edge;           // every control's outline, the keypad's keys too
    int edgeWidth;       // in pixels
    TRgb focus;          // the focus indicator, and selected text's background
    TRgb focusText;      // selected text on it
    int focusWidth;      // in pixels; the page draws it an edge's width outside the control
    TRgb caption;        // a box's title bar
    TRgb captionText;
};

inline constexpr TContrastColours kHighContrast{
    {0xff, 0xff, 0xff}, {0x00, 0x00, 0x00}, {0x57, 0x57, 0x57}, {0x00, 0x00, 0xb0}, {0x00, 0x00, 0x00}, 2,
    {0x00, 0x00, 0xb0}, {0xff, 0xff, 0xff}, 3,  {0x00, 0x00, 0x00}, {0xff, 0xff, 0xff}};

// The least ratios: a text, and the focus indicator against what is next to it.
inline constexpr double kLeastTextContrast = 7.0, kLeastFocusContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white): the lighter one's relative luminance plus 0.05 over the darker's.
double ContrastRatio(TRgb a, TRgb b);

// "#0000b0", as a style sheet writes it.
inline std::string HexColour(TRgb c) {
    const char* const digits = "0123456789abcdef";
    std::string hex = "#";
    for (const std::uint8_t channel : {c.r, c.g, c.b}) hex += {digits[channel >> 4], digits[channel & 15]};
    return hex;
}

// Whether the settings turn high contrast on by hand; the front end also
// turns it on where the system asks for more contrast.
bool HighContrast(const TSettings& settings);

}  // namespace ossiby
