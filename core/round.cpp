// The round: from "Start Round" through the chain's timed terms to the question.
#include "core/game.h"

#include "core/points.h"
#include "core/spoken.h"
#include "runtime/errors.h"

namespace ossiby {

std::uint32_t TGame::CheckedPace() const {
    if (state_.paceMs < 0) throw ERangeError();
    return static_cast<std::uint32_t>(state_.paceMs);
}

void TGame::buStartClick() {
    if (state_.problemsDone == 0) {
        ResetScoreLabels();  // a new set: blank last set's statistics only now
        if (state_.keepProgress && !setId_) setId_ = IsoTime(wallClock_.Now());
        rightFirstTimeInSet_ = 0;
    }
    roundRunning_ = true;
    window_.SetEnabled(Control::bStart, false);
    window_.OfferViews(false);
    SetVisible(Control::eAns, false);
    SetVisible(Control::lWhatDoes, false);
    SetVisible(Control::lEqual, false);
    NewProblem();
    SetVisible(Control::lTerm1, true);
    tOneTerm_.SetInterval(CheckedPace());
    tOneTerm_.SetEnabled(true);  // from stopped, the first tick comes one full pace later
    state_.phase = 1;
    SetVisible(Control::lWhatDoes, true);
    SetVisible(Control::lTerm1, true);
    for (int i = 2; i <= 6; ++i) SetVisible(TermLabel(i), false);
    SetVisible(Control::eAns, false);
    Say([&] { return TermWords(state_.terms[0]); });
}

void TGame::tOneTermTimer() {
    const std::size_t phase = state_.phase;
    if (phase >= 1 && phase < state_.terms.size()) {
        SetVisible(TermLabelFor(phase - 1), false);
        const Control next = TermLabelFor(phase);
        if (phase >= kOwnTerms) SetCaption(next, TermText(state_.terms[phase]));
        SetVisible(next, true);
        Say([&] { return TermWords(state_.terms[phase]); });
    } else if (phase == state_.terms.size()) {
        QuestionStep();
    }
    ++state_.phase;  // 8 bits: wraps from 255 to 0
}

void TGame::QuestionStep() {
    SetVisible(TermLabelFor(state_.terms.size() - 1), false);
    SetVisible(Control::lWhatDoes, false);
    SetVisible(Control::lEqual, true);
    SetVisible(Control::eAns, true);
    Say([] { return Tr(kQuestionWords); });
    SetCaption(Control::eAns, "");
    SetFocus(Control::eAns);
    tOneTerm_.SetEnabled(false);
    // Already running at this interval: the point tick keeps its phase.
    tTimeTaken_.SetInterval(1000);
    tTimeTaken_.SetEnabled(true);
    state_.pointsAvailable = kFullOffer;
    state_.firstAttempt = true;
    if (state_.keepProgress) {
        askedAt_ = wallClock_.Now();
        tried_.clear();
    }
}

void TGame::PractiseAgain(std::vector<TPracticeProblem> problems) {
    if (roundRunning_ || problems.empty()) return;
    if (problems.size() > 255) problems.resize(255);  // a round's count is eight bits, as a set's
    // Fisher-Yates from the last place; the order they were played in is drawn again.
    std::vector<std::size_t> order(problems.size());
    for (;;) {
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        for (std::size_t i = order.size() - 1; i > 0; --i)
            std::swap(order[i], order[R(static_cast<std::uint32_t>(i + 1))]);
        bool same = true;
        for (std::size_t i = 0; i < order.size(); ++i) same = same && order[i] == i;
        if (!same || order.size() == 1) break;
    }
    practice_.clear();
    for (const std::size_t i : order) practice_.push_back(problems[i]);
    state_.setSize = static_cast<std::uint8_t>(practice_.size());
    buStartClick();
}

void TGame::ResetRound() {
    roundRunning_ = false;
    window_.SetEnabled(Control::bStart, true);
    window_.OfferViews(true);
    SetVisible(Control::lWhatDoes, false);
    if (state_.adaptivePace) {
        adaptive_.Restart();
        FollowPace();
    }
    tOneTerm_.SetInterval(CheckedPace());
    tOneTerm_.SetEnabled(false);
    state_.totalPoints = 0;
    state_.problemsDone = 0;
    state_.pointsForPrevious = 0;
}

}  // namespace ossiby
