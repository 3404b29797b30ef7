// The settings as a settings window shows them, row by row.
#include "core/settings_rows.h"

#include <algorithm>
#include <cmath>

#include "core/table_order.h"
#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

// Each language by the name its speakers give it, so a parent finds their own
// whatever language the game speaks now.
constexpr std::pair<const char*, const char*> kLanguageNames[] = {
    {"en", "English"},  {"de", "Deutsch"},     {"fr", "Fran\u00e7ais"},       {"es", "Espa\u00f1ol"},
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"}, {"he", "\u05e2\u05d1\u05e8\u05d9\u05ea"},
    {"hi", "\u0939\u093f\u0928\u094d\u0926\u0940"}, {"ja", "\u65e5\u672c\u8a9e"},
    {"zh_CN", "\u7b80\u4f53\u4e2d\u6587"}, {"it", "Italiano"}, {"nl", "Nederlands"}, {"pl", "Polski"},
    {"pt_BR", "Portugu\u00eas (Brasil)"}, {"tr", "T\u00fcrk\u00e7e"},
};

bool Lists(const std::vector<TSettingChoice>& choices, const std::string& value) {
    return std::any_of(choices.begin(), choices.end(), [&](const TSettingChoice& c) { return c.value == value; });
}

// The value a list shows for a language: the store's text, as the language
// the game has where it has one. The page plays a language it lacks in the
// browser's, and shows it so; the desktop's file keeps it as written.
std::string LanguageValue(const std::string& text, const std::vector<TSettingChoice>& choices, SettingsStore store) {
    const std::string known = text.empty() ? "" : SupportedLanguage(text);
    if (store == SettingsStore::PageAddress) return known;
    return !known.empty() && Lists(choices, known) ? known : text;
}

}  // namespace

std::vector<const TSettingRow*> ShownSettings() {
    std::vector<const TSettingRow*> rows;
    for (const TSettingRow& row : TheSettings())
        if (row.shown.control != SettingControl::None) rows.push_back(&row);
    // Rows of the same order keep the table's.
    SortInTableOrder(rows, [](const TSettingRow& row) { return row.shown.order; });
    return rows;
}

std::string LanguageOwnName(const std::string& language) {
    for (const auto& [tag, name] : kLanguageNames)
        if (language == tag) return name;
    return language;
}

std::vector<TSettingChoice> ShownChoices(const TSettingRow& row) {
    std::vector<TSettingChoice> choices;
    if (row.type == SettingType::Language) {
        // TRANSLATORS: the first entry of the Settings window's list of languages: the key left out.
        choices.push_back({"", Tr("The computer's language")});
        const std::size_t first = choices.size();
        for (const std::string& l : SettingChoices(row)) choices.push_back({l, LanguageOwnName(l)});
        std::sort(choices.begin() + first, choices.end(), [](auto& a, auto& b) { return a.text < b.text; });
        return choices;
    }
    std::vector<std::string> values = SettingChoices(row);
    if (row.type == SettingType::Number)  // a number in steps
        for (std::int64_t n = row.minimum; n <= row.maximum; n += row.step) values.push_back(std::to_string(n));
    for (const std::string& value : values)
        choices.push_back({value, row.shown.choiceText ? Tr(row.shown.choiceText(value).c_str()) : value});
    return choices;
}

int SecondsDecimals(std::int64_t milliseconds) { return milliseconds % 100 == 0 ? 1 : milliseconds % 10 == 0 ? 2 : 3; }

std::string PaceSecondsText(std::int64_t milliseconds) {
    const bool negative = milliseconds < 0;
    const std::int64_t ms = negative ? -milliseconds : milliseconds;
    const std::string thousandths = std::to_string(1000 + ms % 1000).substr(1);
    return (negative ? "-" : "") + std::to_string(ms / 1000) + "." + thousandths.substr(0, SecondsDecimals(ms));
}

TShownRow ShownRow(const TSettingRow& row, const TSettings& settings) {
    TShownRow shown;
    shown.row = &row;
    shown.control = row.shown.control;
    shown.label = Tr(row.shown.label);
    shown.explanation = Tr(row.shown.explanation ? row.shown.explanation : row.help);
    shown.least = row.minimum;
    shown.most = row.maximum;
    shown.step = row.step;
    const TSettingValue v = ReadSetting(row, settings);
    const std::string number = v.number ? std::to_string(*v.number) : "";
    shown.written = (settings.*row.text).value_or("");
    switch (row.shown.control) {
        case SettingControl::Seconds:
            shown.least = row.shown.leastOffered;
            shown.most = row.shown.mostOffered;
            shown.step = row.shown.offeredStep;
            shown.value = number;
            shown.valueText = v.number ? OfferedText(shown, *v.number) : "";
            break;
        case SettingControl::Choice: {
            shown.choices = ShownChoices(row);
            shown.value = row.type == SettingType::Language ? LanguageValue(v.text, shown.choices, settings.store)
                          : row.type == SettingType::Number ? number
                                                            : v.text;
            if (!Lists(shown.choices, shown.value)) shown.choices.push_back({shown.value, shown.value});
            for (const TSettingChoice& c : shown.choices)
                if (c.value == shown.value) shown.valueText = c.text;
            break;
        }
        case SettingControl::OnOff: shown.value = shown.valueText = v.On() ? "1" : "0"; break;
        case SettingControl::ClassNumber: shown.value = shown.valueText = number; break;
        case SettingControl::None: break;
    }
    return shown;
}

std::int64_t NearestOffered(const TShownRow& shown, double typed) {
    const double units = shown.control == SettingControl::Seconds ? typed * 1000 : typed;
    const double steps = std::floor((units - static_cast<double>(shown.least)) / static_cast<double>(shown.step) + 0.5);
    const double nearest = static_cast<double>(shown.least) + steps * static_cast<double>(shown.step);
    return static_cast<std::int64_t>(std::clamp(nearest, static_cast<double>(shown.least), static_cast<double>(shown.most)));
}

std::string OfferedText(const TShownRow& shown, std::int64_t value) {
    return shown.control == SettingControl::Seconds ? PaceSecondsText(value) : std::to_string(value);
}

const TSettingRow* ClassNumberRow() {
    for (const TSettingRow& row : TheSettings())
        if (row.shown.control == SettingControl::ClassNumber) return &row;
    return nullptr;
}

std::string NewClassNumber(std::uint32_t drawn) {
    const TSettingRow& row = *ClassNumberRow();
    // The row's range, from its least, for any range no wider than 32 bits gives.
    const std::uint64_t values = static_cast<std::uint64_t>(row.maximum - row.minimum) + 1;
    return std::to_string(row.minimum + static_cast<std::int64_t>(drawn % values));
}

std::string WhereKeptText(const std::string& path) {
    // TRANSLATORS: under the keep-progress explanation; %1 is the progress file's path.
    return Fill(Tr("Kept in %1"), {LeftToRight(path)});
}

std::string NotSavedText(const std::string& path, const std::string& error) {
    // TRANSLATORS: %1 is the settings file's path, %2 what went wrong, as the system says it.
    return Fill(Tr("The settings could not be saved in %1 (%2). Your choices are still in the window."),
                {LeftToRight(path), error});
}

}  // namespace ossiby
