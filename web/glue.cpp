// The game in a web page: the entry points the page's script calls (front.js
// starts the game, the controls and timers call back), each into the one
// game, with the page's window (web_window.cpp), storage and clock
// (page_store.cpp) and settings (settings_source.cpp).
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/design.h"
#include "core/game.h"
#include "core/progress_view.h"
#include "core/settings.h"
#include "runtime/convert.h"
#include "runtime/translate.h"
#include "web/catalogues.h"
#include "web/classlink.h"
#include "web/json.h"
#include "web/page_store.h"
#include "web/settings_source.h"
#include "web/test_hooks.h"
#include "web/web_window.h"

// clang-format off
// The "Progress" link's text, the records' header line, and whether the
// player keeps progress.
EM_JS(void, page_progress_link, (const char* text, const char* header, int keep), {
    OssibyPage.progressLink(UTF8ToString(text), UTF8ToString(header), keep !== 0);
});
// The "Settings" link's text.
EM_JS(void, page_settings_link, (const char* text), { OssibySettings.link(UTF8ToString(text)); });
// The settings dialog as JSON; resolves once closed (a saved choice reloads the page).
EM_ASYNC_JS(void, page_settings_view, (const char* view), {
    await OssibySettings.view(JSON.parse(UTF8ToString(view)));
});
// clang-format on

namespace ossiby {
namespace {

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

// The settings dialog: for each setting in the window's order, its label,
// help, control and the value the game started with.
std::string SettingsView() {
    std::vector<std::string> rows;
    for (const TSettingRow* shown : ShownSettings()) {
        const TSettingRow& row = *shown;
        if (row.applied == SettingApplied::OnTheDesktop) continue;  // the page is sized by the browser
        const TSettingValue v = ReadSetting(row, started);
        const SettingControl kind = row.shown.control;
        const char* control = kind == SettingControl::Seconds ? "seconds"
                              : kind == SettingControl::OnOff ? "switch"
                              : kind == SettingControl::ClassNumber ? "number"
                                                                    : "list";
        std::string value;
        if (row.type == SettingType::Language) value = started.language ? SupportedLanguage(*started.language) : "";
        else if (row.type == SettingType::Word) value = v.text;
        else if (v.number) value = std::to_string(*v.number);
        std::vector<std::string> choices;
        if (kind == SettingControl::Choice)
            for (const TSettingChoice& c : ShownChoices(row))
                choices.push_back(TJsonObject().Text("value", c.value).Text("name", c.text).Closed());
        const bool seconds = kind == SettingControl::Seconds;
        const std::int64_t least = seconds ? row.shown.leastOffered : row.minimum,
                           most = seconds ? row.shown.mostOffered : row.maximum,
                           step = seconds ? row.shown.offeredStep : row.step;
        const char* explanation = row.shown.explanation ? row.shown.explanation : row.help;
        rows.push_back(TJsonObject()
                           .Text("key", row.key)
                           .Text("label", Tr(row.shown.label))
                           .Text("help", Tr(explanation))
                           .Text("control", control)
                           .Text("value", value)
                           .Field("least", std::to_string(least))
                           .Field("most", std::to_string(most))
                           .Field("step", std::to_string(step))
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

std::unique_ptr<TGame> game;

}  // namespace
}  // namespace ossiby

using namespace ossiby;

extern "C" {

// The settings come from the page address. The game speaks the address's
// language if it has it, else the first of the browser's languages
// (comma-separated, most wanted first) that it has.
EMSCRIPTEN_KEEPALIVE void ossiby_start(const char* browserLanguages) {
    started = PageSettings();
    const TSettings& settings = started;
    std::vector<std::string> preferences;
    if (settings.language) preferences.push_back(*settings.language);
    for (std::string& l : LanguageList(browserLanguages ? browserLanguages : "", ',')) preferences.push_back(std::move(l));
    ChooseLanguage(FirstSupported(preferences));
    const TPageWindow page = OpenPageWindow(DesignFor(settings));
    game = std::make_unique<TGame>(page.window, page.voice, PageStore(), PageClock());
    game->Start(settings);
    page_progress_link(Tr("Progress"), kProgressHeader, game->State().keepProgress);
    page_settings_link(Tr(N_("Settings")));
    HandClassLink();
    game->Shown();  // the page is on screen already
}

// A click on a button, by its control number.
EMSCRIPTEN_KEEPALIVE void ossiby_click(int control) { game->Click(static_cast<Control>(control)); }

// Enter (the keypad's too) in the answer box, with the box's text.
EMSCRIPTEN_KEEPALIVE void ossiby_answer_enter(const char* text) {
    game->AnswerEnter(text ? text : "");
}

// What became of the voice: 1 it has been heard, 0 it has none or failed.
EMSCRIPTEN_KEEPALIVE void ossiby_voice(int heard) {
    heard ? game->OnVoiceHeard() : game->OnVoiceFailed();
}

// The "Progress" link: the view without playing.
EMSCRIPTEN_KEEPALIVE void ossiby_progress() {
    game->ShowProgress();
}

// The "Settings" link: the dialog, while no round runs.
EMSCRIPTEN_KEEPALIVE void ossiby_settings() {
    game->Guarded([] { page_settings_view(SettingsView().c_str()); });
}

// The page is going away: a set in the middle is kept as left.
EMSCRIPTEN_KEEPALIVE void ossiby_leave() {
    game->Close();
}

// Also runs while a box is open, inside its wait: neither tick handler opens
// a box of its own, and an error box then waits its turn (ShowErrorBox).
EMSCRIPTEN_KEEPALIVE void ossiby_tick(int timer) {
#ifdef OSSIBY_TEST_HOOKS
    if (TakePlantedFault(*game, timer)) return;
#endif
    game->Tick(static_cast<TimerId>(timer));
}

}
