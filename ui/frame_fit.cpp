// Placing the window's frame at the design's corner and fitting it to the design's size.
#include "ui/frame_fit.h"

#include <QWidget>
#include <QWindow>

#include "core/design.h"

namespace ossiby {
namespace {

QPoint Corner() { return {Design(Control::Form).left, Design(Control::Form).top}; }

}  // namespace

void TFrameFit::Shown() {
    if (placed_) return;
    placed_ = true;
    if (QWindow* handle = window_.windowHandle()) handle->setFramePosition(Corner());
    Fit();
}

void TFrameFit::Fit() {
    QWindow* handle = window_.windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    if (framed_ || !placed_ || m.isNull()) return;
    framed_ = true;
    const ControlDesign& form = Design(Control::Form);
    window_.resize(form.width - m.left() - m.right(), form.height - m.top() - m.bottom());
    handle->setFramePosition(Corner());
}

}  // namespace ossiby
