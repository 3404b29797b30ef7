// The game's shared state: one record for the whole run, owned by TGame.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/chain.h"

namespace ossiby {

struct TGameState {
    std::uint8_t phase = 0;         // 1 to the chain's length while the terms run, one more once the question is asked
    std::uint8_t problemsDone = 0;  // right answers in the current set
    std::uint8_t setSize = 0;
    bool firstAttempt = false;      // true from the question until its first wrong answer
    std::uint8_t praiseDraw = 0;
    TChain terms;                   // as many as the problems have, six as the game began
    std::int32_t expectedAnswer = 0;
    std::int32_t enteredAnswer = 0;
    std::int32_t paceMs = 0;
    std::int32_t pointsAvailable = 0;  // never driven below 0
    std::int32_t totalPoints = 0;
    std::int32_t pointsForPrevious = 0;
    std::string problemKind;
    std::uint8_t chainLength = kOwnTerms;  // the terms of each new problem, kFewestTerms to kMostTerms
    bool readAloud = false;  // the window says what the game says
    bool adaptivePace = false;  // paceMs follows the answers, from the chosen pace at each set's start
    bool keepProgress = false;  // each problem and set is recorded through the window
    bool adaptiveLevel = false;  // problemKind follows the sets' first tries, never below the kind chosen
    bool listening = false;  // the terms are said and not shown, while a voice can be had
    bool ownPace = false;    // each term stays until the child asks for the next
    std::int32_t zoom = 100;    // the size the window is drawn at from the start, in percent
};

}  // namespace ossiby
