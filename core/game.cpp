// Start-up, the score panel and the default exception handler.
#include "core/game.h"

#include "core/design.h"
#include "core/points.h"
#include "core/texts.h"
#include <stdexcept>

#include "runtime/convert.h"
#include "text/descrambler.h"

namespace ossiby {

TGame::TGame(IGameWindow& window, TimeOfDayClock clock)
    : storedContactLine(kStoredContactLine),
      window_(window),
      clock_(std::move(clock)),
      tTimeTaken_(window, TimerId::tTimeTaken, 1000, true),
      tOneTerm_(window, TimerId::tOneTerm, 1000, true) {
    for (const ControlDesign& d : TheDesign()) {
        if (!d.announced) continue;  // only these are news when they change
        shown_[static_cast<int>(d.control)] = d.visible;
        captions_[static_cast<int>(d.control)] = DesignCaption(d.control);
    }
}

void TGame::FormCreate(const TSettings& settings) {
    tOneTerm_.SetEnabled(false);
    state_.paceMs = 3000;
    state_.problemKind = "1";

    // The messages name where the setting came from.
    store_ = settings.store;
    const bool inFile = settings.store == SettingsStore::File;
    if (settings.pace) {
        const auto pace = TryStrToInt(*settings.pace);
        // A pace of 0 would hold the first term for ever and a negative one
        // would leave "Start Round" disabled for good: both keep the default.
        if (!pace) window_.ShowMessage(Tr(inFile ? kPaceNotNumber : kPaceNotNumberInAddress));
        else if (*pace <= 0) window_.ShowMessage(Tr(inFile ? kPaceNotPositive : kPaceNotPositiveInAddress));
        else state_.paceMs = *pace;
    }
    state_.readAloud = Flag(settings.readAloud, inFile ? kReadAloudNotValid : kReadAloudNotValidInAddress);
    state_.adaptivePace = Flag(settings.adaptivePace, inFile ? kAdaptivePaceNotValid : kAdaptivePaceNotValidInAddress);
    state_.keepProgress = Flag(settings.keepProgress, inFile ? kKeepProgressNotValid : kKeepProgressNotValidInAddress);
    std::optional<std::uint32_t> seed;
    if (settings.seed) {
        seed = TryStrToUInt32(*settings.seed);
        if (!seed) window_.ShowMessage(Tr(inFile ? kSeedNotValid : kSeedNotValidInAddress));
    }
    // The page is sized by the browser: only the settings file has a zoom.
    state_.zoom = kOwnZoom;
    if (settings.zoom) {
        const auto zoom = TryStrToInt(*settings.zoom);
        if (zoom && IsZoom(*zoom)) state_.zoom = *zoom;
        else window_.ShowMessage(Tr(kZoomNotValid));
    }
    adaptive_.NewSet(state_.paceMs);
    if (settings.problemKind) state_.problemKind = settings.problemKind->substr(0, settings.problemKind->find(' '));

    window_.SetApplicationTitle(kApplicationTitle);
    if (seed) random_.SetSeed(*seed);
    else random_.Randomize(clock_);
    state_.setSize = kSetSize;
    SetCaption(Control::Form, Tr(kFormCaption));
    SetVisible(Control::lEqual, false);
    SetVisible(Control::buAboutQuit, false);
    SetVisible(Control::meAbout, false);
    window_.SetAlignClient(Control::meAbout);
    SetCaption(Control::pScores, "");
    ResetRound();
    ResetScoreLabels();
    if (state_.readAloud) StartVoice();
}

void TGame::Click(Control button) {
    void (TGame::*handler)() = nullptr;
    switch (button) {
        case Control::bStart: handler = &TGame::buStartClick; break;
        case Control::bHow: handler = &TGame::bHowClick; break;
        case Control::bAbout: handler = &TGame::bAboutClick; break;
        case Control::bQuit: handler = &TGame::bQuitClick; break;
        case Control::buAboutQuit: handler = &TGame::buAboutQuitClick; break;
        default: return;
    }
    Guarded([&] { (this->*handler)(); });
}

void TGame::FormShow() {
    for (const ControlDesign& d : TheDesign())
        if (d.tab == 0) window_.SetFocus(d.control);
}

bool TGame::Flag(const std::optional<std::string>& value, const char* notValid) {
    if (!value || *value == "0") return false;
    if (*value == "1") return true;
    window_.ShowMessage(Tr(notValid));
    return false;
}

void TGame::ResetScoreLabels() {
    SetCaption(Control::lPtsSoFar, "0");
    SetCaption(Control::lPerSoFar, "- - -");
    SetCaption(Control::lProbsDone, "0");
    SetCaption(Control::lPts4Prev, "- -");
}

void TGame::UpdateScoreLabels() {
    SetCaption(Control::lProbsDone, IntToStr(state_.problemsDone));
    SetCaption(Control::lPtsSoFar, IntToStr(state_.totalPoints));
    SetCaption(Control::lPts4Prev, IntToStr(state_.pointsForPrevious));
    if (state_.problemsDone > 0) {
        SetCaption(Control::lPerSoFar, std::to_string(PercentOfPossible(state_.totalPoints, state_.problemsDone)));
    }
}

void TGame::ThrowIfFaultPlanted(TimerId t) {
    if (!tickFault_ || tickFault_->timer != t) return;
    const std::string message = std::move(tickFault_->message);
    tickFault_.reset();
    throw std::runtime_error(message);
}

void TGame::ShowException(const std::string& message) {
    window_.ShowErrorBox(!message.empty() && message.back() == '.' ? message : message + ".");
}

}  // namespace ossiby
