// What the game asks of its window: the controls it names and the operations
// it performs on them. The Qt window and the tests' recording fake implement it.
// Every text that crosses here, either way, is UTF-8.
#pragma once

#include <cstdint>
#include <string>

namespace ossiby {

enum class Control {
    Form,  // the window itself: its caption
    lWelcome,
    bStart,
    bHow,
    bAbout,
    bQuit,
    lWhatDoes,
    lEqual,
    eAns,
    lTerm1,
    lTerm2,
    lTerm3,
    lTerm4,
    lTerm5,
    lTerm6,
    meAbout,
    buAboutQuit,
    pScores,
    lPtsSoFar,
    lCaPtsSoFar,
    lProbsDone,
    lCaProbsDone,
    lPerSoFar,
    lCaPerSoFar,
    lPts4Prev,
    lCaPts4Prev,
};
constexpr int kControlCount = static_cast<int>(Control::lCaPts4Prev) + 1;

// The term label that shows term n (1 to 6).
constexpr Control TermLabel(int n) { return static_cast<Control>(static_cast<int>(Control::lTerm1) + n - 1); }

enum class TimerId { tOneTerm, tTimeTaken };

// A moment on the wall clock: milliseconds since 1970 in UTC, and the local
// offset from UTC then, in minutes (60 for Central European winter time).
struct TWallTime {
    std::int64_t unixMs = 0;
    int offsetMinutes = 0;
};

enum class MsgDlgType { mtInformation, mtCustom };
enum class MsgDlgButtons { mbOK, mbYesNo };
enum class ModalResult { mrOk, mrYes, mrNo };

class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    // Controls. Hiding or disabling the control that has the keyboard focus
    // leaves the focus on the window itself: no other control takes it.
    virtual void SetVisible(Control c, bool visible) = 0;
    virtual void SetCaption(Control c, const std::string& text) = 0;  // labels, panel, window, edit text
    virtual std::string Caption(Control c) const = 0;
    virtual void SetEnabled(Control c, bool enabled) = 0;
    virtual void SetFocus(Control c) = 0;
    virtual void SetAlignClient(Control c) = 0;  // the control fills the client area from now on
    virtual int Left() const = 0;                // the window's outer corner, screen coordinates
    virtual int Top() const = 0;

    // Timers: start (or restart) a full period of ms, or stop. The game's
    // TTimer decides when; the window only carries it out.
    virtual void ArmTimer(TimerId t, std::uint32_t ms) = 0;
    virtual void DisarmTimer(TimerId t) = 0;

    // The application object.
    virtual void SetApplicationTitle(const std::string& title) = 0;
    virtual void Terminate() = 0;  // the message loop ends once the running handler has returned

    // Modal boxes; each returns once the player has closed it, timers ticking meanwhile.
    // No icon, the application title as caption, one "OK" (default and escape);
    // the outer left edge at x and top edge at y, each only when it is 0 or more,
    // centred on the screen along an axis whose coordinate is negative.
    virtual void ShowMessagePos(const std::string& text, int x, int y) = 0;
    // Centred on the screen. Information: caption "Information" and its icon;
    // custom: the application title, no icon. Default button OK, else Yes;
    // escape button No if present, else OK.
    virtual ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) = 0;
    // The default exception handler's box: error icon, application title, "OK".
    virtual void ShowErrorBox(const std::string& text) = 0;

    void ShowMessage(const std::string& text) { ShowMessagePos(text, -1, -1); }

    // Says words aloud, cutting off whatever the game was still saying.
    // A window that cannot speak ignores it.
    virtual void Say(const std::string& /*words*/) {}
    // The voice's speed from now on: speech-dispatcher's rate, -100 to 100.
    virtual void SetSpeechRate(int /*rate*/) {}

    // The progress the player asked the game to keep. The wall clock, for
    // when a problem was asked and a set ended.
    virtual TWallTime Now() const { return {}; }
    // Appends whole records (core/progress.h) to the window's store, adding
    // the header line to an empty one; false if they could not be written.
    virtual bool KeepProgress(const std::string& /*records*/) { return true; }
    // Shows the progress view from the store and returns once it is closed.
    virtual void ShowProgress() {}
};

}  // namespace ossiby
