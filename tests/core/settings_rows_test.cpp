// The settings as a window shows them: each row's value and its text from
// what the store holds, the lists with a hand-written value added, what a
// typed value becomes, and the class number drawn.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/settings_rows.h"
#include "runtime/translate.h"

namespace ossiby::testing {
namespace {

// Each case puts one text in one store, and ShownRow must give the row's value, its text for the
// window, and the written text as it was stored. For example, pace "1250" shows "1.25", while
// "fast" falls back to the default 3000 and shows "3.0".
TEST(SettingsRows, EachRowShowsTheStoresValue) {
    // The expected text of kind 2 is taken from ProblemKinds() rather than copied, so the case
    // follows that list's wording.
    const std::string kindTwo = ProblemKinds()[1].description;
    const struct {
        const char* key;
        std::optional<std::string> text;
        SettingsStore store;
        std::string value, valueText;
        bool added;  // the value added at the list's end
    } cases[] = {
        {"pace", std::nullopt, SettingsStore::File, "3000", "3.0", false},
        {"pace", "1250", SettingsStore::File, "1250", "1.25", false},
        {"pace", "20", SettingsStore::PageAddress, "20", "0.02", false},
        {"pace", "fast", SettingsStore::File, "3000", "3.0", false},
        {"language", std::nullopt, SettingsStore::File, "", "The computer's language", false},
        {"language", "fr_FR.UTF-8", SettingsStore::File, "fr", "Fran\u00e7ais", false},
        // A language the game lacks: the file's as written, the page's as the browser's.
        {"language", "xx", SettingsStore::File, "xx", "xx", true},
        {"language", "xx", SettingsStore::PageAddress, "", "The computer's language", false},
        {"problemKind", "2", SettingsStore::File, "2", kindTwo, false},
        {"problemKind", "9 hard", SettingsStore::File, "9", "9", true},
        {"zoom", "150", SettingsStore::File, "150", "150 %", false},
        {"zoom", "110", SettingsStore::File, "100", "100 %", false},
        {"readAloud", "1", SettingsStore::File, "1", "1", false},
        {"readAloud", "yes", SettingsStore::File, "0", "0", false},
        {"seed", "$FF", SettingsStore::PageAddress, "255", "255", false},
        {"seed", "abc", SettingsStore::File, "", "", false},
        {"seed", std::nullopt, SettingsStore::File, "", "", false},
    };
    for (const auto& c : cases) {
        // Failures are tagged with the key and the text, or "(absent)" when there is none.
        SCOPED_TRACE(std::string(c.key) + " " + c.text.value_or("(absent)"));
        const TSettingRow& row = Setting(c.key);
        TSettings s;
        s.store = c.store;
        // The row's member pointer picks which TSettings field gets the case's text, so one loop
        // covers every key.
        s.*row.text = c.text;
        const TShownRow shown = ShownRow(row, s);
        EXPECT_EQ(shown.control, row.shown.control);
        EXPECT_EQ(shown.value, c.value);
        EXPECT_EQ(shown.valueText, c.valueText);
        // The written text is kept as stored even when it is refused ("fast") or cut ("9 hard"),
        // and it is empty only when absent.
        EXPECT_EQ(shown.written, c.text.value_or(""));
        if (shown.control == SettingControl::Choice) {
            const std::vector<TSettingChoice> list = ShownChoices(row);
            // For example, problemKind "9 hard" reads as "9", which is not a listed kind, so the
            // list grows by one and ends with {"9", "9"}.
            EXPECT_EQ(shown.choices.size(), list.size() + (c.added ? 1 : 0));
            if (c.added) {
                EXPECT_EQ(shown.choices.back(), (TSettingChoice{c.value, c.value}));
            }
        }
    }
}

// Every shown row copies the row's label, and its explanation is the row's own or, failing that,
// its help.
TEST(SettingsRows, TheExplanationIsTheRowsOwnOrItsHelp) {
    for (const TSettingRow* row : ShownSettings()) {
        SCOPED_TRACE(row->key);
        const TShownRow shown = ShownRow(*row, TSettings{});
        EXPECT_EQ(shown.label, row->shown.label);
        EXPECT_EQ(shown.explanation, row->shown.explanation ? row->shown.explanation : row->help);
    }
    // readAloud has no explanation of its own, while pace has one that differs from its help.
    EXPECT_EQ(ShownRow(Setting("readAloud"), TSettings{}).explanation, Setting("readAloud").help);
    EXPECT_NE(ShownRow(Setting("pace"), TSettings{}).explanation, Setting("pace").help);
    // Seconds offer the row's own steps; a number its range.
    const TShownRow pace = ShownRow(Setting("pace"), TSettings{});
    // Pace is kept in milliseconds, so the window offers 300 to 10000 in steps of 100.
    EXPECT_EQ(std::make_tuple(pace.least, pace.most, pace.step), std::make_tuple(300, 10000, 100));
    const TShownRow seed = ShownRow(Setting("seed"), TSettings{});
    // The class number spans the whole unsigned 32-bit range in steps of 1.
    EXPECT_EQ(std::make_tuple(seed.least, seed.most, seed.step), std::make_tuple(0, 4294967295, 1));
}

// Milliseconds become seconds with at least one decimal and with trailing zeros after the first
// dropped: 1250 gives "1.25", 3000 gives "3.0", 1 gives "0.001" and 0 gives "0.0".
TEST(SettingsRows, SecondsHaveOneDecimalOrAsManyAsTheyNeed) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {3000, "3.0"}, {10000, "10.0"}, {1250, "1.25"}, {1255, "1.255"}, {1050, "1.05"}, {20, "0.02"}, {1, "0.001"}, {0, "0.0"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(PaceSecondsText(ms), text) << ms;
}

// A value typed in the shown unit (seconds for pace, percent for zoom) is snapped to the nearest
// step and clamped to the range. For example, 1.25 s is 1250 ms, halfway between 1200 and 1300,
// and becomes 1300; zoom 112 is below the 112.5 midpoint and becomes 100; -4 becomes 300.
TEST(SettingsRows, ATypedValueBecomesTheNearestOffered) {
    const TShownRow pace = ShownRow(Setting("pace"), TSettings{});
    const TShownRow zoom = ShownRow(Setting("zoom"), TSettings{});
    const struct {
        const TShownRow& shown;
        double typed;
        std::int64_t becomes;
    } cases[] = {
        {pace, 1.24, 1200}, {pace, 1.25, 1300}, {pace, 1.26, 1300}, {pace, 0.25, 300}, {pace, -4, 300}, {pace, 99, 10000},
        {zoom, 112, 100},   {zoom, 113, 125},   {zoom, 300, 300},   {zoom, 1000, 300},
    };
    for (const auto& c : cases) EXPECT_EQ(NearestOffered(c.shown, c.typed), c.becomes) << c.shown.row->key << " " << c.typed;
}

TEST(SettingsRows, ANewClassNumberIsTheDrawnValueAndTheRowTakesIt) {
    ASSERT_EQ(ClassNumberRow(), &Setting("seed"));
    // The values 0 and 4294967295 are the two ends of uint32, and 2147483648 is just past the
    // signed range; the seed row must accept each of them in decimal.
    for (const std::uint32_t drawn : {0u, 42u, 2147483648u, 4294967295u}) {
        const std::string number = NewClassNumber(drawn);
        EXPECT_EQ(number, std::to_string(drawn));
        TSettings s;
        s.seed = number;
        EXPECT_EQ(ReadSetting(*ClassNumberRow(), s).refused, nullptr) << number;
    }
}

// A path in a sentence: as it is in English, isolated left to right from the right.
TEST(SettingsRows, APathInTheWindowsSentences) {
    EXPECT_EQ(WhereKeptText("/home/ana/.local/share/ossiby/progress.csv"),
              "Kept in /home/ana/.local/share/ossiby/progress.csv");
    EXPECT_EQ(NotSavedText("/etc/ossiby.ini", "Permission denied"),
              "The settings could not be saved in /etc/ossiby.ini (Permission denied). Your choices are still in the "
              "window.");
    // Both texts are built in Hebrew, and English is restored before any check so that the tests
    // after this one run in English.
    SetLanguage("he");
    const std::string kept = WhereKeptText("/p.csv"), notSaved = NotSavedText("/s.ini", "Permission denied");
    SetLanguage("en");
    // The path sits between U+2066 and U+2069 (left-to-right isolate and pop directional isolate),
    // so it reads left to right inside a right-to-left sentence.
    EXPECT_NE(kept.find("\u2066/p.csv\u2069"), std::string::npos) << kept;
    EXPECT_NE(notSaved.find("\u2066/s.ini\u2069"), std::string::npos) << notSaved;
    EXPECT_NE(notSaved.find("Permission denied"), std::string::npos) << notSaved;
}

}  // namespace
}  // namespace ossiby::testing
