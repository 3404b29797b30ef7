// The game's modal boxes over QMessageBox: placed on the screen, not on a parent.
#pragma once

#include <QMargins>
#include <QString>

#include "core/window.h"

class QMessageBox;

namespace ossiby {

// A box's outer top-left corner at x, y; along an axis whose coordinate is
// negative it is centred on the screen. frameHint is the frame a window
// manager puts round the game's window (none offscreen).
void ShowMessagePosBox(const QString& title, const QString& text, int x, int y, QMargins frameHint);
ModalResult MessageDlgBox(const QString& applicationTitle, const QString& text, MsgDlgType kind,
                          MsgDlgButtons buttons, QMargins frameHint);
void ShowErrorBox(const QString& title, const QString& text, QMargins frameHint);

// The game's texts join lines with carriage returns; Qt breaks lines on line feeds.
QString BoxText(const QString& text);

}  // namespace ossiby
