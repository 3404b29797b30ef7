// The game: its state, its two timers and every event handler, driven by a
// window through IGameWindow. No clock, no thread and no toolkit of its own.
#pragma once

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "core/guard.h"
#include "core/level.h"
#include "core/pace.h"
#include "core/progress.h"
#include "core/review.h"
#include "core/settings.h"
#include "core/timer.h"
#include "core/window.h"
#include "core/words.h"
#include "runtime/random.h"
#include "runtime/translate.h"

namespace ossiby {

inline constexpr const char* kApplicationTitle = "Ossiby";
// A set is this many right answers.
inline constexpr std::int32_t kSetSize = 20;
// The texts below are in English; the window is given Tr() of them.
// TRANSLATORS: the window's title bar; the name Nubra stays as it is, the date (26 July 2009)
// is written as your language writes a short date.
inline constexpr const char* kFormCaption = N_("Arithmetic Game Nubra, version 26 Jul 09");
inline constexpr const char* kProgressNotKept =
    N_(
       // TRANSLATORS: a message box shown once when the progress file cannot be written; the box grows to fit.
       "The progress cannot be kept: it could not be written on this computer. The game plays on without "
       "keeping it");
inline constexpr const char* kNoSpeechService =
    N_(
       // TRANSLATORS: a message box shown once when the voice cannot be reached; the box grows to fit.
       "The terms cannot be read aloud: the speech service (speech-dispatcher) could not be reached. The game "
       "will play in silence");
// The same in the browser version, whose voice is the browser's own.
inline constexpr const char* kNoBrowserVoice =
    N_(
       // TRANSLATORS: as above, in the browser version.
       "The terms cannot be read aloud: this browser has no voice to read them with. The game will play in "
       "silence");
// With listening, where no voice can be had: the terms are shown after all.
inline constexpr const char* kNoVoiceToListen =
    N_(
       // TRANSLATORS: a message box shown once when the terms were to be heard and not seen, and the voice cannot be
       // reached; the box grows to fit.
       "The terms cannot be heard without being seen: the speech service (speech-dispatcher) could not be reached. "
       "The game will show each term instead");
inline constexpr const char* kNoBrowserVoiceToListen =
    N_(
       // TRANSLATORS: as above, in the browser version.
       "The terms cannot be heard without being seen: this browser has no voice to say them with. The game will "
       "show each term instead");
inline constexpr const char* kSetComplete =
    N_(
       // TRANSLATORS: the box after twenty right answers, and read aloud; the box grows to fit.
       "Well done! You've completed a set. Write down your score and start again!");
inline constexpr const char* kQuitQuestion =
    N_(
       // TRANSLATORS: the question of "Quit", above its Yes and No buttons; the box grows to fit.
       "This is for closing the application, not just ending a round. Do you want the application to close?");

// TRANSLATORS: the box after a practice round, the problems of the last set played again, and read aloud;
// the box grows to fit.
inline constexpr const char* kPracticeComplete = N_("Well done! You have practised every one of them again.");

// The praise appended to a right first attempt, by praiseDraw, translated.
const char* PraiseWord(std::uint8_t praiseDraw);

class TGame {
public:
    // Creating the game is creating the window's timers: tTimeTaken ticks
    // every second from now on, tOneTerm starts enabled until FormCreate stops it.
    TGame(IGameWindow& window, IGameVoice& voice, IProgressStore& store, IWallClock& wallClock,
          TimeOfDayClock clock = SystemTimeOfDayMs);

    // What a front end calls, each through the default exception handler.
    void Start(const TSettings& settings) { Guarded([&] { FormCreate(settings); }); }
    void Shown() { Guarded([&] { FormShow(); }); }
    void Close() { Guarded([&] { FormClose(); }); }
    void AnswerEnter(const std::string& text) { Guarded([&] { eAnsKeyPress('\r', text); }); }
    void OnVoiceHeard() { Guarded([&] { VoiceHeard(); }); }
    void OnVoiceFailed() { Guarded([&] { VoiceFailed(); }); }
    // The voice has finished the last words the game gave it (not words cut off by newer ones).
    void OnVoiceEnded() { Guarded([&] { VoiceEnded(); }); }
    // The term clicked or tapped, Space or Enter during the reveal, or the keypad's "Next".
    void NextTerm() { Guarded([&] { lTermClick(); }); }
    // The progress view without playing (the browser's "Progress" link).
    void ShowProgress() { Guarded([&] { ProgressView(); }); }
    void Practise(std::vector<TPracticeProblem> problems) { Guarded([&] { PractiseAgain(std::move(problems)); }); }
    // Settings saved in a Settings window opened from the game.
    void SettingsSaved(const TSettings& settings) { Guarded([&] { SettingsChanged(settings); }); }

    void FormCreate(const TSettings& settings);
    // New settings saved while no round runs: the set under way is kept as
    // left, and the game reads them as it does at start-up, with a new set
    // and the statistics blank. The language stays until the next start.
    void SettingsChanged(const TSettings& settings);
    // The window has been shown: the keyboard focus goes to the first
    // control in the Tab order, "Start Round".
    void FormShow();

    // Event handlers, each named from its control and the event as the rules
    // name them (buStartClick for bStart's click, bu as some buttons' prefix).
    void buStartClick();
    void tOneTermTimer();
    // With ownPace, the child asks for the next term (or the question after the last).
    void lTermClick();
    void tTimeTakenTimer();
    // A key in the answer box, with the box's text as it stands.
    void eAnsKeyPress(char key, const std::string& text);
    void bHowClick();
    void bAboutClick();
    void buAboutQuitClick();
    void bQuitClick();
    // "Practise these again": a round of just these problems, in a new order
    // drawn from the game's generator (another one wherever two or more
    // allow it), at the pace every set begins at, which the answers do not
    // change. It ends when each has been answered right once, and it moves
    // no level. Only between sets; with no problems nothing happens.
    void PractiseAgain(std::vector<TPracticeProblem> problems);
    bool Practising() const { return !practice_.empty(); }
    // The window is closing: a set in the middle is kept as left.
    void FormClose();
    // A click on any button of the window, or on a term, through the default
    // exception handler: the handler the button has.
    void Click(Control button);

    // Shared procedures.
    void DrawTerms();
    void NewProblem();
    void ResetRound();
    void ResetScoreLabels();
    void UpdateScoreLabels();

    // What the window's voice reports: it has been heard saying the game's
    // words, or it cannot be reached or has failed since.
    void VoiceHeard();
    void VoiceFailed();
    // With listening, the term has been said: the next comes now if its pace has passed.
    void VoiceEnded();

    // The default exception handler: every handler the window calls runs
    // through here, so an error ends that handler, shows its box and the game
    // goes on. Once the handler has returned a screen reader hears what it announced.
    template <class F>
    void Guarded(F&& handler) {
        Guard(std::forward<F>(handler), [this](const std::string& message) { ShowException(message); });
        SayAnnouncements(true);
    }
    void Tick(TimerId t) {
        Guarded([&] { t == TimerId::tOneTerm ? tOneTermTimer() : tTimeTakenTimer(); });
    }

    // The views under the game (Progress, Settings) can be opened: while no
    // round runs, that is while "Start Round" can be pressed.
    bool ViewsOffered() const { return !roundRunning_; }

    TGameState& State() { return state_; }
    const TGameState& State() const { return state_; }

private:
    friend struct TGamePeer;  // the tests' way in (tests/core/game_peer.h)

    // The enciphered contact line that page 4 of How To Play deciphers each time.
    std::string storedContactLine;

    std::uint32_t R(std::uint32_t n) { return random_.Random(n); }
    void ShowException(const std::string& message);
    void QuestionStep();
    void ShowWholeProblem();
    // The reveal's next step: the next term, or the question after the last.
    void RevealStep();
    // The terms are said and not shown: listening, and the voice has not failed.
    bool Listening() const { return state_.listening && !voiceFailed_; }
    // How long a term waits for the voice to finish it: three times the pace, at least 3 seconds.
    std::uint32_t VoiceLimit() const;
    // From the first term until the question is asked.
    bool TermsRunning() const;
    // The window's control operations, with the rule of what a screen reader is told.
    void SetVisible(Control c, bool visible);
    void SetCaption(Control c, const std::string& text);
    void SetFocus(Control c);
    void Announce(Control c, bool appeared);
    // What is waiting is told now, for the controls still shown; endOfHandler:
    // the controls that appeared are news again next time.
    void SayAnnouncements(bool endOfHandler);
    // The boxes, once a screen reader has heard what came before them.
    IGameBoxes& Boxes();
    // True when the player chose to practise from it, and the round has begun.
    bool ProgressView();
    void StartVoice();
    // Read aloud only when the player asked for it and the voice has not
    // failed: the words are made only then.
    template <class Words>
    void Say(Words&& words) {
        if (state_.readAloud && !voiceFailed_) voice_.Say(words());
    }
    // A negative pace cannot become a timer's interval.
    std::uint32_t CheckedPace() const;
    // key's value by its row in the settings table; a refused one shows its message.
    TSettingValue Read(const char* key, const TSettings& settings);
    // paceMs := the adaptive pace; the voice keeps up with it.
    void FollowPace();
    // Progress: the records go to the window, when the player keeps them.
    void KeepProblem();
    void KeepSetEnd(bool finished, bool tellOnFailure);
    // A finished set moves the adaptive level: the next set's kind, and a box that says so.
    void FollowLevel();
    void Keep(const std::string& records, bool tellOnFailure);

    IGameWindow& window_;
    IGameVoice& voice_;
    IProgressStore& progressStore_;
    IWallClock& wallClock_;
    TimeOfDayClock clock_;
    TGameState state_;
    TRandom random_;
    TTimer tTimeTaken_;
    TTimer tOneTerm_;
    TAdaptivePace adaptive_;
    TAdaptiveLevel level_;
    std::int32_t rightFirstTimeInSet_ = 0;
    bool roundRunning_ = false;  // from "Start Round" to the end of the set
    // The practice round's problems in the order they are asked; empty in a set of new ones.
    std::vector<TPracticeProblem> practice_;
    // The set under way and its problem, for the progress records.
    std::optional<std::string> setId_;
    TWallTime askedAt_;
    std::vector<std::int32_t> tried_;
    bool progressFailed_ = false;
    SettingsStore store_ = SettingsStore::File;
    // The announced controls as the game last set them.
    std::array<bool, kControlCount> shown_{};
    std::array<std::string, kControlCount> captions_{};
    // Announced and not yet told, in order; which of them appeared meanwhile.
    std::vector<Control> waiting_;
    std::array<bool, kControlCount> appeared_{};
    bool voiceHeard_ = false;
    bool voiceFailed_ = false;
    // With listening: the voice has finished the term now said; the term's
    // pace has passed and it waits for the voice (or its limit).
    bool voiceDone_ = false;
    bool awaitingVoice_ = false;
};

}  // namespace ossiby
