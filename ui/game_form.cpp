// The window's adapter: the game's operations on its controls, timers,
// boxes, voice and progress, and the window's zoom.
#include "ui/game_form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "core/design.h"
#include "runtime/convert.h"
#include "runtime/translate.h"
#include "ui/contrast.h"
#include "ui/icon.h"
#include "ui/message_boxes.h"
#include "ui/progress_window.h"
#include "ui/qt_text.h"
#include "ui/settings.h"
#include "ui/settings_window.h"
#include "ui/voice.h"

namespace ossiby {

TGameForm::TGameForm(const TSettings& settings, const QString& programPath, TimeOfDayClock clock)
    : title_(ToQt(DefaultApplicationTitle(FromQt(programPath)))), frame_(*this), design_(DesignFor(settings)),
      progressFile_(DefaultProgressPath()) {
    CreateControls(*this, design_, widgets_);
    for (int i = 0; i < 2; ++i) {
        auto* t = new QTimer(this);
        t->setTimerType(Qt::PreciseTimer);
        const auto id = static_cast<TimerId>(i);
        connect(t, &QTimer::timeout, this, [this, id] { game_->Tick(id); });
        timers_[i] = t;
    }
    game_ = std::make_unique<TGame>(*this, *this, progressFile_, wallClock_, std::move(clock));

    for (const ControlDesign& d : TheDesign())
        if (d.kind == ControlKind::Button)
            connect(static_cast<QPushButton*>(Widget(d.control)), &QPushButton::clicked, this,
                    [this, c = d.control] { game_->Click(c); });
    Widget(Control::eAns)->installEventFilter(this);
    for (int i = 1; i <= 6; ++i) Widget(TermLabel(i))->installEventFilter(this);
    // The desktops' key for preferences; nothing is drawn for it.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this), &QShortcut::activated, this,
            [this] { OpenSettings(); });

    game_->Start(settings);

    // The browsers' keys; Qt takes the keypad's plus, minus and 0 for the others.
    const std::pair<QKeySequence, ZoomKey> zoomKeys[] = {{Qt::CTRL | Qt::Key_Plus, ZoomKey::Larger},
                                                         {Qt::CTRL | Qt::Key_Equal, ZoomKey::Larger},
                                                         {Qt::CTRL | Qt::Key_Minus, ZoomKey::Smaller},
                                                         {Qt::CTRL | Qt::Key_0, ZoomKey::OwnSize}};
    for (const auto& [keys, zoom] : zoomKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, zoom = zoom] { Zoom(zoom); });
    if (game_->State().zoom != kOwnZoom) {
        frame_.Zoom(game_->State().zoom);
        FitDesign();
    }
}

TGameForm::~TGameForm() {
    game_->Close();  // a set in the middle is kept as left
    voice_.reset();  // no word from the service reaches a window being destroyed
    for (QTimer* t : timers_) t->stop();
}

void TGameForm::StartVoice(const std::string& language, double speed) {
    lastSaid_ = 0;
    lastSentId_ = lastEndedId_ = 0;
    voice_ = std::make_unique<TVoice>(VoiceLanguage(language), speed, [this](const VoiceEvent& e) {
        QMetaObject::invokeMethod(this, [this, e] { Heard(e); }, Qt::QueuedConnection);
    });
}

void TGameForm::Heard(const VoiceEvent& e) {
    if (onVoiceEvent_) onVoiceEvent_(e);
    if (e.kind == VoiceEvent::Begun) game_->OnVoiceHeard();
    if (e.kind == VoiceEvent::Unreachable || e.kind == VoiceEvent::Failed) game_->OnVoiceFailed();
    // Only the end of the game's newest words: one of words cut off since, or
    // given way before they were sent, is no end of what the game awaits.
    bool newestEnded = false;
    if (e.kind == VoiceEvent::Sent && e.said == lastSaid_) {
        lastSentId_ = e.id;
        newestEnded = e.id == lastEndedId_;
    } else if (e.kind == VoiceEvent::Ended) {
        lastEndedId_ = e.id;
        newestEnded = e.id == lastSentId_;
    }
    if (newestEnded) {
        lastSentId_ = 0;
        game_->OnVoiceEnded();
    }
}

void TGameForm::Say(const std::string& words) {
    if (!voice_) return;
    lastSaid_ = voice_->Say(words);
    lastSentId_ = 0;
}

void TGameForm::SetSpeechSpeed(double speed) {
    if (voice_) voice_->SetSpeed(speed);
}

// The one start-up saving the window makes, kept because the child sees the
// game's window sooner: the icon is set once the first frame has been painted
// and flushed. It is for the title bar, the task bar and the switcher, none
// of which anyone waits on, while looking it up and loading the SVG engine to
// draw it, done in the constructor, held the whole window back (the start-up
// bench's first frame, README's Benchmarks). The icon comes a moment after
// the window, where no one looks for it yet. Setting the answer box's font
// and the About text after the first frame, or building the answer box and
// the memo in the window's font, brought the window no sooner, so both are
// done plainly, as the window is built.
void TGameForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (iconQueued_) return;
    iconQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { setWindowIcon(GameIcon()); }, Qt::QueuedConnection);
}

void TGameForm::KeepFocusOff(QWidget* w) {
    QWidget* focused = focusWidget();
    if (w != this && focused && (focused == w || w->isAncestorOf(focused))) setFocus(Qt::OtherFocusReason);
}

void TGameForm::SetVisible(Control c, bool visible) {
    QWidget* w = Widget(c);
    // A control already in the state asked for is left as it is. Qt 6.8 shows
    // a label that was never hidden once more when told to show it, and that
    // second showing reaches a screen reader as a second announcement
    // (the first term, on the label shown since the window opened).
    if (w->isHidden() != visible) return;
    if (!visible) KeepFocusOff(w);
    w->setVisible(visible);  // showing a notification is its announcement
}

void TGameForm::Announce(const std::vector<TAnnouncement>& news) {
    for (const TAnnouncement& a : news)
        if (!a.appeared) TAnnouncer::Tell(Widget(a.control));  // one that appeared was told as it was shown
}

void TGameForm::SetNotification(Control c, bool notification) { TAnnouncer::SetNotification(Widget(c), notification); }

void TGameForm::SetCaption(Control c, const std::string& text) { SetControlCaption(*Widget(c), c, ToQt(text)); }

std::string TGameForm::Caption(Control c) const { return FromQt(ControlCaption(*Widget(c), c)); }

void TGameForm::SetEnabled(Control c, bool enabled) {
    QWidget* w = Widget(c);
    if (!enabled) KeepFocusOff(w);
    w->setEnabled(enabled);
}

void TGameForm::SetFocus(Control c) { Widget(c)->setFocus(Qt::OtherFocusReason); }

void TGameForm::SetAlignClient(Control c) {
    alignedClient_ = Widget(c);
    alignedClient_->setGeometry(rect());
}

void TGameForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (alignedClient_) alignedClient_->setGeometry(rect());
    frame_.Fit();
    FitDesign();
}

// The focus stays where it is and the timers run on: only sizes change.
void TGameForm::Zoom(ZoomKey key) {
    frame_.Zoom(NextZoom(frame_.ZoomLevel(), key));
    FitDesign();
}

void TGameForm::FitDesign() {
    const TSize area = frame_.Area();
    const TLayout layout = LayoutIn(area, frame_.ZoomLevel(), {width(), height()});
    const int shift = RightToLeft() ? ScaledLength(Design(Control::Form).width - area.width, layout.scale) : 0;
    if (layout == layout_ && shift == mirrorShift_) return;
    layout_ = layout;
    mirrorShift_ = shift;
    // The window's font first: the controls that share it follow it.
    for (const ControlDesign& design : design_) {
        const ControlDesign d = Scaled(design, layout);
        QWidget* w = Widget(d.control);
        if (d.kind == ControlKind::Form) {
            setFont(FontOf(d.font));
            continue;
        }
        if (design.font != design_[static_cast<int>(design.parent)].font) w->setFont(FontOf(d.font));
        if (w == alignedClient_) continue;
        w->setGeometry(d.parent == Control::Form ? d.left - shift : d.left, d.top, d.width, d.height);
        if (d.autoSize) FitToText(w);
    }
}

void TGameForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    frame_.Shown();
    game_->Shown();
}

void TGameForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    frame_.Fit();
}


void TGameForm::ArmTimer(TimerId t, std::uint32_t ms) {
    // QTimer takes a signed interval; anything above its range is no pace a child plays at.
    Timer(t)->start(static_cast<int>(std::min<std::uint32_t>(ms, INT32_MAX)));
}

void TGameForm::DisarmTimer(TimerId t) { Timer(t)->stop(); }

void TGameForm::SetApplicationTitle(const std::string& title) { title_ = ToQt(title); }

void TGameForm::Terminate() {
    terminateRequested_ = true;
    QCoreApplication::exit(0);
}

// The design's point on the screen beside the window's outer corner, scaled with the design.
void TGameForm::ShowMessageAt(const std::string& text, const TBoxPlace& place) {
    const TPoint at = BoxPlace({place.x, place.y}, frameGeometry().x(), frameGeometry().y(), layout_);
    WithBox(*this, [&] { ShowMessagePosBox(*this, title_, ToQt(text), at.x, at.y, place.byRightEdge); });
}

void TGameForm::ShowMessage(const std::string& text) {
    WithBox(*this, [&] { ShowMessagePosBox(*this, title_, ToQt(text), -1, -1); });
}

ModalResult TGameForm::MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) {
    return WithBox(*this, [&] { return MessageDlgBox(*this, title_, ToQt(text), kind, buttons); });
}

ModalResult TGameForm::Confirm(const std::string& caption, const std::string& text) {
    // Over the progress view that asks it.
    return ConfirmBox(progressView_ ? *static_cast<QWidget*>(progressView_) : *this, ToQt(caption), ToQt(text), "forgetQuestion");
}

bool TGameForm::ShowProgressView(const TProgressView& view, const TForget& forget) {
    bool practise = false;
    WithBox(*this, [&] {
        TProgressWindow window(this);
        // Applied once the game's handler that showed the view has returned.
        window.settingsSaved = [this] { QMetaObject::invokeMethod(this, [this] { ApplySettings(); }, Qt::QueuedConnection); };
        progressView_ = &window;
        practise = window.Run(view, forget);
        progressView_ = nullptr;
    });
    return practise;
}

void TGameForm::OpenSettings() {
    if (!game_->ViewsOffered()) return;
    if (WithBox(*this, [&] { return OpenSettingsWindow(DefaultSettingsPath(), this); })) ApplySettings();
}

void TGameForm::ApplySettings() {
    const TSettings settings = LoadSettings(DefaultSettingsPath());
    UseContrast(settings);
    game_->SettingsSaved(settings);
    if (!game_->State().readAloud) voice_.reset();
}

void TGameForm::ShowErrorBox(const std::string& text) {
    WithBox(*this, [&] { ossiby::ShowErrorBox(*this, title_, ToQt(text)); });
}

// Space or Enter that no control took, during the reveal: the next term, at the child's own pace.
void TGameForm::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A key held down brings one term, not a run of them.
    if (!event->isAutoRepeat() && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier))
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            game_->NextTerm();
            return;
        }
    QWidget::keyPressEvent(event);
}

bool TGameForm::eventFilter(QObject* watched, QEvent* event) {
    // A term clicked or tapped.
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 1; i <= 6; ++i)
            if (watched == Widget(TermLabel(i))) game_->Click(TermLabel(i));
    if (watched == Widget(Control::eAns) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            game_->AnswerEnter(Caption(Control::eAns));
    }
    return false;  // the answer box still processes every key
}

}  // namespace ossiby
