// Helpers for the UI tests: a window built from an explicit settings file, and
// modal boxes inspected and closed by the test while the game waits on them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ui/game_form.h"
#include "ui/settings.h"

namespace ossiby::uitest {

// What a test saw of one box before it closed it.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton, escapeButton;
    QRect frame;  // outer geometry, screen coordinates
    QString answerText;  // the answer box's text while the box was open
};

inline QString ButtonText(QAbstractButton* b) { return b ? b->text() : QString(); }

// Calls look from the event loop each time a window is shown or hidden: a
// modal window has then just opened, or the one beneath it is on top again.
// Being told by the windows themselves, it also notices windows opened
// inside other windows' nested loops, and costs nothing while none changes.
class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(std::function<void()> look) : look_(std::move(look)) {
        qApp->installEventFilter(this);
        Soon();  // one may be open already
    }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            Soon();
        return false;
    }

private:
    // Once the window has finished opening or closing, and its modality with it.
    void Soon() {
        if (queued_) return;
        queued_ = true;
        QMetaObject::invokeMethod(this, [this] {
            queued_ = false;
            look_();
        }, Qt::QueuedConnection);
    }

    std::function<void()> look_;
    bool queued_ = false;
};

// Watches for modal boxes and closes each one the way the test says, recording
// what it showed, boxes opened inside other boxes' nested loops too.
class BoxCloser : public QObject {
public:
    // How to close a box: by default Enter.
    std::function<void(QMessageBox*)> close = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); };
    // Called with each box while it is open, before it is closed.
    std::function<void(QMessageBox*)> whileOpen;
    std::vector<SeenBox> seen;
    QLineEdit* answerBox = nullptr;

private:
    void Look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // A box comes back to the top when one opened over it closes: it is
        // still the same box, seen once.
        handled_.removeIf([](const QPointer<QMessageBox>& seen) { return seen.isNull(); });
        if (handled_.contains(box)) return;
        handled_ << box;
        SeenBox s;
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
        s.defaultButton = ButtonText(box->defaultButton());
        s.escapeButton = ButtonText(box->escapeButton());
        s.frame = box->frameGeometry();
        if (answerBox) s.answerText = answerBox->text();
        seen.push_back(s);
        if (whileOpen) whileOpen(box);
        close(box);
    }

    QList<QPointer<QMessageBox>> handled_;
    WindowWatcher watcher_{[this] { Look(); }};
};

// Acts on each modal window of type W (the Progress window, the Settings
// window) as it opens, from the event loop, while the caller waits on it;
// act must close it.
template <class W>
class ModalWatcher : public QObject {
public:
    std::function<void(W*)> act;
    int opened = 0;

private:
    void Look() {
        auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible() || w == handled_) return;
        handled_ = w;
        ++opened;
        act(w);
    }

    QPointer<W> handled_;
    WindowWatcher watcher_{[this] { Look(); }};
};

// The window as the program builds it: settings read, created, shown, the
// focus where the game puts it.
inline std::unique_ptr<TGameForm> ShowForm(const TSettings& settings = {}, std::uint32_t seed = 12345) {
    auto form = std::make_unique<TGameForm>(settings, QStringLiteral("ossiby"), [seed] { return seed; });
    form->show();
    form->activateWindow();
    return form;
}

inline std::unique_ptr<TGameForm> ShowFormWithPace(int pace, std::uint32_t seed = 12345) {
    return ShowForm(TSettings{std::to_string(pace), std::nullopt}, seed);
}

inline QLabel* Label(TGameForm& f, Control c) { return static_cast<QLabel*>(f.Widget(c)); }
inline QLineEdit* AnswerBox(TGameForm& f) { return static_cast<QLineEdit*>(f.Widget(Control::eAns)); }
inline QPushButton* Button(TGameForm& f, Control c) { return static_cast<QPushButton*>(f.Widget(c)); }

// The numbers of the term labels now visible.
inline QList<int> VisibleTerms(TGameForm& f) {
    QList<int> v;
    for (int i = 1; i <= 6; ++i)
        if (f.Widget(TermLabel(i))->isVisible()) v << i;
    return v;
}

inline QString Sum(TGameForm& f) { return QString::number(f.Game().State().expectedAnswer); }

// A round started at a short pace, waited on until the answer box has the
// focus; null if it never does.
inline std::unique_ptr<TGameForm> AtTheQuestion() {
    auto form = ShowFormWithPace(20);
    QTest::keyClick(form->Widget(Control::bStart), Qt::Key_Space);
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == form->Widget(Control::eAns); })) return nullptr;
    return form;
}

// Types text into the answer box and presses Enter, or the keypad's Enter.
inline void Type(TGameForm& form, const QString& text, Qt::Key enter = Qt::Key_Return) {
    QTest::keyClicks(AnswerBox(form), text);
    QTest::keyClick(AnswerBox(form), enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
}

}  // namespace ossiby::uitest
