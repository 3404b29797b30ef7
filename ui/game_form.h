// The game's one window: its controls (built by ui/controls.h), the two
// timers, and the IGameWindow operations the game performs on them.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/design.h"
#include "core/game.h"
#include "core/window.h"
#include "ui/announcer.h"
#include "ui/controls.h"
#include "ui/frame_fit.h"
#include "ui/progress_window.h"

class QTimer;

namespace ossiby {

class TVoice;
struct VoiceEvent;

class TProgressWindow;

class TGameForm : public QWidget, public IGameWindow, public IGameVoice {
public:
    // programPath names the program file: until start-up sets its own, the
    // application's title is derived from it.
    TGameForm(const TSettings& settings, const QString& programPath,
              TimeOfDayClock clock = SystemTimeOfDayMs);
    ~TGameForm() override;

    TGame& Game() { return *game_; }
    QWidget* Widget(Control c) const { return widgets_[static_cast<int>(c)]; }
    QTimer* Timer(TimerId t) const { return timers_[static_cast<int>(t)]; }

    // IGameWindow
    void SetVisible(Control c, bool visible) override;
    void SetCaption(Control c, const std::string& text) override;
    // What a control shows: its caption, the answer box's text, the memo's.
    std::string Caption(Control c) const;
    void SetEnabled(Control c, bool enabled) override;
    void SetFocus(Control c) override;
    void SetAlignClient(Control c) override;
    TLayout Layout() const { return layout_; }  // how the design is drawn now
    // Nothing is drawn for them: the settings' key asks the game (OpenSettings).
    void OfferViews(bool) override {}
    void ArmTimer(TimerId t, std::uint32_t ms) override;
    void DisarmTimer(TimerId t) override;
    void SetApplicationTitle(const std::string& title) override;
    void Terminate() override;
    void ShowMessageAt(const std::string& text, const TBoxPlace& place) override;
    void ShowMessage(const std::string& text) override;
    ModalResult MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) override;
    ModalResult Confirm(const std::string& caption, const std::string& text) override;
    void ShowErrorBox(const std::string& text) override;
    bool ShowProgressView(const TProgressView& view, const TForget& forget) override;
    void Announce(const std::vector<TAnnouncement>& news) override;
    void SetNotification(Control c, bool notification) override;
    // IGameVoice
    void StartVoice(const std::string& language, double speed) override;
    void Say(const std::string& words) override;
    void SetSpeechSpeed(double speed) override;

    // The progress view from the progress file, as after a set.
    void ShowProgress() { game_->ShowProgress(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend struct TGameFormPeer;  // the tests' way in (tests/ui/game_form_peer.h)

    // Ctrl+comma: the Settings window, only while no round runs; saved
    // settings apply at once.
    void OpenSettings();
    // Qt hands the focus to the next control when the focused one is hidden
    // or disabled; the game keeps it on the window instead.
    void KeepFocusOff(QWidget* w);
    void Heard(const VoiceEvent& e);
    // Ctrl+plus, Ctrl+minus, Ctrl+0: the window a step larger, smaller, its own size.
    void Zoom(ZoomKey key);
    // Draws the design as the window's size now asks: every control's place,
    // size and font scaled from the design table.
    void FitDesign();
    void ApplySettings();

    TAnnouncer announcer_;  // first: its accessible interfaces are there before any control
    TControlWidgets widgets_{};
    std::array<QTimer*, 2> timers_{};
    QWidget* alignedClient_ = nullptr;
    TLayout layout_;  // as the controls were built: the design at its own size
    // Right to left, the design is mirrored across its own width, the frame's
    // included: the controls on the window move by what the frame takes of it.
    int mirrorShift_ = 0;
    QString title_;
    // What the speech service reports about the game's messages, on this
    // thread, to a test that listens.
    std::function<void(const VoiceEvent&)> onVoiceEvent_;
    TFrameFit frame_;
    const WindowDesign& design_;  // the places for the kind of problem chosen
    bool terminateRequested_ = false;
    bool shown_ = false;
    bool iconQueued_ = false;
    TProgressFile progressFile_;
    TWallClock wallClock_;
    TProgressWindow* progressView_ = nullptr;  // while it is open
    std::unique_ptr<TGame> game_;
    std::unique_ptr<TVoice> voice_;
    // The game's newest words and the service's number for them once sent;
    // the message whose end was heard last, which may come before its Sent.
    std::uint64_t lastSaid_ = 0;
    std::size_t lastSentId_ = 0, lastEndedId_ = 0;
};

}  // namespace ossiby
