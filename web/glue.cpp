// The game's window in a web page: each IGameWindow operation is handed to
// the page's script (front.js, the object OssibyPage), and the page calls the
// game back through the C entry points at the end. Boxes are awaited through
// Asyncify, so the handler that opened one carries on once it has closed.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/design.h"
#include "core/game.h"
#include "core/help_about_quit.h"
#include "core/progress_view.h"
#include "core/settings.h"
#include "core/settings_rows.h"
#include "core/spoken.h"
#include "core/texts.h"
#include "runtime/convert.h"
#include "runtime/translate.h"
#include "web/box_codes.h"
#include "web/classlink.h"
#include "web/keypad.h"

// clang-format off
// One control of the window's design, with its design text and what a screen
// reader calls it, before the page is built.
EM_JS(void, page_control, (int c, const char* name, const char* kind, int parent, int left, int top, int width,
                           int height, const char* family, int pixelSize, int bold, int black, const char* align,
                           int autoSize, int stack, int tab, int announced, int visible, int maxLength,
                           const char* caption, const char* accessibleName, int number), {
    OssibyPage.control(c, {
        control: c, name: UTF8ToString(name), kind: UTF8ToString(kind), parent, left, top, width, height,
        font: { family: UTF8ToString(family), pixelSize, bold: bold !== 0, black: black !== 0 },
        align: UTF8ToString(align), autoSize: autoSize !== 0, stack, tab, announced: announced !== 0,
        visible: visible !== 0, maxLength, caption: UTF8ToString(caption), accessibleName: UTF8ToString(accessibleName),
        number: number !== 0,
    });
});
EM_JS(void, page_words, (const char* ok, const char* yes, const char* no, const char* closed, const char* stopped), {
    OssibyPage.words(UTF8ToString(ok), UTF8ToString(yes), UTF8ToString(no), UTF8ToString(closed), UTF8ToString(stopped));
});
EM_JS(void, page_create, (const char* language, int rightToLeft), {
    OssibyPage.create(UTF8ToString(language), rightToLeft !== 0);
});
EM_JS(void, page_set_visible, (int c, int visible), { OssibyPage.setVisible(c, visible !== 0); });
EM_JS(void, page_set_caption, (int c, const char* text), { OssibyPage.setCaption(c, UTF8ToString(text)); });
EM_JS(void, page_set_enabled, (int c, int enabled), { OssibyPage.setEnabled(c, enabled !== 0); });
EM_JS(void, page_set_focus, (int c), { OssibyPage.setFocus(c); });
EM_JS(void, page_set_align_client, (int c), { OssibyPage.setAlignClient(c); });
EM_JS(int, page_left, (), { return OssibyPage.left(); });
EM_JS(int, page_top, (), { return OssibyPage.top(); });
EM_JS(void, page_arm_timer, (int t, double ms), { OssibyPage.armTimer(t, ms); });
EM_JS(void, page_disarm_timer, (int t), { OssibyPage.disarmTimer(t); });
EM_JS(void, page_terminate, (), { OssibyPage.terminate(); });
// The texts a screen reader is told now, as a JSON list.
EM_JS(void, page_announce, (const char* texts), { OssibyPage.announce(JSON.parse(UTF8ToString(texts))); });
EM_JS(void, page_set_notification, (int c, int notification), { OssibyPage.setNotification(c, notification !== 0); });
// speed: a multiple of the voice's own pace.
EM_JS(void, page_voice, (const char* language, double speed), { OssibyPage.voice(UTF8ToString(language), speed); });
EM_JS(void, page_say, (const char* words), { OssibyPage.say(UTF8ToString(words)); });
EM_JS(int, page_box_open, (), { return OssibyPage.boxIsOpen() ? 1 : 0; });
// The error box for a fault met while another box is open, shown once that one is done.
EM_JS(void, page_error_later, (const char* caption, const char* text), {
    OssibyPage.errorLater(UTF8ToString(caption), UTF8ToString(text));
});
// The "Progress" link's text, the records' header line, and whether the
// player keeps progress.
EM_JS(void, page_progress_link, (const char* text, const char* header, int keep), {
    OssibyPage.progressLink(UTF8ToString(text), UTF8ToString(header), keep !== 0);
});
// A setting's text as the page address gives it, once decoded, or (kept 1)
// as this device keeps it (settings.js); null for an absent key.
EM_JS(char*, page_setting, (const char* key, int kept), {
    const text = kept ? OssibySettings.kept(UTF8ToString(key)) : OssibyPage.setting(UTF8ToString(key));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// The "Settings" link's text.
EM_JS(void, page_settings_link, (const char* text), { OssibySettings.link(UTF8ToString(text)); });
EM_JS(void, page_speech_speed, (double speed), { OssibyPage.speechSpeed(speed); });
// The wall clock: milliseconds since 1970 and the local offset in minutes.
EM_JS(double, page_now_ms, (), { return Date.now(); });
EM_JS(int, page_offset_minutes, (), { return -new Date().getTimezoneOffset(); });
// Appends records to the page's own storage; 0 if it cannot be written.
EM_JS(int, page_keep_progress, (const char* records), { return OssibyPage.keepProgress(UTF8ToString(records)) ? 1 : 0; });
// Removes every record kept; 0 if they could not be removed.
EM_JS(int, page_forget_progress, (), { return OssibyPage.forgetProgress() ? 1 : 0; });
// Everything kept, or null if the storage cannot be read.
EM_JS(char*, page_progress, (), {
    const text = OssibyPage.readProgress();
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// kind: a BoxIcon; buttons: 0 OK, 1 Yes and No. Resolves to a BoxAnswer.
EM_ASYNC_JS(int, page_box, (int kind, const char* caption, const char* text, int buttons, int x, int y), {
    return await OssibyPage.box(kind, UTF8ToString(caption), UTF8ToString(text), buttons, x, y);
});
// A question that cannot be undone: the question icon, Yes and No, No the
// default. Resolves to 1 for Yes, 2 for No.
EM_ASYNC_JS(int, page_confirm, (const char* caption, const char* text), {
    return await OssibyPage.box(3, UTF8ToString(caption), UTF8ToString(text), true, -1, -1, 2);
});
// The progress view as JSON, drawn in place if it is open; resolves to 1 when
// "Forget all progress" is pressed, the view still open, 2 once "Practise
// these again" has closed it, or 0 once it is closed.
EM_ASYNC_JS(int, page_progress_view, (const char* view), {
    return await OssibyPage.progressView(JSON.parse(UTF8ToString(view)));
});
// The settings dialog as JSON; resolves once closed (a saved choice reloads the page).
EM_ASYNC_JS(void, page_settings_view, (const char* view), {
    await OssibySettings.view(JSON.parse(UTF8ToString(view)));
});
#ifndef OSSIBY_CATALOGUES_INSIDE
// The catalogue of language fetched from the site (catalogue.js): resolves to
// its size in bytes, or -1 where it cannot be had; page_catalogue_copy then
// puts the bytes at at.
EM_ASYNC_JS(int, page_catalogue, (const char* language), {
    return await OssibyCatalogue.fetchImage(UTF8ToString(language));
});
EM_JS(void, page_catalogue_copy, (char* at), { OssibyCatalogue.copy(at); });
// The chosen language's catalogue could not be read: the game plays in English.
EM_JS(void, page_catalogue_missing, (const char* language), { OssibyCatalogue.missing(UTF8ToString(language)); });
#endif
// clang-format on

namespace ossiby {
namespace {

// TRANSLATORS: shown on the page in place of the game after Quit's Yes, since a page cannot close its browser tab.
constexpr const char* kClosedText = N_("The game has closed. Reload the page to start it again.");
// TRANSLATORS: shown on the page in place of the game when the game has met a fault it cannot go on from.
constexpr const char* kStoppedText = N_("The game has stopped because of a fault. Reload the page to start a new game.");

// A box button's caption as it reads: the page has no Alt keys, so the "&"
// before a key letter goes, and "&&" is a plain "&", as the desktop draws them.
std::string WithoutKeyMarks(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

std::string Json(const std::vector<std::string>& list);
std::string Json(const TProgressView& v);

const char* KindName(ControlKind k) {
    switch (k) {
        case ControlKind::Form: return "form";
        case ControlKind::Label: return "label";
        case ControlKind::Button: return "button";
        case ControlKind::Edit: return "edit";
        case ControlKind::Memo: return "memo";
        case ControlKind::Panel: return "panel";
    }
    return "";
}

// As CSS's text-align names it.
const char* AlignName(TextAlign a) { return a == TextAlign::Right ? "right" : a == TextAlign::Centre ? "center" : "left"; }

// The design table as the page builds its elements from it.
void HandOverDesign(const WindowDesign& design) {
    for (const ControlDesign& d : design) {
        page_control(static_cast<int>(d.control), d.name, KindName(d.kind), static_cast<int>(d.parent), d.left, d.top,
                     d.width, d.height, d.font.family, d.font.pixelSize, d.font.bold, d.font.black, AlignName(d.align),
                     d.autoSize, d.stack, d.tab, d.announced, d.visible, d.maxLength, DesignCaption(d.control).c_str(),
                     AccessibleName(d.control).c_str(), ShowsNumber(d.control));
    }
}

class TWebWindow : public IGameWindow, public IGameVoice {
public:
    // The page has no program file: its title before start-up is the one a
    // program named ossiby gets on the desktop.
    explicit TWebWindow(const WindowDesign& design) : title_(DefaultApplicationTitle("ossiby")) {
        HandOverDesign(design);
        const BoxWords words = TheBoxWords();
        page_words(WithoutKeyMarks(words.ok).c_str(), WithoutKeyMarks(words.yes).c_str(),
                   WithoutKeyMarks(words.no).c_str(), Tr(kClosedText), Tr(kStoppedText));
        HandKeypadWords();
        page_create(LanguageTag(CurrentLanguage()).c_str(), RightToLeft());
    }

    void SetVisible(Control c, bool visible) override { page_set_visible(Id(c), visible); }
    void SetCaption(Control c, const std::string& text) override { page_set_caption(Id(c), text.c_str()); }
    void SetEnabled(Control c, bool enabled) override { page_set_enabled(Id(c), enabled); }
    void SetFocus(Control c) override { page_set_focus(Id(c)); }
    void SetAlignClient(Control c) override { page_set_align_client(Id(c)); }
    int Left() const override { return page_left(); }
    int Top() const override { return page_top(); }
    // The page scales the game area itself and places a box from the game's own coordinates.
    TLayout Layout() const override { return {}; }
    void ArmTimer(TimerId t, std::uint32_t ms) override { page_arm_timer(static_cast<int>(t), ms); }
    void DisarmTimer(TimerId t) override { page_disarm_timer(static_cast<int>(t)); }
    void SetApplicationTitle(const std::string& title) override { title_ = title; }
    void Terminate() override { page_terminate(); }
    void Announce(const std::vector<TAnnouncement>& news) override {
        std::vector<std::string> texts;
        for (const TAnnouncement& a : news) texts.push_back(a.text);
        page_announce(Json(texts).c_str());
    }
    void SetNotification(Control c, bool notification) override { page_set_notification(Id(c), notification); }
    void StartVoice(const std::string& language, double speed) override {
        page_voice(LanguageTag(language).c_str(), speed);
    }
    void Say(const std::string& words) override { page_say(words.c_str()); }
    void SetSpeechSpeed(double speed) override { page_speech_speed(speed); }
    // The page keeps the view open while the core forgets, and draws what follows in place.
    bool ShowProgressView(const TProgressView& view, const TForget& forget) override {
        std::optional<TProgressView> after;  // the view since the last "Forget all progress" that changed it
        int answer;
        while ((answer = page_progress_view(Json(after ? *after : view).c_str())) == 1)
            if (std::optional<TProgressView> changed = forget()) after = std::move(changed);
        return answer == 2;
    }
    ModalResult Confirm(const std::string& caption, const std::string& text) override {
        return page_confirm(caption.c_str(), text.c_str()) == 1 ? ModalResult::mrYes : ModalResult::mrNo;
    }

    void ShowMessagePos(const std::string& text, int x, int y) override {
        Box(BoxIcon::None, title_, text, MsgDlgButtons::mbOK, x, y);
    }
    ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) override {
        const bool information = kind == MsgDlgType::mtInformation;
        return Box(information ? BoxIcon::Information : BoxIcon::None, information ? TheBoxWords().information : title_,
                   text, buttons, -1, -1);
    }
    // Only one call into the game can wait on a box: a fault met in a tick
    // while another box is open has its box shown once that one is done.
    void ShowErrorBox(const std::string& text) override {
        if (page_box_open()) page_error_later(title_.c_str(), text.c_str());
        else Box(BoxIcon::Error, title_, text, MsgDlgButtons::mbOK, -1, -1);
    }

private:
    static int Id(Control c) { return static_cast<int>(c); }
    static ModalResult Box(BoxIcon icon, const std::string& caption, const std::string& text, MsgDlgButtons buttons,
                           int x, int y) {
        const auto answer = static_cast<BoxAnswer>(page_box(static_cast<int>(icon), caption.c_str(), text.c_str(),
                                                            buttons == MsgDlgButtons::mbYesNo, x, y));
        if (answer == BoxAnswer::Yes) return ModalResult::mrYes;
        return answer == BoxAnswer::No ? ModalResult::mrNo : ModalResult::mrOk;
    }

    std::string title_;
};

// TRANSLATORS: where the browser version keeps progress, as the progress window's messages name it.
constexpr const char* kPageStorage = N_("this browser's storage for this site");

// The page's own storage, through the page's script.
class TPageStore : public IProgressStore {
public:
    bool Append(const std::string& records) override { return page_keep_progress(records.c_str()) != 0; }
    std::optional<std::string> Read() override {
        char* text = page_progress();
        if (!text) return std::nullopt;
        std::string kept = text;
        std::free(text);
        return kept;
    }
    bool Remove() override { return page_forget_progress() != 0; }
    std::string Where() const override { return Tr(kPageStorage); }
};

class TPageClock : public IWallClock {
public:
    TWallTime Now() const override { return {static_cast<std::int64_t>(page_now_ms()), page_offset_minutes()}; }
};

// A text as a JSON string.
std::string Json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else out += static_cast<char>(c);
    }
    return out + "\"";
}

// A JSON list of values, each written as JSON already.
std::string JsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        if (out.size() > 1) out += ',';
        out += item;
    }
    return out + "]";
}

std::string Json(const std::vector<std::string>& list) {
    std::vector<std::string> items;
    for (const std::string& s : list) items.push_back(Json(s));
    return JsonList(items);
}

// A JSON object put together one field at a time.
class TJsonObject {
public:
    // value: written as JSON already.
    TJsonObject& Field(const char* name, const std::string& value) {
        out_ += out_.size() > 1 ? ",\"" : "\"";
        out_ += name;
        out_ += "\":";
        out_ += value;
        return *this;
    }
    TJsonObject& Text(const char* name, const std::string& text) { return Field(name, Json(text)); }
    std::string Closed() const { return out_ + "}"; }

private:
    std::string out_ = "{";
};

std::string Json(const TProgressView& v) {
    using Text = std::string TProgressView::*;
    static constexpr std::pair<const char*, Text> kTexts[] = {
        {"title", &TProgressView::title}, {"chartHeading", &TProgressView::chartHeading},
        {"chartSvg", &TProgressView::chartSvg}, {"chartText", &TProgressView::chartText},
        {"tableHeading", &TProgressView::tableHeading}, {"secondTryHeading", &TProgressView::secondTryHeading},
        {"practise", &TProgressView::practise}, {"none", &TProgressView::none}, {"noRows", &TProgressView::noRows},
        {"skipped", &TProgressView::skipped}, {"close", &TProgressView::close}, {"forget", &TProgressView::forget},
        {"forgetQuestion", &TProgressView::forgetQuestion}, {"download", &TProgressView::download},
    };
    TJsonObject out;
    for (const auto& [name, text] : kTexts) out.Text(name, v.*text);
    std::vector<std::string> rows, review;
    for (const TProgressRow& r : v.rows)
        rows.push_back(Json(std::vector<std::string>{r.date, r.pace, r.points, r.percent, r.firstTry, r.medianSeconds, r.kind}));
    for (const TReview& r : v.review) review.push_back(Json(std::vector<std::string>{r.chain, r.answer}));
    return out.Field("columns", Json(std::vector<std::string>(v.columns.begin(), v.columns.end())))
        .Field("rows", JsonList(rows))
        .Field("review", JsonList(review))
        .Closed();
}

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

#ifndef OSSIBY_CATALOGUES_INSIDE
// The site's catalogues, each a file of its own, fetched as the game chooses
// its language; each kept for as long as the page is open.
class TPageCatalogues : public ICatalogues {
public:
    std::optional<std::string_view> Image(const std::string& language) override {
        const int size = page_catalogue(language.c_str());
        if (size < 0) return std::nullopt;
        std::string& image = kept_.emplace_back(static_cast<std::size_t>(size), '\0');
        if (size > 0) page_catalogue_copy(image.data());
        return std::string_view(image);
    }

private:
    std::list<std::string> kept_;  // each image stays where it is while others come
};
#endif

// The game's language: the site fetches its catalogue, the one-file game has them all inside.
void ChooseLanguage(const std::string& language) {
#ifdef OSSIBY_CATALOGUES_INSIDE
    SetLanguage(language);
#else
    static TPageCatalogues catalogues;
    if (!SetLanguage(language, catalogues)) page_catalogue_missing(language.c_str());
#endif
}

std::unique_ptr<TWebWindow> window;
TPageStore store;
TPageClock wallClock;
std::unique_ptr<TGame> game;

#ifdef OSSIBY_TEST_HOOKS
// A fault planted by a test: the timer's next tick throws a runtime error with
// this message inside the game's guard, in place of its handler.
struct PlantedFault {
    int timer;
    std::string message;
};
std::optional<PlantedFault> plantedFault;
// How many scope guards a planted fault has left through their destructors:
// one for each fault that reached its box.
int unwoundGuards = 0;
struct TCountsItsUnwinding {
    ~TCountsItsUnwinding() { ++unwoundGuards; }
};

bool TakePlantedFault(int timer) {
    if (!plantedFault || plantedFault->timer != timer) return false;
    const std::string message = std::move(plantedFault->message);
    plantedFault.reset();
    game->Guarded([&] {
        const TCountsItsUnwinding guard;
        throw std::runtime_error(message);
    });
    return true;
}
#endif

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
    window = std::make_unique<TWebWindow>(DesignFor(settings));
    game = std::make_unique<TGame>(*window, *window, store, wallClock);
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
    game->Guarded([] { page_settings_view(SettingsView().c_str()); });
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
    if (TakePlantedFault(timer)) return;
#endif
    game->Tick(static_cast<TimerId>(timer));
}

#ifdef OSSIBY_TEST_HOOKS
// The browser tests' build alone (the site and the one-file game carry
// none): the next tick of the timer throws; the scope guards planted faults
// have left; or the WebAssembly aborts.
EMSCRIPTEN_KEEPALIVE void ossiby_test_plant_tick_fault(int timer, const char* message) {
    plantedFault = PlantedFault{timer, message};
}
EMSCRIPTEN_KEEPALIVE int ossiby_test_unwound_guards() { return unwoundGuards; }
EMSCRIPTEN_KEEPALIVE void ossiby_test_abort() { std::abort(); }
#endif
}
