// Which window system the game asks Qt for when the player has not chosen one.
#pragma once

#include <QByteArray>

namespace ossiby {

// The game places its window and its boxes on the screen itself, which a
// native Wayland window cannot do, so with an X display (XWayland on a
// Wayland desktop) it asks for X11 first and Wayland after. A platform the
// player has chosen (QT_QPA_PLATFORM) stands. Empty: leave Qt to its own choice.
QByteArray PlatformToAsk(const QByteArray& chosen, const QByteArray& display);

// Sets QT_QPA_PLATFORM from the environment, before the application is made.
void AskForPlatform();

}  // namespace ossiby
