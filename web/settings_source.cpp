// The settings the game starts with in a web page, from the page's address
// or as this device keeps them, and the Settings dialog the page draws.
#include "web/settings_source.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/settings_rows.h"
#include "runtime/translate.h"
#include "web/json.h"

// clang-format off
EM_JS(char*, page_setting, (const char* key, int kept), {
    const text = kept ? OssibySettings.kept(UTF8ToString(key)) : OssibyPage.setting(UTF8ToString(key));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// clang-format on

namespace ossiby {

// Every key of the settings table, from the page address or as kept.
TSettings ReadSettings(bool kept) {
    TSettings settings;
    settings.store = SettingsStore::PageAddress;
    for (const TSettingRow& row : TheSettings()) {
        if (row.applied == SettingApplied::OnTheDesktop) continue;  // the page is sized by the browser
        if (char* text = page_setting(row.key, kept)) {
            settings.*row.text = std::string(text);
            std::free(text);
        }
    }
    return settings;
}

bool AnyGiven(const TSettings& settings) {
    for (const TSettingRow& row : TheSettings())
        if (settings.*row.text) return true;
    return false;
}

// The settings the game starts with: the page address's, where it gives any
// (for that visit alone), else those kept on this device.
bool fromAddress = false;
TSettings PageSettings() {
    const TSettings address = ReadSettings(false);
    fromAddress = AnyGiven(address);
    return fromAddress ? address : ReadSettings(true);
}
TSettings started;

// The settings dialog: for each setting in the window's order, the core's
// model of its row (settings_rows.h) with the value the game started with.
std::string SettingsView() {
    std::vector<std::string> rows;
    for (const TSettingRow* row : ShownSettings()) {
        if (row->applied == SettingApplied::OnTheDesktop) continue;  // the page is sized by the browser
        const TShownRow shown = ShownRow(*row, started);
        const SettingControl kind = shown.control;
        const char* control = kind == SettingControl::Seconds ? "seconds"
                              : kind == SettingControl::OnOff ? "switch"
                              : kind == SettingControl::ClassNumber ? "number"
                                                                    : "list";
        std::vector<std::string> choices;
        for (const TSettingChoice& c : shown.choices)
            choices.push_back(TJsonObject().Text("value", c.value).Text("name", c.text).Closed());
        rows.push_back(TJsonObject()
                           .Text("key", row->key)
                           .Text("label", shown.label)
                           .Text("help", shown.explanation)
                           .Text("control", control)
                           .Text("value", shown.value)
                           .Text("valueText", shown.valueText)
                           .Field("least", std::to_string(shown.least))
                           .Field("most", std::to_string(shown.most))
                           .Field("step", std::to_string(shown.step))
                           .Field("choices", JsonList(choices))
                           .Closed());
    }
    // TRANSLATORS: the Save button of the browser's settings dialog when the page address gives the settings.
    const char* save = fromAddress ? Tr(N_("Keep these on this device")) : Tr(N_("Save"));
    return TJsonObject()
        .Text("caption", Tr(N_("Ossiby Settings")))
        .Text("save", save)
        .Text("cancel", Tr(N_("Cancel")))
        // TRANSLATORS: the button beside the class number that draws a new one.
        .Text("newNumber", Tr(N_("New number")))
        // TRANSLATORS: shown when the browser's storage will not take the settings (none, or full).
        .Text("notKept", Tr(N_("The settings could not be kept in this browser's storage for this site.")))
        .Field("rows", JsonList(rows))
        .Closed();
}

}  // namespace ossiby
