// Whole-number conversion written from the accepted forms, not from strtol,
// whose forms differ (it takes tabs, trailing text and octal).
#include "runtime/convert.h"

namespace ossiby {
namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    return v < base ? v : -1;
}

// Reads one or more digits to the end of the text; the magnitude is capped
// just past the 32-bit range so no input can overflow.
std::optional<std::int64_t> Digits(std::string_view s, int base) {
    if (s.empty()) return std::nullopt;
    constexpr std::int64_t kCap = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (char c : s) {
        const int d = DigitValue(c, base);
        if (d < 0) return std::nullopt;
        value = value * base + d;
        if (value > kCap) value = kCap;
    }
    return value;
}

// The accepted forms' value, its magnitude capped just past 32 bits.
std::optional<std::int64_t> ParseWhole(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    s.remove_prefix(i);
    if (s.empty()) return std::nullopt;

    std::size_t hexPrefix = 0;
    if (s[0] == '$' || s[0] == 'x' || s[0] == 'X') hexPrefix = 1;
    else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) hexPrefix = 2;
    if (hexPrefix > 0) return Digits(s.substr(hexPrefix), 16);

    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    const auto v = Digits(s, 10);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view s) {
    const auto v = ParseWhole(s);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<std::uint32_t> TryStrToUInt32(std::string_view s) {
    const auto v = ParseWhole(s);
    if (!v || *v < 0 || *v > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(*v);
}

std::string IntToStr(std::int32_t n) { return std::to_string(n); }

std::string DefaultApplicationTitle(std::string_view path) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    path = path.substr(0, path.find('.'));
    std::string title(path);
    for (std::size_t i = 1; i < title.size(); ++i)
        if (title[i] >= 'A' && title[i] <= 'Z') title[i] = static_cast<char>(title[i] - 'A' + 'a');
    return title;
}

}  // namespace ossiby
