// Wall-clock times: the calendar, ISO 8601 and seconds as the records write them.
#include "core/wall_time.h"

#include <cstdio>

namespace ossiby {
namespace {

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as months of the year before, so each year runs from March and
    // its leap day falls at its end.
    y -= m <= 2;
    // Floor division by 400, so a negative year still lands in the 400-year era that holds it;
    // each era is 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the year counted from March 1: March 1 gives (153 * 0 + 2) / 5 + 0 = 0, and January 1
    // gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The shift makes 1970-01-01 day 0: y = 1969, era 4, yoe 369, doy 306, doe 135080, and 584388
    // + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t y;
    int m, d;
};
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    // Floor division again, for days before the era that begins at year 0.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Year within the era, 0 to 399, after taking out the leap days that make some years 366 days
    // long.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March: 0 to 9 are March to December, and 10 and 11 are January and
    // February.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the next calendar year.
    return {yoe + era * 400 + (m <= 2), m, d};
}

int DaysInMonth(std::int64_t y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // m must be 1 to 12, which ParseIsoTime checks before it calls this.
    return m == 2 && leap ? 29 : days[m - 1];
}

// Exactly n decimal digits.
std::optional<int> Fixed(std::string_view s, std::size_t at, std::size_t n) {
    // Only digits count, so a sign or a blank fails too.
    if (at + n > s.size()) return std::nullopt;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

}  // namespace

std::int64_t LocalDay(TWallTime t) {
    const std::int64_t local = t.unixMs + std::int64_t{t.offsetMinutes} * 60000;
    // Floor division, so a moment before local midnight of 1970-01-01 falls on day -1 (local -1
    // gives 0 - 1).
    return local / kDayMs - (local % kDayMs < 0 ? 1 : 0);
}

std::string IsoTime(TWallTime t) {
    const std::int64_t days = LocalDay(t);
    // Milliseconds into that local day, from 0 to kDayMs - 1.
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
    // Once the seconds field at 17 has parsed, the text is at least 19 long, so the separators
    // tested after it are in range.
    if (!y || !mo || !d || !h || !mi || !sec || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
        s[16] != ':')
        return std::nullopt;
    // The day is checked against its month and year, so 2023-02-29 is refused.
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
    // "Z" must end the text.
    if (s.substr(at) == "Z") {
        at += 1;
    } else {
        const auto oh = Fixed(s, at + 1, 2), om = Fixed(s, at + 4, 2);
        // The length is tested first, so s[at] and s[at + 3] are in range.
        if (s.size() != at + 6 || (s[at] != '+' && s[at] != '-') || s[at + 3] != ':' || !oh || !om || *oh > 23 ||
            *om > 59)
            return std::nullopt;
        // "-05:30" gives -330.
        offset = (*oh * 60 + *om) * (s[at] == '-' ? -1 : 1);
        at += 6;
    }
    if (at != s.size()) return std::nullopt;
    const std::int64_t local =
        DaysFromCivil(*y, *mo, *d) * kDayMs + ((std::int64_t{*h} * 60 + *mi) * 60 + *sec) * 1000 + ms;
    // Local time minus the offset is UTC: 19:15 at +01:00 is 18:15.
    return TWallTime{local - std::int64_t{offset} * 60000, offset};
}

std::string SecondsText(std::int64_t ms) {
    // Rounds halves up: 4150 gives 42 tenths, "4.2"; 4149 gives 41, "4.1".
    const std::int64_t tenths = (ms + 50) / 100;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace ossiby
