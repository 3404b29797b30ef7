// The progress view's chart: the percent of each finished set over the last
// eight weeks, drawn as SVG text that every front end shows as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ossiby {

inline constexpr int kChartWidth = 440, kChartHeight = 180;
inline constexpr int kChartDays = 56;  // eight weeks, today the last

// A finished set on the chart: when it ended, its percent, its kind of problem (0 for none).
struct TChartPoint {
    std::int64_t at;
    int percent;
    int kind;
};

// The chart of the points, oldest first, from the local midnight firstDay
// (at offsetMinutes) for kChartDays days. It marks each point whose kind is
// not the one of the point before it; description is its title, for a
// player who cannot see it. Mirrored when the language is written from
// right to left.
std::string ChartSvg(const std::vector<TChartPoint>& points, std::int64_t firstDay, const std::string& description,
                     int offsetMinutes);

// A set's kind of problem as the view writes it: its number, "- -" for none.
std::string KindText(int kind);

}  // namespace ossiby
