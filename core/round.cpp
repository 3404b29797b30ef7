// The round: from "Start Round" through the chain's terms to the question,
// each at the pace, at the child's own, or once the voice has said it.
#include "core/game.h"

#include "core/points.h"
#include "core/spoken.h"
#include "runtime/errors.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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
    // Heard and not seen: no term is drawn, nor told to a screen reader.
    const bool shown = !Listening();
    if (shown) SetVisible(Control::lTerm1, true);
    tOneTerm_.SetInterval(CheckedPace());
    // At the child's own pace no timer moves the terms on.
    tOneTerm_.SetEnabled(!state_.ownPace);  // from stopped, the first tick comes one full pace later
    voiceDone_ = awaitingVoice_ = false;
    state_.phase = 1;
    SetVisible(Control::lWhatDoes, true);
    SetVisible(Control::lTerm1, shown);
    for (int i = 2; i <= 6; ++i) SetVisible(TermLabel(i), false);
    SetVisible(Control::eAns, false);
    Say([&] { return TermWords(state_.terms[0]); });
}

std::uint32_t TGame::VoiceLimit() const {
    const std::int64_t limit = std::max<std::int64_t>(3 * std::int64_t{CheckedPace()}, 3000);
    return static_cast<std::uint32_t>(std::min<std::int64_t>(limit, UINT32_MAX));
}

bool TGame::TermsRunning() const { return state_.phase >= 1 && state_.phase <= state_.terms.size(); }

void TGame::tOneTermTimer() {
    if (TermsRunning() && Listening() && !voiceDone_) {
        // The pace has passed and the voice is still saying the term: the
        // term waits for its end, or for the limit, whose tick comes next.
        if (!awaitingVoice_) {
            awaitingVoice_ = true;
            tOneTerm_.SetInterval(VoiceLimit() - CheckedPace());
            return;
        }
    }
    RevealStep();
}

void TGame::lTermClick() {
    if (!state_.ownPace || !TermsRunning()) return;
    RevealStep();
}

void TGame::VoiceEnded() {
    if (!Listening() || !TermsRunning()) return;
    if (awaitingVoice_) RevealStep();
    else voiceDone_ = true;
}

void TGame::RevealStep() {
    const bool waited = std::exchange(awaitingVoice_, false);
    voiceDone_ = false;
    const std::size_t phase = state_.phase;
    if (phase >= 1 && phase < state_.terms.size()) {
        SetVisible(TermLabelFor(phase - 1), false);
        // After the sixth the labels run again from the first, each with its new term.
        const Control next = TermLabelFor(phase);
        if (phase >= kOwnTerms) SetCaption(next, TermText(state_.terms[phase]));
        if (!Listening()) SetVisible(next, true);
        Say([&] { return TermWords(state_.terms[phase]); });
    } else if (phase == state_.terms.size()) {
        QuestionStep();
    }
    ++state_.phase;  // 8 bits: wraps from 255 to 0
    // The next term's full pace runs from now, not from the tick it waited past.
    if (waited && TermsRunning()) {
        tOneTerm_.SetEnabled(false);
        tOneTerm_.SetInterval(CheckedPace());
        tOneTerm_.SetEnabled(true);
    }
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
