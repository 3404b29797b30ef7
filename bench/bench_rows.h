// What every benchmark program shares: the clock, medians, and the row format bench/run tabulates.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace ossiby::bench {

// CLOCK_MONOTONIC, which is also what std::chrono::steady_clock reads on
// Linux, so a stamp taken in one process compares with one taken in another.
inline long long MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

inline std::string Format(const char* fmt, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

// One line of the table; bench/run picks out the lines that start with ROW,
// so a program's other output never reaches the table.
inline void RowWith(const std::string& figure, const std::string& platform, const std::string& measured,
                    const std::string& goal, const char* result) {
    std::printf("ROW\t%s\t%s\t%s\t%s\t%s\n", figure.c_str(), platform.c_str(), measured.c_str(), goal.c_str(), result);
    std::fflush(stdout);
}

inline void Row(const std::string& figure, const std::string& platform, const std::string& measured,
                const std::string& goal, bool met) {
    RowWith(figure, platform, measured, goal, met ? "met" : "MISSED");
}

// A figure with no goal of its own, shown to read the others by.
inline void Reference(const std::string& figure, const std::string& platform, const std::string& measured) {
    RowWith(figure, platform, measured, "-", "reference");
}

}  // namespace ossiby::bench
