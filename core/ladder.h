// The ladder of problem kinds: kind 1 is the game's own six small terms
// (DrawTerms); kinds 2 to 7 grow from one-digit sums to three-digit chains
// that take numbers away. Every kind draws from the game's one generator, so
// a seed gives the same problems at every kind.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/chain.h"
#include "runtime/random.h"

namespace ossiby {

inline constexpr int kLowestKind = 1, kHighestKind = 7;

// 1 to 7 for the one-character texts "1" to "7"; 0 for any other text
// (" 1", "01", "8", ""), which draws nothing and keeps the previous terms.
int KindNumber(std::string_view problemKind);

// Kind 1, the game's own six terms, in the order they are drawn: each
// term's size from lowest to highest, then its sign (the sixth's by a
// two-way draw, 1: taken away). A longer chain begins the six again from the
// first (a running total of kind 1 never goes below 0, so it may); a shorter
// one takes the first of them.
struct TKindOneTerm {
    std::int32_t lowest, highest;
    enum Sign { Added, TakenAway, EitherWay } sign;
};
inline constexpr std::array<TKindOneTerm, 6> kKindOneTerms = {{
    {4, 8, TKindOneTerm::Added},
    {0, 2, TKindOneTerm::TakenAway},
    {4, 4, TKindOneTerm::Added},  // always 4, but the draw still takes its step
    {0, 4, TKindOneTerm::TakenAway},
    {10, 14, TKindOneTerm::Added},
    {4, 8, TKindOneTerm::EitherWay},
}};
// Kind 1's largest term (14), and its least and largest sums (4 and 34).
constexpr std::int32_t KindOneLargestTerm() {
    std::int32_t largest = 0;
    for (const TKindOneTerm& t : kKindOneTerms) largest = t.highest > largest ? t.highest : largest;
    return largest;
}
constexpr std::int32_t KindOneSum(bool largest) {
    std::int32_t sum = 0;
    for (const TKindOneTerm& t : kKindOneTerms) {
        const bool added = t.sign == TKindOneTerm::Added || (largest && t.sign == TKindOneTerm::EitherWay);
        sum += added ? (largest ? t.highest : t.lowest) : -(largest ? t.lowest : t.highest);
    }
    return sum;
}

struct TKindRule {
    std::int32_t lowest, highest;  // every term's size, the first one's too
    bool takesAway;                // every term after the first may be taken away
    bool belowZero;                // the running total may go below 0
};
// The rule of kinds 2 to 7.
const TKindRule& KindRule(int kind);

// The chain's terms of kind 2 to 7, as many as it holds. Each term's size is drawn first, then, for the
// kinds that take away, a two-way draw decides its sign (1: taken away); the
// first term is always added. Where taking a term away would bring the
// running total below 0 and the kind does not allow it, the term is added
// instead: every term stays in its range and a kind always makes the same
// number of draws.
void DrawLadderTerms(int kind, TRandom& random, TChain& terms);

// The kind in a few words, in English ("Numbers 10 to 99, added"); Tr() it to show it.
const char* KindDescription(int kind);

}  // namespace ossiby
