// The window's controls, built in the order that gives their stacking, and
// the operations the game performs on them.
#include "ui/game_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/spoken.h"
#include "core/texts.h"
#include "runtime/convert.h"
#include "ui/icon.h"
#include "runtime/record_file.h"
#include "ui/message_boxes.h"
#include "ui/progress_window.h"
#include "ui/settings.h"
#include "ui/voice.h"

namespace ossiby {
namespace {

constexpr int kFormLeft = 67, kFormTop = 98, kFormWidth = 473, kFormHeight = 306;

// The core's texts are UTF-8.
QString ToQt(const std::string& s) { return QString::fromStdString(s); }
std::string FromQt(const QString& s) { return s.toStdString(); }

// A raised panel whose caption is drawn in its middle.
class TPanel : public QFrame {
public:
    explicit TPanel(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Raised); }
    void SetCaption(const QString& c) {
        caption_ = c;
        update();
    }
    QString Caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (caption_.isEmpty()) return;
        QPainter p(this);
        p.drawText(contentsRect(), Qt::AlignCenter, caption_);
    }

private:
    QString caption_;
};

QFont ArialFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void MakeBlack(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
}

// A player who cannot see the window follows the round through a screen
// reader: each term and the question are announced as they appear.
bool IsTerm(Control c) { return c >= Control::lTerm1 && c <= Control::lTerm6; }
bool Announced(Control c) { return c == Control::lEqual || IsTerm(c); }

// Marks the labels that reach a screen reader as notifications; with the
// game's own voice on they are plain labels, so nothing is heard twice.
constexpr const char* kAnnounced = "ossibyAnnounced";
constexpr const char* kPlain = "ossibyPlain";

// A term or the question as assistive technology sees it: a notification,
// which a screen reader speaks as it appears without the focus moving, and
// whose text is there only while it is shown, so nothing can be read ahead.
class TAnnouncedLabel : public QAccessibleWidget {
public:
    explicit TAnnouncedLabel(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QAccessible::Role role() const override { return Plain() ? QAccessible::StaticText : QAccessible::Notification; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!Plain() && !widget()->isVisible()) return {};
        return static_cast<QLabel*>(widget())->text();
    }

private:
    bool Plain() const { return widget()->property(kPlain).toBool(); }
};

QAccessibleInterface* AnnouncedLabels(const QString&, QObject* o) {
    auto* l = qobject_cast<QLabel*>(o);
    return l && l->property(kAnnounced).toBool() ? new TAnnouncedLabel(l) : nullptr;
}

}  // namespace

TGameForm::TGameForm(const TSettings& settings, const QString& programPath, TimeOfDayClock clock)
    : title_(ToQt(DefaultApplicationTitle(FromQt(programPath)))) {
    static const bool factoryInstalled = (QAccessible::installFactory(AnnouncedLabels), true);
    (void)factoryInstalled;
    CreateControls();
    for (int i = 0; i < 2; ++i) {
        auto* t = new QTimer(this);
        t->setTimerType(Qt::PreciseTimer);
        const auto id = static_cast<TimerId>(i);
        connect(t, &QTimer::timeout, this, [this, id] { game_->Tick(id); });
        timers_[i] = t;
    }
    game_ = std::make_unique<TGame>(*this, std::move(clock));

    const auto click = [this](Control c, void (TGame::*handler)()) {
        connect(static_cast<QPushButton*>(Widget(c)), &QPushButton::clicked, this,
                [this, handler] { game_->Guarded([&] { (game_.get()->*handler)(); }); });
    };
    click(Control::bStart, &TGame::buStartClick);
    click(Control::bHow, &TGame::bHowClick);
    click(Control::bAbout, &TGame::bAboutClick);
    click(Control::bQuit, &TGame::bQuitClick);
    click(Control::buAboutQuit, &TGame::buAboutQuitClick);
    Widget(Control::eAns)->installEventFilter(this);

    game_->Guarded([&] { game_->FormCreate(settings); });
    if (game_->State().readAloud) StartVoice();
}

TGameForm::~TGameForm() {
    game_->Guarded([&] { game_->FormClose(); });  // a set in the middle is kept as left
    voice_.reset();  // no word from the service reaches a window being destroyed
    for (QTimer* t : timers_) t->stop();
}

void TGameForm::StartVoice() {
    for (int i = 0; i < kControlCount; ++i)
        if (Announced(static_cast<Control>(i))) widgets_[i]->setProperty(kPlain, true);
    // The voice speaks the game's language.
    voice_ = std::make_unique<TVoice>(CurrentLanguage(), SpeechRate(game_->State().paceMs), [this](const VoiceEvent& e) {
        QMetaObject::invokeMethod(this, [this, e] { Heard(e); }, Qt::QueuedConnection);
    });
}

void TGameForm::Heard(const VoiceEvent& e) {
    if (onVoiceEvent) onVoiceEvent(e);
    if (e.kind == VoiceEvent::Unreachable) ShowMessage(Tr(kNoSpeechService));
}

void TGameForm::Say(const std::string& words) {
    if (voice_) voice_->Say(words);
}

void TGameForm::SetSpeechRate(int rate) {
    if (voice_) voice_->SetRate(rate);
}

TWallTime TGameForm::Now() const { return WallNow(); }

bool TGameForm::KeepProgress(const std::string& records) {
    return AppendRecords(DefaultProgressPath().toStdString(), kProgressHeader, records);
}

void TGameForm::CreateControls() {
    QFont windowFont(QStringLiteral("DejaVu Sans"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    setFocusPolicy(Qt::NoFocus);
    resize(kFormWidth, kFormHeight);
    move(kFormLeft, kFormTop);

    auto& w = widgets_;
    const auto at = [&](Control c) -> QWidget*& { return w[static_cast<int>(c)]; };
    w[static_cast<int>(Control::Form)] = this;

    // A control's design text comes from the game, in the player's language;
    // the others start with a placeholder the game replaces before showing them.
    const auto design = [](Control c, const char* placeholder) {
        const std::string text = DesignCaption(c);
        return text.empty() ? QString::fromUtf8(placeholder) : ToQt(text);
    };
    const auto label = [&](Control c, QWidget* parent, QRect g, const char* text, Qt::Alignment align, bool autoSize) {
        auto* l = new QLabel;
        // Marked before it joins the window, where its accessible interface is first asked for.
        if (Announced(c)) l->setProperty(kAnnounced, true);
        l->setParent(parent);
        l->setText(design(c, text));
        l->setGeometry(g);
        l->setAlignment(align | Qt::AlignTop);
        autoSize_[static_cast<int>(c)] = autoSize;
        at(c) = l;
        return l;
    };
    const auto arial = [&](QWidget* l) {
        l->setFont(ArialFont(19, false));
        MakeBlack(l);
    };

    // Labels first: they lie beneath every button, the edit box, the memo and the panel.
    label(Control::lWelcome, this, {40, 8, 369, 25}, "Welcome to Vantrel Software's 'Ossiby' Game", Qt::AlignHCenter, false);
    arial(label(Control::lWhatDoes, this, {24, 88, 112, 22}, "What does....", Qt::AlignLeft, true));
    arial(label(Control::lEqual, this, {168, 88, 72, 22}, "...equal?", Qt::AlignLeft, true));
    for (int i = 0; i < 6; ++i)
        arial(label(TermLabel(i + 1), this, {19 + 72 * i, 128, 45, 22}, "         ", Qt::AlignRight, false));

    const auto button = [&](Control c, QRect g, const char* text) {
        auto* b = new QPushButton(design(c, text), this);
        b->setGeometry(g);
        b->setAutoDefault(true);  // a focused button clicks on Enter as well as on Space
        at(c) = b;
    };
    button(Control::bAbout, {248, 40, 81, 25}, "About");
    button(Control::bStart, {16, 40, 100, 25}, "Start Round");
    button(Control::bHow, {136, 40, 100, 25}, "How To Play");
    button(Control::bQuit, {336, 40, 84, 25}, "Quit");

    // QLineEdit and QPlainTextEdit lay their text out once in the
    // application's font before they take the window's. Built while the
    // window's font stands in for the application's, that first layout uses
    // the font the window loads anyway, not the desktop's, which nothing in
    // the first frame shows (the boxes take it when they appear).
    const QFont desktopFont = QApplication::font();
    QApplication::setFont(windowFont);
    auto* edit = new QLineEdit(QStringLiteral("eAns"), this);
    edit->setGeometry(296, 80, 89, 27);
    MakeBlack(edit);
    edit->setMaxLength(5);
    edit->setAccessibleName(ToQt(AccessibleName(Control::eAns)));  // its text is the player's, not its name
    edit->hide();
    at(Control::eAns) = edit;

    auto* memo = new QPlainTextEdit(this);
    memo->setGeometry(160, 192, 241, 129);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QApplication::setFont(desktopFont);  // the boxes keep the desktop's font
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);  // Tab leaves the memo for the next control
    memo->setAccessibleName(ToQt(AccessibleName(Control::meAbout)));
    at(Control::meAbout) = memo;

    button(Control::buAboutQuit, {344, 16, 89, 33}, "Okay");

    auto* panel = new TPanel(this);
    panel->setGeometry(32, 168, 393, 57);
    panel->SetCaption(QStringLiteral("pScores"));
    panel->setAccessibleName(ToQt(AccessibleName(Control::pScores)));  // its painted caption is blank in play
    at(Control::pScores) = panel;
    label(Control::lPtsSoFar, panel, {8, 8, 41, 18}, "0", Qt::AlignRight, false);
    label(Control::lCaPtsSoFar, panel, {56, 8, 87, 16}, "Points So Far", Qt::AlignLeft, true);
    label(Control::lProbsDone, panel, {208, 8, 30, 18}, "0", Qt::AlignRight, false);
    label(Control::lCaProbsDone, panel, {248, 8, 100, 16}, "Problems Done", Qt::AlignLeft, true);
    label(Control::lPerSoFar, panel, {16, 32, 30, 18}, "- - -", Qt::AlignRight, false);
    label(Control::lCaPerSoFar, panel, {56, 32, 95, 16}, "Percent So Far", Qt::AlignLeft, true);
    label(Control::lPts4Prev, panel, {208, 32, 30, 18}, "0", Qt::AlignRight, false);
    label(Control::lCaPts4Prev, panel, {248, 32, 128, 16}, "Points For Previous", Qt::AlignLeft, true);

    // Auto-sized labels fit their text in their own font from the start.
    for (int i = 0; i < kControlCount; ++i)
        if (autoSize_[i]) w[i]->resize(w[i]->sizeHint());

    setTabOrder(at(Control::bStart), at(Control::bHow));
    setTabOrder(at(Control::bHow), at(Control::bAbout));
    setTabOrder(at(Control::bAbout), at(Control::bQuit));
    setTabOrder(at(Control::bQuit), at(Control::eAns));
    setTabOrder(at(Control::eAns), at(Control::meAbout));
    setTabOrder(at(Control::meAbout), at(Control::buAboutQuit));
}

void TGameForm::FinishHiddenControls() {
    if (finished_) return;
    finished_ = true;
    Widget(Control::eAns)->setFont(ArialFont(16, true));
    static_cast<QPlainTextEdit*>(Widget(Control::meAbout))->setPlainText(ToQt(DesignCaption(Control::meAbout)));
}

void TGameForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (finishQueued_) return;
    finishQueued_ = true;
    // Queued: runs once this first frame has been painted and flushed. The
    // icon is for the title bar, the task bar and the switcher, none of which
    // waits for it: looking it up and drawing it at every size would hold up
    // the window itself.
    QMetaObject::invokeMethod(this, [this] {
        FinishHiddenControls();
        setWindowIcon(GameIcon());
    }, Qt::QueuedConnection);
}

void TGameForm::KeepFocusOff(QWidget* w) {
    QWidget* focused = focusWidget();
    if (w != this && focused && (focused == w || w->isAncestorOf(focused))) setFocus(Qt::OtherFocusReason);
}

void TGameForm::SetVisible(Control c, bool visible) {
    QWidget* w = Widget(c);
    if (!visible) KeepFocusOff(w);
    if (visible && (c == Control::eAns || c == Control::meAbout)) FinishHiddenControls();
    w->setVisible(visible);  // showing a notification is its announcement
}

void TGameForm::AnnounceSoon(QWidget* w) {
    if (!QAccessible::isActive() || voice_) return;  // no assistive technology listens, or the voice says it
    if (toAnnounce_.empty()) QMetaObject::invokeMethod(this, [this] { AnnounceShown(); }, Qt::QueuedConnection);
    if (std::find(toAnnounce_.begin(), toAnnounce_.end(), w) == toAnnounce_.end()) toAnnounce_.push_back(w);
}

void TGameForm::AnnounceShown() {
    for (QWidget* w : std::exchange(toAnnounce_, {})) {
        if (!w->isVisible()) continue;
        // A notification already on screen is announced as though it had just appeared.
        QAccessibleEvent shown(w, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void TGameForm::SetCaption(Control c, const std::string& text) {
    const QString t = ToQt(text);
    QWidget* w = Widget(c);
    if (c == Control::Form) setWindowTitle(t);
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(t);
    else if (auto* label = qobject_cast<QLabel*>(w)) {
        // A new term on a label already shown is news as much as a label appearing.
        if (IsTerm(c) && label->isVisibleTo(this) && label->text() != t) AnnounceSoon(label);
        label->setText(t);
        if (autoSize_[static_cast<int>(c)]) label->resize(label->sizeHint());
    } else if (c == Control::pScores) static_cast<TPanel*>(w)->SetCaption(t);
    else if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(t);
}

std::string TGameForm::Caption(Control c) const {
    QWidget* w = Widget(c);
    if (c == Control::Form) return FromQt(windowTitle());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return FromQt(edit->text());
    if (auto* label = qobject_cast<QLabel*>(w)) return FromQt(label->text());
    if (c == Control::pScores) return FromQt(static_cast<TPanel*>(w)->Caption());
    if (auto* button = qobject_cast<QPushButton*>(w)) return FromQt(button->text());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return finished_ ? FromQt(memo->toPlainText()) : DesignCaption(Control::meAbout);
    return {};
}

void TGameForm::SetEnabled(Control c, bool enabled) {
    QWidget* w = Widget(c);
    if (!enabled) KeepFocusOff(w);
    w->setEnabled(enabled);
}

void TGameForm::SetFocus(Control c) {
    AnnounceShown();  // the question is heard before the answer box it leads to
    Widget(c)->setFocus(Qt::OtherFocusReason);
}

void TGameForm::SetAlignClient(Control c) {
    alignedClient_ = Widget(c);
    alignedClient_->setGeometry(rect());
}

void TGameForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (alignedClient_) alignedClient_->setGeometry(rect());
    FitFrame();
}

void TGameForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    if (QWindow* handle = windowHandle()) handle->setFramePosition(QPoint(kFormLeft, kFormTop));
    FitFrame();
}

// The design's 473 x 306 and 67, 98 are the outer frame's. A window manager
// reports the frame only once it has framed the window, after the first show,
// so the client area is fitted to it when the margins first arrive.
void TGameForm::FitFrame() {
    const QMargins m = FrameMargins();
    if (framed_ || !placed_ || m.isNull()) return;
    framed_ = true;
    resize(kFormWidth - m.left() - m.right(), kFormHeight - m.top() - m.bottom());
    windowHandle()->setFramePosition(QPoint(kFormLeft, kFormTop));
}

QMargins TGameForm::FrameMargins() const {
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void TGameForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitFrame();
}

int TGameForm::Left() const { return frameGeometry().x(); }
int TGameForm::Top() const { return frameGeometry().y(); }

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

// Once a box has closed the window is active again, with the focus where it
// was (the answer box after a wrong answer), or on the window if the game has
// since hidden that control.
template <class F>
auto TGameForm::WithBox(F&& show) {
    struct Reactivate {
        TGameForm* form;
        ~Reactivate() {
            if (form->isVisible()) form->activateWindow();
        }
    } reactivate{this};
    return show();
}

void TGameForm::ShowMessagePos(const std::string& text, int x, int y) {
    WithBox([&] { ShowMessagePosBox(*this, title_, ToQt(text), x, y); });
}

ModalResult TGameForm::MessageDlg(const std::string& text, MsgDlgType kind, MsgDlgButtons buttons) {
    return WithBox([&] { return MessageDlgBox(*this, title_, ToQt(text), kind, buttons); });
}

void TGameForm::ShowProgress() {
    WithBox([&] {
        TProgressWindow view(DefaultProgressPath(), this);
        view.exec();
    });
}

void TGameForm::ShowErrorBox(const std::string& text) {
    WithBox([&] { ossiby::ShowErrorBox(*this, title_, ToQt(text)); });
}

bool TGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Widget(Control::eAns) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) game_->Guarded([&] { game_->eAnsKeyPress('\r'); });
    }
    return false;  // the answer box still processes every key
}

}  // namespace ossiby
