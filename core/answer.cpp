// Checking the typed answer, the points on offer and the end of a set.
#include "core/game.h"
#include "core/progress_dialog.h"
#include "core/ladder.h"
#include "core/design.h"
#include "core/points.h"

#include "core/spoken.h"
#include "runtime/convert.h"

#include <utility>

namespace ossiby {
namespace {

// A box's place beside the window, mirrored with the design in a language
// written from right to left: its right edge as far from the window's right edge.
TBoxPlace BoxBeside(TPoint place) {
    if (!RightToLeft()) return {place.x, place.y, false};
    return {Design(Control::Form).width - place.x, place.y, true};
}

}  // namespace

const char* PraiseWord(std::uint8_t praiseDraw) {
    switch (praiseDraw) {
        // TRANSLATORS: the praise after "Right ! " in the verdict box, for a right first answer; the box grows to
        // fit, keep it a word or two.
        case 1: return Tr("Congratulations!");
        // TRANSLATORS: praise, as above.
        case 2: return Tr("Good");
        // TRANSLATORS: praise, as above.
        case 3: return Tr("Well done");
        default: return "";
    }
}

// The next problem's terms come at the new pace; the voice keeps up with them.
void TGame::FollowPace() {
    const double before = SpeechSpeed(state_.paceMs);
    state_.paceMs = adaptive_.Pace();
    const double after = SpeechSpeed(state_.paceMs);
    if (state_.readAloud && after != before) voice_.SetSpeechSpeed(after);
}

void TGame::KeepProblem() {
    // The set was kept as left (a page the browser set aside and brought
    // back): this problem begins a set of its own.
    if (!setId_) setId_ = IsoTime(askedAt_);
    TProblemRecord r;
    r.set = *setId_;
    r.asked = askedAt_;
    r.paceMs = static_cast<std::int32_t>(tOneTerm_.Interval());  // the pace its terms were shown at
    r.terms = state_.terms;
    r.total = state_.expectedAnswer;
    r.answers = tried_;
    r.points = state_.pointsAvailable;
    r.thinkingMs = wallClock_.Now().unixMs - askedAt_.unixMs;
    if (r.thinkingMs < 0) r.thinkingMs = 0;  // the clock was set back meanwhile
    r.kind = Practising() ? practice_[(state_.problemsDone + practice_.size() - 1) % practice_.size()].kind
                          : KindNumber(state_.problemKind);
    Keep(ProblemLine(r), true);
}

void TGame::KeepSetEnd(bool finished, bool tellOnFailure) {
    if (!setId_) return;
    // Every set begins at the chosen pace, the adaptive one too.
    Keep(SetLine({*std::exchange(setId_, std::nullopt), wallClock_.Now(), adaptive_.Chosen(), state_.totalPoints,
                  finished, Practising()}),
         tellOnFailure);
}

void TGame::FollowLevel() {
    // Only the ladder's kinds move; a kind setting that names none stays as it is.
    if (!KindNumber(state_.problemKind)) return;
    const int before = level_.Kind();
    if (!level_.SetFinished(rightFirstTimeInSet_)) return;
    state_.problemKind = std::to_string(level_.Kind());
    const std::string text = Tr(LevelChangeText(before, level_.Kind()));
    Say([&] { return text; });
    Boxes().ShowMessageAt(text, BoxBeside(kSetCompletePlace));
}

void TGame::Keep(const std::string& records, bool tellOnFailure) {
    if (progressStore_.Append(records) || progressFailed_) return;
    progressFailed_ = true;  // one message; the game plays on
    if (tellOnFailure) Boxes().ShowMessage(Tr(kProgressNotKept));
}

bool TGame::ProgressView() {
    std::vector<TPracticeProblem> chosen = RunProgressView(
        Boxes(), progressStore_, wallClock_, [this](const std::function<void()>& f) { Guarded(f); }, !roundRunning_);
    if (chosen.empty()) return false;
    PractiseAgain(std::move(chosen));
    return Practising();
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
    if (state_.keepProgress) tried_.push_back(state_.enteredAnswer);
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
        if (state_.keepProgress) KeepProblem();
        if (state_.firstAttempt) ++rightFirstTimeInSet_;
        if (state_.adaptivePace && !state_.ownPace && state_.firstAttempt && !Practising()) {
            adaptive_.RightFirstTime();
            FollowPace();
        }
    } else {
        SetCaption(Control::lCaPts4Prev, Tr("Pts For Previous"));
        // TRANSLATORS: the leading blanks set the word off in its box; keep them.
        verdict = Tr("    Wrong");
        if (state_.firstAttempt) {
            state_.pointsAvailable = kSecondTryOffer;
            state_.firstAttempt = false;
            if (state_.adaptivePace && !state_.ownPace && !Practising()) {
                adaptive_.WrongFirstTime();
                FollowPace();
            }
        } else {
            state_.pointsAvailable = 0;
        }
    }
    UpdateScoreLabels();
    const bool right = state_.enteredAnswer == state_.expectedAnswer;
    Say([&] { return VerdictWords(right, right && state_.firstAttempt ? PraiseWord(state_.praiseDraw) : ""); });
    Boxes().ShowMessageAt(verdict, BoxBeside(kVerdictPlace));

    if (!state_.firstAttempt) ShowWholeProblem();
    SetCaption(Control::eAns, "");

    if (state_.problemsDone == state_.setSize) {
        SetVisible(Control::lEqual, false);
        SetVisible(Control::eAns, false);
        if (state_.keepProgress) KeepSetEnd(true, true);
        const char* done = Practising() ? kPracticeComplete : kSetComplete;
        Say([&] { return Tr(done); });
        Boxes().ShowMessageAt(Tr(done), BoxBeside(kSetCompletePlace));
        if (state_.adaptiveLevel && !Practising()) FollowLevel();
        practice_.clear();
        state_.setSize = kSetSize;
        ResetRound();
        if (!state_.keepProgress || !ProgressView()) SetFocus(Control::bStart);
    }
    if (state_.enteredAnswer == state_.expectedAnswer && state_.problemsDone != 0) buStartClick();
}

// After a wrong answer the whole problem stands in the term labels: each
// term in its own, or, for a chain longer than the six, the first labels two
// terms each, in the order they ran.
void TGame::ShowWholeProblem() {
    const std::size_t length = state_.terms.size();
    if (length > kOwnTerms) {
        std::size_t term = 0;
        for (std::size_t label = 0; label < kOwnTerms; ++label) {
            std::string text = TermText(state_.terms[term++]);
            if (label < length - kOwnTerms) text += " " + TermText(state_.terms[term++]);
            SetCaption(TermLabelFor(label), text);
        }
    }
    for (std::size_t i = 0; i < length && i < kOwnTerms; ++i) SetVisible(TermLabelFor(i), true);
}

}  // namespace ossiby
