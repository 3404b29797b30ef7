// What the play benchmarks share: the window built as the program builds it,
// a right answer typed in, the verdict boxes closed, and the four benchmarks
// that ossiby_bench_play runs by name.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/game_form.h"

namespace ossiby::bench {

using Clock = std::chrono::steady_clock;
inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

inline std::vector<double> Abs(const std::vector<double>& v) {
    std::vector<double> a;
    for (double x : v) a.push_back(std::fabs(x));
    return a;
}

// Built the way the program builds it: shown, "Start Round" focused.
inline std::unique_ptr<TGameForm> NewForm(int pace, bool voice = false) {
    return std::make_unique<TGameForm>(
        TSettings{std::to_string(pace), std::nullopt, voice ? std::optional<std::string>("1") : std::nullopt},
        QStringLiteral("ossiby"));
}

inline void Show(TGameForm& form) {
    form.show();
    form.Widget(Control::bStart)->setFocus();
}

inline void ClickStart(TGameForm& form) { static_cast<QPushButton*>(form.Widget(Control::bStart))->click(); }

// The right sum typed in, then Enter. The verdict box opens, and is closed,
// before this returns: the game waits in the box's own loop.
inline void TypeRightAnswer(TGameForm& form, const std::function<void()>& justBeforeEnter = {}) {
    auto* edit = static_cast<QLineEdit*>(form.Widget(Control::eAns));
    edit->setText(QString::number(form.Game().State().expectedAnswer));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    if (justBeforeEnter) justBeforeEnter();
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
}

inline void CloseBox(QMessageBox* box) {
    if (QAbstractButton* ok = box->defaultButton()) ok->click();
    else box->accept();
}

// Posted before Enter, so it runs inside the box's loop; no polling timer,
// which would wake the loop and blur the timings being taken.
inline void CloseBoxOnceUp() {
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) CloseBox(box);
        else CloseBoxOnceUp();
    });
}

// The benchmarks, each in a file of its own, run inside the application's
// loop; each prints its rows for the platform named and returns the exit code.
int RunRevealAndTick(const std::string& platform);  // reveal.cpp
int RunVoice(const std::string& platform);          // voice.cpp
int RunOwnPaceAndListening(const std::string& platform);  // own_pace.cpp
int RunLatency(const std::string& platform);        // latency.cpp
int RunFloor(const std::string& platform, int ticks);  // floor.cpp

}  // namespace ossiby::bench
