// The game's modal boxes over QMessageBox: placed on the screen, not on a parent.
#pragma once

#include <QString>

#include "core/window.h"

class QMessageBox;

namespace ossiby {

// A box's outer top-left corner at x, y; along an axis whose coordinate is
// negative it is centred on the screen.
void ShowMessagePosBox(const QString& title, const QString& text, int x, int y);
ModalResult MessageDlgBox(const QString& applicationTitle, const QString& text, MsgDlgType kind,
                          MsgDlgButtons buttons);
void ShowErrorBox(const QString& title, const QString& text);

// The game's texts join lines with carriage returns; Qt breaks lines on line feeds.
QString BoxText(const QString& text);

}  // namespace ossiby
