// Placing the window's frame at the design's corner and fitting it to the design's size.
#include "ui/frame_fit.h"

#include <QWidget>
#include <QWindow>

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
    const TSize client = ZoomedArea(Area(), zoom_);
    window_.resize(client.width, client.height);
    handle->setFramePosition(Corner());
}

void TFrameFit::Zoom(int zoom) {
    zoom_ = zoom;
    // A key asks for a size: a maximised window gives up the screen for it.
    if (window_.isMaximized() || window_.isFullScreen()) window_.showNormal();
    const TSize client = ZoomedArea(Area(), zoom_);
    window_.resize(client.width, client.height);
}

TSize TFrameFit::Area() const {
    const QWindow* handle = window_.windowHandle();
    const QMargins m = framed_ && handle ? handle->frameMargins() : QMargins();
    return GameArea(m.left() + m.right(), m.top() + m.bottom());
}

}  // namespace ossiby
