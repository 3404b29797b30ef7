// The progress file of a child who played 10,000 sets: read and made into
// the progress view, as opening the view does. Prints ROW lines for bench/run.
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_rows.h"
#include "core/progress.h"
#include "core/progress_view.h"
#include "runtime/record_file.h"

using namespace ossiby;
using namespace ossiby::bench;

int main() {
    constexpr int kSets = 10000;
    // A fixed "now", so every run builds the view against the same moment and the sets' ages never
    // shift between runs.
    const TWallTime now{1765904437123, 60};
    std::string text;
    for (int s = 0; s < kSets; ++s) {
        // Sets begin an hour apart, and the last begins an hour before now: s = 0 begins 10,000
        // hours back, and s = 9999 begins 3,600,000 ms back.
        const std::int64_t began = now.unixMs - (kSets - s) * 3600000LL;
        const std::string id = IsoTime({began, 60});
        std::int32_t points = 0;
        for (int i = 0; i < 20; ++i) {
            // Each set has twenty problems asked 25 s apart, with terms and points (20..25)
            // varying with i so the lines differ.
            TProblemRecord r{id, {began + i * 25000, 60}, 3000, {{4 + i % 5, -(i % 3), 4, -(i % 5), 10 + i % 5, -4 - i % 5}}, 0,
                             {}, 20 + i % 6, 1000 + 137LL * i};
            for (std::int32_t t : r.terms) r.total += t;
            // When i % 7 is 0 (i = 0, 7, 14), a wrong answer is kept before the right one, so some
            // problems carry two answers.
            r.answers = i % 7 ? std::vector<std::int32_t>{r.total} : std::vector<std::int32_t>{r.total + 1, r.total};
            points += r.points;
            text += ProblemLine(r);
        }
        text += SetLine({id, {began + 600000, 60}, 3000, points, true});
    }
    const std::string path = (std::filesystem::temp_directory_path() / "ossiby-bench-progress.csv").string();
    // AppendRecords appends, so a file left by an earlier run would double the sets and fail the
    // count check.
    std::filesystem::remove(path);
    if (!AppendRecords(path, kProgressHeader, text)) return 1;

    std::vector<double> ms;
    bool whole = true;  // every set read back, no line skipped, the table full
    for (int run = 0; run < 7; ++run) {
        const long long start = MonotonicNs();
        // A failed read gives empty text, which fails the whole check instead of stopping the
        // program.
        const TProgress p = ReadProgress(ReadRecords(path).value_or(""));
        const TProgressView v = BuildProgressView(p, now);
        ms.push_back((MonotonicNs() - start) / 1e6);
        whole = whole && p.sets.size() == static_cast<std::size_t>(kSets) && p.skipped == 0 && v.rows.size() == 10;
    }
    std::filesystem::remove(path);
    const double median = Median(ms);
    Row(Format("8 progress: read %d sets (%.1f MB) and build the view, median of %zu", kSets, text.size() / 1e6, ms.size()),
        "plain", Format("%.0f ms", median), "<= 500 ms", median <= 500 && whole);
    return 0;
}
