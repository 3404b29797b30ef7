// The tests' way inside the game: its random generator, its timers and the
// contact line How To Play deciphers, which the game keeps to itself.
#pragma once

#include <string>

#include "core/game.h"

namespace ossiby {

struct TGamePeer {
    static TRandom& Random(TGame& game) { return game.random_; }
    static const TTimer& Timer(const TGame& game, TimerId t) {
        return t == TimerId::tOneTerm ? game.tOneTerm_ : game.tTimeTaken_;
    }
    static std::string& StoredContactLine(TGame& game) { return game.storedContactLine; }
};

}  // namespace ossiby
