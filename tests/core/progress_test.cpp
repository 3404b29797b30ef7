// Progress kept on the child's machine: the records the game hands its
// window, their format, and reading a file of them back, torn or edited.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/translate.h"

#include "core/contrast.h"
#include "core/game.h"
#include "core/progress.h"
#include "core/progress_view.h"
#include "tests/core/fake_window.h"

namespace ossiby::testing {
namespace {

// Pace and kind are left absent. Passing nullopt leaves keepProgress absent too, which
// NothingKeptUnlessAskedFor relies on.
TSettings Keeping(std::optional<std::string> keep = "1") {
    TSettings s{std::nullopt, std::nullopt};
    s.keepProgress = std::move(keep);
    return s;
}

// A problem: its terms, thinkMs of thought, the wrong answers, then the right one.
void Play(GameFixture& f, std::int64_t thinkMs, const std::vector<std::string>& wrong = {}) {
    // Start Round is clicked only while it is enabled, so Play serves for a set's first problem
    // and for those after it. Six pace intervals let all six terms be shown before the thinking
    // time begins.
    if (f.window.Enabled(Control::bStart)) f.Click(&TGame::buStartClick);
    f.window.Advance(6 * f.S().paceMs);
    f.window.Advance(thinkMs);
    for (const auto& w : wrong) f.Answer(w);
    f.Answer(std::to_string(f.S().expectedAnswer));
}

TEST(Progress, ASetIsReadBackAsItWasPlayed) {
    GameFixture f(Keeping());
    std::vector<TChain> terms;
    for (int i = 0; i < 20; ++i) {
        f.Click(&TGame::buStartClick);  // does nothing once the set is under way
        // Six terms at the 3000 ms pace these settings play at, which paceMs asserts below.
        f.window.Advance(6 * 3000);
        terms.push_back(f.S().terms);
        // Problem i is thought about for i seconds and a quarter.
        f.window.Advance(1000 * i + 250);
        if (i % 5 == 0) f.Answer("abc");  // counts as 0
        if (i % 10 == 0) f.Answer(std::to_string(f.S().expectedAnswer + 3));
        f.Answer(std::to_string(f.S().expectedAnswer));
    }
    const TProgress p = ReadProgress(f.window.progress);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.size(), 1u);
    const TKeptSet& set = p.sets[0];
    EXPECT_EQ(set.id, "2025-12-16T17:00:00.000+01:00");  // the first Start Round
    ASSERT_EQ(set.problems.size(), 20u);
    std::int32_t points = 0;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const TProblemRecord& r = set.problems[i];
        EXPECT_EQ(r.set, set.id);
        EXPECT_EQ(r.terms, terms[i]);
        std::int32_t sum = 0;
        for (auto t : r.terms) sum += t;
        EXPECT_EQ(r.total, sum);
        std::vector<std::int32_t> answers;
        if (i % 5 == 0) answers.push_back(0);
        if (i % 10 == 0) answers.push_back(sum + 3);
        answers.push_back(sum);
        EXPECT_EQ(r.answers, answers);
        // Thinking time is kept to the nearest 100 ms. For i=1: 1250+50=1300, then /100*100 gives
        // 1300. For i=0: 250 becomes 300.
        EXPECT_EQ(r.thinkingMs, (1000 * i + 250 + 50) / 100 * 100);  // to a tenth of a second
        EXPECT_EQ(r.paceMs, 3000);
        points += r.points;
    }
    EXPECT_EQ(set.problems[1].points, 24);  // 1.25 s of thought: one tick taken off
    // A problem is stamped when it is asked. The gap to the next one is problem 0's 18000 ms of
    // terms plus its 250 ms of thought.
    EXPECT_EQ(set.problems[1].asked.unixMs - set.problems[0].asked.unixMs, 250 + 18000);
    ASSERT_TRUE(set.end);
    EXPECT_TRUE(set.end->finished);
    EXPECT_EQ(set.end->points, points);
    EXPECT_EQ(set.end->paceMs, 3000);
    // The end is stamped on the wall clock the fixture started from, moved on by the virtual time,
    // at the fixture's +60 minute offset.
    EXPECT_EQ(set.end->ended.unixMs, f.window.wallStart.unixMs + f.window.now);
    EXPECT_EQ(set.end->ended.offsetMinutes, 60);
}

TEST(Progress, TheRecordsLines) {
    // The record names no kind, and its line below ends with 1 in the kind field. 12345 ms of
    // thought are written as 12.3 seconds, and the answers are joined by blanks.
    TProblemRecord r{"2025-12-16T18:00:00.000+01:00", {1765904437123, 60}, 2700, {{6, -1, 4, 0, 12, -5}}, 16,
                     {0, 15, 16}, 3, 12345};
    EXPECT_EQ(ProblemLine(r),
              "problem,2025-12-16T18:00:00.000+01:00,2025-12-16T18:00:37.123+01:00,2700,6,-1,4,0,12,-5,16,0 15 16,3,12.3,,1\r\n");
    // An offset of -330 minutes writes the same instant as 11:30 local with -05:30. A set not
    // finished is written as left, followed by an empty last field.
    EXPECT_EQ(SetLine({"2025-12-16T18:00:00.000+01:00", {1765904437123, -330}, 3000, 412, false}),
              "set,2025-12-16T18:00:00.000+01:00,2025-12-16T11:30:37.123-05:30,3000,,,,,,,,,412,,left,\r\n");
    // Written answers read back as the same list once a header with the kind column comes before
    // them.
    EXPECT_EQ(ReadProgress(std::string(kProgressHeader) + "\r\n" + ProblemLine(r)).sets.at(0).problems.at(0).answers,
              r.answers);
    // A field is quoted only when it holds a comma, a quote or a line break, and quotes inside are
    // doubled.
    const std::pair<const char*, const char*> fields[] = {
        {"plain", "plain"}, {"", ""}, {"a,b", "\"a,b\""}, {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"two\r\nlines", "\"two\r\nlines\""}};
    for (const auto& [text, csv] : fields) EXPECT_EQ(CsvField(text), csv);
}

// Each problem keeps its kind; a file from before the kind was kept reads as kind 1.
TEST(Progress, TheKindOfEachProblem) {
    TSettings kind5 = Keeping();
    kind5.problemKind = "5";
    GameFixture f(kind5);
    Play(f, 1000);
    const TProgress played = ReadProgress(f.window.progress);
    ASSERT_EQ(played.skipped, 0);
    EXPECT_EQ(played.sets.at(0).problems.at(0).kind, 5);

    const std::string set = "2025-12-16T18:00:00.000+01:00";
    // This line has one field fewer than a line with a kind, and ends with an empty field. The old
    // header makes it valid, and its problem reads as kind 1.
    const std::string old = std::string(kProgressHeaderWithoutKind) + "\r\nproblem," + set + "," + set +
                            ",3000,6,-1,4,0,12,-5,16,16,25,1.5,\r\nset," + set + "," + set + ",3000,,,,,,,,,25,,finished\r\n";
    // The terms sum to 999-998+100+100+100+100=401, which matches the total and the one answer.
    TProblemRecord seven{set, {1765904437123, 60}, 3000, {{999, -998, 100, 100, 100, 100}}, 401, {401}, 25, 1500, 7};
    const TProgress p = ReadProgress(old + kProgressHeader + "\r\n" + ProblemLine(seven));
    EXPECT_EQ(p.skipped, 0);  // neither header is a line left out
    ASSERT_EQ(p.sets.at(0).problems.size(), 2u);
    EXPECT_EQ(p.sets[0].problems[0].kind, 1);
    EXPECT_EQ(p.sets[0].problems[1].kind, 7);
    EXPECT_TRUE(p.sets[0].end && p.sets[0].end->finished);
}

TEST(Progress, IsoTimes) {
    // The -1 case shows that times before 1970 are counted back from the epoch, down to the last
    // millisecond of 1969. Offset 765 is written as +12:45.
    const struct {
        TWallTime t;
        const char* text;
    } cases[] = {
        {{0, 0}, "1970-01-01T00:00:00.000+00:00"},
        {{-1, 0}, "1969-12-31T23:59:59.999+00:00"},
        {{951782400000, 0}, "2000-02-29T00:00:00.000+00:00"},
        {{1765904437123, 60}, "2025-12-16T18:00:37.123+01:00"},
        {{1765904437123, -330}, "2025-12-16T11:30:37.123-05:30"},
        {{1765929599999, 765}, "2025-12-17T12:44:59.999+12:45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsoTime(c.t), c.text);
        const auto back = ParseIsoTime(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->unixMs, c.t.unixMs);
        EXPECT_EQ(back->offsetMinutes, c.t.offsetMinutes);
    }
    // Z reads as offset zero, and a time with no milliseconds is still accepted.
    EXPECT_EQ(ParseIsoTime("2025-12-16T17:00:37Z")->unixMs, 1765904437000);
    // Rejected: a date alone, a time without offset, month 13, 29 February in a non-leap year,
    // hour 24, a two-digit fraction, an offset without a colon, a trailing blank, a blank in place
    // of T, and a letter O in the year.
    for (const char* bad : {"", "2025-12-16", "2025-12-16T18:00:37", "2025-13-16T18:00:37Z", "2025-02-29T18:00:37Z",
                            "2025-12-16T24:00:00Z", "2025-12-16T18:00:37.12Z", "2025-12-16T18:00:37+0100",
                            "2025-12-16T18:00:37+01:00 ", "2025-12-16 18:00:37Z", "2O25-12-16T18:00:37Z"})
        EXPECT_FALSE(ParseIsoTime(bad)) << bad;
}

TEST(Progress, LinesThatAreNoRecordAreSkippedAndCounted) {
    const std::string set = "2025-12-16T18:00:00.000+01:00";
    const std::string good = "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,\r\n";
    const std::string end = "set," + set + "," + set + ",3000,,,,,,,,,25,,finished\r\n";
    const struct {
        const char* name;
        std::string line;
    } bad[] = {
        {"a field short", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5\r\n"},
        {"an empty kind", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,,\r\n"},
        {"a field more", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,,1,\r\n"},
        {"kind 8", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,,8\r\n"},
        {"kind 01", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,,01\r\n"},
        {"a set with a kind", "set," + set + "," + set + ",3000,,,,,,,,,25,,left,1\r\n"},
        {"total not the sum", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,17,17,25,1.5,\r\n"},
        {"right answer not last", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16 3,25,1.5,\r\n"},
        {"no answer", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,,25,1.5,\r\n"},
        {"points above 25", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,26,1.5,\r\n"},
        {"pace of 0", "problem," + set + "," + set + ",0,6,-1,4,0,12,-5,16,16,25,1.5,\r\n"},
        {"hexadecimal term", "problem," + set + "," + set + ",3000,$6,-1,4,0,12,-5,16,16,25,1.5,\r\n"},
        {"seconds to a hundredth", "problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.25,\r\n"},
        {"a time without its offset", "problem," + set + ",2025-12-16T18:00:00,3000,6,-1,4,0,12,-5,16,16,25,1.5,\r\n"},
        {"an unknown record", "prize," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,\r\n"},
        {"a quote left open", "\"problem," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,\r\n"},
        {"text after a quote", "\"problem\"x," + set + "," + set + ",3000,6,-1,4,0,12,-5,16,16,25,1.5,\r\n"},
        {"a set neither finished nor left", "set," + set + "," + set + ",3000,,,,,,,,,25,,done\r\n"},
        {"a set with terms", "set," + set + "," + set + ",3000,1,,,,,,,,25,,left\r\n"},
        {"a set ending twice", end},
        {"mojibake", "\xff\xfe\r\n"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        // Each bad line sits between two good problems of the same set, followed by its end. Only
        // the bad line may be lost, and both problems and the finished end must still reach the
        // set.
        const TProgress p = ReadProgress(std::string(kProgressHeader) + "\r\n" + good + c.line + good + end);
        EXPECT_EQ(p.skipped, 1);
        ASSERT_EQ(p.sets.size(), 1u);
        EXPECT_EQ(p.sets[0].problems.size(), 2u);
        EXPECT_TRUE(p.sets[0].end && p.sets[0].end->finished);
    }
    // Quoted fields are read as RFC 4180 has them; a plain LF ends a line too;
    // a header written again by a second game is no fault.
    const std::string quoted = "\"problem\",\"" + set + "\"," + set + ",3000,6,-1,4,0,12,-5,16,\"16\",25,1.5,\"\"\n";
    // The reader accepts a problem line with every field quoted and an empty quoted kind, ended by
    // a bare LF, ahead of any header. The header after it is not counted as skipped.
    EXPECT_EQ(ReadProgress(quoted + kProgressHeader + "\r\n" + good).sets.at(0).problems.size(), 2u);
    EXPECT_EQ(ReadProgress(quoted + kProgressHeader + "\r\n" + good).skipped, 0);
}

TEST(Progress, ATornLastLineIsSkippedAndCountedWhereverItWasCut) {
    GameFixture f(Keeping());
    for (int i = 0; i < 20; ++i) Play(f, 1000);
    const std::string whole = f.window.progress;
    // The search starts at size-2 to step over the final LF, so it finds the break before the last
    // line; +1 is where the set's end line starts.
    const std::size_t lastLine = whole.rfind('\n', whole.size() - 2) + 1;
    // Cut anywhere in the set's line, even just before its line break.
    for (std::size_t cut = lastLine + 1; cut < whole.size(); ++cut) {
        const TProgress p = ReadProgress(whole.substr(0, cut));
        // Each cut loses only the end line. The 20 problems are still read, but the set has no
        // end.
        ASSERT_EQ(p.skipped, 1) << cut;
        ASSERT_EQ(p.sets.size(), 1u);
        EXPECT_EQ(p.sets[0].problems.size(), 20u);
        EXPECT_FALSE(p.sets[0].end);
    }
    // The next game's line starts a line of its own (the writer sees to it).
    const TProgress joined = ReadProgress(whole.substr(0, whole.size() - 10) + "\r\n" + whole.substr(lastLine));
    EXPECT_EQ(joined.skipped, 1);
    EXPECT_TRUE(joined.sets.at(0).end);
}

TEST(Progress, TwoGamesAppendingAtOnceKeepTheirSetsApart) {
    GameFixture a(Keeping()), b(Keeping());
    // Set ids come from the wall time of the first Start Round. Without this 1 ms the two games'
    // sets would share one id.
    b.window.wallStart.unixMs += 1;
    std::string store;
    for (int i = 0; i < 20; ++i) {
        // Clearing each store before a problem leaves only that problem's lines, so the combined
        // store alternates between the two games.
        a.window.progress.clear();
        b.window.progress.clear();
        Play(a, 100 * i);
        Play(b, 200);
        store += a.window.progress + b.window.progress;  // their lines, one after the other's
    }
    const TProgress p = ReadProgress(store);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.size(), 2u);
    for (const TKeptSet& s : p.sets) {
        EXPECT_EQ(s.problems.size(), 20u);
        EXPECT_TRUE(s.end && s.end->finished);
    }
    // Game a thought 100*i ms, so its eighth problem has 700; game b always thought 200.
    EXPECT_EQ(p.sets[0].problems[7].thinkingMs, 700);
    EXPECT_EQ(p.sets[1].problems[7].thinkingMs, 200);
}

TEST(Progress, AStoreThatCannotBeWrittenSaysSoOnceAndTheGamePlaysOn) {
    GameFixture f(Keeping());
    f.window.progressWritable = false;
    for (int i = 0; i < 20; ++i) Play(f, 500);
    int messages = 0;
    for (const BoxRecord& b : f.window.boxes) messages += b.text == kProgressNotKept;
    EXPECT_EQ(messages, 1);
    // The failure is told once, at the first write, before the first verdict box. Play then goes
    // on to the end of the set, and nothing terminates.
    EXPECT_EQ(f.window.boxes.front().text, kProgressNotKept);  // before the first verdict
    EXPECT_EQ(f.window.boxes.back().text, kSetComplete);
    EXPECT_TRUE(f.window.Enabled(Control::bStart));
    EXPECT_EQ(f.window.terminations, 0);
}

TEST(Progress, ASetLeftInTheMiddleIsKeptAsLeft) {
    {
        GameFixture f(Keeping());
        Play(f, 100);
        Play(f, 100, {"1"});
        // Yes answers Quit's confirmation, so the game ends with the set open.
        f.window.onBox = [](const BoxRecord&) { return ModalResult::mrYes; };
        f.Click(&TGame::bQuitClick);
        EXPECT_EQ(f.window.terminations, 1);
        f.game.FormClose();  // the window closing after Quit adds nothing
        const TProgress p = ReadProgress(f.window.progress);
        ASSERT_EQ(p.sets.size(), 1u);
        EXPECT_EQ(p.sets[0].problems.size(), 2u);
        ASSERT_TRUE(p.sets[0].end);
        EXPECT_FALSE(p.sets[0].end->finished);
        // The end of a left set carries the points won so far.
        EXPECT_EQ(p.sets[0].end->points, f.S().totalPoints);
    }
    {
        GameFixture f(Keeping());  // the window closed by its title bar in the middle of a problem
        Play(f, 100);
        // Five seconds into the third problem, the close writes the set as left, with no end for
        // the problem not yet answered.
        f.window.Advance(5000);
        f.game.FormClose();
        EXPECT_EQ(ReadProgress(f.window.progress).sets.at(0).end->finished, false);
    }
    {
        GameFixture f(Keeping());  // closed between sets: nothing to keep
        for (int i = 0; i < 20; ++i) Play(f, 100);
        const std::string kept = f.window.progress;
        f.game.FormClose();
        // After the twentieth problem no set is open, so closing adds no line.
        EXPECT_EQ(f.window.progress, kept);
    }
}

// A page kept by the browser when the player left it plays on once it is
// back: the set was kept as left, so the next problem answered opens a set
// of its own, begun when that problem was asked.
TEST(Progress, AProblemAnsweredWithNoOpenSetOpensOne) {
    GameFixture f(Keeping());
    Play(f, 100);
    Play(f, 100);
    // The set is closed as left while the page is hidden. The virtual clock runs on, and play
    // resumes with the third problem.
    f.window.Advance(60000);
    f.game.FormClose();  // the page hidden in the middle of the set
    f.window.Advance(5000);
    for (int i = 0; i < 18; ++i) Play(f, 100);  // the rest of the set, after the page came back
    const TProgress p = ReadProgress(f.window.progress);
    EXPECT_EQ(p.skipped, 0);
    ASSERT_EQ(p.sets.size(), 2u);
    EXPECT_EQ(p.sets[0].problems.size(), 2u);
    ASSERT_TRUE(p.sets[0].end);
    EXPECT_FALSE(p.sets[0].end->finished);
    const TKeptSet& resumed = p.sets[1];
    ASSERT_EQ(resumed.problems.size(), 18u);
    // The new set takes its id from the moment its first problem was asked, not from a Start
    // Round.
    EXPECT_EQ(resumed.id, IsoTime(resumed.problems[0].asked));
    for (const TProblemRecord& r : resumed.problems) EXPECT_EQ(r.set, resumed.id);
    ASSERT_TRUE(resumed.end);
    EXPECT_TRUE(resumed.end->finished);
}

TEST(Progress, TheViewFollowsTheEndOfSetBoxThenStartRoundHasTheFocus) {
    GameFixture f(Keeping());
    for (int i = 0; i < 20; ++i) Play(f, 100);
    ASSERT_EQ(f.window.progressShownAt.size(), 1u);
    // progressShownAt records how many boxes existed when the view opened. Equal to the final
    // count, it means no box came after the view.
    EXPECT_EQ(f.window.progressShownAt[0], f.window.boxes.size());  // after every box of the set
    EXPECT_EQ(f.window.boxes.back().text, kSetComplete);
    EXPECT_EQ(f.window.focus, Control::bStart);
}

// Forgetting all progress from the view: asked first, then removed and the
// empty view shown; a removal that fails says so and where, and keeps all.
TEST(Progress, ForgettingAsksRemovesAndShowsTheEmptyViewOrSaysItFailed) {
    const struct {
        const char* name;
        ModalResult answer;
        bool removable;
        bool forgotten;
        bool failureBox;
    } cases[] = {
        {"Yes", ModalResult::mrYes, true, true, false},
        {"No", ModalResult::mrNo, true, false, false},
        {"Yes, removal fails", ModalResult::mrYes, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f(Keeping());
        for (int i = 0; i < 20; ++i) Play(f, 100);
        const std::string kept = f.window.progress;
        const std::size_t boxesBefore = f.window.boxes.size();
        f.window.progressRemovable = c.removable;
        f.window.onBox = [&](const BoxRecord&) { return c.answer; };
        f.window.views.clear();  // the view after the set
        f.window.forgetPresses = 1;
        // With one forget press set, the view presses forget once. onBox then answers the
        // confirmation.
        f.game.ShowProgress();

        ASSERT_GE(f.window.boxes.size(), boxesBefore + 1);
        const BoxRecord& ask = f.window.boxes[boxesBefore];
        EXPECT_EQ(ask.kind, BoxRecord::Confirm);
        EXPECT_EQ(ask.title, "Progress");
        EXPECT_EQ(ask.text, f.window.views.back().forgetQuestion);
        // The store is emptied only when Yes was answered and removal works. A failed removal
        // leaves every line.
        EXPECT_EQ(f.window.progress, c.forgotten ? "" : kept);
        // The bool adds one box, the failure message, only in the failing case.
        ASSERT_EQ(f.window.boxes.size(), boxesBefore + 1 + c.failureBox);
        if (c.failureBox) {
            EXPECT_EQ(f.window.boxes.back().kind, BoxRecord::Message);
            EXPECT_NE(f.window.boxes.back().text.find("/home/child/progress.csv could not be removed"), std::string::npos)
                << f.window.boxes.back().text;
        }
        // The view drawn again once Yes was answered, empty only once forgotten.
        ASSERT_EQ(f.window.views.size(), c.answer == ModalResult::mrYes ? 2u : 1u);
        EXPECT_EQ(f.window.views.back().rows.empty(), c.forgotten);
        EXPECT_EQ(f.window.views.back().noRows, "None");
    }
}

// A store the game may not read is not shown as one with nothing in it.
TEST(Progress, AStoreThatCannotBeReadSaysSoAndWhereInPlaceOfTheTable) {
    GameFixture f(Keeping());
    // The view reports the unreadable store in place of the empty-table text, and turns back to
    // that text once reading works again.
    f.window.progressReadable = false;
    f.game.ShowProgress();
    ASSERT_EQ(f.window.views.size(), 1u);
    const TProgressView& v = f.window.views[0];
    EXPECT_TRUE(v.rows.empty());
    EXPECT_EQ(v.noRows, "The progress kept cannot be shown: /home/child/progress.csv cannot be read.");
    EXPECT_EQ(v.none, "None");  // the list of second tries is simply empty
    f.window.progressReadable = true;
    f.game.ShowProgress();
    EXPECT_EQ(f.window.views[1].noRows, "None");
}

TEST(Progress, NothingKeptUnlessAskedFor) {
    // Only the value "1" keeps progress, so an absent setting, "0" and "yes" write nothing and
    // show no view.
    for (const auto& keep : {std::optional<std::string>(), std::optional<std::string>("0"), std::optional<std::string>("yes")}) {
        SCOPED_TRACE(keep.value_or("(absent)"));
        GameFixture f(Keeping(keep));
        for (int i = 0; i < 20; ++i) Play(f, 100);
        f.game.FormClose();
        EXPECT_EQ(f.window.progress, "");
        EXPECT_TRUE(f.window.progressShownAt.empty());
        // An invalid value first shows the setting's message for a bad file value. Otherwise the
        // first box is the first verdict.
        EXPECT_EQ(f.window.boxes.front().text.substr(0, 8), std::string(keep == "yes" ? Setting("keepProgress").notValid.inFile : "Right ! ").substr(0, 8));
    }
}

// Eight weeks of sets, one every other day, the percent rising.
TProgress EightWeeks(TWallTime now) {
    TProgress p;
    // Every other day from 55 down to 1 gives 28 sets. Each ends an hour before now, that many
    // days back, and is named ten minutes before its end.
    for (int day = 55; day >= 0; day -= 2) {
        const std::int64_t ended = now.unixMs - day * 86400000LL - 3600000;
        TKeptSet s;
        s.id = IsoTime({ended - 600000, now.offsetMinutes});
        for (int i = 0; i < 20; ++i) {
            TProblemRecord r{s.id, {ended - 600000 + i * 30000, 60}, 3000, {{5, 0, 4, 0, 10, 4}}, 23, {23}, 20, 1000 + 100 * i};
            // Only the newest set has a problem that needed a second try: 19 before 23.
            if (i == 3 && day == 1) r.answers = {19, 23};
            s.problems.push_back(r);
        }
        // Points rise by 3 a set, from 300 for day 55 to 300+54*3=462 for day 1.
        s.end = TSetRecord{s.id, {ended, now.offsetMinutes}, 3000, 300 + (55 - day) * 3, true};
        p.sets.push_back(s);
    }
    return p;
}

TEST(ProgressView, ChartTableAndTheProblemsThatNeededASecondTry) {
    const TWallTime now{1765904437123, 60};  // 2025-12-16 18:00 local
    TProgress p = EightWeeks(now);
    // A left set with no problems, newer than every finished one. It must be neither a chart point
    // nor the set reviewed.
    p.sets.push_back({"2025-12-16T17:00:00.000+01:00", {}, TSetRecord{"x", {now.unixMs - 1000, 60}, 3000, 40, false}});
    p.skipped = 2;
    const TProgressView v = BuildProgressView(p, now);
    // 28 finished sets; the newest five from 438 to 462 points.
    EXPECT_EQ(v.chartText, "The last 5 sets: 87 % to 92 %.");
    std::size_t circles = 0;
    for (std::size_t at = 0; (at = v.chartSvg.find("<circle", at)) != std::string::npos; ++at) ++circles;
    EXPECT_EQ(circles, 28u);  // the left set is no point
    EXPECT_NE(v.chartSvg.find("<title>The last 5 sets: 87 % to 92 %.</title>"), std::string::npos);
    // 22 October to 16 December is 56 days counting both, so the axis starts on 22 October and 21
    // October is outside it.
    EXPECT_NE(v.chartSvg.find(">10-22</text>"), std::string::npos);  // the first day of eight weeks to today
    EXPECT_EQ(v.chartSvg.find(">10-21</text>"), std::string::npos);
    ASSERT_EQ(v.rows.size(), 10u);
    // The row is dated by the set's end, 17:00 the day before; the review below uses its id, ten
    // minutes earlier.
    EXPECT_EQ(v.rows[0].date, "2025-12-15 17:00");
    EXPECT_EQ(v.rows[0].pace, "3000");
    EXPECT_EQ(v.rows[0].points, "462");
    EXPECT_EQ(v.rows[0].percent, "92");
    EXPECT_EQ(v.rows[0].firstTry, "19 / 20");
    // Thinking times run from 1000 to 2900 ms, so the median lies between 1900 and 2000: 1950 ms.
    EXPECT_EQ(v.rows[0].medianSeconds, "2.0");  // between 1.9 and 2.0: 1.95 rounds up
    EXPECT_EQ(v.rows[1].firstTry, "20 / 20");
    EXPECT_EQ(v.rows[0].kind, "1");
    EXPECT_EQ(v.columns.back(), "Kind");
    EXPECT_EQ(v.chartSvg.find("class=\"kind\""), std::string::npos);  // one kind throughout: nothing marked
    // The left set after it has no problem answered right: the finished one is reviewed.
    EXPECT_EQ(v.reviewedSet, "The set of 2025-12-15 16:50, finished.");
    // The Hebrew view wraps the date in LRI and PDI, U+2066 and U+2069, so it reads left to right
    // inside right-to-left text.
    SetLanguage("he");  // from the right, the day and time isolated, as in the table
    const std::string reviewedHe = BuildProgressView(p, now).reviewedSet;
    SetLanguage("en");
    EXPECT_NE(reviewedHe.find("\u20662025-12-15 16:50\u2069"), std::string::npos) << reviewedHe;
    ASSERT_EQ(v.review.size(), 1u);
    EXPECT_EQ(v.review[0].chain, "+ 5 + 0 + 4 + 0 + 10 + 4: 5, 5, 9, 9, 19, 23");
    EXPECT_EQ(v.review[0].slip, "the + 4 left out");  // 19 at the first try
    EXPECT_EQ(v.skipped, "Lines of the progress file that could not be read were left out: 2.");

    // Sets of kind 1, 1, 3, 3, then kind 2: two marks, each with its new kind.
    TProgress climbing = EightWeeks(now);
    const int kinds[] = {1, 1, 3, 3};
    // Kinds 1, 1, 3, 3, 2, … change twice, at the third set and the fifth. The first set's kind is
    // not marked.
    for (std::size_t s = 0; s < climbing.sets.size(); ++s)
        for (TProblemRecord& r : climbing.sets[s].problems) r.kind = s < 4 ? kinds[s] : 2;
    const std::string svg = BuildProgressView(climbing, now).chartSvg;
    std::size_t marks = 0;
    for (std::size_t at = 0; (at = svg.find("class=\"kind\"", at)) != std::string::npos; ++at) ++marks;
    EXPECT_EQ(marks, 2u);
    EXPECT_NE(svg.find(">kind 3</text>"), std::string::npos);
    // Every text of the chart, the kinds' marks too, reads at 7:1 on its white ground.
    for (std::size_t at = 0; (at = svg.find("<text", at)) != std::string::npos; ++at) {
        // For each text element, its own fill colour, if any, is parsed as three hex channels. It
        // is then checked against white for at least the least contrast allowed.
        const std::size_t end = svg.find('>', at), fill = svg.find("fill=\"#", at);
        if (fill > end) continue;  // no fill of its own: black
        const auto channel = [&](std::size_t i) {
            return static_cast<std::uint8_t>(std::stoi(svg.substr(fill + 7 + 2 * i, 2), nullptr, 16));
        };
        EXPECT_GE(ContrastRatio({channel(0), channel(1), channel(2)}, {0xff, 0xff, 0xff}), kLeastTextContrast)
            << svg.substr(at, end - at);
    }
    EXPECT_NE(svg.find(">kind 2</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">kind 1</text>"), std::string::npos);
    EXPECT_EQ(BuildProgressView(climbing, now).rows.back().kind, "2");

    // Written from right to left, the chart is its mirror: every point and
    // day mark reflected across its width, the percents at the right.
    {
        // The guard puts English back when the block ends, even when an ASSERT leaves it early.
        struct English {
            ~English() { SetLanguage("en"); }
        } english;
        const TProgressRow row = BuildProgressView(climbing, now).rows.back();
        SetLanguage("he");
        const std::string mirrored = BuildProgressView(climbing, now).chartSvg;
        // The day and time, and "15 / 20", each read as one, left to right.
        const TProgressRow rowHe = BuildProgressView(climbing, now).rows.back();
        EXPECT_EQ(rowHe.date, "\u2066" + row.date + "\u2069");
        EXPECT_EQ(rowHe.firstTry, "\u2066" + row.firstTry + "\u2069");
        EXPECT_EQ(rowHe.points, row.points);
        // numbers collects every value of one attribute, in order, so the English and mirrored
        // charts can be compared point by point.
        const auto numbers = [](const std::string& chart, const std::string& attribute) {
            std::vector<double> found;
            for (std::size_t at = 0; (at = chart.find(" " + attribute + "=\"", at)) != std::string::npos; ++at)
                found.push_back(std::stod(chart.substr(at + attribute.size() + 3)));
            return found;
        };
        for (const char* attribute : {"cx", "x1", "x2"}) {
            const std::vector<double> en = numbers(svg, attribute), he = numbers(mirrored, attribute);
            ASSERT_EQ(he.size(), en.size()) << attribute;
            ASSERT_FALSE(en.empty()) << attribute;
            // The tolerance of 0.051 allows for each coordinate being written to one decimal.
            for (std::size_t i = 0; i < en.size(); ++i) EXPECT_NEAR(he[i], kChartWidth - en[i], 0.051) << attribute << ' ' << i;
        }
        EXPECT_NE(mirrored.find("x=\"400.0\" y=\"153.5\" text-anchor=\"start\">0 %</text>"), std::string::npos) << mirrored;
    }

    const TProgressView empty = BuildProgressView({}, now);
    EXPECT_EQ(empty.chartText, "No set was finished in the last eight weeks.");
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.chartSvg.find("<circle"), std::string::npos);
    EXPECT_EQ(empty.skipped, "");
    TProgress one;
    // The left set comes first and the newest finished set second, so the chart text names one
    // set, at 92 %.
    one.sets.push_back(p.sets.back() );
    one.sets.push_back(p.sets[p.sets.size() - 2]);
    EXPECT_EQ(BuildProgressView(one, now).chartText, "The last set: 92 %.");
}

// A set of + 5 -2 + 4 + 0 + 10 -8 (9) begun at began, a problem a minute,
// each with its first answer (9 is right at once, 13 the -2 added), and its
// end where one was written.
TKeptSet Kept(TWallTime began, const std::vector<std::int32_t>& firstAnswers,
              std::optional<std::pair<bool, bool>> finishedPractice = std::nullopt) {
    // The set's id is its start time. Each problem is asked a minute after the one before, and its
    // end is written half a minute after the last problem, only when finishedPractice is given.
    TKeptSet s{IsoTime(began), {}, std::nullopt};
    std::int64_t at = began.unixMs;
    for (const std::int32_t first : firstAnswers) {
        at += 60000;
        TProblemRecord r{s.id, {at, began.offsetMinutes}, 3000, {{5, -2, 4, 0, 10, -8}}, 9, {first}, 20, 4000};
        // A wrong first answer is followed by the right 9, so the problem counts as needing a
        // second try.
        if (first != 9) r.answers.push_back(9);
        s.problems.push_back(r);
    }
    if (finishedPractice)
        s.end = TSetRecord{s.id, {at + 30000, began.offsetMinutes}, 3000, 200, finishedPractice->first,
                           finishedPractice->second};
    return s;
}

TEST(ProgressView, TheReviewIsOfTheLastSetPlayedFinishedOrNotAndSaysWhichItIs) {
    const TWallTime now{1765904437123, 60};  // 2025-12-16 18:00 local
    // yesterday is 17:00 on 15 December local, and morning is 10:00 on 16 December.
    const TWallTime yesterday{now.unixMs - kDayMs - 3600000, 60}, morning{now.unixMs - 8 * 3600000, 60};
    const auto finished = std::make_pair(true, false), left = std::make_pair(false, false);
    const std::vector<std::int32_t> twenty(20, 9);
    std::vector<std::int32_t> twentyOneMissed = twenty;
    twentyOneMissed[4] = 13;
    const struct {
        const char* rule;
        std::vector<TKeptSet> sets;
        const char* reviewed;
        std::size_t secondTries;
    } cases[] = {
        {"a set left in the middle, after a finished one",
         {Kept(yesterday, twentyOneMissed, finished), Kept(morning, {13, 9, 9, 13, 9, 9, 9, 9}, left)},
         "The set of 2025-12-16 10:00, left after 8 problems.", 2},
        {"a set whose end was never written, after a finished one",
         {Kept(yesterday, twentyOneMissed, finished), Kept(morning, {9, 13})},
         "The set of 2025-12-16 10:00, left after 2 problems.", 1},
        {"a set left after one problem", {Kept(morning, {13}, left)}, "The set of 2025-12-16 10:00, left after 1 problem.", 1},
        {"a finished set after a left one", {Kept(yesterday, {13, 13}, left), Kept(morning, twenty, finished)},
         "The set of 2025-12-16 10:00, finished.", 0},
        {"a finished set after one never ended, kept after it",
         {Kept(morning, twentyOneMissed, finished), Kept(yesterday, {13, 13})}, "The set of 2025-12-16 10:00, finished.", 1},
        {"a set left before any right answer is passed over",
         {Kept(yesterday, twentyOneMissed, finished), Kept(morning, {}, left)}, "The set of 2025-12-15 17:00, finished.", 1},
        {"a practice round played to its end", {Kept(yesterday, twenty, finished), Kept(morning, {13, 9}, {{true, true}})},
         "The practice round of 2025-12-16 10:00, finished.", 1},
        {"a practice round left", {Kept(morning, {13, 13, 9}, {{false, true}})},
         "The practice round of 2025-12-16 10:00, left after 3 problems.", 2},
        {"a set played at another offset, at its own local time", {Kept({morning.unixMs, -330}, {13}, left)},
         "The set of 2025-12-16 03:30, left after 1 problem.", 1},
        {"nothing kept", {}, "", 0},
    };
    // The set reviewed is the newest by time among those with a problem answered right, not the
    // last in the file. Its end tells finished from left and set from practice round. For -330
    // minutes, 10:00 at +01:00 is 03:30 at -05:30.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        TProgress p;
        p.sets = c.sets;
        const TProgressView v = BuildProgressView(p, now);
        EXPECT_EQ(v.reviewedSet, c.reviewed);
        ASSERT_EQ(v.review.size(), c.secondTries);
        // Every second try in the review is also offered to practise, so the two lists match in
        // length.
        ASSERT_EQ(v.practice.size(), c.secondTries);
        if (c.secondTries == 0) continue;
        // 13 is 5+2+4+0+10-8, the sum with -2 added instead of taken away.
        EXPECT_EQ(v.review[0].answer, "first answer: 13, -2 added instead of taken away");
        EXPECT_EQ(v.practice[0].terms, (TChain{5, -2, 4, 0, 10, -8}));
    }
}

// Played in the game, the set left after four problems (two of them missed
// at first) or stopped with its end never written: the next game's view
// reviews it, and "Practise these again" plays those two.
TEST(ProgressView, ASetNotPlayedToItsEndIsReviewedAndPractisedAgain) {
    const struct {
        const char* how;
        bool quit;
    } ways[] = {{"left by Quit", true}, {"never ended: the game was stopped", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        GameFixture f(Keeping());
        std::vector<TChain> missed;
        for (int i = 0; i < 4; ++i) {
            f.Click(&TGame::buStartClick);
            f.window.Advance(6 * 3000 + 1000);
            if (i == 1 || i == 2) {
                missed.push_back(f.S().terms);
                f.Answer(std::to_string(f.S().expectedAnswer + 10));
            }
            f.Answer(std::to_string(f.S().expectedAnswer));
        }
        if (way.quit) {
            f.window.onBox = [](const BoxRecord&) { return ModalResult::mrYes; };
            f.Click(&TGame::bQuitClick);
        }
        // Only Quit writes the left end. A stopped game leaves the four problems with no end line.
        ASSERT_EQ(f.window.progress.find(",left,") != std::string::npos, way.quit);

        GameFixture g(Keeping());
        // The second game runs a day later on the first game's store, as the next game would.
        g.window.wallStart.unixMs += kDayMs;
        g.window.progress = f.window.progress;
        // With one practise press the view starts the round at once, which Practising confirms.
        g.window.practisePresses = 1;
        g.game.ShowProgress();
        ASSERT_EQ(g.window.views.size(), 1u);
        const TProgressView& v = g.window.views[0];
        EXPECT_EQ(v.reviewedSet, "The set of 2025-12-16 17:00, left after 4 problems.");
        ASSERT_EQ(v.review.size(), 2u);
        for (const TReview& r : v.review) EXPECT_EQ(r.slip, "ten too many");
        EXPECT_TRUE(v.rows.empty());  // no set of twenty finished: no row

        ASSERT_TRUE(g.game.Practising());
        std::vector<TChain> asked;
        for (int i = 0; i < 2; ++i) {
            asked.push_back(g.S().terms);
            Play(g, 500);
        }
        EXPECT_FALSE(g.game.Practising());
        std::sort(asked.begin(), asked.end());
        std::sort(missed.begin(), missed.end());
        EXPECT_EQ(asked, missed);
        ASSERT_EQ(g.window.views.size(), 2u);  // the view after the round, of the round
        // The round's view reviews the round itself, which was answered right at each first try,
        // so nothing is left to review.
        EXPECT_EQ(g.window.views[1].reviewedSet, "The practice round of 2025-12-17 17:00, finished.");
        EXPECT_TRUE(g.window.views[1].review.empty());
    }
}

}  // namespace
}  // namespace ossiby::testing
