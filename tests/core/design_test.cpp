// The rules the window's design table keeps: one row per control in its
// order, the stacking the controls overlap by, a Tab order without gaps, and
// every control inside its parent.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/design.h"
#include "core/game.h"

namespace ossiby::testing {
namespace {

TEST(Design, OneRowPerControlInItsOrderUnderItsOwnName) {
    std::set<std::string> names;
    for (int i = 0; i < kControlCount; ++i) {
        const ControlDesign& d = TheDesign()[i];
        EXPECT_EQ(static_cast<int>(d.control), i) << d.name;
        EXPECT_TRUE(names.insert(d.name).second) << d.name;
        EXPECT_EQ(d.kind == ControlKind::Form, d.control == Control::Form) << d.name;
    }
}

// Labels are drawn on their parent's surface beneath every button, edit box,
// memo and panel; those lie on one another in the order they were made, so
// the About memo covers the buttons and the answer box while "Okay" and the
// score panel lie above it.
TEST(Design, StackingPutsLabelsBeneathAndTheMemoBetween) {
    std::set<int> ranks;
    for (const ControlDesign& d : TheDesign()) {
        if (d.kind == ControlKind::Form) continue;
        EXPECT_TRUE(ranks.insert(d.stack).second) << d.name << " shares its rank";
        for (const ControlDesign& other : TheDesign()) {
            if (d.kind == ControlKind::Label && other.kind != ControlKind::Label && other.kind != ControlKind::Form &&
                other.parent == d.parent) {
                EXPECT_LT(d.stack, other.stack) << d.name << " above " << other.name;
            }
        }
    }
    const Control made[] = {Control::bAbout, Control::bStart,      Control::bHow,   Control::bQuit,
                            Control::eAns,   Control::meAbout, Control::buAboutQuit, Control::pScores};
    for (std::size_t i = 1; i < std::size(made); ++i)
        EXPECT_LT(Design(made[i - 1]).stack, Design(made[i]).stack) << Design(made[i]).name;
}

TEST(Design, TabPlacesRunFromZeroWithoutGaps) {
    std::set<int> places;
    for (const ControlDesign& d : TheDesign())
        if (d.tab >= 0) {
            EXPECT_TRUE(places.insert(d.tab).second) << d.name;
        }
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(*places.begin(), 0);
    EXPECT_EQ(*places.rbegin(), static_cast<int>(places.size()) - 1);
    EXPECT_EQ(Design(Control::bStart).tab, 0);  // first in the Tab order, so it has the focus at start
}

// A control sized by hand lies inside its parent's client area; the window's
// own size is its outer frame's, which only makes its client area smaller.
TEST(Design, EveryControlSitsInsideItsParent) {
    for (const ControlDesign& d : TheDesign()) {
        if (d.kind == ControlKind::Form) continue;
        const ControlDesign& parent = Design(d.parent);
        EXPECT_TRUE(parent.kind == ControlKind::Form || parent.kind == ControlKind::Panel) << d.name;
        EXPECT_GE(d.left, 0) << d.name;
        EXPECT_GE(d.top, 0) << d.name;
        // The memo's design place runs off the window: it fills the client area once start-up aligns it.
        if (d.control == Control::meAbout) continue;
        EXPECT_LE(d.left + d.width, parent.width) << d.name;
        EXPECT_LE(d.top + d.height, parent.height) << d.name;
    }
}

// Only kind 7's terms need room beyond the window's own design: its term
// labels widen to the left, each keeping its right edge, and nothing else moves.
TEST(Design, OnlyKindSevenWidensTheTermLabels) {
    for (const char* kind : {"1", "2", "3", "4", "5", "6", "8", " 7", "07", ""}) {
        EXPECT_EQ(&DesignFor(TSettings{std::nullopt, std::string(kind)}), &TheDesign()) << '"' << kind << '"';
    }
    EXPECT_EQ(&DesignFor(TSettings{}), &TheDesign());
    // A level that follows the child can climb to kind 7 from any kind of the ladder.
    TSettings adaptive{std::nullopt, std::string("2")};
    adaptive.adaptiveLevel = "1";
    EXPECT_NE(&DesignFor(adaptive), &TheDesign());
    adaptive.problemKind = "8";
    EXPECT_EQ(&DesignFor(adaptive), &TheDesign());
    for (const char* kind : {"7", "7 hundreds"}) {
        const WindowDesign& wide = DesignFor(TSettings{std::nullopt, std::string(kind)});
        ASSERT_NE(&wide, &TheDesign()) << kind;
        for (int i = 0; i < kControlCount; ++i) {
            const ControlDesign &d = wide[i], &today = TheDesign()[i];
            const bool term = d.control >= Control::lTerm1 && d.control <= Control::lTerm6;
            EXPECT_EQ(d.left + d.width, today.left + today.width) << d.name;
            EXPECT_EQ(d.width > today.width, term) << d.name;
            EXPECT_EQ(d.top, today.top);
            EXPECT_EQ(d.height, today.height);
            if (term && d.control != Control::lTerm1) {
                EXPECT_LT(wide[i - 1].left + wide[i - 1].width, d.left) << d.name << " clear of the term before it";
            }
        }
        EXPECT_GE(wide[static_cast<int>(Control::lTerm1)].left, 0);
    }
}

}  // namespace
}  // namespace ossiby::testing
