// The tests' way inside the game's window: its application title, whether
// the game asked it to close, whether it has a voice, and what the speech
// service reports, which the window keeps to itself.
#pragma once

#include <QString>
#include <functional>

#include "ui/game_form.h"

namespace ossiby {

struct TGameFormPeer {
    static QString ApplicationTitle(const TGameForm& form) { return form.title_; }
    static bool TerminateRequested(const TGameForm& form) { return form.terminateRequested_; }
    static bool VoiceOn(const TGameForm& form) { return form.voice_ != nullptr; }
    static std::function<void(const VoiceEvent&)>& OnVoiceEvent(TGameForm& form) { return form.onVoiceEvent_; }
};

}  // namespace ossiby
