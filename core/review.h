// The review of a missed chain: the chain with its running totals and, where
// the child's first answer fits one, the slip that most likely made it.
#pragma once

#include <cstdint>
#include <string>

#include "core/chain.h"

namespace ossiby {

struct TReview {
    std::string chain;  // "+ 5 -2 + 4 + 0 + 10 -8: 5, 3, 7, 7, 17, 9"
    std::string answer;  // "first answer: 13, -2 added instead of taken away", in the player's language
    std::string slip;    // "-2 added instead of taken away", in the player's language; empty when none fits
};

// A problem to practise again: its terms as they were shown and its kind.
struct TPracticeProblem {
    TChain terms;
    int kind = 1;
};

// The slips, tried in this order, the terms from the first: a term taken the
// wrong way (the first term is always added, so never it), a term left out,
// ten too many or too few, two digits of the total swapped.
TReview Review(const TChain& terms, std::int32_t firstAnswer);

}  // namespace ossiby
