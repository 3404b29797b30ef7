// The progress chart's trend in words.
#include "core/progress_trend.h"

#include <algorithm>

#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {

std::string TrendText(const std::vector<TChartPoint>& points) {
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

}  // namespace ossiby
