// The settings a class link carries: only what the game really plays with.
#include <gtest/gtest.h>

#include "core/class_link.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

const std::optional<std::string> none;

std::string Linked(const TSettings& asked) {
    GameFixture f(asked);
    std::string query;
    for (const ClassSetting& s : ClassLinkSettings(asked, f.S())) query += (query.empty() ? "" : "&") + s.key + "=" + s.value;
    return query;
}

TEST(ClassLink, CarriesTheSettingsTheGamePlaysWith) {
    struct Case {
        const char* name;
        std::optional<std::string> seed, pace, problemKind, language;
        const char* query;
    };
    const Case cases[] = {
        {"nothing chosen: the default pace alone", none, none, none, none, "pace=3000"},
        {"a teacher's link, in its order", "42", "2000", none, "de", "seed=42&pace=2000&language=de"},
        {"the largest seed", "4294967295", none, none, none, "seed=4294967295&pace=3000"},
        {"a seed refused is left out", "4294967296", none, none, none, "pace=3000"},
        {"a pace refused is the one played", none, "0", none, none, "pace=3000"},
        {"a problem kind as the game reads it", none, none, "1 small sums", none, "pace=3000&problemKind=1"},
        {"a language tag as the language it names", none, none, none, "fr-CA", "pace=3000&language=fr"},
        {"a language the game lacks is no choice", none, none, none, "xx", "pace=3000"},
    };
    for (const Case& c : cases) {
        TSettings asked;
        asked.seed = c.seed;
        asked.pace = c.pace;
        asked.problemKind = c.problemKind;
        asked.language = c.language;
        asked.store = SettingsStore::PageAddress;
        EXPECT_EQ(Linked(asked), c.query) << c.name;
    }
}

// A translation without the number's place would show the text alone.
TEST(ClassLink, EveryLanguageKeepsThePlaceOfTheClassNumber) {
    for (const std::string& language : TranslatedLanguages()) {
        SetLanguage(language);
        const ClassLinkWords words = TheClassLinkWords();
        EXPECT_NE(words.classNumber, "Class number: %1") << language;
        EXPECT_NE(words.classNumber.find("%1"), std::string::npos) << language;
    }
    SetLanguage("en");
}

}  // namespace
}  // namespace ossiby::testing
