// Checking the typed answer, the points on offer and the end of a set.
#include "core/game.h"

#include "core/spoken.h"
#include "runtime/convert.h"

namespace ossiby {

const char* PraiseWord(std::uint8_t praiseDraw) {
    switch (praiseDraw) {
        case 1: return Tr("Congratulations!");
        case 2: return Tr("Good");
        case 3: return Tr("Well done");
        default: return "";
    }
}

void TGame::tTimeTakenTimer() {
    if (state_.pointsAvailable > 0) --state_.pointsAvailable;
}

void TGame::eAnsKeyPress(char key, const std::string& text) {
    if (key != '\r' || text.empty()) return;

    if (const auto value = TryStrToInt(text)) {
        state_.enteredAnswer = *value;
    } else {
        SetCaption(Control::eAns, "0");
        state_.enteredAnswer = 0;
    }
    std::string verdict;
    if (state_.enteredAnswer == state_.expectedAnswer) {
        // TRANSLATORS: the score panel's caption beside the points of the answer just given.
        SetCaption(Control::lCaPts4Prev, Tr("Pts For That"));
        ++state_.problemsDone;
        state_.praiseDraw = static_cast<std::uint8_t>(R(5));
        // TRANSLATORS: the praise word follows this directly, so keep its closing blank.
        verdict = Tr("Right ! ");
        if (state_.firstAttempt) verdict += PraiseWord(state_.praiseDraw);
        state_.totalPoints += state_.pointsAvailable;
        state_.pointsForPrevious = state_.pointsAvailable;
    } else {
        SetCaption(Control::lCaPts4Prev, Tr("Pts For Previous"));
        // TRANSLATORS: the leading blanks set the word off in its box; keep them.
        verdict = Tr("    Wrong");
        if (state_.firstAttempt) {
            state_.pointsAvailable = 12;
            state_.firstAttempt = false;
        } else {
            state_.pointsAvailable = 0;
        }
    }
    UpdateScoreLabels();
    const bool right = state_.enteredAnswer == state_.expectedAnswer;
    Say([&] { return VerdictWords(right, right && state_.firstAttempt ? PraiseWord(state_.praiseDraw) : ""); });
    window_.ShowMessagePos(verdict, window_.Left() + 155, window_.Top() + 60);

    if (!state_.firstAttempt)
        for (int i = 1; i <= 6; ++i) SetVisible(TermLabel(i), true);
    SetCaption(Control::eAns, "");

    if (state_.problemsDone == state_.setSize) {
        SetVisible(Control::lEqual, false);
        SetVisible(Control::eAns, false);
        Say([] { return Tr(kSetComplete); });
        window_.ShowMessagePos(Tr(kSetComplete), window_.Left() + 20, window_.Top() + 30);
        ResetRound();
        window_.SetFocus(Control::bStart);
    }
    if (state_.enteredAnswer == state_.expectedAnswer && state_.problemsDone != 0) buStartClick();
}

}  // namespace ossiby
