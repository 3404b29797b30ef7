// The progress view's table rows.
#include "core/progress_rows.h"

#include <algorithm>
#include <vector>

#include "core/game.h"
#include "core/points.h"
#include "core/progress_chart.h"
#include "core/wall_time.h"
#include "core/words.h"

namespace ossiby {

int SetPercent(const TSetRecord& end) { return static_cast<int>(PercentOfPossible(end.points, kSetSize)); }

// The last problem's kind stands for the set. A set with no problems gives 0, which KindText
// writes as "- -".
int SetKind(const TKeptSet& set) { return set.problems.empty() ? 0 : set.problems.back().kind; }

std::string TableTime(TWallTime t) {
    const std::string iso = IsoTime(t);
    // Keeps IsoTime's first ten characters, the date, and the five after index 10, the hours and
    // minutes, joined by a blank.
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

TProgressRow ProgressRow(const TKeptSet& set) {
    // Meant only for a set that has its end: set.end is dereferenced without a check.
    const TSetRecord& end = *set.end;
    int firstTry = 0;
    std::vector<std::int64_t> thinking;
    for (const TProblemRecord& p : set.problems) {
        // A single answer means the right one came first, since the right answer always ends the
        // list.
        if (p.answers.size() == 1) ++firstTry;
        thinking.push_back(p.thinkingMs);
    }
    std::string median = "- -";
    if (!thinking.empty()) {
        std::sort(thinking.begin(), thinking.end());
        const std::size_t n = thinking.size();
        // With an even count, the two middle times are averaged in whole milliseconds: 4200 and
        // 4500 give 4350.
        median = SecondsText(n % 2 ? thinking[n / 2] : (thinking[n / 2 - 1] + thinking[n / 2]) / 2);
    }
    // The day and time, and "15 / 20", each read as one: from the right their
    // parts would change places.
    return {LeftToRight(TableTime(end.ended)),
            std::to_string(end.paceMs),
            std::to_string(end.points),
            std::to_string(SetPercent(end)),
            LeftToRight(std::to_string(firstTry) + " / " + std::to_string(kSetSize)),
            median,
            KindText(SetKind(set))};
}

}  // namespace ossiby
