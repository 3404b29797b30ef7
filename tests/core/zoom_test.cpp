// The window drawn larger: the zoom setting, the keys' steps and the design
// scaled as one piece.
#include <gtest/gtest.h>

#include <tuple>

#include "core/design.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

TSettings WithZoom(std::optional<std::string> zoom) {
    TSettings s;
    s.zoom = std::move(zoom);
    return s;
}

TEST(ZoomSetting, TakesAQuarterStepFromOwnSizeToThreeTimesElseSaysSoAndStaysAtOwnSize) {
    const std::pair<std::optional<std::string>, int> taken[] = {
        {std::nullopt, 100}, {"100", 100}, {"125", 125}, {"200", 200}, {"300", 300},
        {"$C8", 200},  // whole numbers are read as every setting's are
    };
    for (const auto& [value, zoom] : taken) {
        GameFixture f(WithZoom(value));
        EXPECT_EQ(f.S().zoom, zoom) << value.value_or("(absent)");
        EXPECT_TRUE(f.window.boxes.empty()) << value.value_or("(absent)");
    }
    for (const char* refused : {"", "75", "110", "325", "0", "-200", "200%", "1.5", "99999999999"}) {
        GameFixture f(WithZoom(refused));
        EXPECT_EQ(f.S().zoom, 100) << refused;
        ASSERT_EQ(f.window.boxes.size(), 1u) << refused;
        EXPECT_EQ(f.window.boxes[0].text, Setting("zoom").notValid.inFile) << refused;
    }
}

TEST(ZoomKeys, StepAQuarterWithinOwnSizeToThreeTimesAndZeroGoesBackToOwnSize) {
    const struct {
        int from;
        ZoomKey key;
        int to;
    } cases[] = {
        {100, ZoomKey::Larger, 125},  {275, ZoomKey::Larger, 300},  {300, ZoomKey::Larger, 300},
        {125, ZoomKey::Smaller, 100}, {300, ZoomKey::Smaller, 275}, {100, ZoomKey::Smaller, 100},
        {250, ZoomKey::OwnSize, 100}, {100, ZoomKey::OwnSize, 100},
    };
    for (const auto& c : cases) EXPECT_EQ(NextZoom(c.from, c.key), c.to) << c.from << " key " << static_cast<int>(c.key);
    // Every step a key reaches is one the setting takes.
    for (int zoom = kOwnZoom; zoom <= kLargestZoom; zoom += kZoomStep)
        for (ZoomKey key : {ZoomKey::Larger, ZoomKey::Smaller}) {
            TSettings s;
            s.zoom = std::to_string(NextZoom(zoom, key));
            EXPECT_EQ(ReadSetting(Setting("zoom"), s).refused, nullptr) << zoom;
        }
}

// The rows at a scale, worked out by hand: edges rounded half away from zero,
// the size the distance between them.
TEST(ScaledDesign, PlacesSizesAndFontsAtTheScaleRoundedAtTheEdges) {
    const struct {
        Control control;
        TLayout layout;
        int left, top, width, height, pixelSize;
    } cases[] = {
        // lTerm1 at 19, 128, 45 x 22 in 19 px; the answer box at 296, 80, 89 x 27 in 16 px
        {Control::lTerm1, {1.25, 0, 0}, 24, 160, 56, 28, 24},  // 23.75, 160, 80 - 24, 187.5 - 160
        {Control::eAns, {1.25, 0, 0}, 370, 100, 111, 34, 20},  // 370, 100, 481.25 - 370, 133.75 - 100
        {Control::lTerm1, {3, 0, 0}, 57, 384, 135, 66, 57},
        {Control::lTerm1, {1.5, 40, 7}, 69, 199, 67, 33, 29},  // moved by the layout's corner
        // on the score panel (8, 8, 41 x 18 in 13 px): placed in the panel, which the corner moves
        {Control::lPtsSoFar, {1.5, 40, 7}, 12, 12, 62, 27, 20},
        // the window keeps its corner on the screen and grows
        {Control::Form, {2, 0, 0}, 67, 98, 946, 612, 26},
        // a window dragged very small still draws its texts a pixel high
        {Control::lWelcome, {0.01, 0, 0}, 0, 0, 4, 0, 1},
    };
    for (const auto& c : cases) {
        const ControlDesign d = Scaled(Design(c.control), c.layout);
        SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(c.layout.scale));
        EXPECT_EQ(d.left, c.left);
        EXPECT_EQ(d.top, c.top);
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.font.pixelSize, c.pixelSize);
        EXPECT_STREQ(d.font.family, Design(c.control).font.family);
    }
}

// At its own size the window is the design itself; at whole scales every
// length is a multiple; and at any scale controls that meet still meet.
TEST(ScaledDesign, IsTheDesignAtOwnSizeAndKeepsNeighboursTouching) {
    for (const ControlDesign& d : TheDesign()) {
        const ControlDesign same = Scaled(d, {});
        EXPECT_EQ(std::tie(same.left, same.top, same.width, same.height), std::tie(d.left, d.top, d.width, d.height))
            << d.name;
        EXPECT_EQ(same.font, d.font) << d.name;
        const ControlDesign twice = Scaled(d, {2, 0, 0});
        EXPECT_EQ(twice.width, 2 * d.width) << d.name;
        EXPECT_EQ(twice.font.pixelSize, 2 * d.font.pixelSize) << d.name;
    }
    for (int zoom = kOwnZoom; zoom <= kLargestZoom; zoom += kZoomStep) {
        // The first term's right edge and the second's left edge, 8 px apart
        // in the design, are 8 px times the scale apart, rounded once.
        const TLayout at{zoom / 100.0, 0, 0};
        const ControlDesign a = Scaled(Design(Control::lTerm1), at), b = Scaled(Design(Control::lTerm2), at);
        EXPECT_EQ(b.left - (a.left + a.width), ScaledLength(91, at.scale) - ScaledLength(64, at.scale)) << zoom;
    }
}

TEST(Layout, IsTheZoomExactlyAtTheZoomedSizeElseTheLargestCentredScaleThatFits) {
    const TSize own = GameArea(0, 0), framed = GameArea(2, 25);
    EXPECT_EQ(own, (TSize{473, 306}));
    EXPECT_EQ(framed, (TSize{471, 281}));
    EXPECT_EQ(ZoomedArea(own, 100), own);
    EXPECT_EQ(ZoomedArea(framed, 125), (TSize{589, 351}));
    const struct {
        TSize area;
        int zoom;
        TSize client;
        TLayout layout;
    } cases[] = {
        {own, 100, own, {}},
        {own, 200, {946, 612}, {2, 0, 0}},
        // 589 / 471 and 351 / 281 are not 1.25: the zoomed size is drawn at the zoom itself
        {framed, 125, {589, 351}, {1.25, 0, 0}},
        // resized by its frame: twice as wide, as high; the design fits the height, centred across
        {own, 100, {946, 306}, {1, 236, 0}},
        {own, 200, {473, 612}, {1, 0, 153}},
        // maximised on a 1280 x 1024 screen, from any zoom
        {own, 300, {1280, 1000}, {1280.0 / 473, 0, (1000 - 828) / 2}},
        {own, 100, {0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const TLayout l = LayoutIn(c.area, c.zoom, c.client);
        SCOPED_TRACE(std::to_string(c.client.width) + " x " + std::to_string(c.client.height));
        EXPECT_DOUBLE_EQ(l.scale, c.layout.scale);
        EXPECT_EQ(l.x, c.layout.x);
        EXPECT_EQ(l.y, c.layout.y);
    }
}

// The verdict and the set's end stand beside the window as it is drawn.
TEST(BoxPlaces, ScaleWithTheWindowFromItsCorner) {
    EXPECT_EQ(BoxPlace(kVerdictPlace, 67, 98, {}), (TPoint{67 + 155, 98 + 60}));
    EXPECT_EQ(BoxPlace(kVerdictPlace, 67, 98, {2, 0, 0}), (TPoint{67 + 310, 98 + 120}));
    EXPECT_EQ(BoxPlace(kSetCompletePlace, 0, 0, {1.25, 0, 0}), (TPoint{25, 38}));  // 37.5 rounds up
    EXPECT_EQ(BoxPlace(kVerdictPlace, 10, 20, {1.5, 40, 3}), (TPoint{10 + 40 + 233, 20 + 3 + 90}));

    GameFixture f;
    f.window.layout = {2, 0, 0};
    f.Click(&TGame::buStartClick);
    f.window.Advance(6 * 3000);
    ASSERT_EQ(f.S().phase, 7);
    f.Answer(std::to_string(f.S().expectedAnswer));
    ASSERT_FALSE(f.window.boxes.empty());
    EXPECT_EQ(f.window.boxes[0].x, 67 + 310);
    EXPECT_EQ(f.window.boxes[0].y, 98 + 120);
}

}  // namespace
}  // namespace ossiby::testing
