// The window's design place and size are those of its outer frame. A window
// manager reports the frame only once it has framed the window, after the
// first show, so the window is put at its corner as it is shown and its
// client area is fitted to the frame when the margins first arrive.
#pragma once

class QWidget;

namespace ossiby {

class TFrameFit {
public:
    explicit TFrameFit(QWidget& window) : window_(window) {}

    // The window's show event; only the first one places it.
    void Shown();
    // Its show, move and resize events: the first with the frame's margins known fits it.
    void Fit();

private:
    QWidget& window_;
    bool placed_ = false;
    bool framed_ = false;
};

}  // namespace ossiby
