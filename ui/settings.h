// Reading the settings from the per-user INI file.
#pragma once

#include <QString>

#include "core/game.h"

namespace ossiby {

// ossiby/ossiby.ini in the per-user configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString DefaultSettingsPath();

// Reads pace, problemKind, readAloud and language once; the file is never written.
TSettings LoadSettings(const QString& path);

}  // namespace ossiby
