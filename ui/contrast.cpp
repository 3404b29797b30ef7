// The application's palette for high contrast.
#include "ui/contrast.h"

#include <QApplication>
#include <QStyleHints>
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
#include <QAccessibilityHints>
#endif

#include "core/contrast.h"

namespace ossiby {
namespace {

QColor ToColour(TRgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

bool PlatformWantsHighContrast() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    return QGuiApplication::styleHints()->accessibility()->contrastPreference() ==
           Qt::ContrastPreference::HighContrast;
#else
    return false;
#endif
}

QPalette HighContrastPalette() {
    const TContrastColours& c = kHighContrast;
    QPalette p;
    using R = QPalette::ColorRole;
    for (const R role : {R::Window, R::Base, R::AlternateBase, R::Button, R::ToolTipBase})
        p.setColor(role, ToColour(c.background));
    // The edges of frames and the raised panel, on all four sides.
    for (const R role : {R::Light, R::Midlight, R::Mid, R::Dark, R::Shadow}) p.setColor(role, ToColour(c.edge));
    for (const R role : {R::WindowText, R::Text, R::ButtonText, R::BrightText, R::ToolTipText, R::PlaceholderText})
        p.setColor(role, ToColour(c.text));
    p.setColor(R::Link, ToColour(c.link));
    p.setColor(R::LinkVisited, ToColour(c.link));
    // The focus frame and the selection.
    p.setColor(R::Highlight, ToColour(c.focus));
    p.setColor(R::HighlightedText, ToColour(c.focusText));
    for (const R role : {R::WindowText, R::Text, R::ButtonText, R::PlaceholderText})
        p.setColor(QPalette::Disabled, role, ToColour(c.disabledText));
    return p;
}

bool UseContrast(const TSettings& settings) {
    // Without high contrast the palette is never set, so the application
    // draws as the style and the platform would have it; the style's own is
    // kept for when high contrast is turned off again.
    static const QPalette own = QApplication::palette();
    static bool set = false;
    const bool on = HighContrast(settings) || PlatformWantsHighContrast();
    if (on || set) QApplication::setPalette(on ? HighContrastPalette() : own);
    set = on;
    return on;
}

}  // namespace ossiby
