// What a screen reader hears of the window: the labels the design marks as
// announced reach it as notifications, which it speaks as they appear
// without the focus moving, and a label already on screen is announced
// again when the game says its new text is news.
#pragma once

#include <QObject>
#include <vector>

class QLabel;
class QWidget;

namespace ossiby {

class TAnnouncer : public QObject {
public:
    TAnnouncer();

    // Marks a label before it joins the window, where its accessible
    // interface is first asked for.
    static void Mark(QLabel* label);
    // A notification, or a plain label while the game's own voice says it.
    static void SetNotification(QWidget* label, bool notification);

    // The label has just been shown: for a notification that is its announcement.
    void Shown(QWidget* label);
    // Tells a screen reader the label's text once the running handler has
    // returned, if it is still on screen then; a label shown in the same
    // handler has been heard already.
    void Announce(QWidget* label);
    // What is waiting is heard now (the question before the answer box that
    // takes the focus).
    void Flush();

private:
    void Soon();

    std::vector<QWidget*> waiting_;
    std::vector<QWidget*> shown_;
    bool queued_ = false;
};

}  // namespace ossiby
