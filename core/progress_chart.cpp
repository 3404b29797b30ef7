// The progress view's chart, drawn as SVG.
#include "core/progress_chart.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "core/design.h"
#include "core/wall_time.h"
#include "core/words.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

// The plot inside the picture: room on the left for the percents, below for the days.
constexpr double kLeft = 44, kRight = 430, kTop = 10, kBottom = 150;

// A number as the chart writes it, with one decimal.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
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

}  // namespace

std::string KindText(int kind) { return kind > 0 ? std::to_string(kind) : "- -"; }

std::string ChartSvg(const std::vector<TChartPoint>& points, std::int64_t firstDay, const std::string& description,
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
        const std::string at = Number(x(firstDay + d * kDayMs));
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
        const std::string at = Number(x(points[i].at));
        Add(svg, {"<line class=\"kind\" x1=\"", at, "\" y1=\"", Number(kTop), "\" x2=\"", at, "\" y2=\"",
                  Number(kBottom), "\" stroke=\"#7a3f0c\" stroke-dasharray=\"3,3\"/>\n"});
        Add(svg, {"<text x=\"", at, "\" y=\"", Number(kTop + 8), "\" text-anchor=\"middle\" fill=\"#7a3f0c\">",
                  // TRANSLATORS: on the chart, where the kind of problem changed; %1 is the new kind's number.
                  Escaped(Fill(Tr("kind %1"), {KindText(points[i].kind)})), "</text>\n"});
    }
    if (!points.empty()) {
        svg += "<polyline points=\"";
        for (const TChartPoint& p : points)
            Add(svg, {&p == &points.front() ? "" : " ", Number(x(p.at)), ",", Number(y(p.percent))});
        svg += "\" fill=\"none\" stroke=\"#1f5fbf\" stroke-width=\"1.5\"/>\n";
        for (const TChartPoint& p : points)
            Add(svg, {"<circle cx=\"", Number(x(p.at)), "\" cy=\"", Number(y(p.percent)), "\" r=\"3\" fill=\"#1f5fbf\"/>\n"});
    }
    return svg + "</svg>\n";
}

}  // namespace ossiby
