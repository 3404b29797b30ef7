// The review of a missed chain: its running totals and the slip a first answer points to.
#include <gtest/gtest.h>

#include "core/review.h"
#include "runtime/translate.h"

namespace ossiby::testing {
namespace {

using Terms = TChain;

TEST(Review, TheChainWithItsRunningTotals) {
    // Positive terms print with a plus and a space, negative ones with their sign alone; the
    // running totals follow the colon: 5, 5 - 2 = 3, 3 + 4 = 7, and so on.
    EXPECT_EQ(Review({5, -2, 4, 0, 10, -8}, 9).chain, "+ 5 -2 + 4 + 0 + 10 -8: 5, 3, 7, 7, 17, 9");
    // Totals may fall below zero: 10 - 99 = -89, then -188, and + 17 brings it back to -171.
    EXPECT_EQ(Review({10, -99, -99, 17, -99, -99}, 0).chain, "+ 10 -99 -99 + 17 -99 -99: 10, -89, -188, -171, -270, -369");
}

// An empty slip means no slip is expected, and rule labels a failing row.
struct SlipCase {
    const char* rule;
    Terms terms;
    std::int32_t firstAnswer;
    const char* slip;
};

TEST(Review, NamesTheSlipTheFirstAnswerFits) {
    // + 5 -2 + 4 + 0 + 10 -8 makes 9.
    const Terms chain = {5, -2, 4, 0, 10, -8};
    // The chain makes 9, so a taken-away term added moves the answer by twice its size (9 + 4 =
    // 13), and a term left out moves it by the term once (9 - 4 = 5). The swap rows swap two
    // digits of the total: 71 to 17, 1227 to 1722, -127 to -721. In the {5, -5, 9, 1, 1, 1} row,
    // 22 fits both 12 + 10 and 12 + 2 * 5, and the term slip must win.
    const SlipCase table[] = {
        {"a taken-away term added", chain, 13, "-2 added instead of taken away"},
        {"the last term added", chain, 25, "-8 added instead of taken away"},
        {"an added term taken away", chain, 1, "+ 4 taken away instead of added"},
        {"a term left out", chain, 5, "the + 4 left out"},
        {"a taken-away term left out", chain, 11, "the -2 left out"},
        {"the first term left out", chain, 4, "the + 5 left out"},
        {"ten too many", chain, 19, "ten too many"},
        {"ten too few", {11, 22, 33, 3, 2, 0}, 61, "ten too few"},
        {"the total's two digits swapped", {8, 9, 7, 8, 9, 30}, 17, "two digits swapped"},
        {"two of three digits swapped", {100, 200, 300, 100, 200, 327}, 1722, "two digits swapped"},
        {"a negative total's digits swapped", {10, -50, -50, -50, 10, 3}, -721, "two digits swapped"},
        {"a term taken the wrong way before ten too many", {5, -5, 9, 1, 1, 1}, 22, "-5 added instead of taken away"},
        {"nothing fits", chain, 40, ""},
        {"the right answer is no slip", chain, 9, ""},
        {"digits of another total are no swap", {8, 9, 7, 8, 9, 30}, 170, ""},
        {"three digits moved are no swap", {100, 200, 300, 100, 200, 334}, 4321, ""},
        {"a sign changed is no swap", {10, -50, -50, -50, 10, 3}, 127, ""},
    };
    for (const SlipCase& c : table) EXPECT_EQ(Review(c.terms, c.firstAnswer).slip, c.slip) << c.rule;
}

TEST(Review, TheFirstAnswerWithTheSlipItFits) {
    // With no fitting slip the line ends after the number.
    EXPECT_EQ(Review({5, -2, 4, 0, 10, -8}, 13).answer, "first answer: 13, -2 added instead of taken away");
    EXPECT_EQ(Review({5, -2, 4, 0, 10, -8}, 40).answer, "first answer: 40");
    EXPECT_EQ(Review({10, -50, -50, -50, 10, 3}, -721).answer, "first answer: -721, two digits swapped");
}

TEST(Review, TheSlipIsInThePlayersLanguage) {
    // English is set back before the checks, so the tests after this one run in English even when
    // a check fails.
    SetLanguage("de");
    const std::string slip = Review({5, -2, 4, 0, 10, -8}, 5).slip;
    SetLanguage("en");
    EXPECT_NE(slip, "the + 4 left out");
    // The German slip must still quote the term as + 4.
    EXPECT_NE(slip.find("+ 4"), std::string::npos) << slip;
}

// From the right, the chain, a term and a number each read as alone.
TEST(Review, FromTheRightItsNumbersAreIsolatedLeftToRight) {
    // Puts English back however the test body ends.
    struct English {
        ~English() { SetLanguage("en"); }
    } english;
    // Left-to-right isolate and pop directional isolate, the Unicode marks that keep a span's own
    // order inside right-to-left text.
    const std::string kLri = "\u2066", kPdi = "\u2069";
    for (const char* language : {"ar", "he"}) {
        SetLanguage(language);
        const TReview r = Review({5, -2, 4, 0, 10, -8}, 5);
        EXPECT_EQ(r.chain, kLri + "+ 5 -2 + 4 + 0 + 10 -8: 5, 3, 7, 7, 17, 9" + kPdi) << language;
        EXPECT_NE(r.slip.find(kLri + "+ 4" + kPdi), std::string::npos) << language << ' ' << r.slip;
        EXPECT_NE(r.answer.find(kLri + "5" + kPdi), std::string::npos) << language << ' ' << r.answer;
        // The minus sign is wrapped together with its digits.
        EXPECT_NE(Review({10, -50, -50, -50, 10, 3}, -721).answer.find(kLri + "-721" + kPdi), std::string::npos)
            << language;
    }
}

}  // namespace
}  // namespace ossiby::testing
