// High contrast: the ratio as WCAG computes it, the core's colours meeting
// their ratios, and the setting that turns it on.
#include <gtest/gtest.h>

#include "core/contrast.h"
#include "core/game.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

constexpr TRgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

TEST(Contrast, RatioAsWcagComputesIt) {
    const struct {
        TRgb a, b;
        double ratio;
    } cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kBlack, 21.0},
        {kWhite, kWhite, 1.0},
        {{0x76, 0x76, 0x76}, kWhite, 4.54},   // the lightest grey that passes 4.5:1 on white
        {{0x00, 0x00, 0xee}, {0xd4, 0xd0, 0xc8}, 6.12},  // a link on the page's own background
        {{0xff, 0x00, 0x00}, kWhite, 4.0},
    };
    // Both argument orders give 21 and a colour on itself gives 1, so the ratio does not depend on
    // which colour is the foreground; the 0.01 tolerance lets the expected values be written to
    // two places.
    for (const auto& c : cases) {
        SCOPED_TRACE(HexColour(c.a) + " on " + HexColour(c.b));
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
    // HexColour writes each channel as two lower-case hex digits, keeping leading zeros, which is
    // the form the traces above print.
    EXPECT_EQ(HexColour({0x00, 0x0a, 0xb0}), "#000ab0");
}

TEST(Contrast, TheColoursMeetTheirRatios) {
    const TContrastColours& c = kHighContrast;
    const struct {
        const char* what;
        TRgb fore, back;
        double least;
    } pairs[] = {
        {"text", c.text, c.background, kLeastTextContrast},
        {"link", c.link, c.background, kLeastTextContrast},
        {"selected text", c.focusText, c.focus, kLeastTextContrast},
        {"a box's title", c.captionText, c.caption, kLeastTextContrast},
        {"the focus indicator", c.focus, c.background, kLeastFocusContrast},
        {"an outline", c.edge, c.background, kLeastFocusContrast},
    };
    // Text pairs must reach kLeastTextContrast; the focus indicator and outlines, measured against
    // the background, must reach kLeastFocusContrast.
    for (const auto& p : pairs) EXPECT_GE(ContrastRatio(p.fore, p.back), p.least) << p.what;
    EXPECT_GE(c.edgeWidth, 1);
    EXPECT_GE(c.focusWidth, 2);
}

// Only "1" turns high contrast on; no value or "0" leaves it off silently, and any other text,
// even empty, leaves it off and is reported.
TEST(Contrast, TheSettingTurnsItOnAndAWrongValueIsSaid) {
    const struct {
        std::optional<std::string> text;
        bool on;
        bool message;
    } cases[] = {
        {std::nullopt, false, false}, {"0", false, false}, {"1", true, false}, {"2", false, true}, {"", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(none)"));
        TSettings settings{};
        settings.highContrast = c.text;
        EXPECT_EQ(HighContrast(settings), c.on);
        // Starting a game on these settings is what reports a wrong value, so exactly one box is
        // expected for it and none otherwise.
        GameFixture f(settings);
        ASSERT_EQ(f.window.boxes.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(f.window.boxes[0].text, Setting("highContrast").notValid.inFile);
        }
    }
}

}  // namespace
}  // namespace ossiby::testing
