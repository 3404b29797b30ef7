// Drawing the terms of a problem of each kind, as NewProblem does for every
// problem, from the shared generator. Prints ROW lines for bench/run.
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_rows.h"
#include "core/game.h"
#include "core/ladder.h"
#include "tests/core/fake_window.h"
#include "tests/core/game_peer.h"

using namespace ossiby;
using namespace ossiby::bench;

int main() {
    constexpr int kDraws = 1000000, kRuns = 7;
    testing::GameFixture f;
    TGamePeer::Random(f.game).SetSeed(42);
    std::int64_t sum = 0;  // every term, so the compiler keeps every draw
    // Six terms at every kind, as the game began, then the longest chain at the largest numbers.
    const struct {
        int kind;
        std::size_t terms;
    } rows[] = {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {7, kMostTerms}};
    for (const auto& row : rows) {
        const int kind = row.kind;
        std::vector<double> ns;
        auto& terms = f.game.State().terms;
        terms.resize(row.terms);
        for (int run = 0; run < kRuns; ++run) {
            const long long start = MonotonicNs();
            for (int i = 0; i < kDraws; ++i) {
                if (kind == 1) f.game.DrawTerms();
                else DrawLadderTerms(kind, TGamePeer::Random(f.game), terms);
                sum += terms[5];
            }
            ns.push_back(static_cast<double>(MonotonicNs() - start) / kDraws);
        }
        const double median = Median(ns);
        const std::string what = row.terms == kOwnTerms ? Format("the terms of kind %d", kind)
                                                        : Format("%zu terms of kind %d", row.terms, kind);
        Row(Format("9 problems: draw %s, median of %d runs of %d", what.c_str(), kRuns, kDraws), "plain",
            Format("%.1f ns", median), "< 1000 ns", median < 1000);
    }
    return sum == 0x7fffffffffffffff;  // never: the sum only keeps the draws
}
