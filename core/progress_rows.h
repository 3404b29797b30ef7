// The progress view's table: one row of texts for a finished set.
#pragma once

#include <string>

#include "core/progress.h"

namespace ossiby {

struct TProgressRow {
    std::string date, pace, points, percent, firstTry, medianSeconds, kind;
};

// The row of a finished set (one with its end): when it ended, to the
// minute, its pace, points and percent, how many problems were right at the
// first try, the median of the seconds taken, its kind of problem.
TProgressRow ProgressRow(const TKeptSet& set);

// "2025-12-16 17:00": a moment as the table shows it, in the local time it was kept at.
std::string TableTime(TWallTime t);

// The percent of a finished set's possible points, truncated as the score panel's.
int SetPercent(const TSetRecord& end);

// A set's kind of problem: its problems' (they share one), 0 for none.
int SetKind(const TKeptSet& set);

}  // namespace ossiby
