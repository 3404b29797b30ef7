// The progress view as the player sees it, built once from the kept records
// so that every front end shows the same chart, table and texts: the chart
// as SVG text, the rest as texts a front end puts into its own controls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/progress_chart.h"
#include "core/progress_rows.h"
#include "core/review.h"
#include "core/window.h"

namespace ossiby {

struct TProgressView {
    std::string title;
    std::string chartHeading;
    std::string chartSvg;   // a picture of 440 x 180 pixels
    std::string chartText;  // the chart's trend in words, for a player who cannot see it
    std::string tableHeading;
    std::array<std::string, 7> columns;
    std::vector<TProgressRow> rows;  // the last ten finished sets, newest first
    std::string secondTryHeading;
    std::string reviewedSet;  // "The set of 2025-12-16 14:05, left after 8 problems."; empty with nothing to review
    // The problems of the last set played, finished or left in the middle,
    // that needed a second try, with their running totals and likely slips.
    std::vector<TReview> review;
    std::vector<TPracticeProblem> practice;  // the same problems, to play again
    std::string practise;  // the button under the review that plays them again; empty where it is not offered
    std::string none;     // in place of an empty list
    std::string noRows;   // in place of an empty table: none, or why nothing could be read
    std::string skipped;  // how many lines could not be read; empty when none
    std::string close, forget, forgetQuestion, download;
};

// The view at the moment now, in the player's language. The chart marks
// each set whose kind of problem is not the one of the set before it. The
// chart and the table are of the sets of new problems; the review is of the
// last set played, finished or left in the middle, a practice round too, and
// says which set that is.
TProgressView BuildProgressView(const TProgress& progress, TWallTime now);

// The view of what the store holds now; a store that cannot be read says so
// and where it is, in place of the table.
TProgressView StoredProgressView(IProgressStore& store, const IWallClock& clock);

}  // namespace ossiby
