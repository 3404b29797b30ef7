// The window system asked for: X11 first wherever there is an X display.
#include "ui/platform.h"

#include <QtGlobal>

namespace ossiby {

QByteArray PlatformToAsk(const QByteArray& chosen, const QByteArray& display) {
    if (!chosen.isEmpty() || display.isEmpty()) return {};
    return QByteArrayLiteral("xcb;wayland");
}

void AskForPlatform() {
    const QByteArray platform = PlatformToAsk(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"));
    if (!platform.isEmpty()) qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace ossiby
