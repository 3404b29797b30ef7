// The words the game says aloud.
#include "core/spoken.h"

#include "runtime/convert.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

// TRANSLATORS: the numbers a term is read aloud with, "plus seven".
const char* const kOnes[] = {N_("zero"),    N_("one"),     N_("two"),       N_("three"),    N_("four"),
                             N_("five"),    N_("six"),     N_("seven"),     N_("eight"),    N_("nine"),
                             N_("ten"),     N_("eleven"),  N_("twelve"),    N_("thirteen"), N_("fourteen"),
                             N_("fifteen"), N_("sixteen"), N_("seventeen"), N_("eighteen"), N_("nineteen")};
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

std::string TermWords(std::int32_t n) {
    const std::int64_t m = n < 0 ? -std::int64_t{n} : n;
    // The game draws terms below twenty, each said in the player's language.
    // Beyond them only English has the words here; another language's voice
    // says the digits in its own.
    const std::string number =
        m < 20 ? Tr(kOnes[m]) : CurrentLanguage() == "en" ? NumberWords(m) : IntToStr(static_cast<std::int32_t>(m));
    // TRANSLATORS: a term read aloud, "plus seven" and "minus two"; %s is the number in words.
    std::string words = n < 0 ? Tr("minus %s") : Tr("plus %s");
    return words.replace(words.find("%s"), 2, number);
}

int SpeechRate(std::int32_t paceMs) { return paceMs <= 1000 ? 50 : 0; }

std::string VerdictWords(bool right, const char* praise) {
    // TRANSLATORS: the verdicts read aloud as their boxes open; the praise word follows "Right!".
    if (!right) return Tr("Wrong");
    return praise && *praise ? std::string(Tr("Right!")) + " " + praise : Tr("Right!");
}

}  // namespace ossiby
