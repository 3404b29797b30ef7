// The game's settings as one table: each key with its type, default, allowed
// values, messages, one-line help and how a settings window shows it. The
// settings file's reader, the page address, --help, the manual page's check
// and both Settings windows (through settings_rows.h) all read it, so a new
// setting is one row here plus its use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossiby {

// Where the settings come from: the desktop's settings file, or the address
// of the browser version's page. The messages name it.
enum class SettingsStore { File, PageAddress };

// The settings' texts as read from the store; absent keys are empty
// optionals, a key present with an empty value is an empty text.
struct TSettings {
    std::optional<std::string> pace;
    std::optional<std::string> problemKind;
    std::optional<std::string> readAloud = std::nullopt;
    // "de", "fr", ...: the front end chooses the language before the window
    // is built (DesktopLanguage), so the game itself never reads this.
    std::optional<std::string> language = std::nullopt;
    SettingsStore store = SettingsStore::File;
    // The same problems for every player with the same seed.
    std::optional<std::string> seed = std::nullopt;
    std::optional<std::string> adaptivePace = std::nullopt;
    std::optional<std::string> keepProgress = std::nullopt;
    // Bigger or smaller problems after a set, as the child does.
    std::optional<std::string> adaptiveLevel = std::nullopt;
    // How large the window is drawn, in percent of its own size.
    std::optional<std::string> zoom = std::nullopt;
    // How many terms each problem has.
    std::optional<std::string> terms = std::nullopt;
    // The terms said by the voice and never shown.
    std::optional<std::string> listening = std::nullopt;
    // Each term stays until the child asks for the next.
    std::optional<std::string> ownPace = std::nullopt;
    // Every text black on white, the keys outlined (contrast.h).
    std::optional<std::string> highContrast = std::nullopt;
};

enum class SettingType {
    Flag,      // 0 or 1
    Number,    // a whole number as the answer box reads one, from minimum to maximum in steps of step
    Unsigned,  // a whole number from 0 to 4294967295, in the same forms
    Word,      // the text up to its first blank, taken as it is
    Language,  // a language name or a locale name; one the game does not have is English
};

// Who puts the value to use.
enum class SettingApplied {
    AtStartUp,        // the game, once, as it starts
    BeforeTheWindow,  // the front end, before it builds the window
    OnTheDesktop,     // the game as it starts, on the desktop alone: the page is sized by the browser
};

// One message in whole sentences for the translators: naming the settings
// file, and naming the page address.
struct TSettingMessage {
    const char* inFile;
    const char* inAddress;
    const char* For(SettingsStore store) const { return store == SettingsStore::File ? inFile : inAddress; }
};

// How a settings window shows a row.
enum class SettingControl {
    None,         // not in the window (the file keeps it as it is)
    Seconds,      // seconds with one decimal, kept as milliseconds
    Choice,       // one of a list (ShownChoices): the problem kinds, the languages, a number's steps
    OnOff,        // a check box for 0 or 1
    ClassNumber,  // a number typed or drawn, or left empty for none
};

// What a settings window may add under or beside a row, where it can tell.
enum class SettingNote {
    None,
    NeedsSpeechService,  // the read-aloud voice: said where the speech service is missing
    WhereKept,           // the record kept: the file it is kept in
};

struct TSettingShown {
    SettingControl control = SettingControl::None;
    int order = 0;                      // the window shows its rows by this, smallest first
    const char* label = nullptr;        // in English, for Tr()
    const char* explanation = nullptr;  // one line for a parent under the control; nullptr: the row's help
    // Seconds: the values the control offers, in milliseconds. A value outside
    // them that the file holds is shown as it is.
    std::int64_t leastOffered = 0, mostOffered = 0, offeredStep = 1;
    // Choice: each value's text, in English, for Tr(); nullptr: the value itself.
    std::string (*choiceText)(const std::string& value) = nullptr;
    SettingNote note = SettingNote::None;
};

struct TSettingRow {
    const char* key;
    SettingType type;
    // The value's text where the key is absent or its value refused; nullptr
    // for no value at all (the game then does without, as the help says).
    const char* byDefault;
    // Number and Unsigned: the allowed values.
    std::int64_t minimum, maximum, step;
    // Word: the values the game knows; any other is taken all the same.
    std::vector<std::string> choices;
    // For a value that is not allowed; nullptr for a row that takes any.
    TSettingMessage notValid;
    // For a number of the right form outside the allowed ones, where that has
    // its own message; {nullptr, nullptr} where notValid says it.
    TSettingMessage outOfRange;
    // One line in plain words for a parent, shown under the setting's control
    // and by --help; in English, for Tr().
    const char* help;
    // Where the store's text for the key is kept.
    std::optional<std::string> TSettings::*text;
    SettingApplied applied;
    TSettingShown shown = {};
};

// In the order --help lists them.
const std::vector<TSettingRow>& TheSettings();
// The row of key; std::out_of_range for a key the table does not have.
const TSettingRow& Setting(std::string_view key);

// A setting's value as its row reads the store's text: the default's where
// the text is absent or refused, and the message for a refused one.
struct TSettingValue {
    std::optional<std::int64_t> number;  // Flag, Number and Unsigned; empty for no value
    std::string text;                    // Word and Language
    const char* refused = nullptr;       // the message, in English
    bool On() const { return number == 1; }
};
TSettingValue ReadSetting(const TSettingRow& row, const TSettings& settings);

// The values a control may offer for the row, each as its text: 0 and 1, the
// known words, the languages with their catalogues and English. Empty for a
// number, whose range is its row's.
std::vector<std::string> SettingChoices(const TSettingRow& row);
// The kinds of problems the game makes, each with a short description for a
// parent (in English, for Tr()); problemKind takes each kind's name.
struct TProblemKind {
    const char* kind;
    const char* description;
};
const std::vector<TProblemKind>& ProblemKinds();

// The allowed values in a line: "0|1", "1..2147483647", "100..300 in steps of 25".
std::string AllowedValues(const TSettingRow& row);

}  // namespace ossiby
