// Making a problem: a chain of signed terms, their sum and the labels' texts.
#include "core/game.h"
#include "core/ladder.h"


namespace ossiby {

void TGame::DrawTerms() {
    for (std::size_t i = 0; i < state_.terms.size(); ++i) {
        const TKindOneTerm& k = kKindOneTerms[i % kKindOneTerms.size()];
        const auto size = static_cast<std::int32_t>(R(static_cast<std::uint32_t>(k.highest - k.lowest + 1))) + k.lowest;
        const bool takenAway = k.sign == TKindOneTerm::TakenAway || (k.sign == TKindOneTerm::EitherWay && R(2) == 1);
        state_.terms[i] = takenAway ? -size : size;
    }
}

void TGame::NewProblem() {
    if (Practising()) {
        state_.terms = practice_[state_.problemsDone % practice_.size()].terms;
    } else {
        state_.terms.resize(state_.chainLength);
        if (state_.problemKind == "1") DrawTerms();
        else if (const int kind = KindNumber(state_.problemKind)) DrawLadderTerms(kind, random_, state_.terms);
    }
    std::int32_t sum = 0;
    for (const auto term : state_.terms) sum += term;
    state_.expectedAnswer = sum;
    // The six labels show the first six terms; a longer chain's later terms
    // take their labels again, each caption set as its term comes.
    for (std::size_t i = 0; i < kOwnTerms; ++i)
        SetCaption(TermLabelFor(i), i < state_.terms.size() ? TermText(state_.terms[i]) : "");
    // TRANSLATORS: the score panel's caption beside the points of the problem before.
    SetCaption(Control::lCaPts4Prev, Tr("Pts For Previous"));
}

}  // namespace ossiby
