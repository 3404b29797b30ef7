// The window's controls built from the design table: each control's kind,
// place, font, alignment and caption, and the captions set and read later.
#pragma once

#include <QFont>
#include <QString>
#include <array>

#include "core/design.h"

class QWidget;

namespace ossiby {

using TControlWidgets = std::array<QWidget*, kControlCount>;

// Builds every control of design on form in the design's stacking order,
// with its caption, and the Tab order between them; form itself is the
// window, sized, placed and in the window's font.
void CreateControls(QWidget& form, const WindowDesign& design, TControlWidgets& widgets);

QFont FontOf(const FontDesign& d);
// An auto-sized label fitted to its text: growing to the right from its left
// edge, or in a right-to-left window to the left from its right edge.
void FitToText(QWidget* w);

// A control's caption: the window's title, the answer box's text, a label's,
// the score panel's or a button's; an auto-sized label fits its new text.
void SetControlCaption(QWidget& w, Control c, const QString& text);
// What a control shows: its caption, the answer box's text, the memo's.
QString ControlCaption(const QWidget& w, Control c);

}  // namespace ossiby
