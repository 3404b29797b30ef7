// Reading the settings from the per-user INI file.
#pragma once

#include <QString>

#include "core/settings.h"

namespace ossiby {

// ossiby/ossiby.ini in the per-user configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString DefaultSettingsPath();

// ossiby/progress.csv in the per-user data folder ($XDG_DATA_HOME, by default
// ~/.local/share), written only with keepProgress=1.
QString DefaultProgressPath();

// Reads every key of the settings table; only the Settings window writes
// the file (ui/settings_window.h).
TSettings LoadSettings(const QString& path);

}  // namespace ossiby
