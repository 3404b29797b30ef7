// Start-up, the score panel and the default exception handler.
#include "core/game.h"

#include "core/design.h"
#include "core/points.h"
#include "core/ladder.h"
#include "core/texts.h"

#include "runtime/convert.h"
#include "text/descrambler.h"

namespace ossiby {

TGame::TGame(IGameWindow& window, IGameVoice& voice, IProgressStore& store, IWallClock& wallClock,
             TimeOfDayClock clock)
    : storedContactLine(kStoredContactLine),
      window_(window),
      voice_(voice),
      progressStore_(store),
      wallClock_(wallClock),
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

    // Each setting by its row in the settings table: a value that is not
    // allowed shows its message, naming where it came from, and the default
    // stands. The messages come in this order.
    store_ = settings.store;
    state_.paceMs = static_cast<std::int32_t>(*Read("pace", settings).number);
    state_.readAloud = Read("readAloud", settings).On();
    state_.adaptivePace = Read("adaptivePace", settings).On();
    state_.keepProgress = Read("keepProgress", settings).On();
    const std::optional<std::int64_t> seed = Read("seed", settings).number;
    state_.zoom = static_cast<std::int32_t>(*Read("zoom", settings).number);
    adaptive_.NewSet(state_.paceMs);
    state_.problemKind = Read("problemKind", settings).text;
    state_.chainLength = static_cast<std::uint8_t>(*Read("terms", settings).number);
    state_.adaptiveLevel = Read("adaptiveLevel", settings).On();
    if (const int kind = KindNumber(state_.problemKind)) level_.Choose(kind);
    state_.listening = Read("listening", settings).On();
    state_.ownPace = Read("ownPace", settings).On();
    // The terms heard are said as read aloud.
    state_.readAloud = state_.readAloud || state_.listening;
    // The front end draws in high contrast as it builds its window
    // (contrast.h); here only a value it refuses is said.
    Read("highContrast", settings);

    window_.SetApplicationTitle(kApplicationTitle);
    if (seed) random_.SetSeed(static_cast<std::uint32_t>(*seed));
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

void TGame::SettingsChanged(const TSettings& settings) {
    FormClose();
    // A voice that is off, or new, has still to be heard; until then a screen
    // reader speaks the terms.
    if (voiceHeard_)
        for (const ControlDesign& d : TheDesign())
            if (d.announced) window_.SetNotification(d.control, true);
    voiceHeard_ = voiceFailed_ = progressFailed_ = voiceDone_ = awaitingVoice_ = false;
    FormCreate(settings);
}

void TGame::Click(Control button) {
    void (TGame::*handler)() = nullptr;
    switch (button) {
        case Control::bStart: handler = &TGame::buStartClick; break;
        case Control::bHow: handler = &TGame::bHowClick; break;
        case Control::bAbout: handler = &TGame::bAboutClick; break;
        case Control::bQuit: handler = &TGame::bQuitClick; break;
        case Control::buAboutQuit: handler = &TGame::buAboutQuitClick; break;
        case Control::lTerm1:
        case Control::lTerm2:
        case Control::lTerm3:
        case Control::lTerm4:
        case Control::lTerm5:
        case Control::lTerm6: handler = &TGame::lTermClick; break;
        default: return;
    }
    Guarded([&] { (this->*handler)(); });
}

void TGame::FormShow() {
    for (const ControlDesign& d : TheDesign())
        if (d.tab == 0) SetFocus(d.control);
}

TSettingValue TGame::Read(const char* key, const TSettings& settings) {
    TSettingValue v = ReadSetting(Setting(key), settings);
    if (v.refused) Boxes().ShowMessage(Tr(v.refused));
    return v;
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

void TGame::ShowException(const std::string& message) { Boxes().ShowErrorBox(ErrorBoxText(message)); }

}  // namespace ossiby
