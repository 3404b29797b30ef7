// What the game says aloud, and when: the words of each term as it appears,
// the question, the verdicts and the end of a set.
#include <gtest/gtest.h>

#include "core/spoken.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

TEST(Speech, TermsAreSaidWithTheirSignAsAWord) {
    const struct {
        std::int32_t term;
        const char* words;
    } cases[] = {
        {7, "plus seven"},  {-2, "minus two"},    {0, "plus zero"},  {4, "plus four"},
        {14, "plus fourteen"}, {-8, "minus eight"}, {10, "plus ten"}, {19, "plus nineteen"},
        // No term the game draws is this wide: the digits, in any language.
        {20, "plus 20"},    {-2147483647 - 1, "minus 2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(TermWords(c.term), c.words) << c.term;
}

TEST(Speech, ReadAloudSetting) {
    const struct {
        std::optional<std::string> value;
        bool on;
        bool box;
    } cases[] = {
        {std::nullopt, false, false}, {"0", false, false}, {"1", true, false},
        {"", false, true},            {"yes", false, true}, {"01", false, true}, {"1 ", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("(absent)"));
        TSettings s;
        s.readAloud = c.value;
        GameFixture f(s);
        EXPECT_EQ(f.S().readAloud, c.on);
        ASSERT_EQ(f.window.boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(f.window.boxes[0].text, Setting("readAloud").notValid.inFile);
        }
    }
}

TSettings VoiceOn(const char* pace = "1000") {
    TSettings s;
    s.pace = pace;
    s.readAloud = "1";
    return s;
}

// Each term's words are said the moment its label alone is shown, the
// question's once it is on screen, and nothing more until the player answers.
TEST(Speech, ARoundSaysEachTermAsItAppearsThenTheQuestion) {
    GameFixture f(VoiceOn());
    f.Click(&TGame::buStartClick);
    f.window.Advance(10000);
    const auto& said = f.window.said;
    ASSERT_EQ(said.size(), 7u);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(said[i - 1].words, TermWords(f.S().terms[i - 1]));
        EXPECT_EQ(said[i - 1].at, (i - 1) * 1000);
        EXPECT_EQ(said[i - 1].visibleTerms, std::vector<int>{i});
    }
    EXPECT_EQ(said[6].words, kQuestionWords);
    EXPECT_EQ(said[6].at, 6000);
    EXPECT_TRUE(said[6].questionVisible);
}

// The verdict is said as its box opens; a right answer's next problem then
// starts with its first term.
TEST(Speech, VerdictsAreSaidAsTheirBoxOpens) {
    GameFixture f(VoiceOn());
    f.Click(&TGame::buStartClick);
    f.window.Advance(6000);
    f.window.said.clear();
    const std::string sum = std::to_string(f.S().expectedAnswer);
    f.Answer("999");
    f.Answer(sum);  // right at the second attempt: no praise
    const auto& said = f.window.said;
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0].words, "Wrong");
    EXPECT_EQ(said[0].boxesSoFar, 0u);
    EXPECT_EQ(said[1].words, "Right!");
    EXPECT_EQ(said[1].boxesSoFar, 1u);
    EXPECT_EQ(said[2].words, TermWords(f.S().terms[0]));

    // Right at the first attempt: the praise the box shows.
    f.window.Advance(6000);
    f.window.said.clear();
    f.Answer(std::to_string(f.S().expectedAnswer));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0].words, VerdictWords(true, PraiseWord(f.S().praiseDraw)));
    EXPECT_EQ(f.window.boxes.back().text, std::string("Right ! ") + PraiseWord(f.S().praiseDraw));
}

TEST(Speech, TheEndOfASetIsSaidAsItsBoxOpens) {
    GameFixture f(VoiceOn("10"));
    for (int i = 0; i < 20; ++i) {
        if (i == 0) f.Click(&TGame::buStartClick);
        f.window.Advance(60);
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
    const auto& said = f.window.said;
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.back().words, kSetComplete);
    EXPECT_EQ(said.back().boxesSoFar + 1, f.window.boxes.size());  // the verdict's box, then the end's
    EXPECT_EQ(f.window.boxes.back().text, kSetComplete);
    EXPECT_EQ(said[said.size() - 2].words.rfind("Right!", 0), 0u);
}

// The voice speaks the game's language: the catalogue's words for the terms,
// the question and the verdicts; past the numbers a term can be, the digits,
// which a voice of that language says in its own.
TEST(Speech, EachLanguageSaysItsOwnWords) {
    const struct {
        const char* language;
        const char *seven, *minusTwo, *twentyOne, *question, *wrong;
    } cases[] = {
        {"de", "plus sieben", "minus zwei", "plus 21", "zusammen?", "Leider falsch"},
        {"fr", "plus sept", "moins deux", "plus 21", "au total\u202f?", "Rat\u00e9"},
        {"es", "m\u00e1s siete", "menos dos", "m\u00e1s 21", "\u00bfcu\u00e1nto da?", "Incorrecto"},
        {"en", "plus seven", "minus two", "plus 21", "equal?", "Wrong"},
    };
    struct English {
        ~English() { SetLanguage("en"); }
    } restore;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        EXPECT_EQ(TermWords(7), c.seven);
        EXPECT_EQ(TermWords(-2), c.minusTwo);
        EXPECT_EQ(TermWords(21), c.twentyOne);
        GameFixture f(VoiceOn());
        f.Click(&TGame::buStartClick);
        f.window.Advance(6000);
        f.Answer("999");
        const auto& said = f.window.said;
        ASSERT_EQ(said.size(), 8u);
        EXPECT_EQ(said[6].words, c.question);
        EXPECT_EQ(said[7].words, c.wrong);
    }
}

TEST(Speech, NothingIsSaidWithTheVoiceOff) {
    for (const char* value : {"0", static_cast<const char*>(nullptr)}) {
        TSettings s;
        s.pace = "10";
        if (value) s.readAloud = value;
        GameFixture f(s);
        f.Click(&TGame::buStartClick);
        f.window.Advance(60);
        f.Answer("999");
        f.Answer(std::to_string(f.S().expectedAnswer));
        f.window.Advance(60);
        EXPECT_EQ(f.window.boxes.size(), 2u);
        EXPECT_TRUE(f.window.said.empty());
    }
}

}  // namespace
}  // namespace ossiby::testing
