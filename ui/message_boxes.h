// The game's modal boxes over QMessageBox: placed on the screen, not on a parent.
#pragma once

#include <QMargins>
#include <QString>

#include "core/window.h"

class QMessageBox;
class QWidget;

namespace ossiby {

// A box's outer top corner at x, y, its left one or (byRightEdge) its right
// one; along an axis whose coordinate is negative it is centred on the screen. Each box belongs to owner, the game's
// window, for the window manager: it stays above it and has no task-bar entry
// of its own; Qt never places it on the owner, nor gives it the owner's looks.
void ShowMessagePosBox(QWidget& owner, const QString& title, const QString& text, int x, int y,
                       bool byRightEdge = false);
ModalResult MessageDlgBox(QWidget& owner, const QString& applicationTitle, const QString& text, MsgDlgType kind,
                          MsgDlgButtons buttons);
void ShowErrorBox(QWidget& owner, const QString& title, const QString& text);
// A question over parent, on it as Qt places it: Yes and No, No the default
// and escape button; name is the box's object name.
ModalResult ConfirmBox(QWidget& parent, const QString& caption, const QString& text, const char* name);

// The game's texts join lines with carriage returns; Qt breaks lines on line feeds.
QString BoxText(const QString& text);

// Once a box has closed the window is active again, with the focus where it
// was (the answer box after a wrong answer), or on the window if the game has
// since hidden that control. A box that opened over another box (an error
// during a verdict) hands the activation back to the one beneath it, which
// the player's Enter then closes.
class TBoxReactivation {
public:
    explicit TBoxReactivation(QWidget& window) : window_(window) {}
    ~TBoxReactivation();
    TBoxReactivation(const TBoxReactivation&) = delete;
    TBoxReactivation& operator=(const TBoxReactivation&) = delete;

private:
    QWidget& window_;
};

// Runs show, which opens a box over window, and reactivates as above however it ends.
template <class F>
auto WithBox(QWidget& window, F&& show) {
    const TBoxReactivation reactivate(window);
    return show();
}

}  // namespace ossiby
