// The reveal played at two paces on the real window, and its rows: the reveal
// and point tick benchmark reports them, and the voice's replays them with the
// voice on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ossiby::bench {

struct Change {
    int problem;
    int step;  // 1..5 the term changes, 6 the question
    double errMs;
};

struct RevealResult {
    int pace = 0;
    int problems = 0;
    std::vector<Change> changes;
    std::vector<double> tickErrMs;        // against creation + n seconds
    std::vector<double> afterQuestionMs;  // the first tick after each question
    std::vector<double> questionPhaseMs;  // where in the tick's second each question fell
    // Wall clock of terms 2 to 6 as they appeared (the first follows the
    // verdict just said, or the voice's connection still opening), and of
    // every change on screen, which ends the time a term's first sound can come in.
    std::vector<std::int64_t> termShownMs, changeMs;
};

// Five problems at pace 1000, then two at pace 3000, each in a window of its
// own; false if the loop did not end as it should.
bool PlayFastThenSlow(bool voice, RevealResult* fast, RevealResult* slow);

void ReportReveal(const RevealResult& r, bool withMedian, const std::string& platform, const char* voice = "");

}  // namespace ossiby::bench
