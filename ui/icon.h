// The game's icon for its window: the installed theme icon, or the SVG built
// into the program when it runs from the build tree.
#pragma once

#include <QIcon>

namespace ossiby {

QIcon GameIcon();

}  // namespace ossiby
