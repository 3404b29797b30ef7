// The progress records: writing each line, and reading a file of them back.
#include "core/progress.h"

#include "core/points.h"

#include <cstdio>
#include <unordered_map>

namespace ossiby {
namespace {

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t y;
    int m, d;
};
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

int DaysInMonth(std::int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// Exactly n decimal digits.
std::optional<int> Fixed(std::string_view s, std::size_t at, std::size_t n) {
    if (at + n > s.size()) return std::nullopt;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// A plain decimal whole number of the 32-bit range: an optional minus, digits.
std::optional<std::int32_t> Whole(std::string_view s) {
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

// "4.2" or "4": seconds to a tenth.
std::optional<std::int64_t> Seconds(std::string_view s) {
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

std::string Join(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) line += ',';
        line += CsvField(fields[i]);
    }
    return line + "\r\n";
}

// One line's fields; empty if a quote is left open or text follows a closing quote.
std::optional<std::vector<std::string>> SplitLine(std::string_view line) {
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    while (i <= line.size()) {
        std::string& f = fields.back();
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return std::nullopt;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        f += '"';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    f += line[i];
                }
            }
            if (i < line.size() && line[i] != ',') return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ',') {
                if (line[i] == '"') return std::nullopt;
                f += line[i++];
            }
        }
        if (i >= line.size()) break;
        ++i;  // the comma
        fields.emplace_back();
    }
    return fields;
}

enum Column { kRecord, kSet, kTime, kPace, kTerm1, kTotal = kTerm1 + 6, kAnswers, kPoints, kSeconds, kResult, kKind };
constexpr std::size_t kColumns = kKind + 1;

using Fields = std::vector<std::string_view>;

const char* ResultText(bool finished, bool practice) {
    if (practice) return finished ? "practised" : "practice left";
    return finished ? "finished" : "left";
}

// setKnown: the set's field was read as a time on an earlier line.
std::optional<TProblemRecord> ProblemOf(const Fields& f, bool setKnown) {
    TProblemRecord r;
    const auto asked = ParseIsoTime(f[kTime]);
    const auto pace = Whole(f[kPace]);
    const auto total = Whole(f[kTotal]);
    const auto points = Whole(f[kPoints]);
    const auto seconds = Seconds(f[kSeconds]);
    if ((!setKnown && !ParseIsoTime(f[kSet])) || !asked || !pace || *pace <= 0 || !total || !points || *points < 0 || *points > kFullOffer ||
        !seconds || !f[kResult].empty())
        return std::nullopt;
    std::int64_t sum = 0;
    for (int i = 0; i < 6; ++i) {
        const auto t = Whole(f[kTerm1 + i]);
        if (!t) return std::nullopt;
        r.terms[i] = *t;
        sum += *t;
    }
    if (sum != *total) return std::nullopt;
    std::string_view answers = f[kAnswers];
    while (!answers.empty()) {
        const auto blank = answers.find(' ');
        const auto a = Whole(answers.substr(0, blank));
        if (!a) return std::nullopt;
        r.answers.push_back(*a);
        answers = blank == std::string_view::npos ? std::string_view() : answers.substr(blank + 1);
    }
    if (r.answers.empty() || r.answers.back() != *total) return std::nullopt;  // the right answer ends it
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

std::int64_t LocalDay(TWallTime t) {
    const std::int64_t local = t.unixMs + std::int64_t{t.offsetMinutes} * 60000;
    return local / kDayMs - (local % kDayMs < 0 ? 1 : 0);
}

std::string IsoTime(TWallTime t) {
    const std::int64_t days = LocalDay(t);
    const std::int64_t ms = t.unixMs + std::int64_t{t.offsetMinutes} * 60000 - days * kDayMs;
    const Civil c = CivilFromDays(days);
    const int offset = t.offsetMinutes < 0 ? -t.offsetMinutes : t.offsetMinutes;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", static_cast<long long>(c.y), c.m,
                  c.d, static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000), t.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

std::optional<TWallTime> ParseIsoTime(std::string_view s) {
    const auto y = Fixed(s, 0, 4), mo = Fixed(s, 5, 2), d = Fixed(s, 8, 2);
    const auto h = Fixed(s, 11, 2), mi = Fixed(s, 14, 2), sec = Fixed(s, 17, 2);
    if (!y || !mo || !d || !h || !mi || !sec || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':')
        return std::nullopt;
    if (*mo < 1 || *mo > 12 || *d < 1 || *d > DaysInMonth(*y, *mo) || *h > 23 || *mi > 59 || *sec > 59)
        return std::nullopt;
    std::size_t at = 19;
    int ms = 0;
    if (at < s.size() && s[at] == '.') {
        const auto frac = Fixed(s, at + 1, 3);
        if (!frac) return std::nullopt;
        ms = *frac;
        at += 4;
    }
    int offset = 0;
    if (s.substr(at) == "Z") {
        at += 1;
    } else {
        const auto oh = Fixed(s, at + 1, 2), om = Fixed(s, at + 4, 2);
        if (s.size() != at + 6 || (s[at] != '+' && s[at] != '-') || s[at + 3] != ':' || !oh || !om || *oh > 23 ||
            *om > 59)
            return std::nullopt;
        offset = (*oh * 60 + *om) * (s[at] == '-' ? -1 : 1);
        at += 6;
    }
    if (at != s.size()) return std::nullopt;
    const std::int64_t local =
        DaysFromCivil(*y, *mo, *d) * kDayMs + ((std::int64_t{*h} * 60 + *mi) * 60 + *sec) * 1000 + ms;
    return TWallTime{local - std::int64_t{offset} * 60000, offset};
}

std::string SecondsText(std::int64_t ms) {
    const std::int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string ProblemLine(const TProblemRecord& r) {
    std::string answers;
    for (std::int32_t a : r.answers) answers += (answers.empty() ? "" : " ") + std::to_string(a);
    std::vector<std::string> f = {"problem", r.set, IsoTime(r.asked), std::to_string(r.paceMs)};
    for (std::int32_t t : r.terms) f.push_back(std::to_string(t));
    f.insert(f.end(), {std::to_string(r.total), answers, std::to_string(r.points),
                       SecondsText(r.thinkingMs), "", std::to_string(r.kind)});
    return Join(f);
}

std::string SetLine(const TSetRecord& r) {
    std::vector<std::string> f = {"set", r.set, IsoTime(r.ended), std::to_string(r.paceMs)};
    f.resize(kPoints);
    f.insert(f.end(), {std::to_string(r.points), "", ResultText(r.finished, r.practice), ""});
    return Join(f);
}

TProgress ReadProgress(std::string_view csv) {
    TProgress progress;
    std::unordered_map<std::string, std::size_t> index;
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
        if (lf == std::string_view::npos) {  // cut short before its line break
            ++progress.skipped;
            break;
        }
        std::string_view line = csv.substr(0, lf);
        csv.remove_prefix(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line == kProgressHeader || line == kProgressHeaderWithoutKind) continue;
        bool split = true;
        fields.clear();
        if (line.find('"') == std::string_view::npos) {
            // The game's own lines hold no quotes: their fields are the line's own text.
            for (std::size_t at = 0;;) {
                const auto comma = line.find(',', at);
                fields.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
                if (comma == std::string_view::npos) break;
                at = comma + 1;
            }
        } else if (auto unquoted = SplitLine(line)) {
            quoted = std::move(*unquoted);
            fields.assign(quoted.begin(), quoted.end());
        } else {
            split = false;
        }
        std::optional<TProblemRecord> problem;
        std::optional<TSetRecord> end;
        if (split && (fields.size() == kColumns || fields.size() == kColumns - 1)) {  // without the kind: kind 1
            key.assign(fields[kSet]);
            if (fields[kRecord] == "problem") problem = ProblemOf(fields, index.count(key) > 0);
            else if (fields[kRecord] == "set") end = SetOf(fields);
        }
        if (problem) {
            setFor(key).problems.push_back(std::move(*problem));
        } else if (end) {
            TKeptSet& set = setFor(end->set);
            if (set.end) ++progress.skipped;  // a set ends once
            else set.end = std::move(*end);
        } else {
            ++progress.skipped;
        }
    }
    return progress;
}

}  // namespace ossiby
