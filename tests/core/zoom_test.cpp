// The window drawn larger: the zoom setting, the keys' steps and the design
// scaled as one piece.
#include <gtest/gtest.h>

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
    const struct {
        std::optional<std::string> value;
        int zoom;
        bool told;
    } cases[] = {
        {std::nullopt, 100, false}, {"100", 100, false}, {"125", 125, false}, {"200", 200, false},
        {"300", 300, false},        {"$C8", 200, false},  // whole numbers are read as every setting's are
        {"", 100, true},            {"75", 100, true},    {"110", 100, true},  {"325", 100, true},
        {"0", 100, true},           {"-200", 100, true},  {"200%", 100, true}, {"1.5", 100, true},
        {"99999999999", 100, true},
    };
    for (const auto& c : cases) {
        GameFixture f(WithZoom(c.value));
        const std::string name = c.value.value_or("(absent)");
        EXPECT_EQ(f.S().zoom, c.zoom) << name;
        ASSERT_EQ(f.window.boxes.size(), c.told ? 1u : 0u) << name;
        if (c.told) {
            EXPECT_EQ(f.window.boxes[0].text, kZoomNotValid) << name;
        }
    }
}

}  // namespace
}  // namespace ossiby::testing
