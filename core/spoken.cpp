// The words the game says aloud.
#include "core/spoken.h"

#include "runtime/translate.h"

namespace ossiby {
namespace {

const char* const kOnes[] = {
    // TRANSLATORS: the numbers a term is read aloud with, "plus seven"; only heard, never shown.
    N_("zero"),
    // TRANSLATORS: read aloud, as above.
    N_("one"),
    // TRANSLATORS: read aloud, as above.
    N_("two"),
    // TRANSLATORS: read aloud, as above.
    N_("three"),
    // TRANSLATORS: read aloud, as above.
    N_("four"),
    // TRANSLATORS: read aloud, as above.
    N_("five"),
    // TRANSLATORS: read aloud, as above.
    N_("six"),
    // TRANSLATORS: read aloud, as above.
    N_("seven"),
    // TRANSLATORS: read aloud, as above.
    N_("eight"),
    // TRANSLATORS: read aloud, as above.
    N_("nine"),
    // TRANSLATORS: read aloud, as above.
    N_("ten"),
    // TRANSLATORS: read aloud, as above.
    N_("eleven"),
    // TRANSLATORS: read aloud, as above.
    N_("twelve"),
    // TRANSLATORS: read aloud, as above.
    N_("thirteen"),
    // TRANSLATORS: read aloud, as above.
    N_("fourteen"),
    // TRANSLATORS: read aloud, as above.
    N_("fifteen"),
    // TRANSLATORS: read aloud, as above.
    N_("sixteen"),
    // TRANSLATORS: read aloud, as above.
    N_("seventeen"),
    // TRANSLATORS: read aloud, as above.
    N_("eighteen"),
    // TRANSLATORS: read aloud, as above.
    N_("nineteen")};
}  // namespace

std::string TermWords(std::int32_t n) {
    const std::int64_t m = n < 0 ? -std::int64_t{n} : n;
    // The game draws terms from -8 to 14, each said in words of the player's
    // language; anything wider would be said as its digits, which every voice
    // reads in its own language.
    const std::string number = m < 20 ? Tr(kOnes[m]) : std::to_string(m);
    // TRANSLATORS: a term read aloud, "plus seven" and "minus two"; %s is the number in words.
    std::string words = n < 0 ? Tr("minus %s")
                              // TRANSLATORS: as above, for a term of 0 or more; only heard, never shown.
                              : Tr("plus %s");
    return words.replace(words.find("%s"), 2, number);
}

double SpeechSpeed(std::int32_t paceMs) { return paceMs <= 1000 ? 1.5 : 1.0; }

std::string VerdictWords(bool right, const char* praise) {
    // TRANSLATORS: the verdicts read aloud as their boxes open; the praise word follows "Right!".
    if (!right) return Tr("Wrong");
    // TRANSLATORS: read aloud after a right answer, then the praise word; only heard.
    return praise && *praise ? std::string(Tr("Right!")) + " " + praise : Tr("Right!");
}

}  // namespace ossiby
