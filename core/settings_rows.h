// The settings as a settings window shows them: for each row of the table
// its control, its label and explanation in the game's language, its choices
// with their texts, the value the store holds and how it reads, and what a
// value typed or drawn into the control becomes. Both Settings windows, the
// desktop's and the page's, draw this and decide none of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"

namespace ossiby {

// The rows a settings window shows, in its order.
std::vector<const TSettingRow*> ShownSettings();

// One entry of a settings window's list: the value the store keeps (empty for
// the key left out) and the text shown, in the game's language.
struct TSettingChoice {
    std::string value;
    std::string text;
    bool operator==(const TSettingChoice& o) const { return value == o.value && text == o.text; }
};
// What a window's list offers for a Choice row, in its order: each value as
// the row names it (the problem kinds by their descriptions, a number's steps
// in percent); for a language, the computer's language, then each language
// by its own name.
std::vector<TSettingChoice> ShownChoices(const TSettingRow& row);

// A language by its own name ("Deutsch" for "de"); the tag itself for one the
// list does not name.
std::string LanguageOwnName(const std::string& language);

// A number of seconds kept as milliseconds, with one decimal, or as many as
// its milliseconds need (1.25), never rounded; "." before the decimals.
int SecondsDecimals(std::int64_t milliseconds);
std::string PaceSecondsText(std::int64_t milliseconds);

// One row as a window opens it, from the settings as the store gives them.
struct TShownRow {
    const TSettingRow* row = nullptr;
    SettingControl control = SettingControl::None;
    std::string label;        // in the game's language
    std::string explanation;  // the row's own, or its help where it has none
    // Choice: the list, with the store's value at its end where the list
    // lacks it (a value written by hand), named as the store writes it.
    std::vector<TSettingChoice> choices;
    // The value as the control writes it back: milliseconds, a choice's
    // value, 0 or 1, the class number; empty for the key left out.
    std::string value;
    // The value as the control shows it: seconds, the choice's text, the number.
    std::string valueText;
    // The store's own text for the key, as written; empty for none. The
    // desktop shows its file's class number so, refused or not (Save then
    // says what is wrong with it).
    std::string written;
    // What the control offers: Seconds, in milliseconds; a number, its row's range.
    std::int64_t least = 0, most = 0, step = 1;
};
TShownRow ShownRow(const TSettingRow& row, const TSettings& settings);

// What a value typed into a number's control becomes once the control takes
// it: the nearest it offers, in steps from its least, and never beyond its
// least or most (a row's own value outside them, as the store holds it, is
// shown as it is until changed).
std::int64_t NearestOffered(const TShownRow& shown, double typed);
// A value of the row's control as it shows it: seconds for Seconds, else the number.
std::string OfferedText(const TShownRow& shown, std::int64_t value);

// The class number "New number" puts in its control: the row's number for a
// random 32-bit value the front end draws (the page from the browser's secure
// random numbers, the desktop from the system's source). The row takes every
// 32-bit value, so each value drawn is the number itself.
std::string NewClassNumber(std::uint32_t drawn);

// The line under the keep-progress explanation: where the progress file is,
// its path as the front end writes it.
std::string WhereKeptText(const std::string& path);
// What a settings window says when Save cannot write the settings file: its
// path, and what went wrong as the system says it.
std::string NotSavedText(const std::string& path, const std::string& error);

// The row a settings window gives "New number": the one with the class
// number's control; nullptr where the table has none.
const TSettingRow* ClassNumberRow();

}  // namespace ossiby
