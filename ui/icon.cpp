// A window manager shows the window's own icon in the title bar, the task bar
// and the switcher, also where the desktop never looks up the menu entry.
#include "ui/icon.h"

namespace ossiby {

QIcon GameIcon() {
    QIcon themed = QIcon::fromTheme(QStringLiteral(OSSIBY_APP_ID));
    if (!themed.isNull()) return themed;
    // Qt's SVG icon engine, a plug-in loaded only now, draws it at each size.
    return QIcon(QStringLiteral(":/icons/" OSSIBY_APP_ID ".svg"));
}

}  // namespace ossiby
