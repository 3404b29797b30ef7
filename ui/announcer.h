// What a screen reader hears of the window: the labels the design marks as
// announced reach it as notifications, which it speaks as they appear
// without the focus moving, and a label already on screen is told again
// when the game says so.
#pragma once

class QLabel;
class QWidget;

namespace ossiby {

class TAnnouncer {
public:
    // Installs the announced labels' accessible interface, before any control is built.
    TAnnouncer();

    // Marks a label before it joins the window, where its accessible
    // interface is first asked for.
    static void Mark(QLabel* label);
    // A notification, or a plain label while the game's own voice says it.
    static void SetNotification(QWidget* label, bool notification);
    // Tells a screen reader the label's text now, as though it had just appeared.
    static void Tell(QWidget* label);
};

}  // namespace ossiby
