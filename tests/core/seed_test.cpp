// The seed: every player with the same seed gets the same problems and praise.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

namespace ossiby::testing {
namespace {

// One line per problem of a set answered right at once: its terms as the
// labels show them, the total, and the verdict box's text.
std::string PlaySet(GameFixture& f) {
    std::string lines;
    f.Click(&TGame::buStartClick);
    for (int problem = 0; problem < 20; ++problem) {
        f.window.Advance(6 * f.S().paceMs);
        std::string line;
        for (int i = 1; i <= 6; ++i) line += (i > 1 ? " " : "") + f.Label(TermLabel(i));
        const std::size_t boxes = f.window.boxes.size();
        line += " = " + std::to_string(f.S().expectedAnswer);
        f.Answer(std::to_string(f.S().expectedAnswer));
        line += " | " + f.window.boxes.at(boxes).text;
        lines += line + "\n";
    }
    return lines;
}

TSettings WithSeed(std::optional<std::string> seed, SettingsStore store = SettingsStore::File) {
    TSettings s{std::nullopt, std::nullopt};
    s.seed = std::move(seed);
    s.store = store;
    return s;
}

// The set the browser test plays from the same seed (tests/web).
TEST(Seed, ASetFromSeed42IsTheOneBothFrontEndsPlay) {
    std::ifstream file(OSSIBY_SOURCE_DIR "/tests/core/seed-42-set.txt");
    std::stringstream expected;
    expected << file.rdbuf();
    ASSERT_FALSE(expected.str().empty());
    GameFixture f(WithSeed("42"), 999);  // the clock's reading plays no part
    EXPECT_EQ(PlaySet(f), expected.str());
}

// Kind 6, whose totals go below 0, from the same seed: the set the browser test plays too.
TEST(Seed, ASetOfKindSixFromSeed42IsTheOneBothFrontEndsPlay) {
    std::ifstream file(OSSIBY_SOURCE_DIR "/tests/core/seed-42-kind-6-set.txt");
    std::stringstream expected;
    expected << file.rdbuf();
    TSettings s = WithSeed("42");
    s.problemKind = "6";
    GameFixture f(s, 999);
    const std::string played = PlaySet(f);
    EXPECT_EQ(played, expected.str());
}

// Twelve terms of kind 7 from the same seed, each as its label showed it
// while the terms ran: the problems the browser test plays too.
TEST(Seed, TwelveTermsFromSeed42AreTheOnesBothFrontEndsPlay) {
    std::ifstream file(OSSIBY_SOURCE_DIR "/tests/core/seed-42-twelve-terms.txt");
    std::stringstream expected;
    expected << file.rdbuf();
    ASSERT_FALSE(expected.str().empty());
    TSettings s = WithSeed("42");
    s.problemKind = "7";
    s.terms = "12";
    GameFixture f(s, 999);
    std::string lines;
    f.Click(&TGame::buStartClick);
    for (int problem = 0; problem < 5; ++problem) {
        std::string line;
        for (int term = 0; term < 12; ++term) {
            ASSERT_EQ(f.window.VisibleTerms().size(), 1u);
            line += (term > 0 ? " " : "") + f.Label(TermLabel(f.window.VisibleTerms()[0]));
            f.window.Advance(f.S().paceMs);
        }
        lines += line + " = " + std::to_string(f.S().expectedAnswer) + "\n";
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
    EXPECT_EQ(lines, expected.str());
}

TEST(Seed, TheSameSeedGivesTheSameProblemsWhateverTheClockAndTheAnswers) {
    GameFixture a(WithSeed("$2A"), 1), b(WithSeed("42"), 86399999);
    const std::string set = PlaySet(a);
    // Waiting and wrong answers draw nothing: b's child hesitates and errs
    // on every problem, and meets a's problems all the same.
    std::string terms;
    b.Click(&TGame::buStartClick);
    for (int problem = 0; problem < 20; ++problem) {
        b.window.Advance(6 * 3000 + 7000);
        b.Answer("99");
        for (int i = 1; i <= 6; ++i) terms += (i > 1 ? " " : "") + b.Label(TermLabel(i));
        terms += " = " + std::to_string(b.S().expectedAnswer) + " | Right ! \n";
        b.Answer(std::to_string(b.S().expectedAnswer));
    }
    std::string withoutPraise;  // after a wrong answer no praise is added
    std::istringstream lines(set);
    for (std::string line; std::getline(lines, line);) withoutPraise += line.substr(0, line.find(" | ")) + " | Right ! \n";
    EXPECT_EQ(terms, withoutPraise);
}

TEST(Seed, Setting) {
    const struct {
        const char* name;
        std::optional<std::string> seed;
        std::uint32_t state;  // the generator's state after start-up
        bool message;
    } cases[] = {
        {"absent: the clock", std::nullopt, 12345, false},
        {"zero", "0", 0, false},
        {"decimal", "42", 42, false},
        {"leading blanks and a plus", "  +42", 42, false},
        {"hexadecimal after $", "$2a", 42, false},
        {"hexadecimal after 0x", "0xFFFFFFFF", 4294967295u, false},
        {"the largest", "4294967295", 4294967295u, false},
        {"one beyond", "4294967296", 12345, true},
        {"negative", "-1", 12345, true},
        {"empty", "", 12345, true},
        {"a word", "class 4b", 12345, true},
        {"trailing blank", "42 ", 12345, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f(WithSeed(c.seed));
        EXPECT_EQ(TGamePeer::Random(f.game).Seed(), c.state);
        if (!c.message) {
            EXPECT_TRUE(f.window.boxes.empty());
            continue;
        }
        ASSERT_EQ(f.window.boxes.size(), 1u);
        EXPECT_EQ(f.window.boxes[0].text, Setting("seed").notValid.inFile);
        EXPECT_EQ(f.window.title, "Ossiby");  // start-up went on
    }
    GameFixture page(WithSeed("x", SettingsStore::PageAddress));
    ASSERT_EQ(page.window.boxes.size(), 1u);
    EXPECT_EQ(page.window.boxes[0].text, Setting("seed").notValid.inAddress);
}

}  // namespace
}  // namespace ossiby::testing
