// The game's window in a web page: each IGameWindow operation is handed to
// the page's script (front.js, the object OssibyPage). Boxes are awaited
// through Asyncify, so the handler that opened one carries on once it has closed.
#include "web/web_window.h"

#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/design.h"
#include "core/game.h"
#include "core/help_about_quit.h"
#include "core/progress_view.h"
#include "core/spoken.h"
#include "core/texts.h"
#include "runtime/convert.h"
#include "runtime/translate.h"
#include "web/box_codes.h"
#include "web/json.h"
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
EM_JS(void, page_offer_views, (int offered), { OssibyPage.offerViews(offered !== 0); });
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
EM_JS(void, page_speech_speed, (double speed), { OssibyPage.speechSpeed(speed); });
// kind: a BoxIcon; buttons: 0 OK, 1 Yes and No; x, y: a point of the design
// beside the game area, the box's left edge there or (byRightEdge 1) its
// right one, centred along a negative coordinate; the default button's
// BoxAnswer (OK, else Yes, unless it is No). Resolves to a BoxAnswer.
EM_ASYNC_JS(int, page_box, (int kind, const char* caption, const char* text, int buttons, int x, int y,
                            int byRightEdge, int defaultAnswer), {
    return await OssibyPage.box(kind, UTF8ToString(caption), UTF8ToString(text), buttons, x, y, byRightEdge !== 0,
                                defaultAnswer);
});
// The progress view as JSON, drawn in place if it is open; resolves to 1 when
// "Forget all progress" is pressed, the view still open, 2 once "Practise
// these again" has closed it, or 0 once it is closed.
EM_ASYNC_JS(int, page_progress_view, (const char* view), {
    return await OssibyPage.progressView(JSON.parse(UTF8ToString(view)));
});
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

using ossiby::Json;  // beside the progress view's own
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
    void OfferViews(bool offered) override { page_offer_views(offered); }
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
        return Box(BoxIcon::Question, caption, text, MsgDlgButtons::mbYesNo, kCentred, BoxAnswer::No);
    }

    // The page scales the game area itself and places a box from the design's own coordinates (fit.js).
    void ShowMessageAt(const std::string& text, const TBoxPlace& place) override {
        Box(BoxIcon::None, title_, text, MsgDlgButtons::mbOK, place);
    }
    void ShowMessage(const std::string& text) override {
        Box(BoxIcon::None, title_, text, MsgDlgButtons::mbOK, kCentred);
    }
    ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) override {
        const bool information = kind == MsgDlgType::mtInformation;
        return Box(information ? BoxIcon::Information : BoxIcon::None, information ? TheBoxWords().information : title_,
                   text, buttons, kCentred);
    }
    // Only one call into the game can wait on a box: a fault met in a tick
    // while another box is open has its box shown once that one is done.
    void ShowErrorBox(const std::string& text) override {
        if (page_box_open()) page_error_later(title_.c_str(), text.c_str());
        else Box(BoxIcon::Error, title_, text, MsgDlgButtons::mbOK, kCentred);
    }

private:
    static int Id(Control c) { return static_cast<int>(c); }
    static constexpr TBoxPlace kCentred{-1, -1, false};  // the page centres a box along a negative coordinate
    static ModalResult Box(BoxIcon icon, const std::string& caption, const std::string& text, MsgDlgButtons buttons,
                           const TBoxPlace& place, BoxAnswer defaultAnswer = BoxAnswer::Ok) {
        const auto answer = static_cast<BoxAnswer>(page_box(static_cast<int>(icon), caption.c_str(), text.c_str(),
                                                            buttons == MsgDlgButtons::mbYesNo, place.x, place.y,
                                                            place.byRightEdge, static_cast<int>(defaultAnswer)));
        if (answer == BoxAnswer::Yes) return ModalResult::mrYes;
        return answer == BoxAnswer::No ? ModalResult::mrNo : ModalResult::mrOk;
    }

    std::string title_;
};

std::string Json(const TProgressView& v) {
    using Text = std::string TProgressView::*;
    static constexpr std::pair<const char*, Text> kTexts[] = {
        {"title", &TProgressView::title}, {"chartHeading", &TProgressView::chartHeading},
        {"chartSvg", &TProgressView::chartSvg}, {"chartText", &TProgressView::chartText},
        {"tableHeading", &TProgressView::tableHeading}, {"secondTryHeading", &TProgressView::secondTryHeading},
        {"reviewedSet", &TProgressView::reviewedSet},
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

}  // namespace

TPageWindow OpenPageWindow(const WindowDesign& design) {
    static std::unique_ptr<TWebWindow> window;
    window = std::make_unique<TWebWindow>(design);
    return {*window, *window};
}

}  // namespace ossiby
