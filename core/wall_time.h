// Wall-clock times as the progress records write them and the view counts days.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/window.h"

namespace ossiby {

inline constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

// The local day t falls on at its offset, counted from 1970-01-01.
std::int64_t LocalDay(TWallTime t);

// "2026-12-16T19:15:22.123+01:00": the local time at the offset, to the millisecond.
std::string IsoTime(TWallTime t);

// The same form, with or without the milliseconds, and "Z" for an offset of 0.
std::optional<TWallTime> ParseIsoTime(std::string_view text);

// Milliseconds as seconds to the nearest tenth: "4.2".
std::string SecondsText(std::int64_t ms);

}  // namespace ossiby
