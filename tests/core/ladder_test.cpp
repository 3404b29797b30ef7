// The ladder of problem kinds: each kind's ranges and total rule over many
// seeded problems, the texts that name a kind, and the level that follows the child.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/ladder.h"
#include "core/level.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

TSettings Kind(const std::string& kind, const std::string& seed = "7") {
    TSettings s{std::nullopt, kind};
    s.seed = seed;
    return s;
}

TEST(KindNumber, OnlyTheOneCharacterTextsOneToSevenAreKinds) {
    const std::pair<const char*, int> table[] = {{"1", 1}, {"2", 2}, {"7", 7}, {"8", 0}, {"0", 0}, {" 1", 0},
                                                 {"01", 0}, {"2 ", 0}, {"", 0}, {"x", 0}};
    for (const auto& [text, kind] : table) EXPECT_EQ(KindNumber(text), kind) << '"' << text << '"';
}

struct KindCase {
    const char* kind;
    std::int32_t lowest, highest;
    bool takesAway, belowZero;
};

// Over many problems of each kind, as the game makes them from a seed: every
// term in its range, the first added, the running total as the kind allows,
// the answer within what the answer box holds, and taking away common enough.
TEST(LadderKinds, EveryTermInItsRangeAndTheTotalAsTheKindAllows) {
    const KindCase table[] = {{"2", 1, 9, false, false},     {"3", 1, 9, true, false},
                              {"4", 10, 99, false, false},   {"5", 10, 99, true, false},
                              {"6", 10, 99, true, true},     {"7", 100, 999, true, false}};
    for (const KindCase& k : table) {
        SCOPED_TRACE(k.kind);
        GameFixture f(Kind(k.kind));
        int takenAway = 0, belowZero = 0;
        for (int problem = 0; problem < 3000; ++problem) {
            f.game.NewProblem();
            const auto& t = f.S().terms;
            ASSERT_GT(t[0], 0);
            std::int32_t total = 0;
            for (int i = 0; i < 6; ++i) {
                const std::int32_t size = std::abs(t[i]);
                ASSERT_GE(size, k.lowest);
                ASSERT_LE(size, k.highest);
                takenAway += t[i] < 0;
                total += t[i];
                if (!k.belowZero) {
                    ASSERT_GE(total, 0);
                }
                belowZero += total < 0;
                EXPECT_EQ(f.Label(TermLabel(i + 1)), TermText(t[i]));
            }
            ASSERT_EQ(f.S().expectedAnswer, total);
            ASSERT_GE(total, -485);
            ASSERT_LE(total, 5994);
            ASSERT_LE(std::to_string(total).size(), 5u);  // the answer box's five characters
        }
        if (!k.takesAway) {
            EXPECT_EQ(takenAway, 0);
        } else {
            // Of the 15000 terms after the first, at least a fifth taken away.
            EXPECT_GT(takenAway, 3000);
            EXPECT_LT(takenAway, 7500);
        }
        if (k.belowZero) {
            EXPECT_GT(belowZero, 1000);
        }
    }
}

// The sizes and the sign draws replayed from the generator: a term whose sign
// draw takes it away is taken away exactly when the total stays at 0 or above.
TEST(LadderKinds, ATakeAwayThatWouldGoBelowZeroIsAddedInstead) {
    int addedInstead = 0;
    for (const char* kind : {"3", "5", "7"}) {
        const TKindRule& rule = KindRule(KindNumber(kind));
        for (std::uint32_t seed = 0; seed < 500; ++seed) {
            TRandom replay(seed);
            TChain terms;
            TRandom random(seed);
            DrawLadderTerms(KindNumber(kind), random, terms);
            std::int32_t total = 0;
            for (int i = 0; i < 6; ++i) {
                const auto size = static_cast<std::int32_t>(replay.Random(rule.highest - rule.lowest + 1)) + rule.lowest;
                const bool takeAway = i > 0 && replay.Random(2) == 1;
                ASSERT_EQ(terms[i], takeAway && total >= size ? -size : size) << kind << " seed " << seed;
                addedInstead += takeAway && total < size;
                total += terms[i];
            }
            EXPECT_EQ(random.Seed(), replay.Seed());  // no draw more than the sizes and signs
        }
    }
    EXPECT_GT(addedInstead, 0);
}

TEST(LadderKinds, TheSameSeedGivesTheSameProblemsWhateverTheClock) {
    GameFixture a(Kind("6", "42"), 1), b(Kind("6", "42"), 86399999);
    for (int problem = 0; problem < 20; ++problem) {
        a.game.NewProblem();
        b.game.NewProblem();
        ASSERT_EQ(a.S().terms, b.S().terms);
    }
    // The kinds draw apart from each other, kind 1 as it always has.
    GameFixture one(Kind("1", "42")), two(Kind("2", "42"));
    one.game.NewProblem();
    two.game.NewProblem();
    EXPECT_NE(one.S().terms, two.S().terms);
}

TEST(LadderKinds, EveryKindHasItsDescription) {
    for (int kind = kLowestKind; kind <= kHighestKind; ++kind) EXPECT_STRNE(KindDescription(kind), "") << kind;
    EXPECT_STREQ(KindDescription(3), "Numbers 1 to 9, added and taken away");
    EXPECT_STREQ(KindDescription(0), "");
    EXPECT_STREQ(KindDescription(8), "");
}

// Each row: the kind chosen, then the first-try counts of finished sets and
// the kind each leaves for the next set.
struct LevelCase {
    const char* rule;
    int chosen;
    std::vector<std::pair<std::int32_t, int>> sets;
};

TEST(AdaptiveLevel, StepsUpAndDownWithinItsBounds) {
    const LevelCase table[] = {
        {"18 of 20 right at the first try is one kind up", 2, {{18, 3}, {20, 4}}},
        {"17 keeps the kind, 12 too", 3, {{17, 3}, {12, 3}}},
        {"fewer than 12 is one kind down", 2, {{20, 3}, {19, 4}, {11, 3}}},
        {"never below the kind chosen", 4, {{0, 4}, {11, 4}, {18, 5}, {5, 4}, {5, 4}}},
        {"never above 7", 6, {{20, 7}, {20, 7}, {11, 6}}},
        {"kind 1 climbs onto the ladder", 1, {{18, 2}, {0, 1}, {0, 1}}},
    };
    for (const LevelCase& c : table) {
        SCOPED_TRACE(c.rule);
        TAdaptiveLevel level;
        level.Choose(c.chosen);
        EXPECT_EQ(level.Kind(), c.chosen);
        for (const auto& [right, kind] : c.sets) {
            const int before = level.Kind();
            EXPECT_EQ(level.SetFinished(right), kind != before) << right;
            EXPECT_EQ(level.Kind(), kind) << right;
        }
        EXPECT_EQ(level.Chosen(), c.chosen);
    }
}

TEST(AdaptiveLevel, TheBoxSaysBiggerNumbersOrWhatTheNewKindIs) {
    const std::tuple<int, int, const char*> table[] = {
        {3, 4, "Next set: bigger numbers."},
        {6, 7, "Next set: bigger numbers."},
        {1, 2, "Numbers 1 to 9, added"},
        {2, 3, "Numbers 1 to 9, added and taken away"},
        {5, 6, "Numbers 10 to 99, added and taken away, answers below 0 too"},
        {4, 3, "Numbers 1 to 9, added and taken away"},
        {2, 1, "Small sums, as the game began"},
    };
    for (const auto& [from, to, text] : table) EXPECT_STREQ(LevelChangeText(from, to), text) << from << " to " << to;
}

// A set of 20 with a wrong first answer to the first `wrong` problems.
void PlaySet(GameFixture& f, int wrong) {
    f.Click(&TGame::buStartClick);
    for (int i = 0; i < 20; ++i) {
        f.window.Advance(6 * f.S().paceMs);
        if (i < wrong) f.Answer(std::to_string(f.S().expectedAnswer + 1));
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
}

TSettings Adaptive(const std::string& kind, std::optional<std::string> level = "1") {
    TSettings s = Kind(kind);
    s.adaptiveLevel = std::move(level);
    return s;
}

// The boxes after the last verdict of the set just played.
std::vector<std::string> AfterTheSet(const GameFixture& f) {
    std::vector<std::string> texts;
    for (auto it = f.window.boxes.rbegin(); it != f.window.boxes.rend() && it->text != Tr(kSetComplete); ++it)
        texts.insert(texts.begin(), it->text);
    return texts;
}

TEST(AdaptiveLevel, TheGameTakesTheNextSetOneKindUpOrDownAndSaysSo) {
    GameFixture f(Adaptive("2"));
    PlaySet(f, 2);  // 18 right at the first try
    EXPECT_EQ(f.S().problemKind, "3");
    EXPECT_EQ(AfterTheSet(f), std::vector<std::string>{"Numbers 1 to 9, added and taken away"});
    PlaySet(f, 0);
    EXPECT_EQ(f.S().problemKind, "4");
    EXPECT_EQ(AfterTheSet(f), std::vector<std::string>{"Next set: bigger numbers."});
    // The next set's problems are of the new kind.
    f.Click(&TGame::buStartClick);
    for (const std::int32_t t : f.S().terms) EXPECT_GE(t, 10);
    f.window.Advance(6 * f.S().paceMs);
    for (int i = 0; i < 20; ++i) {
        if (i < 9) f.Answer("-1");  // 11 right at the first try
        f.Answer(std::to_string(f.S().expectedAnswer));
        f.window.Advance(6 * f.S().paceMs);
    }
    EXPECT_EQ(f.S().problemKind, "3");
    PlaySet(f, 20);
    PlaySet(f, 20);
    EXPECT_EQ(f.S().problemKind, "2");  // never below the kind chosen
    EXPECT_TRUE(AfterTheSet(f).empty());
}

TEST(AdaptiveLevel, TheBoxThatSaysSoIsReadAloudAndComesAfterWhatAScreenReaderWasTold) {
    TSettings s = Adaptive("2");
    s.readAloud = "1";
    GameFixture f(s);
    PlaySet(f, 0);
    ASSERT_GE(f.window.said.size(), 2u);
    const SaidRecord& level = f.window.said.back();
    EXPECT_EQ(level.words, "Numbers 1 to 9, added and taken away");
    EXPECT_EQ(f.window.said[f.window.said.size() - 2].words, Tr(kSetComplete));
    // Said as its box opens, and the box is the last one, after the end-of-set box.
    EXPECT_EQ(level.boxesSoFar, f.window.boxes.size() - 1);
    EXPECT_EQ(f.window.boxes.back().text, level.words);
    EXPECT_EQ(f.window.heardAt.back().openBoxes, 0);  // everything waiting was told before any box opened
}

TEST(AdaptiveLevel, WithoutItOrWithAKindOffTheLadderTheKindStays) {
    for (const auto& [kind, level] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"2", std::nullopt}, {"2", "0"}, {"8", "1"}}) {
        SCOPED_TRACE(kind + " " + level.value_or("absent"));
        GameFixture f(Adaptive(kind, level));
        PlaySet(f, 0);
        EXPECT_EQ(f.S().problemKind, kind);
        EXPECT_TRUE(AfterTheSet(f).empty());
    }
}

TEST(AdaptiveLevel, AnyOtherValueShowsItsMessage) {
    for (const auto& [store, text] : {std::pair{SettingsStore::File, Setting("adaptiveLevel").notValid.inFile},
                                      std::pair{SettingsStore::PageAddress, Setting("adaptiveLevel").notValid.inAddress}}) {
        TSettings s = Adaptive("3", "yes");
        s.store = store;
        GameFixture f(s);
        ASSERT_EQ(f.window.boxes.size(), 1u);
        EXPECT_EQ(f.window.boxes[0].text, text);
        PlaySet(f, 0);
        EXPECT_EQ(f.S().problemKind, "3");
    }
}

}  // namespace
}  // namespace ossiby::testing
