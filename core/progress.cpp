// The progress records: writing each line, and reading a file of them back.
#include "core/progress.h"

#include "core/points.h"

#include <map>

namespace ossiby {
namespace {

// A plain decimal whole number of the 32-bit range: an optional minus, digits.
std::optional<std::int32_t> Whole(std::string_view s) {
    // A lone minus or an empty text fails the next check. At most ten digits keeps v inside int64.
    // So "-2147483648", with ten digits after the minus, reads as INT32_MIN, while "2147483648"
    // fails the range check.
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    if (s.empty() || s.size() > 10) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Whole numbers with a blank between each two ("13 9"), each handed to take,
// which says whether it has room for it; none for an empty text.
template <class Take>
bool Wholes(std::string_view s, Take&& take) {
    while (!s.empty()) {
        const auto blank = s.find(' ');
        const auto n = Whole(s.substr(0, blank));
        if (!n || !take(*n)) return false;
        // A trailing blank ends the loop cleanly, so "13 " gives one number. Two blanks in a row
        // hand an empty text to Whole, which fails.
        s = blank == std::string_view::npos ? std::string_view() : s.substr(blank + 1);
    }
    return true;
}

// "4.2" or "4": seconds to a tenth.
std::optional<std::int64_t> Seconds(std::string_view s) {
    // The minus is refused here because Whole would accept it. "4.2" gives 4000 + 200 = 4200 ms,
    // while "4.25", "4." and ".5" are all rejected.
    if (!s.empty() && s[0] == '-') return std::nullopt;
    const auto dot = s.find('.');
    const auto whole = Whole(s.substr(0, dot));
    if (!whole) return std::nullopt;
    std::int64_t ms = std::int64_t{*whole} * 1000;
    if (dot != std::string_view::npos) {
        if (s.size() != dot + 2 || s[dot + 1] < '0' || s[dot + 1] > '9') return std::nullopt;
        ms += (s[dot + 1] - '0') * 100;
    }
    return ms;
}

// The columns in the header's order, with kTerm1 up to kTotal covering term1 to term6. That makes
// kKind index 15 and kColumns 16.
enum Column { kRecord, kSet, kTime, kPace, kTerm1, kTotal = kTerm1 + 6, kAnswers, kPoints, kSeconds, kResult, kKind };
constexpr std::size_t kColumns = kKind + 1;

using Fields = std::vector<std::string_view>;  // one line's fields

// The four texts of a set line's result column; SetOf finds the flags again by trying each pair
// against the field.
const char* ResultText(bool finished, bool practice) {
    if (practice) return finished ? "practised" : "practice left";
    return finished ? "finished" : "left";
}

// setKnown: the set's field was read as a time on an earlier line.
std::optional<TProblemRecord> ProblemOf(const Fields& f, bool setKnown) {
    // Every field is read first and checked together below. r.kind keeps the struct's default of 1
    // when the line has no kind column.
    TProblemRecord r;
    const auto asked = ParseIsoTime(f[kTime]);
    const auto pace = Whole(f[kPace]);
    const auto total = Whole(f[kTotal]);
    const auto points = Whole(f[kPoints]);
    const auto seconds = Seconds(f[kSeconds]);
    // A problem line must leave the result column empty, as ProblemLine writes it. The set's field
    // is parsed only when no earlier accepted line had the same text.
    if ((!setKnown && !ParseIsoTime(f[kSet])) || !asked || !pace || *pace <= 0 || !total || !points || *points < 0 || *points > kFullOffer ||
        !seconds || !f[kResult].empty())
        return std::nullopt;
    // Six terms a column each, or a chain of another length in the first
    // term's column with the other five empty.
    bool listed = true;
    // Only term2 to term6 decide the layout: all of them empty means a blank-separated chain in
    // term1.
    for (int c = kTerm1 + 1; c < kTotal; ++c) listed = listed && f[c].empty();
    r.terms.resize(listed ? 0 : kOwnTerms);
    if (listed) {
        const auto add = [&r](std::int32_t t) {
            if (r.terms.size() == kMostTerms) return false;
            r.terms.push_back(t);
            return true;
        };
        // add refuses a term past kMostTerms, and that makes Wholes fail. An empty term1 gives no
        // terms and is left to the kFewestTerms check.
        if (!Wholes(f[kTerm1], add) || r.terms.size() < kFewestTerms) return std::nullopt;
    } else {
        for (std::size_t i = 0; i < kOwnTerms; ++i) {
            const auto t = Whole(f[kTerm1 + static_cast<int>(i)]);
            if (!t) return std::nullopt;
            r.terms[i] = *t;
        }
    }
    // The terms are summed in 64 bits so they cannot overflow before the comparison with total.
    std::int64_t sum = 0;
    for (const std::int32_t t : r.terms) sum += t;
    if (sum != *total) return std::nullopt;
    const auto answer = [&r](std::int32_t a) {
        r.answers.push_back(a);
        return true;
    };
    if (!Wholes(f[kAnswers], answer)) return std::nullopt;
    if (r.answers.empty() || r.answers.back() != *total) return std::nullopt;  // the right answer ends it
    // Fifteen fields mean a file written before the kind was kept, so kind stays 1. Otherwise the
    // field must be a single digit from 0 to 7.
    if (f.size() == kColumns) {
        if (f[kKind].size() != 1 || f[kKind][0] < '0' || f[kKind][0] > '7') return std::nullopt;
        r.kind = f[kKind][0] - '0';
    }
    r.set = std::string(f[kSet]);
    r.asked = *asked;
    r.paceMs = *pace;
    r.total = *total;
    r.points = *points;
    r.thinkingMs = *seconds;
    return r;
}

std::optional<TSetRecord> SetOf(const Fields& f) {
    const auto ended = ParseIsoTime(f[kTime]);
    const auto pace = Whole(f[kPace]);
    const auto points = Whole(f[kPoints]);
    if (!ParseIsoTime(f[kSet]) || !ended || !pace || *pace <= 0 || !points || *points < 0) return std::nullopt;
    for (int c = kTerm1; c <= kAnswers; ++c)
        if (!f[c].empty()) return std::nullopt;
    if (!f[kSeconds].empty() || (f.size() == kColumns && !f[kKind].empty())) return std::nullopt;
    for (const bool practice : {false, true})
        for (const bool finished : {false, true})
            if (f[kResult] == ResultText(finished, practice))
                return TSetRecord{std::string(f[kSet]), *ended, *pace, *points, finished, practice};
    return std::nullopt;
}

}  // namespace

std::string ProblemLine(const TProblemRecord& r) {
    std::string answers;
    // The answers are joined with single blanks, the form Wholes reads back.
    for (std::int32_t a : r.answers) answers += (answers.empty() ? "" : " ") + std::to_string(a);
    std::vector<std::string> f = {"problem", r.set, IsoTime(r.asked), std::to_string(r.paceMs)};
    // A chain of kOwnTerms terms takes one column each. A chain of any other length goes into
    // term1, and resize pads term2 to term6 empty so that total lands in its own column.
    if (r.terms.size() == kOwnTerms) {
        for (std::int32_t t : r.terms) f.push_back(std::to_string(t));
    } else {
        std::string chain;
        for (std::int32_t t : r.terms) chain += (chain.empty() ? "" : " ") + std::to_string(t);
        f.push_back(chain);
        f.resize(kTotal);
    }
    f.insert(f.end(), {std::to_string(r.total), answers, std::to_string(r.points),
                       SecondsText(r.thinkingMs), "", std::to_string(r.kind)});
    return CsvLine(f);
}

std::string SetLine(const TSetRecord& r) {
    std::vector<std::string> f = {"set", r.set, IsoTime(r.ended), std::to_string(r.paceMs)};
    // Pads term1 through answers with empty fields, as SetOf requires, so that points lands in its
    // column; seconds and kind are also left empty.
    f.resize(kPoints);
    f.insert(f.end(), {std::to_string(r.points), "", ResultText(r.finished, r.practice), ""});
    return CsvLine(f);
}

TProgress ReadProgress(std::string_view csv) {
    TProgress progress;
    std::map<std::string, std::size_t> index;
    // index maps a set's field to its place in sets, so sets keep the order in which each first
    // appears. The returned reference is used at once, before a later push_back could move it.
    const auto setFor = [&](const std::string& id) -> TKeptSet& {
        const auto [it, added] = index.emplace(id, progress.sets.size());
        if (added) progress.sets.push_back({id, {}, std::nullopt});
        return progress.sets[it->second];
    };
    std::vector<std::string> quoted;
    Fields fields;
    std::string key;  // the set's field, looked up without a new string each line
    while (!csv.empty()) {
        const auto lf = csv.find('\n');
        // A last line without its line break is counted as skipped, and reading stops.
        if (lf == std::string_view::npos) {  // cut short before its line break
            ++progress.skipped;
            break;
        }
        std::string_view line = csv.substr(0, lf);
        csv.remove_prefix(lf + 1);
        // Strips the CR of a CRLF ending; a bare LF is accepted too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Blank lines and header lines are passed over and not counted.
        if (line.empty() || line == kProgressHeader || line == kProgressHeaderWithoutKind) continue;
        const bool split = SplitCsvLine(line, fields, quoted);
        std::optional<TProblemRecord> problem;
        std::optional<TSetRecord> end;
        // Only 15 or 16 fields are read; any other count falls to the skipped branch.
        if (split && (fields.size() == kColumns || fields.size() == kColumns - 1)) {  // without the kind: kind 1
            // key is reused across lines. A set counts as known when index already holds it,
            // because the earlier line that put it there had its time checked.
            key.assign(fields[kSet]);
            if (fields[kRecord] == "problem") problem = ProblemOf(fields, index.count(key) > 0);
            else if (fields[kRecord] == "set") end = SetOf(fields);
        }
        if (problem) {
            setFor(key).problems.push_back(std::move(*problem));
        } else if (end) {
            TKeptSet& set = setFor(end->set);
            // A second set line for a set that already ended is counted and dropped; the first one
            // is kept.
            if (set.end) ++progress.skipped;  // a set ends once
            else set.end = std::move(*end);
        } else {
            ++progress.skipped;
        }
    }
    return progress;
}

}  // namespace ossiby
