// Fuzz target: any bytes as a progress file, read by ReadProgress. Every
// record it accepts writes back to a line it reads the same, a file of only
// those lines reads back whole, and the view builds from whatever was read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/progress.h"
#include "core/progress_view.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "progress: %s\n", what);
    std::abort();
}

// Compares the set, the asked time with its offset, pace, terms, total, answers, points, thinking
// time and kind one by one, so a record read back from its own line must match in each of these.
bool Same(const ossiby::TProblemRecord& a, const ossiby::TProblemRecord& b) {
    return a.set == b.set && a.asked.unixMs == b.asked.unixMs && a.asked.offsetMinutes == b.asked.offsetMinutes &&
           a.paceMs == b.paceMs && a.terms == b.terms && a.total == b.total && a.answers == b.answers &&
           a.points == b.points && a.thinkingMs == b.thinkingMs && a.kind == b.kind;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ossiby;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TProgress read = ReadProgress(text);
    // Counts newlines only; with an unterminated last line the file holds up to one line more, as
    // the check below allows.
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    std::size_t records = 0;
    std::string again;
    for (const TKeptSet& s : read.sets) {
        for (const TProblemRecord& p : s.problems) {
            if (p.set != s.id) Fail("a problem in another set");
            if (p.kind < 0 || p.kind > 7) Fail("a kind outside 0 to 7");
            const std::string line = ProblemLine(p);
            // A lone written problem must read with nothing skipped, as one set holding exactly
            // that problem.
            const TProgress one = ReadProgress(line);
            if (one.skipped || one.sets.size() != 1 || one.sets[0].problems.size() != 1 || !Same(one.sets[0].problems[0], p))
                Fail("a problem does not read back as written");
            // Gathers every written line in reading order, so the file rebuilt from them can be
            // read whole below.
            again += line;
            ++records;
        }
        if (s.end) {
            const TProgress one = ReadProgress(SetLine(*s.end));
            if (one.skipped || one.sets.size() != 1 || !one.sets[0].end ||
                one.sets[0].end->finished != s.end->finished || one.sets[0].end->practice != s.end->practice)
                Fail("a set's end does not read back as written");
            again += SetLine(*s.end);
            ++records;
        }
    }
    // Each record or skipped line comes from a line of its own: "a\nb" has one newline, so at most
    // two.
    if (records + static_cast<std::size_t>(read.skipped) > lines + 1) Fail("more records and skipped lines than lines");
    const TProgress whole = ReadProgress(again);
    // The rebuilt lines must read with nothing skipped and into as many sets as the first reading.
    if (whole.skipped != 0 || whole.sets.size() != read.sets.size()) Fail("the records written again do not read back whole");
    const TProgressView v = BuildProgressView(read, {1765904437123, 60});
    if (v.rows.size() > 10 || v.chartSvg.find("</svg>") == std::string::npos) Fail("the view is malformed");
    // Only the sizes are compared: one problem to practise for each review entry.
    if (v.review.size() != v.practice.size()) Fail("the review and its problems to practise differ");
    return 0;
}
