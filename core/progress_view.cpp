// The progress view: the chart drawn as SVG, the table's rows and the texts.
#include "core/progress_view.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "core/design.h"
#include "core/game.h"
#include "core/points.h"
#include "core/guard.h"
#include "core/table_order.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

// The plot inside the picture: room on the left for the percents, below for the days.
constexpr double kLeft = 44, kRight = 430, kTop = 10, kBottom = 150;

// A number as the chart writes it, with one decimal; held in place, not on the heap.
struct TChartNumber {
    char text[32];
    operator std::string_view() const { return text; }
};
TChartNumber Number(double v) {
    TChartNumber n;
    std::snprintf(n.text, sizeof n.text, "%.1f", v);
    return n;
}

// Appends the pieces to out, one after another.
void Add(std::string& out, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) out += piece;
}

// SVG's own characters in a text.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

struct Point {
    std::int64_t at;
    int percent;
    int kind;
};

// A set's kind of problem: its problems' (they share one), "- -" for none.
int SetKind(const TKeptSet& set) { return set.problems.empty() ? 0 : set.problems.back().kind; }
std::string KindText(int kind) { return kind > 0 ? std::to_string(kind) : "- -"; }

std::string Chart(const std::vector<Point>& points, std::int64_t firstDay, const std::string& description,
                  int offsetMinutes) {
    const double span = static_cast<double>(kChartDays) * kDayMs;
    // Written from right to left, the chart is mirrored: the days run from
    // the right and the percents stand at the right.
    const bool mirrored = RightToLeft();
    const auto across = [&](double at) { return mirrored ? kChartWidth - at : at; };
    const auto x = [&](std::int64_t t) {
        return across(kLeft + (kRight - kLeft) * static_cast<double>(t - firstDay) / span);
    };
    const auto y = [](int percent) { return kBottom - (kBottom - kTop) * percent / 100.0; };
    const std::string width = std::to_string(kChartWidth), height = std::to_string(kChartHeight);
    std::string svg;
    Add(svg, {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", width, "\" height=\"", height,
              "\" viewBox=\"0 0 ", width, " ", height, "\" role=\"img\" font-family=\"", kWindowFont.family,
              "\" font-size=\"10\">\n<title>", Escaped(description), "</title>\n<rect width=\"", width,
              "\" height=\"", height, "\" fill=\"#ffffff\"/>\n"});
    for (int p = 0; p <= 100; p += 25) {
        Add(svg, {"<line x1=\"", Number(across(kLeft)), "\" y1=\"", Number(y(p)), "\" x2=\"", Number(across(kRight)),
                  "\" y2=\"", Number(y(p)), "\" stroke=\"", p == 0 ? "#404040" : "#d0d0d0", "\"/>\n"});
        Add(svg, {"<text x=\"", Number(across(kLeft - 4)), "\" y=\"", Number(y(p) + 3.5), "\" text-anchor=\"",
                  mirrored ? "start" : "end", "\">", std::to_string(p), " %</text>\n"});
    }
    // A mark for every day, the date under the first of each week.
    for (int d = 0; d <= kChartDays; ++d) {
        const TChartNumber at = Number(x(firstDay + d * kDayMs));
        const bool week = d % 7 == 0;
        Add(svg, {"<line x1=\"", at, "\" y1=\"", Number(kBottom), "\" x2=\"", at, "\" y2=\"",
                  Number(kBottom + (week ? 6 : 3)), "\" stroke=\"#404040\"/>\n"});
        if (week && d < kChartDays)
            Add(svg, {"<text x=\"", at, "\" y=\"", Number(kBottom + 17), "\" text-anchor=\"middle\">",
                      std::string_view(IsoTime({firstDay + d * kDayMs, offsetMinutes})).substr(5, 5), "</text>\n"});
    }
    // Where the kind changed: a dashed line with the new kind at its top.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].kind == points[i - 1].kind) continue;
        const TChartNumber at = Number(x(points[i].at));
        Add(svg, {"<line class=\"kind\" x1=\"", at, "\" y1=\"", Number(kTop), "\" x2=\"", at, "\" y2=\"",
                  Number(kBottom), "\" stroke=\"#bf6f1f\" stroke-dasharray=\"3,3\"/>\n"});
        Add(svg, {"<text x=\"", at, "\" y=\"", Number(kTop + 8), "\" text-anchor=\"middle\" fill=\"#bf6f1f\">",
                  // TRANSLATORS: on the chart, where the kind of problem changed; %1 is the new kind's number.
                  Escaped(Fill(Tr("kind %1"), {KindText(points[i].kind)})), "</text>\n"});
    }
    if (!points.empty()) {
        svg += "<polyline points=\"";
        for (const Point& p : points) Add(svg, {&p == &points.front() ? "" : " ", Number(x(p.at)), ",", Number(y(p.percent))});
        svg += "\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.5\"/>\n";
        for (const Point& p : points)
            Add(svg, {"<circle cx=\"", Number(x(p.at)), "\" cy=\"", Number(y(p.percent)), "\" r=\"3\" fill=\"#1f5fbf\"/>\n"});
    }
    return svg + "</svg>\n";
}

std::string TrendText(const std::vector<Point>& points) {
    // TRANSLATORS: the chart in words when it has no set, one line under the chart (about 560 pixels).
    if (points.empty()) return Tr("No set was finished in the last eight weeks.");
    // TRANSLATORS: the chart in words, one line under the chart (about 560 pixels); %1 is the percent of the
    // newest set.
    if (points.size() == 1) return Fill(Tr("The last set: %1 %."), {std::to_string(points.back().percent)});
    const std::size_t n = std::min<std::size_t>(points.size(), 5);
    // TRANSLATORS: the chart in words under the chart, one line of the progress window's width (about 560 pixels):
    // %1 sets (2 to 5), from %2 percent for the oldest of them to %3 for the newest.
    return Fill(NTr("The last %1 set: %2 % to %3 %.", "The last %1 sets: %2 % to %3 %.", n), {std::to_string(n),
                                                         std::to_string(points[points.size() - n].percent),
                                                         std::to_string(points.back().percent)});
}

// "2025-12-16 17:00": a moment as the table shows it, in the local time it was kept at.
std::string TableTime(TWallTime t) {
    const std::string iso = IsoTime(t);
    return iso.substr(0, 10) + " " + iso.substr(11, 5);
}

TProgressRow RowOf(const TKeptSet& set) {
    const TSetRecord& end = *set.end;
    int firstTry = 0;
    std::vector<std::int64_t> thinking;
    for (const TProblemRecord& p : set.problems) {
        if (p.answers.size() == 1) ++firstTry;
        thinking.push_back(p.thinkingMs);
    }
    std::string median = "- -";
    if (!thinking.empty()) {
        std::sort(thinking.begin(), thinking.end());
        const std::size_t n = thinking.size();
        median = SecondsText(n % 2 ? thinking[n / 2] : (thinking[n / 2 - 1] + thinking[n / 2]) / 2);
    }
    return {TableTime(end.ended), std::to_string(end.paceMs), std::to_string(end.points),
            std::to_string(SetPercent(end)), std::to_string(firstTry) + " / " + std::to_string(kSetSize), median,
            KindText(SetKind(set))};
}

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
    const std::string began = TableTime(ParseIsoTime(set.id).value_or(set.problems.front().asked));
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
                {began, std::to_string(done)});
}

}  // namespace

std::string Fill(const char* pattern, const std::vector<std::string>& values) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && static_cast<std::size_t>(p[1] - '1') < values.size()) {
            out += values[p[1] - '1'];
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

int SetPercent(const TSetRecord& end) { return static_cast<int>(PercentOfPossible(end.points, kSetSize)); }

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
                         {std::to_string(progress.skipped)});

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

    std::vector<Point> points;
    for (const TKeptSet* s : finished)
        if (s->end->ended.unixMs >= firstDay && s->end->ended.unixMs <= now.unixMs)
            points.push_back({s->end->ended.unixMs, SetPercent(*s->end), SetKind(*s)});
    v.chartText = TrendText(points);
    v.chartSvg = Chart(points, firstDay, v.chartText, now.offsetMinutes);

    for (auto it = finished.rbegin(); it != finished.rend() && v.rows.size() < 10; ++it) v.rows.push_back(RowOf(**it));
    if (const TKeptSet* last = LastSetPlayed(progress)) {
        v.reviewedSet = ReviewedSetText(*last);
        for (const TProblemRecord& p : last->problems) {
            if (p.answers.size() < 2) continue;
            std::string text;
            for (std::int32_t t : p.terms) text += (text.empty() ? "" : " ") + TermText(t);
            v.secondTries.push_back(text + " = " + std::to_string(p.total));
            v.review.push_back(Review(p.terms, p.answers.front()));
            v.practice.push_back({p.terms, p.kind});
        }
    }
    return v;
}

TProgressView StoredProgressView(IProgressStore& store, const IWallClock& clock) {
    const std::optional<std::string> kept = store.Read();
    TProgressView v = BuildProgressView(ReadProgress(kept.value_or("")), clock.Now());
    // TRANSLATORS: in place of the progress window's table; %1 is the progress file's path.
    if (!kept) v.noRows = Fill(Tr("The progress kept cannot be shown: %1 cannot be read."), {store.Where()});
    return v;
}

std::vector<TPracticeProblem> RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock,
                                              const TGuard& guard, bool offerPractice) {
    const auto stored = [&] {
        TProgressView v = StoredProgressView(store, clock);
        // TRANSLATORS: the progress window's button under the review, which plays its problems again in a
        // round of their own; the button grows to fit.
        if (offerPractice && !v.practice.empty()) v.practise = Tr("Practise these again");
        return v;
    };
    std::optional<TProgressView> v;
    guard([&] { v = stored(); });
    if (!v) return {};
    std::vector<TPracticeProblem> practice = v->practice;
    const std::string title = v->title, question = v->forgetQuestion;
    const bool practise = boxes.ShowProgressView(*v, [&] {
        std::optional<TProgressView> after;
        guard([&] {
            if (boxes.Confirm(title, question) != ModalResult::mrYes) return;
            if (!store.Remove())
                // TRANSLATORS: %1 is the progress file's path.
                boxes.ShowMessage(Fill(Tr("The progress could not be forgotten: %1 could not be removed. It is kept "
                                          "as it was."),
                                       {store.Where()}));
            after = stored();
            practice = after->practice;
        });
        return after;
    });
    if (!practise || !offerPractice) return {};
    return practice;
}

void RunProgressView(IGameBoxes& boxes, IProgressStore& store, const IWallClock& clock) {
    RunProgressView(
        boxes, store, clock,
        [&](const std::function<void()>& f) {
            Guard(f, [&](const std::string& message) { boxes.ShowErrorBox(ErrorBoxText(message)); });
        },
        false);
}

}  // namespace ossiby
