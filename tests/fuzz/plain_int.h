// A second, deliberately plain reading of the whole-number forms the game accepts,
// for the fuzz targets to hold TryStrToInt against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ossiby::fuzz {

// No arithmetic until the digits are known to fit: the range is decided by
// comparing digit strings, so an overflow in here cannot hide one in there.
inline bool FitsUnder(std::string digits, std::string_view limit) {
    while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
    if (digits.size() != limit.size()) return digits.size() < limit.size();
    return digits <= limit;
}

inline bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
inline bool IsHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

inline std::optional<std::int32_t> PlainReading(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    const std::string rest(text.substr(i));

    std::string hexDigits;
    bool hex = false;
    for (const char* prefix : {"0x", "0X", "$", "x", "X"}) {
        const std::string p = prefix;
        if (rest.compare(0, p.size(), p) == 0) {
            hex = true;
            hexDigits = rest.substr(p.size());
            break;
        }
    }
    if (hex) {
        if (hexDigits.empty()) return std::nullopt;
        for (char c : hexDigits)
            if (!IsHex(c)) return std::nullopt;
        std::string upper;
        for (char c : hexDigits) upper += (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
        while (upper.size() > 1 && upper[0] == '0') upper.erase(0, 1);
        if (upper.size() > 8 || (upper.size() == 8 && upper > "7FFFFFFF")) return std::nullopt;
        return static_cast<std::int32_t>(std::stoll(upper, nullptr, 16));
    }

    bool negative = false;
    std::string digits = rest;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.erase(0, 1);
    }
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (!IsDecimal(c)) return std::nullopt;
    if (!FitsUnder(digits, negative ? "2147483648" : "2147483647")) return std::nullopt;
    const long long magnitude = std::stoll(digits);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace ossiby::fuzz
