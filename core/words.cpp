// Texts put together from pieces.
#include "core/words.h"

#include "core/design.h"
#include "runtime/convert.h"

namespace ossiby {

std::string Fill(const char* pattern, const std::vector<std::string>& values) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // A % with no value for its digit, or at the very end, is copied as written.
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && static_cast<std::size_t>(p[1] - '1') < values.size()) {
            out += values[p[1] - '1'];
            // Skips the digit just filled in.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// A negative term keeps IntToStr's minus, with no space after it.
std::string TermText(std::int32_t n) { return n >= 0 ? "+ " + IntToStr(n) : IntToStr(n); }

std::string LeftToRight(const std::string& text) {
    if (!RightToLeft()) return text;
    return "\u2066" + text + "\u2069";  // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

bool OtherDigits(const std::string& language) {
    // Only the part before "_", "-", "." or "@" counts, so "ar_EG.UTF-8" matches; case matters.
    return language.substr(0, language.find_first_of("_-.@")) == "ar";
}

}  // namespace ossiby
