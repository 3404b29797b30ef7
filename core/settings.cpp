// The settings table and the reading of a value by its row.
#include "core/settings.h"

#include "core/design.h"
#include "core/chain.h"
#include "core/ladder.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/convert.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

using T = SettingType;
constexpr std::int64_t kNoLimit = 0;
constexpr TSettingMessage kNone{nullptr, nullptr};

// The value of text by the row's rules, or the message that refuses it.
TSettingValue Take(const TSettingRow& row, const std::string& text, SettingsStore store) {
    TSettingValue v;
    std::optional<std::int64_t> n;
    switch (row.type) {
        case T::Word: v.text = text.substr(0, text.find(' ')); return v;
        case T::Language: v.text = text; return v;
        case T::Flag:
            if (text == "0" || text == "1") n = text == "1";
            break;
        case T::Number:
            if (const auto i = TryStrToInt(text)) n = *i;
            break;
        case T::Unsigned:
            if (const auto u = TryStrToUInt32(text)) n = *u;
            break;
    }
    const bool allowed = n && *n >= row.minimum && *n <= row.maximum && (*n - row.minimum) % row.step == 0;
    if (allowed) v.number = n;
    else v.refused = (n && row.outOfRange.inFile ? row.outOfRange : row.notValid).For(store);
    return v;
}

// A 0 or 1 setting that is off by default, read by the game as it starts,
// and a check box in the settings window.
TSettingRow FlagRow(const char* key, std::optional<std::string> TSettings::*text, const char* help,
                    const char* inFile, const char* inAddress, int order, const char* label,
                    SettingNote note = SettingNote::None) {
    return {key,  T::Flag, "0", 0, 1, 1, {}, {inFile, inAddress}, kNone, help, text, SettingApplied::AtStartUp,
            {SettingControl::OnOff, order, label, nullptr, 0, 0, 1, nullptr, note}};
}

std::vector<std::string> KindNames() {
    std::vector<std::string> names;
    for (const TProblemKind& k : ProblemKinds()) names.push_back(k.kind);
    return names;
}

// A problem kind's description, the text of its entry in a window's list.
std::string KindText(const std::string& kind) {
    for (const TProblemKind& k : ProblemKinds())
        if (kind == k.kind) return k.description;
    return kind;
}

// A size in percent of the window's own.
std::string PercentText(const std::string& percent) { return percent + " %"; }

}  // namespace

// clang-format off
const std::vector<TSettingRow>& TheSettings() {
    static const std::vector<TSettingRow> table = {
        {"pace", T::Number, "3000", 1, 2147483647, 1, {},
         // TRANSLATORS: the message for a pace value in the settings file that is not allowed; a message box
         // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
         {N_("The pace setting (pace in ossiby/ossiby.ini) should be a whole number. It will set how long the "
             "terms of the problem are displayed. Make it 1000 for a speed of 1 second per term"),
          // TRANSLATORS: the message for a pace value in the page address that is not allowed; a message box
          // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
          N_("The pace setting (pace in the page address) should be a whole number. It will set how long the "
             "terms of the problem are displayed. Make it 1000 for a speed of 1 second per term")},
         // A pace of 0 would hold the first term for ever and a negative one
         // would leave "Start Round" disabled for good.
         // TRANSLATORS: the message for a pace value in the settings file that is not allowed; a message box
         // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
         {N_("The pace setting (pace in ossiby/ossiby.ini) should be a whole number above 0. It will set how long "
             "the terms of the problem are displayed. Make it 1000 for a speed of 1 second per term"),
          // TRANSLATORS: the message for a pace value in the page address that is not allowed; a message box
          // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
          N_("The pace setting (pace in the page address) should be a whole number above 0. It will set how long "
             "the terms of the problem are displayed. Make it 1000 for a speed of 1 second per term")},
         // TRANSLATORS: the pace setting's help, one line for a parent under its control and in --help.
         N_("How long each number stays on the screen, in milliseconds (1000 is one second)."),
         &TSettings::pace, SettingApplied::AtStartUp,
         {SettingControl::Seconds, 1,
          // TRANSLATORS: the pace's label in the Settings window, beside a number of seconds.
          N_("Seconds each number stays on screen"),
          // TRANSLATORS: under the pace in the Settings window, one line for a parent.
          N_("More time for a young child or a beginner, less as the sums become easy."), 300, 10000, 100}},
        // TRANSLATORS: the read-aloud setting's help, one line for a parent under its control and in --help.
        FlagRow("readAloud", &TSettings::readAloud, N_("Reads each number aloud as it appears, then the question and the verdict."),
            // TRANSLATORS: the message for a readAloud value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The read-aloud setting (readAloud in ossiby/ossiby.ini) should be 0 or 1. Make it 1 to hear each term read aloud as it appears, or 0 to play in silence"),
            // TRANSLATORS: the message for a readAloud value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The read-aloud setting (readAloud in the page address) should be 0 or 1. Make it 1 to hear each term read aloud as it appears, or 0 to play in silence"),
            // TRANSLATORS: a check box in the Settings window.
            3, N_("Read the numbers aloud"), SettingNote::NeedsSpeechService),
        {"problemKind", T::Word, "1", kNoLimit, kNoLimit, 1, KindNames(), kNone, kNone,
         // TRANSLATORS: the problem kind setting's help, one line for a parent under its control and in --help.
         N_("Which kind of problems the game makes."), &TSettings::problemKind, SettingApplied::AtStartUp,
         // TRANSLATORS: the problem kind's label in the Settings window, beside a list of kinds.
         {SettingControl::Choice, 6, N_("Kind of problems"), nullptr, 0, 0, 1, KindText}},
        {"terms", T::Number, "6", kFewestTerms, kMostTerms, 1, {},
         // TRANSLATORS: the message for a terms value in the settings file that is not allowed; a message box
         // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
         {N_("The terms setting (terms in ossiby/ossiby.ini) should be a whole number from 2 to 12. It sets how many "
             "numbers each problem has. The game will play six, as it began"),
          // TRANSLATORS: the message for a terms value in the page address that is not allowed; a message box
          // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
          N_("The terms setting (terms in the page address) should be a whole number from 2 to 12. It sets how many "
             "numbers each problem has. The game will play six, as it began")},
         kNone,
         // TRANSLATORS: the terms setting's help, one line for a parent under its control and in --help.
         N_("How many numbers each problem has, from 2 to 12; six as the game began."),
         &TSettings::terms, SettingApplied::AtStartUp,
         // TRANSLATORS: the terms' label in the Settings window, beside a list of the numbers 2 to 12.
         {SettingControl::Choice, 6, N_("Numbers in each problem")}},
        // TRANSLATORS: the adaptive pace setting's help, one line for a parent under its control and in --help.
        FlagRow("adaptivePace", &TSettings::adaptivePace, N_("Quickens the pace after right answers and slows it after wrong ones."),
            // TRANSLATORS: the message for an adaptivePace value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The adaptive pace setting (adaptivePace in ossiby/ossiby.ini) should be 0 or 1. Make it 1 for a pace that quickens after right answers and slows after wrong ones, or 0 to keep the pace"),
            // TRANSLATORS: the message for an adaptivePace value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The adaptive pace setting (adaptivePace in the page address) should be 0 or 1. Make it 1 for a pace that quickens after right answers and slows after wrong ones, or 0 to keep the pace"),
            // TRANSLATORS: a check box in the Settings window.
            4, N_("Pace follows the child")),
        {"language", T::Language, "", kNoLimit, kNoLimit, 1, {}, kNone, kNone,
         // TRANSLATORS: the language setting's help, one line for a parent under its control and in --help.
         N_("The language the game speaks; left empty, the one the computer is set to."), &TSettings::language,
         SettingApplied::BeforeTheWindow,
         // TRANSLATORS: the language's label in the Settings window, beside a list of languages.
         {SettingControl::Choice, 2, N_("Language"),
          // TRANSLATORS: under the language in the Settings window: the game is built in one language as it starts.
          N_("The language of the game's texts and voice, from the game's next start.")}},
        // TRANSLATORS: the keep-progress setting's help, one line for a parent under its control and in --help.
        FlagRow("keepProgress", &TSettings::keepProgress, N_("Keeps a record of each set on this computer; nothing is sent anywhere."),
            // TRANSLATORS: the message for a keepProgress value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The keep-progress setting (keepProgress in ossiby/ossiby.ini) should be 0 or 1. Make it 1 to keep a record of each set on this computer, or 0 to keep nothing"),
            // TRANSLATORS: the message for a keepProgress value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The keep-progress setting (keepProgress in the page address) should be 0 or 1. Make it 1 to keep a record of each set on this computer, or 0 to keep nothing"),
            // TRANSLATORS: a check box in the Settings window.
            5, N_("Keep a record of progress on this computer"), SettingNote::WhereKept),
        // TRANSLATORS: the adaptive level setting's help, one line for a parent under its control and in --help.
        FlagRow("adaptiveLevel", &TSettings::adaptiveLevel, N_("Bigger numbers after a set with 18 right at the first try, smaller after one with fewer than 12."),
            // TRANSLATORS: the message for an adaptiveLevel value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The adaptive level setting (adaptiveLevel in ossiby/ossiby.ini) should be 0 or 1. Make it 1 for problems that grow after a set with 18 right at the first try and shrink after one with fewer than 12, or 0 to keep the kind of problem"),
            // TRANSLATORS: the message for an adaptiveLevel value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The adaptive level setting (adaptiveLevel in the page address) should be 0 or 1. Make it 1 for problems that grow after a set with 18 right at the first try and shrink after one with fewer than 12, or 0 to keep the kind of problem"),
            // TRANSLATORS: a check box in the Settings window.
            7, N_("Problems grow with the child")),
        // TRANSLATORS: the listening setting's help, one line for a parent under its control and in --help.
        FlagRow("listening", &TSettings::listening, N_("Says each number aloud and shows none of them, as in a dictation; then the question is said and shown."),
            // TRANSLATORS: the message for a listening value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The listening setting (listening in ossiby/ossiby.ini) should be 0 or 1. Make it 1 to hear each term without seeing it, or 0 to see the terms"),
            // TRANSLATORS: the message for a listening value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The listening setting (listening in the page address) should be 0 or 1. Make it 1 to hear each term without seeing it, or 0 to see the terms"),
            // TRANSLATORS: a check box in the Settings window.
            3, N_("Listen to the numbers (nothing shown)"), SettingNote::NeedsSpeechService),
        // TRANSLATORS: the own-pace setting's help, one line for a parent under its control and in --help.
        FlagRow("ownPace", &TSettings::ownPace, N_("Each number stays until the child presses Space or Enter or taps it; the pace that follows the child stays still."),
            // TRANSLATORS: the message for an ownPace value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The own-pace setting (ownPace in ossiby/ossiby.ini) should be 0 or 1. Make it 1 for each term to stay until the child asks for the next, or 0 for the terms to follow the pace"),
            // TRANSLATORS: the message for an ownPace value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The own-pace setting (ownPace in the page address) should be 0 or 1. Make it 1 for each term to stay until the child asks for the next, or 0 for the terms to follow the pace"),
            // TRANSLATORS: a check box in the Settings window.
            4, N_("Next number when I am ready")),
        {"seed", T::Unsigned, nullptr, 0, 4294967295, 1, {},
         // TRANSLATORS: the message for a seed value in the settings file that is not allowed; a message box
         // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
         {N_("The seed setting (seed in ossiby/ossiby.ini) should be a whole number from 0 to 4294967295. With the same "
             "seed every player gets the same problems; without one the game draws new problems each time"),
          // TRANSLATORS: the message for a seed value in the page address that is not allowed; a message box
          // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
          N_("The seed setting (seed in the page address) should be a whole number from 0 to 4294967295. With the same "
             "seed every player gets the same problems; without one the game draws new problems each time")}, kNone,
         // TRANSLATORS: the seed setting's help, one line for a parent under its control and in --help.
         N_("Gives everyone with the same seed the same problems; left empty, new problems each time."),
         &TSettings::seed, SettingApplied::AtStartUp,
         {SettingControl::ClassNumber, 8,
          // TRANSLATORS: the seed's label in the Settings window, beside a number a teacher gives the class.
          N_("Class number (the same sums for everyone with it)"),
          // TRANSLATORS: under the class number in the Settings window, one line for a parent or a teacher.
          N_("Children with the same number get the same sums; left empty, new sums each time.")}},
        {"zoom", T::Number, "100", kOwnZoom, kLargestZoom, kZoomStep, {},
         // TRANSLATORS: a message box at start-up, as wide as it needs; zoom and ossiby/ossiby.ini stay as they are.
         {N_("The zoom setting (zoom in ossiby/ossiby.ini) should be 100, 125, 150, 175, 200, 225, 250, 275 or 300. "
             "It sets how large the window is drawn, in percent of its own size: make it 200 for a window twice as "
             "large"),
          nullptr},
         kNone,
         // TRANSLATORS: the zoom setting's help, one line for a parent under its control and in --help.
         N_("How large the window is drawn, in percent of its own size; Ctrl+plus and Ctrl+minus change it."),
         &TSettings::zoom, SettingApplied::OnTheDesktop,
         // TRANSLATORS: the zoom's label in the desktop's Settings window, beside a list of sizes.
         {SettingControl::Choice, 9, N_("Size of the game"), nullptr, 0, 0, 1, PercentText}},
        // TRANSLATORS: the high-contrast setting's help, one line for a parent under its control and in --help.
        FlagRow("highContrast", &TSettings::highContrast, N_("Draws every text black on white, the keys outlined and the focus in a thick frame; on by itself where the computer asks for more contrast."),
            // TRANSLATORS: the message for a highContrast value in the settings file that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The high-contrast setting (highContrast in ossiby/ossiby.ini) should be 0 or 1. Make it 1 to draw the game black on white with outlined keys, or 0 for its usual colours"),
            // TRANSLATORS: the message for a highContrast value in the page address that is not allowed; a message box
            // of its own, which grows to fit; one paragraph; the key and the file name stay as they are.
            N_("The high-contrast setting (highContrast in the page address) should be 0 or 1. Make it 1 to draw the game black on white with outlined keys, or 0 for its usual colours"),
            // TRANSLATORS: a check box in the Settings window.
            10, N_("High contrast")),
    };
    return table;
}
// clang-format on

const TSettingRow& Setting(std::string_view key) {
    for (const TSettingRow& row : TheSettings())
        if (key == row.key) return row;
    throw std::out_of_range("No setting is called " + std::string(key));
}

TSettingValue ReadSetting(const TSettingRow& row, const TSettings& settings) {
    const std::optional<std::string>& text = settings.*row.text;
    TSettingValue given;
    if (text) {
        given = Take(row, *text, settings.store);
        if (!given.refused) return given;
    }
    TSettingValue v = row.byDefault ? Take(row, row.byDefault, settings.store) : TSettingValue{};
    v.refused = given.refused;
    return v;
}

std::vector<std::string> SettingChoices(const TSettingRow& row) {
    switch (row.type) {
        case T::Flag: return {"0", "1"};
        case T::Word: return row.choices;
        case T::Language: {
            std::vector<std::string> languages{"en"};
            for (std::string& l : TranslatedLanguages()) languages.push_back(std::move(l));
            return languages;
        }
        case T::Number:
        case T::Unsigned: break;
    }
    return {};
}

const std::vector<TProblemKind>& ProblemKinds() {
    static const std::vector<TProblemKind> kinds = [] {
        static const char* const names[] = {"1", "2", "3", "4", "5", "6", "7"};
        std::vector<TProblemKind> all;
        for (int kind = kLowestKind; kind <= kHighestKind; ++kind) all.push_back({names[kind - 1], KindDescription(kind)});
        return all;
    }();
    return kinds;
}

std::string AllowedValues(const TSettingRow& row) {
    if (row.type == T::Number || row.type == T::Unsigned) {
        std::string range = std::to_string(row.minimum) + ".." + std::to_string(row.maximum);
        return row.step == 1 ? range : range + " in steps of " + std::to_string(row.step);
    }
    std::string line;
    for (const std::string& c : SettingChoices(row)) line += (line.empty() ? "" : "|") + c;
    return line.empty() ? "text" : line;
}

}  // namespace ossiby
