// The words the game says aloud.
#include "core/spoken.h"

#include "runtime/translate.h"

namespace ossiby {
namespace {

// TRANSLATORS: the numbers a term is read aloud with, "plus seven".
const char* const kOnes[] = {N_("zero"),    N_("one"),     N_("two"),       N_("three"),    N_("four"),
                             N_("five"),    N_("six"),     N_("seven"),     N_("eight"),    N_("nine"),
                             N_("ten"),     N_("eleven"),  N_("twelve"),    N_("thirteen"), N_("fourteen"),
                             N_("fifteen"), N_("sixteen"), N_("seventeen"), N_("eighteen"), N_("nineteen")};
}  // namespace

std::string TermWords(std::int32_t n) {
    const std::int64_t m = n < 0 ? -std::int64_t{n} : n;
    // The game draws terms from -8 to 14, each said in words of the player's
    // language; anything wider would be said as its digits, which every voice
    // reads in its own language.
    const std::string number = m < 20 ? Tr(kOnes[m]) : std::to_string(m);
    // TRANSLATORS: a term read aloud, "plus seven" and "minus two"; %s is the number in words.
    std::string words = n < 0 ? Tr("minus %s") : Tr("plus %s");
    return words.replace(words.find("%s"), 2, number);
}

double SpeechSpeed(std::int32_t paceMs) { return paceMs <= 1000 ? 1.5 : 1.0; }

std::string VerdictWords(bool right, const char* praise) {
    // TRANSLATORS: the verdicts read aloud as their boxes open; the praise word follows "Right!".
    if (!right) return Tr("Wrong");
    return praise && *praise ? std::string(Tr("Right!")) + " " + praise : Tr("Right!");
}

}  // namespace ossiby
