// The progress view as the player sees it, built once from the kept records
// so that every front end shows the same chart, table and texts: the chart
// as SVG text, the rest as texts a front end puts into its own controls.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/window.h"
#include "core/review.h"

namespace ossiby {

struct TProgressRow {
    std::string date, pace, points, percent, firstTry, medianSeconds, kind;
};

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
    std::vector<std::string> secondTries;  // "+ 5 -2 + 4 -1 + 12 -6 = 12", of the set reviewed
    std::vector<TReview> review;           // the same problems with their running totals and likely slips
    std::vector<TPracticeProblem> practice;  // the same problems, to play again
    std::string practise;  // the button under the review that plays them again; empty where it is not offered
    std::string none;     // in place of an empty list
    std::string noRows;   // in place of an empty table: none, or why nothing could be read
    std::string skipped;  // how many lines could not be read; empty when none
    std::string close, forget, forgetQuestion, download;
};

inline constexpr int kChartWidth = 440, kChartHeight = 180;
inline constexpr int kChartDays = 56;  // eight weeks, today the last

// The view at the moment now, in the player's language. The chart marks
// each set whose kind of problem is not the one of the set before it. The
// chart and the table are of the sets of new problems; the review is of the
// last set played, finished or left in the middle, a practice round too, and
// says which set that is.
TProgressView BuildProgressView(const TProgress& progress, TWallTime now);

// The view of what the store holds now; a store that cannot be read says so
// and where it is, in place of the table.
TProgressView StoredProgressView(IProgressStore& store, const IWallClock& clock);

// Shows the view of the store until the player closes it. "Forget all
// progress" asks first (No the default); Yes removes what is kept, says so
// in a box if that failed, and the view shows what is kept then. Reading the
// store and forgetting each run through guard, the default exception handler.
// With offerPractice, "Practise these again" is offered under a review that
// is not empty; the problems it was pressed for, none when the view was closed.
using TGuard = std::function<void(const std::function<void()>&)>;
std::vector<TPracticeProblem> RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock,
                                              const TGuard& guard, bool offerPractice);
// The same with the error box as its guard, for the view on its own.
void RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock);

// A text with %1, %2, ... put in.
std::string Fill(const char* pattern, const std::vector<std::string>& values);

// The percent of a finished set's possible points, truncated as the score panel's.
int SetPercent(const TSetRecord& end);

}  // namespace ossiby
