// What the game asks of its front end: the window's controls, timers and
// boxes, the voice, the progress store and the wall clock, each an interface
// of its own with nothing left to a default. The Qt window, the web page and
// the tests' recording fake implement them.
// Every text that crosses here, either way, is UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ossiby {

// The controls by the names the game's rules call them: a short prefix for
// the kind (l label, lCa the caption label beside a value, b or bu button,
// e edit box, me memo, p panel) and the control's role.
enum class Control {
    Form,          // the window itself: its caption
    lWelcome,      // the line across the top
    bStart,        // "Start Round"
    bHow,          // "How To Play"
    bAbout,        // "About"
    bQuit,         // "Quit", which asks before the game closes
    lWhatDoes,     // "What does....", above the terms as they run
    lEqual,        // "...equal?", the question
    eAns,          // the answer box
    lTerm1,        // the six terms, one label each, left to right
    lTerm2,
    lTerm3,
    lTerm4,
    lTerm5,
    lTerm6,
    meAbout,       // the About text, laid over the window
    buAboutQuit,   // "Okay", which takes the About text away again (it quits About, not the game)
    pScores,       // the score panel
    lPtsSoFar,     // points so far in this set
    lCaPtsSoFar,
    lProbsDone,    // problems done (right answers) in this set
    lCaProbsDone,
    lPerSoFar,     // percent of the possible points
    lCaPerSoFar,
    lPts4Prev,     // the points of the last right answer
    lCaPts4Prev,   // its caption, "Pts For That" or "Pts For Previous"
};
constexpr int kControlCount = static_cast<int>(Control::lCaPts4Prev) + 1;

// The term label that shows term n (1 to 6).
constexpr Control TermLabel(int n) { return static_cast<Control>(static_cast<int>(Control::lTerm1) + n - 1); }
// The label a chain's term i (from 0) runs in: the six in turn, and again
// from the first after the sixth.
constexpr Control TermLabelFor(std::size_t i) { return TermLabel(static_cast<int>(i % 6) + 1); }

enum class TimerId { tOneTerm, tTimeTaken };

// A moment on the wall clock: milliseconds since 1970 in UTC, and the local
// offset from UTC then, in minutes (60 for Central European winter time).
struct TWallTime {
    std::int64_t unixMs = 0;
    int offsetMinutes = 0;
};

// How the window draws its design now: at scale times the design's size,
// the design's corner x, y pixels from its client area's corner (where a
// window larger than the design centres it).
struct TLayout {
    double scale = 1;
    int x = 0, y = 0;

    bool operator==(const TLayout& o) const { return scale == o.scale && x == o.x && y == o.y; }
    bool operator!=(const TLayout& o) const { return !(*this == o); }
};

// Where a box stands beside the window, in the design's own terms: its
// outer corner at x, y of the design (the window's outer corner 0, 0, at the
// design's own size), by its left edge, or by its right edge where the game
// mirrors the design (a language written from right to left). The front end
// draws that point where it draws the design.
struct TBoxPlace {
    int x = 0, y = 0;
    bool byRightEdge = false;
};

enum class MsgDlgType { mtInformation, mtCustom };
enum class MsgDlgButtons { mbOK, mbYesNo };
enum class ModalResult { mrOk, mrYes, mrNo };

struct TProgressView;

// A control whose text a screen reader is told now.
struct TAnnouncement {
    Control control;
    std::string text;
    // It appeared since the last announcements: a front end whose toolkit
    // announces a notification as it is shown has told it already.
    bool appeared = false;
};

// The modal boxes and the progress view; each returns once the player has
// closed it, timers ticking meanwhile.
class IGameBoxes {
public:
    virtual ~IGameBoxes() = default;

    // No icon, the application title as caption, one "OK" (default and
    // escape), beside the window at place.
    virtual void ShowMessageAt(const std::string& text, const TBoxPlace& place) = 0;
    // The same box, centred on the screen.
    virtual void ShowMessage(const std::string& text) = 0;
    // Centred on the screen. Information: caption "Information" and its icon;
    // custom: the application title, no icon. Default button OK, else Yes;
    // escape button No if present, else OK.
    virtual ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) = 0;
    // A question that cannot be undone once answered Yes: the question icon,
    // the caption given, Yes and No, No the default and escape button.
    virtual ModalResult Confirm(const std::string& caption, const std::string& text) = 0;
    // The default exception handler's box: error icon, application title, "OK".
    virtual void ShowErrorBox(const std::string& text) = 0;

    // Shows the progress view and returns once the player has closed it.
    // "Forget all progress" calls forget, with the view still open, and the
    // view then shows what it returns in place; none: nothing changed.
    // True when the view was closed by "Practise these again" (shown only
    // where the view's practise names it).
    using TForget = std::function<std::optional<TProgressView>()>;
    virtual bool ShowProgressView(const TProgressView& view, const TForget& forget) = 0;
};

class IGameWindow : public IGameBoxes {
public:
    // Controls. Hiding or disabling the control that has the keyboard focus
    // leaves the focus on the window itself: no other control takes it.
    virtual void SetVisible(Control c, bool visible) = 0;
    virtual void SetCaption(Control c, const std::string& text) = 0;  // labels, panel, window, edit text
    virtual void SetEnabled(Control c, bool enabled) = 0;
    virtual void SetFocus(Control c) = 0;
    virtual void SetAlignClient(Control c) = 0;  // the control fills the client area from now on
    // The views under the game (Progress, Settings) can be opened from now
    // on, or not: only while "Start Round" can be pressed.
    virtual void OfferViews(bool offered) = 0;

    // Timers: start (or restart) a full period of ms, or stop. The game's
    // TTimer decides when; the window only carries it out.
    virtual void ArmTimer(TimerId t, std::uint32_t ms) = 0;
    virtual void DisarmTimer(TimerId t) = 0;

    // The application object.
    virtual void SetApplicationTitle(const std::string& title) = 0;
    virtual void Terminate() = 0;  // the message loop ends once the running handler has returned

    // A screen reader is told these texts now, in this order. The game decides
    // when: once the running handler has returned, before a box opens and
    // before the focus moves, for the controls still shown.
    virtual void Announce(const std::vector<TAnnouncement>& news) = 0;
    // Whether the announced control c reaches a screen reader as a
    // notification, spoken as it appears, or as a plain label.
    virtual void SetNotification(Control c, bool notification) = 0;
};

// The game's voice.
class IGameVoice {
public:
    virtual ~IGameVoice() = default;
    // Turns the voice on: it says words in the language given ("de"), at
    // speed times its own pace. The front end tells the game what becomes of
    // it (TGame::OnVoiceHeard, TGame::OnVoiceFailed).
    virtual void StartVoice(const std::string& language, double speed) = 0;
    // Says words aloud, cutting off whatever the game was still saying.
    virtual void Say(const std::string& words) = 0;
    // The voice's speed from now on, as StartVoice's.
    virtual void SetSpeechSpeed(double speed) = 0;
};

// Where the progress the player asked the game to keep is stored.
class IProgressStore {
public:
    virtual ~IProgressStore() = default;
    // Appends whole records (core/progress.h), adding the header line to an
    // empty store; false if they could not be written.
    virtual bool Append(const std::string& records) = 0;
    // Everything kept: empty when nothing is; none when the store is there
    // but cannot be read.
    virtual std::optional<std::string> Read() = 0;
    // Removes everything kept; false if it could not be removed.
    virtual bool Remove() = 0;
    // Where the store is, as a player would look for it (a file's path).
    virtual std::string Where() const = 0;
};

// The wall clock, for when a problem was asked and a set ended.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual TWallTime Now() const = 0;
};

}  // namespace ossiby
