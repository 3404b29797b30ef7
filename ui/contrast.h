// The desktop in high contrast: the core's colours (core/contrast.h) as the
// application's palette, where the settings turn it on or the platform's
// theme asks for more contrast.
#pragma once

#include <QPalette>

namespace ossiby {

struct TSettings;

// Whether the platform reports that the user chose more contrast. Qt tells
// from 6.10 on (QStyleHints::accessibility()); with an older Qt it is never.
bool PlatformWantsHighContrast();
// The core's high-contrast colours as a palette: every role a widget draws
// a text, an edge or the focus with, in every colour group.
QPalette HighContrastPalette();
// The whole application in high contrast, or back in the palette it started
// with: for every window, box and the Settings window, as the settings say
// (or the platform asks). Returns whether it is on.
bool UseContrast(const TSettings& settings);

}  // namespace ossiby
