// The record of what the child did, kept on the child's own machine when the
// player asks for it: one CSV line per problem answered right and one per set
// ended, written by the front end, defined and read here.
//
// The format: UTF-8, RFC 4180 (comma-separated, CRLF at each line's end, a
// field holding a comma, a quote or a line break in quotes with its quotes
// doubled), a header line naming the columns, times in ISO 8601 with the
// local offset. A "problem" line gives the set it belongs to (the moment the
// set began), when its question appeared, the pace its terms were shown at,
// the terms and their total, every answer tried (blank-separated, the
// right one last), the points it earned and the seconds from the question to
// the right answer, and the kind of problem it was (1 to 7; 0 where the
// kind setting named none). A "set" line gives the set, when it ended, the
// pace the set began at, its points and whether it was finished or left,
// and whether it was a practice round of problems played before
// ("practised", "practice left" in place of "finished", "left").
// Files written before the kind was kept have no last column: their
// problems read as kind 1.
// A chain of six terms has one term in each of the columns term1 to term6;
// a chain of any other length (2 to 12) has all its terms in term1, blank-
// separated in the order they ran, and term2 to term6 empty. A reader from
// before longer chains finds no whole number in such a term1, so it skips
// the line and counts it, as it does a torn one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chain.h"
#include "core/csv.h"
#include "core/wall_time.h"
#include "core/window.h"

namespace ossiby {

inline constexpr const char* kProgressHeader =
    "record,set,time,pace,term1,term2,term3,term4,term5,term6,total,answers,points,seconds,result,kind";
// The header of a file written before the kind was kept.
inline constexpr const char* kProgressHeaderWithoutKind =
    "record,set,time,pace,term1,term2,term3,term4,term5,term6,total,answers,points,seconds,result";


struct TProblemRecord {
    std::string set;  // the set's beginning, as IsoTime wrote it
    TWallTime asked;
    std::int32_t paceMs = 0;
    TChain terms;
    std::int32_t total = 0;
    std::vector<std::int32_t> answers;  // the right one last
    std::int32_t points = 0;
    std::int64_t thinkingMs = 0;  // from the question to the right answer, kept to a tenth of a second
    int kind = 1;                 // 0 to 7
};

struct TSetRecord {
    std::string set;
    TWallTime ended;
    std::int32_t paceMs = 0;  // the pace the set began at
    std::int32_t points = 0;
    bool finished = false;    // false: left in the middle (Quit, the window closed)
    bool practice = false;    // a round of problems played again, not a set of new ones
};

// One line each, with its CRLF.
std::string ProblemLine(const TProblemRecord& r);
std::string SetLine(const TSetRecord& r);


// A set as read back: its problems in the order they were written, and its
// end if that was written.
struct TKeptSet {
    std::string id;
    std::vector<TProblemRecord> problems;
    std::optional<TSetRecord> end;
};

struct TProgress {
    std::vector<TKeptSet> sets;  // in the order each first appears
    int skipped = 0;             // lines that are no record: torn, hand-edited; header lines are not counted
};

// Reads a whole file. A line that is no record is skipped and counted, never
// fatal; so is a last line without its line break, which a crash may have
// cut short. A quoted field does not run on past its line: the game's own
// fields never hold a line break.
TProgress ReadProgress(std::string_view csv);

}  // namespace ossiby
