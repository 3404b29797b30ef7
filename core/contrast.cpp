// The contrast ratio, and the setting that turns high contrast on.
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"

namespace ossiby {
namespace {

// An sRGB channel as linear light.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TRgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

}  // namespace

double ContrastRatio(TRgb a, TRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool HighContrast(const TSettings& settings) { return ReadSetting(Setting("highContrast"), settings).On(); }

}  // namespace ossiby
