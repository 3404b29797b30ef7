// The ladder of problem kinds: the rules of kinds 2 to 7, their descriptions
// and the words for a step from one kind to another.
#include "core/ladder.h"

#include "core/level.h"

#include "runtime/translate.h"

namespace ossiby {
namespace {

constexpr std::array<TKindRule, 6> kRules = {{
    {1, 9, false, false},      // 2
    {1, 9, true, false},       // 3
    {10, 99, false, false},    // 4
    {10, 99, true, false},     // 5
    {10, 99, true, true},      // 6
    {100, 999, true, false},   // 7
}};

}  // namespace

int KindNumber(std::string_view problemKind) {
    if (problemKind.size() != 1 || problemKind[0] < '0' + kLowestKind || problemKind[0] > '0' + kHighestKind) return 0;
    return problemKind[0] - '0';
}

const TKindRule& KindRule(int kind) { return kRules[static_cast<std::size_t>(kind - 2)]; }

void DrawLadderTerms(int kind, TRandom& random, TChain& terms) {
    const TKindRule& rule = KindRule(kind);
    const auto span = static_cast<std::uint32_t>(rule.highest - rule.lowest + 1);
    std::int32_t total = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::int32_t size = static_cast<std::int32_t>(random.Random(span)) + rule.lowest;
        const bool takenAway = i > 0 && rule.takesAway && random.Random(2) == 1;
        terms[i] = takenAway && (rule.belowZero || total >= size) ? -size : size;
        total += terms[i];
    }
}

const char* KindDescription(int kind) {
    static const char* const descriptions[] = {
        // TRANSLATORS: the kinds of problem, each in a few words, as the player chooses them
        // and in the short box after a set when the next set's kind is another; kind 1.
        N_("Small sums, as the game began"),
        // TRANSLATORS: a kind of problem, as above: kind 2.
        N_("Numbers 1 to 9, added"),
        // TRANSLATORS: a kind of problem, as above: kind 3.
        N_("Numbers 1 to 9, added and taken away"),
        // TRANSLATORS: a kind of problem, as above: kind 4.
        N_("Numbers 10 to 99, added"),
        // TRANSLATORS: a kind of problem, as above: kind 5.
        N_("Numbers 10 to 99, added and taken away"),
        // TRANSLATORS: a kind of problem, as above: kind 6, where the running total may go below 0.
        N_("Numbers 10 to 99, added and taken away, answers below 0 too"),
        // TRANSLATORS: a kind of problem, as above: kind 7.
        N_("Numbers 100 to 999, added and taken away"),
    };
    return kind >= kLowestKind && kind <= kHighestKind ? descriptions[kind - 1] : "";
}

// Kind 1's largest term is 14: the step to kind 2 brings smaller numbers,
// the steps to 4 and 7 bigger ones.
const char* LevelChangeText(int from, int to) {
    const auto largest = [](int kind) { return kind == 1 ? KindOneLargestTerm() : KindRule(kind).highest; };
    // TRANSLATORS: a short box after a set, when the next set's numbers are bigger.
    if (to > from && largest(to) > largest(from)) return N_("Next set: bigger numbers.");
    return KindDescription(to);
}

}  // namespace ossiby
