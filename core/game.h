// The game: its state, its two timers and every event handler, driven by a
// window through IGameWindow. No clock, no thread and no toolkit of its own.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/game_state.h"
#include "core/timer.h"
#include "core/window.h"
#include "runtime/random.h"

namespace ossiby {

// The two settings as read from the store; absent keys are empty optionals,
// a key present with an empty value is an empty text.
struct TSettings {
    std::optional<std::string> pace;
    std::optional<std::string> problemKind;
    std::optional<std::string> readAloud = std::nullopt;
};

inline constexpr const char* kApplicationTitle = "Ossiby";
inline constexpr const char* kFormCaption = "Arithmetic Game Nubra, version 26 Jul 09";
inline constexpr const char* kPaceNotNumber =
    "The pace setting (pace in ossiby/ossiby.ini) should be a whole number. It will set how long the "
    "terms of the problem are displayed. Make it 1000 for a speed of 1 second per term";
inline constexpr const char* kPaceNotPositive =
    "The pace setting (pace in ossiby/ossiby.ini) should be a whole number above 0. It will set how long "
    "the terms of the problem are displayed. Make it 1000 for a speed of 1 second per term";
inline constexpr const char* kReadAloudNotValid =
    "The read-aloud setting (readAloud in ossiby/ossiby.ini) should be 0 or 1. Make it 1 to hear each term "
    "read aloud as it appears, or 0 to play in silence";
inline constexpr const char* kNoSpeechService =
    "The terms cannot be read aloud: the speech service (speech-dispatcher) could not be reached. The game "
    "will play in silence";
inline constexpr const char* kSetComplete =
    "Well done! You've completed a set. Write down your score and start again!";
inline constexpr const char* kQuitQuestion =
    "This is for closing the application, not just ending a round. Do you want the application to close?";

// The praise appended to a right first attempt, by praiseDraw.
const char* PraiseWord(std::uint8_t praiseDraw);

// "+ 7", "+ 0", "-2".
std::string TermText(std::int32_t n);

class TGame {
public:
    // Creating the game is creating the window's timers: tTimeTaken ticks
    // every second from now on, tOneTerm starts enabled until FormCreate stops it.
    TGame(IGameWindow& window, TimeOfDayClock clock = SystemTimeOfDayMs);

    void FormCreate(const TSettings& settings);

    // Event handlers.
    void buStartClick();
    void tOneTermTimer();
    void tTimeTakenTimer();
    void eAnsKeyPress(char key);
    void bHowClick();
    void bAboutClick();
    void buAboutQuitClick();
    void bQuitClick();

    // Shared procedures.
    void DrawTerms();
    void NewProblem();
    void ResetRound();
    void ResetScoreLabels();
    void UpdateScoreLabels();

    // The default exception handler: every handler the window calls runs
    // through here, so an error ends that handler, shows its box and the game goes on.
    template <class F>
    void Guarded(F&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            ShowException(e.what());
        } catch (...) {
            ShowException("Unknown error");
        }
    }
    void Tick(TimerId t) {
        Guarded([&] { t == TimerId::tOneTerm ? tOneTermTimer() : tTimeTakenTimer(); });
    }

    // The enciphered contact line that page 4 of How To Play deciphers each time.
    std::string storedContactLine;

    TGameState& State() { return state_; }
    const TGameState& State() const { return state_; }
    TRandom& Random() { return random_; }
    const TTimer& Timer(TimerId t) const { return t == TimerId::tOneTerm ? tOneTerm_ : tTimeTaken_; }

private:
    std::uint32_t R(std::uint32_t n) { return random_.Random(n); }
    void ShowException(const std::string& message);
    void QuestionStep();
    // Read aloud only when the player asked for it.
    void Say(const std::string& words);
    // A negative pace cannot become a timer's interval.
    std::uint32_t CheckedPace() const;

    IGameWindow& window_;
    TimeOfDayClock clock_;
    TGameState state_;
    TRandom random_;
    TTimer tTimeTaken_;
    TTimer tOneTerm_;
};

}  // namespace ossiby
