// The window's design place and size are those of its outer frame. A window
// manager reports the frame only once it has framed the window, after the
// first show, so the window is put at its corner as it is shown and its
// client area is fitted to the frame when the margins first arrive. Zoomed,
// the client area is the game area at the zoom.
#pragma once

#include "core/design.h"

class QWidget;

namespace ossiby {

class TFrameFit {
public:
    explicit TFrameFit(QWidget& window) : window_(window) {}

    // The window's show event; only the first one places it.
    void Shown();
    // Its show, move and resize events: the first with the frame's margins known fits it.
    void Fit();
    // Sizes the client area to the game area at zoom percent.
    void Zoom(int zoom);
    int ZoomLevel() const { return zoom_; }
    // The client area at the window's own size: the design's outer frame,
    // less the frame once the window manager has put one round it.
    TSize Area() const;

private:
    QWidget& window_;
    int zoom_ = kOwnZoom;
    bool placed_ = false;
    bool framed_ = false;
};

}  // namespace ossiby
