// The review of a missed chain and the slip its first answer points to.
#include "core/review.h"

#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

// The total's digits with exactly two of them changing places: 71 for 17, 1432 for 1234.
bool TwoDigitsSwapped(std::int64_t total, std::int64_t answer) {
    if ((total < 0) != (answer < 0)) return false;
    const std::string a = std::to_string(answer < 0 ? -answer : answer);
    const std::string t = std::to_string(total < 0 ? -total : total);
    if (a.size() != t.size()) return false;
    std::size_t first = a.size(), second = a.size(), differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == t[i]) continue;
        ++differ;
        (first == a.size() ? first : second) = i;
    }
    return differ == 2 && a[first] == t[second] && a[second] == t[first];
}

std::string Slip(const TChain& terms, std::int64_t total, std::int64_t answer) {
    if (answer == total) return "";  // so a term of 0, the same either way, names no slip
    for (std::size_t i = 1; i < terms.size(); ++i) {
        if (answer != total - 2 * std::int64_t{terms[i]}) continue;
        // TRANSLATORS: a slip in a chain; %1 is the term as the game shows it ("-2", "+ 4").
        return Fill(terms[i] < 0 ? Tr("%1 added instead of taken away")
                                 // TRANSLATORS: a slip in a chain, as above ("+ 4").
                                 : Tr("%1 taken away instead of added"),
                    {LeftToRight(TermText(terms[i]))});
    }
    for (const std::int32_t t : terms)
        // TRANSLATORS: a slip in a chain; %1 is the term as the game shows it ("+ 4", "-2").
        if (answer == total - t) return Fill(Tr("the %1 left out"), {LeftToRight(TermText(t))});
    // TRANSLATORS: a slip in a chain: the first answer was ten more than the total.
    if (answer == total + 10) return Tr("ten too many");
    // TRANSLATORS: a slip in a chain: the first answer was ten less than the total.
    if (answer == total - 10) return Tr("ten too few");
    // TRANSLATORS: a slip in a chain: the first answer had two digits of the total the wrong way round.
    if (TwoDigitsSwapped(total, answer)) return Tr("two digits swapped");
    return "";
}

}  // namespace

TReview Review(const TChain& terms, std::int32_t firstAnswer) {
    TReview r;
    std::string totals;
    std::int64_t total = 0;
    for (const std::int32_t t : terms) {
        total += t;
        r.chain += (r.chain.empty() ? "" : " ") + TermText(t);
        totals += (totals.empty() ? "" : ", ") + std::to_string(total);
    }
    r.chain = LeftToRight(r.chain + ": " + totals);
    r.slip = Slip(terms, total, firstAnswer);
    r.answer = r.slip.empty()
                   // TRANSLATORS: in the progress window's review, under a chain and its running totals; %1 is
                   // the child's first answer to it.
                   ? Fill(Tr("first answer: %1"), {LeftToRight(std::to_string(firstAnswer))})
                   // TRANSLATORS: as above, with the slip it fits: %2 is "-2 added instead of taken away" and
                   // the like.
                   : Fill(Tr("first answer: %1, %2"), {LeftToRight(std::to_string(firstAnswer)), r.slip});
    return r;
}

}  // namespace ossiby
