// What a screen reader is told and what the game's voice says: the announced
// controls are news each time they appear and whenever one on screen gets a
// new text, until the voice has been heard saying the game's words; from
// then on they are plain labels, and notifications again the moment the
// voice fails.
#include "core/design.h"
#include "core/game.h"
#include "core/spoken.h"
#include "core/texts.h"

#include <algorithm>
#include <utility>

namespace ossiby {

void TGame::SetVisible(Control c, bool visible) {
    window_.SetVisible(c, visible);
    if (!Design(c).announced) return;
    const bool appears = visible && !shown_[static_cast<int>(c)];
    shown_[static_cast<int>(c)] = visible;
    if (appears) Announce(c, true);
}

void TGame::SetCaption(Control c, const std::string& text) {
    window_.SetCaption(c, text);
    if (!Design(c).announced) return;
    std::string& caption = captions_[static_cast<int>(c)];
    // A new term on a label already on screen is news as much as a label appearing.
    const bool news = shown_[static_cast<int>(c)] && caption != text;
    caption = text;
    if (news) Announce(c, false);
}

// A screen reader is told a control's text once the handler has returned,
// if the control is still shown then, and before the focus moves or a box
// opens: the question is heard before the answer box it leads to.
void TGame::Announce(Control c, bool appeared) {
    if (voiceHeard_) return;
    const int i = static_cast<int>(c);
    if (appeared) appeared_[i] = true;
    if (std::find(waiting_.begin(), waiting_.end(), c) == waiting_.end()) waiting_.push_back(c);
}

void TGame::SayAnnouncements(bool endOfHandler) {
    std::vector<TAnnouncement> news;
    for (Control c : std::exchange(waiting_, {})) {
        const int i = static_cast<int>(c);
        if (shown_[i]) news.push_back({c, captions_[i], appeared_[i]});
    }
    if (endOfHandler) appeared_.fill(false);
    if (!news.empty()) window_.Announce(news);
}

void TGame::SetFocus(Control c) {
    SayAnnouncements(false);
    window_.SetFocus(c);
}

IGameBoxes& TGame::Boxes() {
    SayAnnouncements(true);
    return window_;
}

void TGame::StartVoice() {
    // In the game's language, faster at a quick pace.
    voice_.StartVoice(CurrentLanguage(), SpeechSpeed(state_.paceMs));
}

void TGame::VoiceHeard() {
    if (!state_.readAloud || voiceHeard_ || voiceFailed_) return;
    voiceHeard_ = true;
    // A screen reader that also spoke them would say each term twice.
    for (const ControlDesign& d : TheDesign())
        if (d.announced) window_.SetNotification(d.control, false);
}

void TGame::VoiceFailed() {
    if (!state_.readAloud || voiceFailed_) return;
    voiceFailed_ = true;
    if (voiceHeard_) {
        voiceHeard_ = false;
        for (const ControlDesign& d : TheDesign())
            if (d.announced) window_.SetNotification(d.control, true);
    }
    const bool file = store_ == SettingsStore::File;
    if (!state_.listening) {
        Boxes().ShowMessage(Tr(file ? kNoSpeechService : kNoBrowserVoice));
        return;
    }
    // The terms were to be heard: from now on they are shown, the one now running at once.
    if (TermsRunning()) SetVisible(TermLabelFor(state_.phase - 1), true);
    Boxes().ShowMessage(Tr(file ? kNoVoiceToListen : kNoBrowserVoiceToListen));
    if (awaitingVoice_) RevealStep();
}

}  // namespace ossiby
