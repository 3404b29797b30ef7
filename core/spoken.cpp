// The words the game says aloud.
#include "core/spoken.h"

namespace ossiby {
namespace {

const char* const kOnes[] = {"zero",    "one",     "two",       "three",    "four",
                             "five",    "six",     "seven",     "eight",    "nine",
                             "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

// 1 to 999.
std::string Hundreds(std::uint64_t n) {
    std::string s;
    if (n >= 100) {
        s = std::string(kOnes[n / 100]) + " hundred";
        n %= 100;
        if (n == 0) return s;
        s += " and ";
    }
    if (n < 20) return s + kOnes[n];
    s += kTens[n / 10];
    if (n % 10) s += std::string("-") + kOnes[n % 10];
    return s;
}

}  // namespace

std::string NumberWords(std::int64_t n) {
    // The magnitude of INT64_MIN does not fit a signed number.
    std::uint64_t m = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    if (m == 0) return kOnes[0];
    static const char* const kScales[] = {"",         " thousand",    " million",    " billion",
                                          " trillion", " quadrillion", " quintillion"};
    std::string words;
    std::uint64_t lowest = 0;  // the lowest group said so far
    for (int scale = 0; m > 0; ++scale, m /= 1000) {
        const std::uint64_t group = m % 1000;
        if (group == 0) continue;
        if (!words.empty()) {
            // "one thousand and five", as "one hundred and five" is said.
            words = (lowest < 100 ? " and " : " ") + words;
        } else {
            lowest = scale == 0 ? group : 100;
        }
        words = Hundreds(group) + kScales[scale] + words;
    }
    return n < 0 ? "minus " + words : words;
}

std::string TermWords(std::int32_t n) { return (n < 0 ? "minus " : "plus ") + NumberWords(n < 0 ? -std::int64_t{n} : n); }

int SpeechRate(std::int32_t paceMs) { return paceMs <= 1000 ? 50 : 0; }

std::string VerdictWords(bool right, const char* praise) {
    if (!right) return "Wrong";
    return praise && *praise ? std::string("Right! ") + praise : "Right!";
}

}  // namespace ossiby
