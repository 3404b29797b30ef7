// The window's design table.
#include "core/design.h"

#include <algorithm>
#include <cmath>
#include "core/chain.h"
#include "core/ladder.h"
#include "core/settings.h"
#include "runtime/translate.h"

#include <cstring>

namespace ossiby {

// Compares the family names by their characters, not by pointer, so equal names held in different
// places still count as equal fonts.
bool FontDesign::operator==(const FontDesign& o) const {
    return std::strcmp(family, o.family) == 0 && pixelSize == o.pixelSize && bold == o.bold && black == o.black;
}

namespace {

constexpr FontDesign kLargeFont{"Arial", 19, false, true};
constexpr FontDesign kAnswerFont{"Arial", 16, true, true};

using C = Control;
using K = ControlKind;
using A = TextAlign;

// clang-format off
constexpr WindowDesign kDesign = {{
    // control          name             kind       parent    left top  width height font         align     auto   stack tab ann.  visible max
    {C::Form,           "TGameForm",     K::Form,   C::Form,     67, 98, 473, 306, kWindowFont, A::Left,   false, -1,   -1, false, true,  0},
    {C::lWelcome,       "lWelcome",      K::Label,  C::Form,     40,  8, 369,  25, kWindowFont, A::Centre, false,  0,   -1, false, true,  0},
    {C::bStart,         "bStart",        K::Button, C::Form,     16, 40, 100,  25, kWindowFont, A::Centre, false, 10,    0, false, true,  0},
    {C::bHow,           "bHow",          K::Button, C::Form,    136, 40, 100,  25, kWindowFont, A::Centre, false, 11,    1, false, true,  0},
    {C::bAbout,         "bAbout",        K::Button, C::Form,    248, 40,  81,  25, kWindowFont, A::Centre, false,  9,    2, false, true,  0},
    {C::bQuit,          "bQuit",         K::Button, C::Form,    336, 40,  84,  25, kWindowFont, A::Centre, false, 12,    3, false, true,  0},
    {C::lWhatDoes,      "lWhatDoes",     K::Label,  C::Form,     24, 88, 112,  22, kLargeFont,  A::Left,   true,   1,   -1, false, true,  0},
    {C::lEqual,         "lEqual",        K::Label,  C::Form,    168, 88,  72,  22, kLargeFont,  A::Left,   true,   2,   -1, true,  true,  0},
    {C::eAns,           "eAns",          K::Edit,   C::Form,    296, 80,  89,  27, kAnswerFont, A::Left,   false, 13,    4, false, false, 5},
    {C::lTerm1,         "lTerm1",        K::Label,  C::Form,     19, 128, 45,  22, kLargeFont,  A::Right,  false,  3,   -1, true,  true,  0},
    {C::lTerm2,         "lTerm2",        K::Label,  C::Form,     91, 128, 45,  22, kLargeFont,  A::Right,  false,  4,   -1, true,  true,  0},
    {C::lTerm3,         "lTerm3",        K::Label,  C::Form,    163, 128, 45,  22, kLargeFont,  A::Right,  false,  5,   -1, true,  true,  0},
    {C::lTerm4,         "lTerm4",        K::Label,  C::Form,    235, 128, 45,  22, kLargeFont,  A::Right,  false,  6,   -1, true,  true,  0},
    {C::lTerm5,         "lTerm5",        K::Label,  C::Form,    307, 128, 45,  22, kLargeFont,  A::Right,  false,  7,   -1, true,  true,  0},
    {C::lTerm6,         "lTerm6",        K::Label,  C::Form,    379, 128, 45,  22, kLargeFont,  A::Right,  false,  8,   -1, true,  true,  0},
    {C::meAbout,        "meAbout",       K::Memo,   C::Form,    160, 192, 241, 129, kWindowFont, A::Left,  false, 14,    5, false, true,  0},
    {C::buAboutQuit,    "buAboutQuit",   K::Button, C::Form,    344, 16,  89,  33, kWindowFont, A::Centre, false, 15,    6, false, true,  0},
    {C::pScores,        "pScores",       K::Panel,  C::Form,     32, 168, 393, 57, kWindowFont, A::Centre, false, 16,    7, false, true,  0},
    {C::lPtsSoFar,      "lPtsSoFar",     K::Label,  C::pScores,   8,  8,  41,  18, kWindowFont, A::Right,  false, 17,   -1, false, true,  0},
    {C::lCaPtsSoFar,    "lCaPtsSoFar",   K::Label,  C::pScores,  56,  8,  87,  16, kWindowFont, A::Left,   true,  18,   -1, false, true,  0},
    {C::lProbsDone,     "lProbsDone",    K::Label,  C::pScores, 208,  8,  30,  18, kWindowFont, A::Right,  false, 19,   -1, false, true,  0},
    {C::lCaProbsDone,   "lCaProbsDone",  K::Label,  C::pScores, 248,  8, 100,  16, kWindowFont, A::Left,   true,  20,   -1, false, true,  0},
    {C::lPerSoFar,      "lPerSoFar",     K::Label,  C::pScores,  16, 32,  30,  18, kWindowFont, A::Right,  false, 21,   -1, false, true,  0},
    {C::lCaPerSoFar,    "lCaPerSoFar",   K::Label,  C::pScores,  56, 32,  95,  16, kWindowFont, A::Left,   true,  22,   -1, false, true,  0},
    {C::lPts4Prev,      "lPts4Prev",     K::Label,  C::pScores, 208, 32,  30,  18, kWindowFont, A::Right,  false, 23,   -1, false, true,  0},
    {C::lCaPts4Prev,    "lCaPts4Prev",   K::Label,  C::pScores, 248, 32, 128,  16, kWindowFont, A::Left,   true,  24,   -1, false, true,  0},
}};
// clang-format on

}  // namespace

const WindowDesign& TheDesign() { return kDesign; }

bool RightToLeft(std::string_view language) {
    // Only the language code before the first '_', '-', '.' or '@' is compared: "he_IL" gives "he"
    // and "ar.UTF-8" gives "ar".
    const std::string_view code = language.substr(0, language.find_first_of("_-.@"));
    for (std::string_view rtl : {"ar", "he", "fa", "ur", "yi", "ps", "sd", "ug", "dv", "ckb"})
        if (code == rtl) return true;
    return false;
}

bool RightToLeft() { return RightToLeft(CurrentLanguage()); }

namespace {

// Left and Right swap places and Centre stays as it is, so applying this twice gives back the
// first alignment.
TextAlign Mirrored(TextAlign a) {
    return a == TextAlign::Left ? TextAlign::Right : a == TextAlign::Right ? TextAlign::Left : a;
}

}  // namespace

WindowDesign Mirrored(const WindowDesign& design) {
    WindowDesign m = design;
    // The window's own row only has its alignment turned; its place stays as it is on the screen.
    for (ControlDesign& d : m) {
        d.align = Mirrored(d.align);
        if (d.kind == ControlKind::Form) continue;
        // The parent's width is taken from the unmirrored design; mirroring never changes any
        // width, so the result is the same either way.
        const ControlDesign& parent = design[static_cast<int>(d.parent)];
        // The control's left edge moves to where its right edge was, measured from the parent's
        // far side: bStart's left of 16 with width 100 on a width of 473 becomes 473 - 16 - 100 =
        // 357.
        d.left = parent.width - d.left - d.width;
    }
    return m;
}

bool ShowsNumber(Control c) {
    switch (c) {
        case C::eAns:
        case C::lTerm1: case C::lTerm2: case C::lTerm3: case C::lTerm4: case C::lTerm5: case C::lTerm6:
        case C::lPtsSoFar: case C::lProbsDone: case C::lPerSoFar: case C::lPts4Prev: return true;
        default: return false;
    }
}

namespace {

// The design with term labels for kind 7's "+ 999" (wide) and for a chain
// longer than the six labels, whose whole problem after a wrong answer puts
// two terms in a label (long): the labels then share the row between them,
// a little apart, in type small enough for two of the widest terms.
WindowDesign TermsDesign(bool wide, bool long_) {
    // The constants set the label width when wide, and the first label's left edge, the step
    // between labels and the label width when long.
    constexpr int kWideTerm = 60, kLongLeft = 6, kLongStep = 76, kLongTerm = 74;
    WindowDesign d = kDesign;
    for (int i = 1; i <= 6; ++i) {
        ControlDesign& term = d[static_cast<int>(TermLabel(i))];
        if (long_) {
            // When long, the six labels start at 6, 82, …, 386, each 74 wide, which leaves a
            // 2-pixel gap between neighbours; the last one ends at 460.
            term.left = kLongLeft + (i - 1) * kLongStep;
            term.width = kLongTerm;
            term.font.pixelSize = wide ? 13 : 17;
        } else if (wide) {
            // Moves the left edge by the growth so that the right edge stays put: lTerm1 goes from
            // left 19, width 45 to left 4, width 60, and still ends at 64.
            term.left -= kWideTerm - term.width;
            term.width = kWideTerm;
        }
    }
    return d;
}

}  // namespace

// Returns a reference into static storage or to kDesign itself, so the reference stays valid for
// the rest of the program.
const WindowDesign& DesignFor(const TSettings& settings) {
    // By wide, long and mirrored; the plain one is the design itself.
    static const std::array<WindowDesign, 8> designs = [] {
        std::array<WindowDesign, 8> all{};
        for (int i = 0; i < 8; ++i) {
            const WindowDesign d = TermsDesign((i & 1) != 0, (i & 2) != 0);
            all[static_cast<std::size_t>(i)] = (i & 4) != 0 ? Mirrored(d) : d;
        }
        return all;
    }();
    // The ladder's top kind draws three digits; a level that follows the
    // child may climb to it from any kind of the ladder.
    const int kind = KindNumber(ReadSetting(Setting("problemKind"), settings).text);
    // A kind number of 0 never widens the labels through adaptiveLevel; only the top kind itself,
    // or a nonzero kind with adaptiveLevel on, does.
    const bool isWide = kind == kHighestKind || (kind != 0 && ReadSetting(Setting("adaptiveLevel"), settings).On());
    // Dereferences the number without a check, so it relies on the terms setting always reading as
    // a number.
    const bool isLong = *ReadSetting(Setting("terms"), settings).number > static_cast<std::int64_t>(kOwnTerms);
    // The language is read again on each call, so changing the game's language selects the
    // mirrored design or the unmirrored one without rebuilding the array.
    const bool rtl = RightToLeft();
    if (!isWide && !isLong && !rtl) return kDesign;
    // For example, wide and right to left gives index 1 | 4 = 5; index 0 is never read, because
    // the plain case returns kDesign above.
    return designs[static_cast<std::size_t>((isWide ? 1 : 0) | (isLong ? 2 : 0) | (rtl ? 4 : 0))];
}

int NextZoom(int zoom, ZoomKey key) {
    if (key == ZoomKey::OwnSize) return kOwnZoom;
    // The result always lies between 100 and 300: Larger from 300 stays at 300, Smaller from 100
    // stays at 100, and 275 grows to 300.
    return std::clamp(zoom + (key == ZoomKey::Larger ? kZoomStep : -kZoomStep), kOwnZoom, kLargestZoom);
}

TSize GameArea(int frameWidth, int frameHeight) {
    const ControlDesign& form = Design(Control::Form);
    // With frame margins adding up to 16 across and 39 down, the window's 473 by 306 gives a game
    // area of 457 by 267.
    return {form.width - frameWidth, form.height - frameHeight};
}

// std::lround rounds halves away from zero: 45 × 1.25 = 56.25 gives 56, and 28.5 gives 29.
int ScaledLength(int length, double scale) { return static_cast<int>(std::lround(length * scale)); }

TSize ZoomedArea(TSize area, int zoom) {
    const double scale = zoom / 100.0;
    return {ScaledLength(area.width, scale), ScaledLength(area.height, scale)};
}

TLayout LayoutIn(TSize area, int zoom, TSize client) {
    // A client area of exactly the zoomed size keeps the zoom's own scale with no offset, so
    // rounding never shifts the game by a pixel.
    if (client == ZoomedArea(area, zoom)) return {zoom / 100.0, 0, 0};
    // A game area with no positive size gives the default layout, which avoids dividing by zero
    // below.
    if (area.width <= 0 || area.height <= 0) return {};
    // Uses the smaller ratio so that the whole area fits: an area of 400 by 300 in a client of
    // 1000 by 600 gives ratios 2.5 and 2, so the scale is 2.
    const double scale = std::max(0.0, std::min(static_cast<double>(client.width) / area.width,
                                                static_cast<double>(client.height) / area.height));
    // The leftover space is split in two: with that scale the width is 800, so x is (1000 - 800) /
    // 2 = 100 and y is 0; a negative result is raised to 0.
    return {scale, std::max(0, (client.width - ScaledLength(area.width, scale)) / 2),
            std::max(0, (client.height - ScaledLength(area.height, scale)) / 2)};
}

ControlDesign Scaled(const ControlDesign& d, const TLayout& layout) {
    const double s = layout.scale;
    ControlDesign r = d;
    r.font.pixelSize = std::max(1, ScaledLength(d.font.pixelSize, s));
    // The window's row scales only its size; left and top stay as its place on the screen.
    if (d.kind == ControlKind::Form) {
        r.width = ScaledLength(d.width, s);
        r.height = ScaledLength(d.height, s);
        return r;
    }
    // Controls on the score panel take no layout offset, because their places are relative to the
    // panel, and the panel has already been moved.
    const bool onForm = d.parent == Control::Form;
    r.left = ScaledLength(d.left, s) + (onForm ? layout.x : 0);
    r.top = ScaledLength(d.top, s) + (onForm ? layout.y : 0);
    // The width is the difference of the scaled edges: left 19, width 45 at scale 1.5 gives edges
    // 29 and 96, so the width is 67, where scaling the width alone would give 68 and leave gaps or
    // overlaps.
    r.width = ScaledLength(d.left + d.width, s) - ScaledLength(d.left, s);
    r.height = ScaledLength(d.top + d.height, s) - ScaledLength(d.top, s);
    return r;
}

TPoint BoxPlace(TPoint place, int left, int top, const TLayout& layout) {
    // The design's place is scaled and then shifted by the layout's corner: kVerdictPlace at scale
    // 2 with x 100 lands 410 pixels right of left.
    return {left + layout.x + ScaledLength(place.x, layout.scale), top + layout.y + ScaledLength(place.y, layout.scale)};
}

}  // namespace ossiby
