// Writes the page's named constants from the core's, at build time: a script
// that the game's script begins with (OssibyConstants) and the custom
// properties the style sheet is put together with, so that the page draws
// its first frame with them before any of the game's script has run.
// Usage (under node): page_constants SCRIPT.js STYLE.css
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "core/contrast.h"
#include "core/design.h"
#include "core/touch.h"
#include "web/box_codes.h"

namespace ossiby {
namespace {

template <std::size_t N>
std::string GridScript(const char* const (&rows)[N]) {
    return "{ cols: " + std::to_string(GridColumns(rows[0])) + ", rows: " + std::to_string(N) + " }";
}

// As grid-template-areas takes it: "k1 k2 k3" "k4 k5 k6" ...
template <std::size_t N>
std::string GridAreas(const char* const (&rows)[N]) {
    std::string areas;
    for (const char* row : rows) areas += (areas.empty() ? "\"" : " \"") + std::string(row) + "\"";
    return areas;
}

std::string Px(int n) { return std::to_string(n) + "px"; }

std::string Script() {
    const auto n = [](auto v) { return std::to_string(static_cast<int>(v)); };
    return "// Written by the build from the game's core (page_constants.cpp).\n"
           "var OssibyConstants = Object.freeze({\n"
           "  finger: " + n(kFingerTarget) + ",\n"
           "  leastKey: " + n(kLeastKey) + ",\n"
           "  largestKey: " + n(kLargestKey) + ",\n"
           "  keyGap: " + n(kKeyGap) + ",\n"
           "  margin: " + n(kTouchMargin) + ",\n"
           "  keypadBeside: " + GridScript(kKeypadBeside) + ",\n"
           "  keypadUnder: " + GridScript(kKeypadUnder) + ",\n"
           "  phoneKeypadHeight: " + n(kPhoneKeypadHeight) + ",\n"
           "  phoneSidewaysKey: " + n(kPhoneSidewaysKey) + ",\n"
           "  boxIcon: { none: " + n(BoxIcon::None) + ", information: " + n(BoxIcon::Information) +
           ", error: " + n(BoxIcon::Error) + ", question: " + n(BoxIcon::Question) + " },\n"
           "  boxAnswer: { ok: " + n(BoxAnswer::Ok) + ", yes: " + n(BoxAnswer::Yes) + ", no: " + n(BoxAnswer::No) +
           " },\n"
           "});\n";
}

// High contrast's colours and outlines, which the style sheet draws with
// once the page is in high contrast (html.contrast).
std::string ContrastProperties() {
    const TContrastColours& c = kHighContrast;
    const std::pair<const char*, TRgb> colours[] = {
        {"background", c.background}, {"text", c.text},       {"disabled", c.disabledText},
        {"link", c.link},             {"edge", c.edge},       {"focus", c.focus},
        {"focus-text", c.focusText},  {"caption", c.caption}, {"caption-text", c.captionText},
    };
    std::string properties;
    for (const auto& [name, colour] : colours) properties += "  --contrast-" + std::string(name) + ": " + HexColour(colour) + ";\n";
    return properties + "  --contrast-edge-width: " + Px(c.edgeWidth) + ";\n  --contrast-focus-width: " + Px(c.focusWidth) + ";\n";
}

std::string Style() {
    return "/* Written by the build from the game's core (page_constants.cpp). */\n"
           ":root {\n"
           "  --window-font-family: \"" + std::string(kWindowFont.family) + "\";\n"
           "  --window-font-size: " + Px(kWindowFont.pixelSize) + ";\n"
           "  --finger: " + Px(kFingerTarget) + ";\n"
           "  --least-key: " + Px(kLeastKey) + ";\n"
           "  --key-gap: " + Px(kKeyGap) + ";\n"
           "  --touch-margin: " + Px(kTouchMargin) + ";\n"
           "  --keypad-beside-columns: " + std::to_string(GridColumns(kKeypadBeside[0])) + ";\n"
           "  --keypad-beside-areas: " + GridAreas(kKeypadBeside) + ";\n"
           "  --keypad-under-columns: " + std::to_string(GridColumns(kKeypadUnder[0])) + ";\n"
           "  --keypad-under-areas: " + GridAreas(kKeypadUnder) + ";\n"
           "  --reveal-term-height: " + std::to_string(kRevealTermHeight) + ";\n"
           "  --reveal-term-type: " + std::to_string(kRevealTermType) + ";\n"
           "  --reveal-term-widest-type: " + std::to_string(kRevealTermWidestType) + ";\n" +
           ContrastProperties() + "}\n";
}

bool Write(const char* path, const std::string& text) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace
}  // namespace ossiby

int main(int argc, char** argv) {
    using namespace ossiby;
    // A family the style sheet would have to escape has no place in the design.
    if (std::strpbrk(kWindowFont.family, "\"\\\n") != nullptr) {
        std::fprintf(stderr, "page_constants: the window's font family cannot be written in CSS as it is\n");
        return 1;
    }
    if (argc != 3 || !Write(argv[1], Script()) || !Write(argv[2], Style())) {
        std::fprintf(stderr, "page_constants: usage: page_constants SCRIPT.js STYLE.css (and both writable)\n");
        return 1;
    }
    return 0;
}
