// The progress chart's trend in words, for a player who cannot see the chart.
#pragma once

#include <string>
#include <vector>

#include "core/progress_chart.h"

namespace ossiby {

// The chart's points, oldest first, in one line: the newest set's percent,
// or the percents of the oldest and the newest of the last five.
std::string TrendText(const std::vector<TChartPoint>& points);

}  // namespace ossiby
