// The announced labels' accessible interface, and telling a screen reader one of them.
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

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

}  // namespace

TAnnouncer::TAnnouncer() {
    static const bool factoryInstalled = (QAccessible::installFactory(AnnouncedLabels), true);
    (void)factoryInstalled;
}

void TAnnouncer::Mark(QLabel* label) { label->setProperty(kAnnounced, true); }

void TAnnouncer::SetNotification(QWidget* label, bool notification) { label->setProperty(kPlain, !notification); }

void TAnnouncer::Tell(QWidget* label) {
    if (!QAccessible::isActive()) return;  // no assistive technology listens
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace ossiby
