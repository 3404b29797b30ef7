// The settings table: every row sound, a value read by its row's rules, and
// the manual page listing exactly the table's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "core/settings.h"
#include "core/settings_rows.h"

namespace ossiby::testing {
namespace {

// message with "(key in ossiby/ossiby.ini)" in place of "(key in the page address)".
std::string AsInFile(std::string message, const std::string& key) {
    const std::string inAddress = "(" + key + " in the page address)";
    const std::size_t at = message.find(inAddress);
    return at == std::string::npos ? "" : message.replace(at, inAddress.size(), "(" + key + " in ossiby/ossiby.ini)");
}

TEST(SettingsTable, EveryRowIsSound) {
    std::set<std::string> keys;
    std::vector<std::optional<std::string> TSettings::*> texts;
    for (const TSettingRow& row : TheSettings()) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(keys.insert(row.key).second) << "a second row for the key";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), row.text), 0) << "a second row reading the same text";
        texts.push_back(row.text);
        EXPECT_EQ(&Setting(row.key), &row);
        EXPECT_TRUE(row.step >= 1 && row.minimum <= row.maximum);
        const std::string help = row.help;
        EXPECT_TRUE(!help.empty() && help.back() == '.' && help.find('\n') == std::string::npos) << help;
        // Its own default is a value it takes without a word.
        if (row.byDefault) {
            TSettings s;
            s.*row.text = row.byDefault;
            EXPECT_EQ(ReadSetting(row, s).refused, nullptr);
        }
        // A value it can refuse has a message for each store, the same words
        // but for where the value was found.
        const bool refuses = row.type != SettingType::Word && row.type != SettingType::Language;
        EXPECT_EQ(row.notValid.inFile != nullptr, refuses);
        // A row of the desktop's alone is never read from the page address.
        const bool inAddress = row.applied != SettingApplied::OnTheDesktop;
        for (const TSettingMessage& m : {row.notValid, row.outOfRange}) {
            EXPECT_EQ(m.inFile != nullptr && inAddress, m.inAddress != nullptr);
            if (m.inFile && inAddress) {
                EXPECT_EQ(AsInFile(m.inAddress, row.key), m.inFile);
            }
        }
    }
    EXPECT_THROW(Setting("paceMs"), std::out_of_range);
}

TEST(SettingsTable, AValueIsReadByItsRow) {
    // A percentage in steps, as a zoom would be, and a word.
    const TSettingRow percent{"zoom", SettingType::Number, "100", 100, 300, 25, {},
                              {"zoom not a number in the file", "zoom not a number in the address"},
                              {"zoom not allowed in the file", "zoom not allowed in the address"},
                              "Zoom.", &TSettings::pace, SettingApplied::AtStartUp};
    const TSettingRow word{"kind", SettingType::Word, "1", 0, 0, 1, {"1"}, {nullptr, nullptr}, {nullptr, nullptr},
                           "Kind.", &TSettings::problemKind, SettingApplied::AtStartUp};
    const TSettingRow seedLike = Setting("seed");
    const struct {
        const TSettingRow& row;
        std::optional<std::string> text;
        SettingsStore store;
        std::optional<std::int64_t> number;
        std::string word;
        const char* refused;
    } cases[] = {
        {percent, std::nullopt, SettingsStore::File, 100, "", nullptr},
        {percent, "125", SettingsStore::File, 125, "", nullptr},
        {percent, "$12C", SettingsStore::File, 300, "", nullptr},
        {percent, "110", SettingsStore::File, 100, "", "zoom not allowed in the file"},
        {percent, "325", SettingsStore::PageAddress, 100, "", "zoom not allowed in the address"},
        {percent, "75", SettingsStore::File, 100, "", "zoom not allowed in the file"},
        {percent, "big", SettingsStore::PageAddress, 100, "", "zoom not a number in the address"},
        {percent, "", SettingsStore::File, 100, "", "zoom not a number in the file"},
        {word, "2 hard", SettingsStore::File, std::nullopt, "2", nullptr},
        {word, " 2", SettingsStore::File, std::nullopt, "", nullptr},
        {word, std::nullopt, SettingsStore::File, std::nullopt, "1", nullptr},
        // No default: nothing, refused or absent.
        {seedLike, std::nullopt, SettingsStore::File, std::nullopt, "", nullptr},
        {seedLike, "-1", SettingsStore::File, std::nullopt, "", seedLike.notValid.inFile},
        {seedLike, "$FFFFFFFF", SettingsStore::File, 4294967295, "", nullptr},
    };
    // What a control or --help offers.
    EXPECT_EQ(AllowedValues(percent), "100..300 in steps of 25");
    EXPECT_EQ(AllowedValues(word), "1");
    EXPECT_EQ(AllowedValues(Setting("readAloud")), "0|1");
    const std::vector<std::string> languages = SettingChoices(Setting("language"));
    EXPECT_EQ(languages.front(), "en");
    EXPECT_NE(std::find(languages.begin(), languages.end(), "de"), languages.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.key) + " " + c.text.value_or("(absent)"));
        TSettings s;
        s.store = c.store;
        s.*c.row.text = c.text;
        const TSettingValue v = ReadSetting(c.row, s);
        EXPECT_EQ(v.number, c.number);
        EXPECT_EQ(v.text, c.word);
        EXPECT_STREQ(v.refused, c.refused);
    }
}

// The Settings window's rows: each setting once, in the window's order, each
// with its label, and each list with the texts a parent reads.
TEST(SettingsTable, TheWindowShowsEveryRowInItsOrder) {
    std::vector<std::string> keys;
    for (const TSettingRow* row : ShownSettings()) {
        keys.push_back(row->key);
        EXPECT_TRUE(row->shown.label && *row->shown.label) << row->key;
        // A list: the kinds, the languages, and a number of a few values (the zoom's steps, the terms).
        const bool isList = row->type == SettingType::Word || row->type == SettingType::Language ||
                            (row->type == SettingType::Number && (row->maximum - row->minimum) / row->step <= 20);
        EXPECT_EQ(row->shown.control == SettingControl::Choice, isList) << row->key;
        EXPECT_EQ(row->shown.control == SettingControl::OnOff, row->type == SettingType::Flag) << row->key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"pace", "language", "readAloud", "listening", "adaptivePace", "ownPace",
                                              "keepProgress", "problemKind", "terms", "adaptiveLevel", "seed", "zoom",
                                              "highContrast"}));
    EXPECT_STREQ(Setting("pace").shown.label, "Seconds each number stays on screen");
    EXPECT_STREQ(Setting("seed").shown.label, "Class number (the same sums for everyone with it)");

    // The computer's language first (no key), then each language by its own name.
    const std::vector<TSettingChoice> languages = ShownChoices(Setting("language"));
    ASSERT_GE(languages.size(), 4u);
    EXPECT_EQ(languages[0].value, "");
    EXPECT_EQ(languages[0].text, "The computer's language");
    std::set<std::pair<std::string, std::string>> named;
    for (const TSettingChoice& c : languages) named.insert({c.value, c.text});
    for (const auto& l :
         {std::pair<std::string, std::string>{"de", "Deutsch"}, {"fr", "Fran\u00e7ais"}, {"es", "Espa\u00f1ol"}, {"en", "English"}})
        EXPECT_EQ(named.count(l), 1u) << l.first;
    EXPECT_EQ(LanguageOwnName("xx"), "xx");

    // Every kind the game makes, by its description, and only those.
    const std::vector<TSettingChoice> kinds = ShownChoices(Setting("problemKind"));
    ASSERT_EQ(kinds.size(), ProblemKinds().size());
    EXPECT_EQ(kinds[0].value, "1");
    EXPECT_EQ(kinds[0].text, "Small sums, as the game began");
    EXPECT_EQ(Setting("problemKind").choices.size(), ProblemKinds().size());
}

// The keys the manual page's SETTINGS section gives an entry of its own: ".BI key= ...".
std::set<std::string> ManualPageKeys(std::istream& page) {
    std::set<std::string> keys;
    bool inSettings = false;
    for (std::string line; std::getline(page, line);) {
        if (line.rfind(".SH ", 0) == 0) inSettings = line == ".SH SETTINGS";
        else if (inSettings && line.rfind(".BI ", 0) == 0) keys.insert(line.substr(4, line.find('=') - 4));
    }
    return keys;
}

TEST(SettingsTable, TheManualPageDocumentsEveryKeyAndNoOther) {
    std::ifstream page(OSSIBY_SOURCE_DIR "/data/ossiby.6");
    ASSERT_TRUE(page) << "data/ossiby.6 not found";
    std::set<std::string> keys;
    for (const TSettingRow& row : TheSettings()) keys.insert(row.key);
    EXPECT_EQ(ManualPageKeys(page), keys);

    std::istringstream other(".SH SETTINGS\n.BI pace= ms\n.SH FILES\n.BI stray= x\n");
    EXPECT_EQ(ManualPageKeys(other), std::set<std::string>{"pace"});
}

}  // namespace
}  // namespace ossiby::testing
