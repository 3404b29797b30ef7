// The rules the window's design table keeps: one row per control in its
// order, the stacking the controls overlap by, a Tab order without gaps, and
// every control inside its parent.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/design.h"
#include "core/game.h"
#include "runtime/translate.h"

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
        const TSettings settings{std::nullopt, std::string(kind)};
        const WindowDesign& wide = DesignFor(settings);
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

// More than six terms: the term labels share the row, each clear of the one
// before and inside the window, in smaller type (smallest for kind 7's), and
// nothing else moves; six or fewer keep the design of their kind.
TEST(Design, AChainOfMoreThanSixSharesTheRowBetweenTheTermLabels) {
    for (const char* terms : {"2", "6", "20"}) {
        TSettings s{std::nullopt, std::string("1")};
        s.terms = terms;
        EXPECT_EQ(&DesignFor(s), &TheDesign()) << terms;
    }
    int kindOneType = 0;
    for (const char* kind : {"1", "7"}) {
        TSettings s{std::nullopt, std::string(kind)};
        s.terms = "7";
        const WindowDesign& d = DesignFor(s);
        for (int i = 0; i < kControlCount; ++i) {
            const bool term = d[i].control >= Control::lTerm1 && d[i].control <= Control::lTerm6;
            if (!term) {
                EXPECT_EQ(d[i].left, TheDesign()[i].left) << d[i].name;
                EXPECT_EQ(d[i].width, TheDesign()[i].width) << d[i].name;
                continue;
            }
            EXPECT_EQ(d[i].top, TheDesign()[i].top);
            EXPECT_GT(d[i].width, DesignFor(TSettings{std::nullopt, std::string(kind)})[i].width) << d[i].name;
            EXPECT_LT(d[i].font.pixelSize, TheDesign()[i].font.pixelSize) << d[i].name;
            EXPECT_GE(d[i].left, 0);
            EXPECT_LE(d[i].left + d[i].width, Design(Control::Form).width);
            if (d[i].control != Control::lTerm1) {
                EXPECT_LT(d[i - 1].left + d[i - 1].width, d[i].left) << d[i].name;
            }
        }
        const int type = d[static_cast<int>(Control::lTerm1)].font.pixelSize;
        if (kindOneType == 0) kindOneType = type;
        else EXPECT_LT(type, kindOneType);
    }
}

TEST(Direction, ArabicAndHebrewAreWrittenFromRightToLeft) {
    struct Case {
        const char* language;
        bool rightToLeft;
    } const cases[] = {
        {"ar", true},     {"he", true},     {"ar_EG.UTF-8", true}, {"he-IL", true}, {"fa", true},
        {"en", false},    {"de", false},    {"pt_BR", false},      {"", false},     {"a", false},
        {"arn", false},   {"hel", false},   {"C", false},          {"heb", false},  {"zh_CN", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RightToLeft(c.language), c.rightToLeft) << '"' << c.language << '"';
}

// Each place reflected across its parent's width: the window's for its own
// controls, the score panel's for the panel's labels.
TEST(Mirror, EachPlaceIsReflectedAcrossItsParentsWidth) {
    const WindowDesign m = Mirrored(TheDesign());
    struct Case {
        Control control;
        int left;
        TextAlign align;
    } const cases[] = {
        {Control::Form, 67, TextAlign::Right},          // the window stays where it is on the screen
        {Control::bStart, 473 - 16 - 100, TextAlign::Centre},
        {Control::bQuit, 473 - 336 - 84, TextAlign::Centre},
        {Control::lWhatDoes, 473 - 24 - 112, TextAlign::Right},
        {Control::eAns, 473 - 296 - 89, TextAlign::Right},
        {Control::lTerm1, 473 - 19 - 45, TextAlign::Left},
        {Control::lTerm6, 473 - 379 - 45, TextAlign::Left},
        {Control::meAbout, 473 - 160 - 241, TextAlign::Right},
        {Control::pScores, 473 - 32 - 393, TextAlign::Centre},
        {Control::lPtsSoFar, 393 - 8 - 41, TextAlign::Left},
        {Control::lCaPts4Prev, 393 - 248 - 128, TextAlign::Right},
    };
    for (const Case& c : cases) {
        const ControlDesign& d = m[static_cast<int>(c.control)];
        EXPECT_EQ(d.left, c.left) << d.name;
        EXPECT_EQ(d.align, c.align) << d.name;
    }
    for (int i = 0; i < kControlCount; ++i) {
        const ControlDesign &d = m[i], &today = TheDesign()[i];
        EXPECT_EQ(d.top, today.top) << d.name;
        EXPECT_EQ(d.width, today.width) << d.name;
        EXPECT_EQ(d.height, today.height) << d.name;
        EXPECT_EQ(d.tab, today.tab) << d.name;
        EXPECT_EQ(d.stack, today.stack) << d.name;
        EXPECT_EQ(d.font, today.font) << d.name;
    }
    const WindowDesign back = Mirrored(m);
    for (int i = 0; i < kControlCount; ++i) {
        EXPECT_EQ(back[i].left, TheDesign()[i].left) << back[i].name;
        EXPECT_EQ(back[i].align, TheDesign()[i].align) << back[i].name;
    }
}

// Mirrored, the first term stands at the right and each later one to its
// left, and the buttons in Tab order run from the right.
TEST(Mirror, TermsAndTabOrderRunFromTheRight) {
    const WindowDesign m = Mirrored(TheDesign());
    auto at = [&](Control c) { return m[static_cast<int>(c)]; };
    for (int i = 2; i <= 6; ++i) EXPECT_LT(at(TermLabel(i)).left, at(TermLabel(i - 1)).left) << i;
    EXPECT_GT(at(Control::bStart).left, at(Control::bHow).left);
    EXPECT_GT(at(Control::bHow).left, at(Control::bAbout).left);
    EXPECT_GT(at(Control::bAbout).left, at(Control::bQuit).left);
}

// The language chosen decides the design the front ends build: mirrored in
// Arabic and Hebrew, kind 7's wide terms mirrored with the rest.
TEST(Mirror, TheDesignForArabicAndHebrewIsMirrored) {
    struct English {
        ~English() { SetLanguage("en"); }
    } english;
    TSettings wide{std::nullopt, std::string("7")}, longWide = wide;
    longWide.terms = "12";
    const WindowDesign wideToday = DesignFor(wide), longWideToday = DesignFor(longWide);
    for (const char* language : {"ar", "he"}) {
        SetLanguage(language);
        ASSERT_TRUE(RightToLeft()) << language;
        const WindowDesign mirrored = Mirrored(TheDesign()), mirroredWide = Mirrored(wideToday),
                           mirroredLong = Mirrored(longWideToday);
        for (int i = 0; i < kControlCount; ++i) {
            EXPECT_EQ(DesignFor(TSettings{})[i].left, mirrored[i].left) << language << ' ' << mirrored[i].name;
            EXPECT_EQ(DesignFor(wide)[i].left, mirroredWide[i].left) << language << ' ' << mirroredWide[i].name;
            EXPECT_EQ(DesignFor(longWide)[i].left, mirroredLong[i].left) << language << ' ' << mirroredLong[i].name;
            EXPECT_EQ(DesignFor(longWide)[i].font.pixelSize, longWideToday[i].font.pixelSize) << mirroredLong[i].name;
        }
    }
    SetLanguage("de");
    EXPECT_EQ(&DesignFor(TSettings{}), &TheDesign());
}

}  // namespace
}  // namespace ossiby::testing
