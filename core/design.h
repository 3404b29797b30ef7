// The window's design as data: every control's kind, parent, place, size,
// font, alignment, stacking and Tab place, and whether a screen reader is
// told when it appears. Each front end builds its window from this one table
// (its texts are in texts.h), so a place is changed here and only here.
#pragma once

#include <array>
#include <string_view>

#include "core/window.h"

namespace ossiby {

enum class ControlKind { Form, Label, Button, Edit, Memo, Panel };
enum class TextAlign { Left, Centre, Right };

struct FontDesign {
    const char* family;
    int pixelSize;  // the em height: the design's height of -13 is 13 px
    bool bold;
    bool black;     // drawn in black, not in the window's text colour

    bool operator==(const FontDesign& o) const;
    bool operator!=(const FontDesign& o) const { return !(*this == o); }
};

// The window's own font, which its controls share unless they have their
// own; the progress view and the browser page's own texts are drawn in it too.
// There is no "System" family on Debian; DejaVu Sans is what stands in for it.
inline constexpr FontDesign kWindowFont{"DejaVu Sans", 13, false, false};

struct ControlDesign {
    Control control;
    const char* name;  // the name the game's rules call it by
    ControlKind kind;
    Control parent;    // Form, or pScores for the score panel's labels
    // In the parent's client area; the window's own are its outer frame's,
    // on the screen.
    int left, top, width, height;
    FontDesign font;
    TextAlign align;
    bool autoSize;     // sized to its text: width and height are only the design's
    // Creation rank: a control lies above every sibling of a lower rank where
    // they overlap. Labels come first, drawn on their parent's surface
    // beneath every button, edit box, memo and panel.
    int stack;
    int tab;           // place in the Tab order; -1 for none
    bool announced;    // a screen reader is told its text each time it appears
    bool visible;      // shown as the window is built
    int maxLength;     // the most characters an edit box takes; 0 for no limit
};

// One row per control, in Control's order, the window itself first.
using WindowDesign = std::array<ControlDesign, kControlCount>;
const WindowDesign& TheDesign();

// Whether a language ("ar", "he_IL", a catalogue's or a locale's name) is
// written from right to left.
bool RightToLeft(std::string_view language);
// Whether the language chosen for the game's texts is.
bool RightToLeft();

// The design seen in a mirror: every control's place reflected across its
// parent's width (the window's, or the score panel's for its labels), so that
// the first button and the first term stand at the right, and each text's
// alignment turned about; the window's own place on the screen, its sizes,
// fonts, stacking and Tab places stay as they are, so the Tab order runs from
// the right. Mirroring twice gives the design back.
WindowDesign Mirrored(const WindowDesign& design);

// Whether a control shows a number (a term, a score, the answer typed), which
// keeps its own direction, left to right, in every language: "+ 7" stays "+ 7"
// and what the child types reads as it is typed.
bool ShowsNumber(Control c);

struct TSettings;
// The design for the problems the settings ask for, in the chosen language:
// the terms of kind 7, "+ 999" at their widest, need wider term labels, each
// keeping its right edge, and so does a level that follows the child, which
// can reach kind 7; a chain of more than six terms shows two terms in a label
// after a wrong answer, so its labels share the row between them in smaller
// type; every other game is built from TheDesign() as it is. In a language
// written from right to left it is that design mirrored.
const WindowDesign& DesignFor(const TSettings& settings);
inline const ControlDesign& Design(Control c) { return TheDesign()[static_cast<int>(c)]; }

// The window drawn larger as one piece, in percent of its own size: from its
// own size up to three times that, a quarter at a time.
inline constexpr int kOwnZoom = 100, kLargestZoom = 300, kZoomStep = 25;

// Ctrl+plus, Ctrl+minus and Ctrl+0: a step larger, a step smaller, its own size.
enum class ZoomKey { Larger, Smaller, OwnSize };
int NextZoom(int zoom, ZoomKey key);

struct TSize {
    int width = 0, height = 0;
    bool operator==(const TSize& o) const { return width == o.width && height == o.height; }
};
struct TPoint {
    int x = 0, y = 0;
    bool operator==(const TPoint& o) const { return x == o.x && y == o.y; }
};

// The game area: the window's client area at its own size, inside a frame
// whose margins add up to frameWidth across and frameHeight down.
TSize GameArea(int frameWidth, int frameHeight);
// The client area a window zoomed to zoom percent has.
TSize ZoomedArea(TSize area, int zoom);
// How a client area of the given size draws the game area: at the zoom
// exactly where it is the zoomed size; at any other size (resized by its
// frame, maximised) at the largest scale that fits, keeping its proportions,
// centred.
TLayout LayoutIn(TSize area, int zoom, TSize client);

// A length of the design at a scale, in whole pixels, rounded half away
// from zero. A control's edges are scaled, not its size, so that controls
// that meet in the design meet at every scale.
int ScaledLength(int length, double scale);
// A control's row drawn at a layout: its place and size, and its font's
// size (never below a pixel). The window's own row keeps its place on the
// screen; the controls on it are moved by the layout's corner, those on the
// score panel go with the panel.
ControlDesign Scaled(const ControlDesign& d, const TLayout& layout);

// Where the boxes stand, from the window's outer corner at its own size.
inline constexpr TPoint kVerdictPlace{155, 60};
inline constexpr TPoint kSetCompletePlace{20, 30};
// A box's corner on the screen, for a window whose outer corner is at left,
// top: the design's place scaled with the window.
TPoint BoxPlace(TPoint place, int left, int top, const TLayout& layout);

}  // namespace ossiby
