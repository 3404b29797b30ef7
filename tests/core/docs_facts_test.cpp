// The README and the manual page say what the core does: each kind's
// numbers, the level's thresholds, the second try's offer and the zoom's
// steps, read from the core, so that a change to one of them fails here
// until the docs and the settings' messages follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/design.h"
#include "core/ladder.h"
#include "core/level.h"
#include "core/points.h"
#include "core/settings.h"

namespace ossiby::testing {
namespace {

// The file's text with every run of blanks and line ends as one blank.
std::string Flat(const char* path) {
    std::ifstream in(std::string(OSSIBY_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex("\\s+"), " ");
}

std::string N(std::int32_t n) { return std::to_string(n); }

// Each kind's entry as a doc gives it after its marker: "1 to 9, added and
// taken away", from the kind's rule.
std::string KindWords(int kind) {
    const TKindRule& r = KindRule(kind);
    return N(r.lowest) + " to " + N(r.highest) + ", added" + (r.takesAway ? " and taken away" : "") +
           (r.belowZero ? ", with answers below 0 too" : "");
}

TEST(DocsFacts, TheReadmeAndTheManualPageSayWhatTheCoreDoes) {
    const struct {
        const char* path;
        std::string (*marker)(int kind);
    } docs[] = {
        {"README.md", [](int kind) { return "`" + N(kind) + "`: "; }},
        {"data/ossiby.6", [](int kind) { return ".BR " + N(kind) + " : "; }},
    };
    for (const auto& doc : docs) {
        SCOPED_TRACE(doc.path);
        const std::string text = Flat(doc.path);
        ASSERT_FALSE(text.empty());
        const auto says = [&](const std::string& words) { EXPECT_NE(text.find(words), std::string::npos) << words; };
        says("small numbers with sums from " + N(KindOneSum(false)) + " to " + N(KindOneSum(true)));
        for (int kind = kLowestKind + 1; kind <= kHighestKind; ++kind) {
            // "numbers" before the first kind's words alone.
            const std::regex entry(std::regex_replace(doc.marker(kind), std::regex("[.`]"), "\\$&") + "(numbers )?" +
                                   KindWords(kind) + "[;.]");
            EXPECT_TRUE(std::regex_search(text, entry)) << "kind " << kind << ": " << KindWords(kind);
        }
        says("at least " + N(kLevelUpAt) + " of its 20 problems right at the first try");
        says("fewer than " + N(kLevelDownBelow));
        says("starts again from " + N(kSecondTryOffer));
        says("in steps of " + N(kZoomStep) + " up to");
    }
    // The zoom's steps, as its message lists them one by one.
    std::string steps;
    for (int z = kOwnZoom; z <= kLargestZoom; z += kZoomStep)
        steps += (steps.empty() ? "" : z == kLargestZoom ? " or " : ", ") + N(z);
    EXPECT_NE(std::string(Setting("zoom").notValid.inFile).find("should be " + steps + "."), std::string::npos) << steps;
    // The setting's own help and messages say the same thresholds.
    const TSettingRow& level = Setting("adaptiveLevel");
    for (const std::string text : {level.help, level.notValid.inFile, level.notValid.inAddress}) {
        EXPECT_NE(text.find(N(kLevelUpAt) + " right at the first try"), std::string::npos) << text;
        EXPECT_NE(text.find("fewer than " + N(kLevelDownBelow)), std::string::npos) << text;
    }
}

// Kind 1's largest term and the sums' range the docs name, against every
// set of terms the table allows.
TEST(DocsFacts, KindOnesNumbersAreItsTerms) {
    std::int32_t largestTerm = 0, least = 1000, largest = -1000;
    const auto walk = [&](auto& self, std::size_t i, std::int32_t sum) -> void {
        if (i == kKindOneTerms.size()) {
            least = std::min(least, sum);
            largest = std::max(largest, sum);
            return;
        }
        const TKindOneTerm& t = kKindOneTerms[i];
        for (std::int32_t size = t.lowest; size <= t.highest; ++size) {
            largestTerm = std::max(largestTerm, size);
            if (t.sign != TKindOneTerm::TakenAway) self(self, i + 1, sum + size);
            if (t.sign != TKindOneTerm::Added) self(self, i + 1, sum - size);
        }
    };
    walk(walk, 0, 0);
    EXPECT_EQ(KindOneLargestTerm(), largestTerm);
    EXPECT_EQ(KindOneSum(false), least);
    EXPECT_EQ(KindOneSum(true), largest);
}

}  // namespace
}  // namespace ossiby::testing
