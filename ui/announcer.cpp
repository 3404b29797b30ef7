// The announced labels' accessible interface and the queue of announcements.
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <algorithm>
#include <utility>

namespace ossiby {
namespace {

constexpr const char* kAnnounced = "ossibyAnnounced";
constexpr const char* kPlain = "ossibyPlain";

// A term or the question as assistive technology sees it: a notification
// while the game's voice is not heard, else a plain label. Either way its
// text is there only while it is shown, so nothing can be read ahead.
class TAnnouncedLabel : public QAccessibleWidget {
public:
    explicit TAnnouncedLabel(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QAccessible::Role role() const override {
        return widget()->property(kPlain).toBool() ? QAccessible::StaticText : QAccessible::Notification;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        if (!widget()->isVisible()) return {};
        return static_cast<QLabel*>(widget())->text();
    }
};

QAccessibleInterface* AnnouncedLabels(const QString&, QObject* o) {
    auto* l = qobject_cast<QLabel*>(o);
    return l && l->property(kAnnounced).toBool() ? new TAnnouncedLabel(l) : nullptr;
}

void Add(std::vector<QWidget*>& v, QWidget* w) {
    if (std::find(v.begin(), v.end(), w) == v.end()) v.push_back(w);
}

}  // namespace

TAnnouncer::TAnnouncer() {
    static const bool factoryInstalled = (QAccessible::installFactory(AnnouncedLabels), true);
    (void)factoryInstalled;
}

void TAnnouncer::Mark(QLabel* label) { label->setProperty(kAnnounced, true); }

void TAnnouncer::SetNotification(QWidget* label, bool notification) { label->setProperty(kPlain, !notification); }

void TAnnouncer::Shown(QWidget* label) {
    if (!QAccessible::isActive()) return;  // nothing to keep apart from an announcement no one hears
    Add(shown_, label);
    Soon();
}

void TAnnouncer::Announce(QWidget* label) {
    if (!QAccessible::isActive()) return;  // no assistive technology listens
    if (std::find(shown_.begin(), shown_.end(), label) != shown_.end()) return;
    Add(waiting_, label);
    Soon();
}

void TAnnouncer::Soon() {
    if (queued_) return;
    queued_ = true;
    // Runs once the running handler has returned to the event loop.
    QMetaObject::invokeMethod(this, [this] {
        queued_ = false;
        Flush();
        shown_.clear();
    }, Qt::QueuedConnection);
}

void TAnnouncer::Flush() {
    for (QWidget* w : std::exchange(waiting_, {})) {
        if (!w->isVisible()) continue;
        // A notification already on screen is announced as though it had just appeared.
        QAccessibleEvent shown(w, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace ossiby
