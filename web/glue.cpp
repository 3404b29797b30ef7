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

#include "core/contrast.h"
#include "core/design.h"
#include "core/game.h"
#include "core/progress_view.h"
#include "core/settings.h"
#include "core/settings_rows.h"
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
// High contrast chosen by hand; the page follows the system's choice itself.
EM_JS(void, page_high_contrast, (int on), { OssibyContrast.choose(on !== 0); });
// The settings dialog as JSON; resolves once closed (a saved choice reloads the page).
EM_ASYNC_JS(void, page_settings_view, (const char* view), {
    await OssibySettings.view(JSON.parse(UTF8ToString(view)));
});
// clang-format on

namespace ossiby {
namespace {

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
    page_high_contrast(HighContrast(settings));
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

// What became of the voice: 1 it has been heard, 0 it has none or failed,
// 2 it has said the newest words to their end.
EMSCRIPTEN_KEEPALIVE void ossiby_voice(int heard) {
    heard == 2 ? game->OnVoiceEnded() : heard ? game->OnVoiceHeard() : game->OnVoiceFailed();
}

// The "Progress" link: the view without playing.
EMSCRIPTEN_KEEPALIVE void ossiby_progress() {
    game->ShowProgress();
}

// The "Settings" link: the dialog, while no round runs.
EMSCRIPTEN_KEEPALIVE void ossiby_settings() {
    if (game->ViewsOffered()) game->Guarded([] { page_settings_view(SettingsView().c_str()); });
}

// The page is going away: a set in the middle is kept as left.
EMSCRIPTEN_KEEPALIVE void ossiby_leave() {
    game->Close();
}

// The Settings dialog's own questions to the core, asked while the game
// waits on the dialog, as a tick is: neither opens a box nor waits. Each text
// stays until the next call.
// "New number": the class number for a random 32-bit value the page draws.
EMSCRIPTEN_KEEPALIVE const char* ossiby_class_number(std::uint32_t drawn) {
    static std::string number;
    number = NewClassNumber(drawn);
    return number.c_str();
}
// A value typed into the key's number control, as the control takes it once
// changed: the nearest it offers, as it shows it.
EMSCRIPTEN_KEEPALIVE const char* ossiby_typed_value(const char* key, double typed) {
    static std::string text;
    const TShownRow shown = ShownRow(Setting(key), started);
    text = OfferedText(shown, NearestOffered(shown, typed));
    return text.c_str();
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
