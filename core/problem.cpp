// Making a problem: six signed terms, their sum and the labels' texts.
#include "core/game.h"
#include "core/ladder.h"


namespace ossiby {

void TGame::DrawTerms() {
    auto& t = state_.terms;
    t[0] = static_cast<std::int32_t>(R(5)) + 4;
    t[1] = -static_cast<std::int32_t>(R(3));
    t[2] = static_cast<std::int32_t>(R(1)) + 4;  // always 4, but the draw still takes its step
    t[3] = -static_cast<std::int32_t>(R(5));
    t[4] = static_cast<std::int32_t>(R(5)) + 10;
    t[5] = static_cast<std::int32_t>(R(5)) + 4;
    if (R(2) == 1) t[5] = -t[5];  // a draw of 1 makes the sixth term negative
}

void TGame::NewProblem() {
    if (Practising()) state_.terms = practice_[state_.problemsDone % practice_.size()].terms;
    else if (state_.problemKind == "1") DrawTerms();
    else if (const int kind = KindNumber(state_.problemKind)) DrawLadderTerms(kind, random_, state_.terms);
    std::int32_t sum = 0;
    for (const auto term : state_.terms) sum += term;
    state_.expectedAnswer = sum;
    for (int i = 1; i <= 6; ++i) SetCaption(TermLabel(i), TermText(state_.terms[i - 1]));
    // TRANSLATORS: the score panel's caption beside the points of the problem before.
    SetCaption(Control::lCaPts4Prev, Tr("Pts For Previous"));
}

}  // namespace ossiby
