// Whole-number conversion of texts, and the default application title.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ossiby {

// The accepted forms: leading blanks (character 32 only), then either an
// optional sign directly followed by decimal digits, or "$", "x", "X", "0x" or
// "0X" followed by hexadecimal digits with no sign. Nothing may follow the last
// digit. Values outside the signed 32-bit range (hexadecimal above 7FFFFFFF
// included) are not numbers. Empty when the text is none of these.
std::optional<std::int32_t> TryStrToInt(std::string_view text);

// The same forms, for a whole number from 0 to 4294967295 (hexadecimal up
// to FFFFFFFF); a minus sign is taken only before zero.
std::optional<std::uint32_t> TryStrToUInt32(std::string_view text);

std::string IntToStr(std::int32_t n);

// The title an application has before it sets its own: the program file's
// name without its folder, cut at its first full stop, every letter after the
// first in lower case.
std::string DefaultApplicationTitle(std::string_view programPath);

}  // namespace ossiby
