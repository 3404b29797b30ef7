// The progress view: its texts, and which sets make its chart, table and review.
#include "core/progress_view.h"

#include <algorithm>

#include "core/progress_trend.h"
#include "core/table_order.h"
#include "core/wall_time.h"
#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

// When a set was last played: its end, or where none was written (the game
// was closed before it could be) its last right answer.
std::int64_t LastPlayed(const TKeptSet& set) {
    if (set.end) return set.end->ended.unixMs;
    const TProblemRecord& last = set.problems.back();
    return last.asked.unixMs + last.thinkingMs;
}

// The set the review is of: the last one played, finished or left in the
// middle, a practice round too. A set left before any problem was answered
// right has nothing to review and is passed over. Of sets last played at the
// same moment, the one kept last.
const TKeptSet* LastSetPlayed(const TProgress& progress) {
    const TKeptSet* last = nullptr;
    for (const TKeptSet& s : progress.sets)
        if (!s.problems.empty() && (!last || LastPlayed(s) >= LastPlayed(*last))) last = &s;
    return last;
}

// Which set the review is of, named by when it began.
std::string ReviewedSetText(const TKeptSet& set) {
    const std::string began = LeftToRight(TableTime(ParseIsoTime(set.id).value_or(set.problems.front().asked)));
    const bool practice = set.end && set.end->practice;
    if (set.end && set.end->finished)
        return Fill(practice
                        // TRANSLATORS: a line under the heading of the progress window's review, naming what it
                        // reviews: here a round of problems played again, played to its end. %1 is when it began,
                        // as the table writes dates ("2025-12-16 14:05"); one line of the window's width (about
                        // 560 pixels).
                        ? Tr("The practice round of %1, finished.")
                        // TRANSLATORS: as above, naming a set of twenty played to its end; %1 is when it began.
                        : Tr("The set of %1, finished."),
                    {began});
    const auto done = static_cast<unsigned long>(set.problems.size());
    return Fill(practice
                    // TRANSLATORS: as above, naming a round of problems played again that was left in the
                    // middle; %1 is when it began, %2 how many of its problems were answered right (1 or more).
                    ? NTr("The practice round of %1, left after %2 problem.",
                          "The practice round of %1, left after %2 problems.", done)
                    // TRANSLATORS: as above, naming a set left in the middle (Quit, the window or the page
                    // closed); %1 is when it began, %2 how many of its problems were answered right (1 or more).
                    : NTr("The set of %1, left after %2 problem.", "The set of %1, left after %2 problems.", done),
                {began, LeftToRight(std::to_string(done))});
}

}  // namespace

TProgressView BuildProgressView(const TProgress& progress, TWallTime now) {
    TProgressView v;
    // TRANSLATORS: the progress window's title.
    v.title = Tr("Progress");
    // TRANSLATORS: the heading over the progress window's chart, which is 560 pixels wide.
    v.chartHeading = Tr("Percent of each finished set, the last eight weeks");
    // TRANSLATORS: the heading over the progress window's table.
    v.tableHeading = Tr("The last ten sets");
    // TRANSLATORS: the headings of the table's columns; the table grows to fit them.
    v.columns = {Tr("Date"),
                 // TRANSLATORS: a column heading, as above: the milliseconds each term was shown.
                 Tr("Pace (ms)"),
                 // TRANSLATORS: a column heading, as above.
                 Tr("Points"),
                 // TRANSLATORS: a column heading, as above.
                 Tr("Percent"),
                 // TRANSLATORS: a column heading, as above: how many of the 20 problems were right at once.
                 Tr("Right at the first try"),
                 // TRANSLATORS: a column heading, as above: the middle of the seconds taken to answer right.
                 Tr("Median seconds"),
                 // TRANSLATORS: a column heading, as above: the kind of problem of the set, a number from 1 to 7.
                 Tr("Kind")};
    // TRANSLATORS: the heading over the list of the problems that needed a second try.
    v.secondTryHeading = Tr("Problems of the last set that needed a second try");
    // TRANSLATORS: in place of an empty table or list of the progress window.
    v.none = Tr("None");
    v.noRows = v.none;
    // TRANSLATORS: the progress window's button that goes back to the game; the button grows to fit.
    v.close = Tr("Close");
    // TRANSLATORS: the progress window's button that removes the kept sets; the button grows to fit.
    v.forget = Tr("Forget all progress");
    // TRANSLATORS: the question "Forget all progress" asks, above Yes and No; the box grows to fit.
    v.forgetQuestion = Tr("This removes every set kept on this computer. Do you want to forget all progress?");
    // TRANSLATORS: the browser version's button that saves the progress file; it grows to fit.
    v.download = Tr("Download as CSV");
    if (progress.skipped > 0)
        // TRANSLATORS: a line under the progress window's table, as wide as the window; %1 is how many
        // lines were left out. English says it the same way for one line and for more.
        v.skipped = Fill(NTr("Lines of the progress file that could not be read were left out: %1.",
                             "Lines of the progress file that could not be read were left out: %1.",
                             static_cast<unsigned long>(progress.skipped)),
                         {LeftToRight(std::to_string(progress.skipped))});

    // Days begin at local midnight of now's offset; the chart ends with today.
    const std::int64_t firstDay =
        (LocalDay(now) - kChartDays + 1) * kDayMs - std::int64_t{now.offsetMinutes} * 60000;

    std::vector<const TKeptSet*> finished;
    for (const TKeptSet& s : progress.sets)
        if (s.end && s.end->finished) finished.push_back(&s);
    // Sets that ended at the same moment keep the order they were kept in.
    SortInTableOrder(finished, [](const TKeptSet& s) { return s.end->ended.unixMs; });
    // A practice round is of fewer problems than a set: no percent or row of its own.
    finished.erase(std::remove_if(finished.begin(), finished.end(), [](const TKeptSet* s) { return s->end->practice; }),
                   finished.end());

    std::vector<TChartPoint> points;
    for (const TKeptSet* s : finished)
        if (s->end->ended.unixMs >= firstDay && s->end->ended.unixMs <= now.unixMs)
            points.push_back({s->end->ended.unixMs, SetPercent(*s->end), SetKind(*s)});
    v.chartText = TrendText(points);
    v.chartSvg = ChartSvg(points, firstDay, v.chartText, now.offsetMinutes);

    for (auto it = finished.rbegin(); it != finished.rend() && v.rows.size() < 10; ++it) v.rows.push_back(ProgressRow(**it));
    if (const TKeptSet* last = LastSetPlayed(progress)) {
        v.reviewedSet = ReviewedSetText(*last);
        for (const TProblemRecord& p : last->problems) {
            if (p.answers.size() < 2) continue;
            v.review.push_back(Review(p.terms, p.answers.front()));
            v.practice.push_back({p.terms, p.kind});
        }
    }
    return v;
}

TProgressView StoredProgressView(IProgressStore& store, const IWallClock& clock) {
    const std::optional<std::string> kept = store.Read();
    TProgressView v = BuildProgressView(ReadProgress(kept.value_or("")), clock.Now());
    if (!kept)
        // TRANSLATORS: in place of the progress window's table; %1 is the progress file's path.
        v.noRows = Fill(Tr("The progress kept cannot be shown: %1 cannot be read."), {LeftToRight(store.Where())});
    return v;
}

}  // namespace ossiby
