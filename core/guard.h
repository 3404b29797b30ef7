// The default exception handler: an error ends the handler it met and is
// shown in a box, and the program goes on.
#pragma once

#include <exception>
#include <string>

#include "runtime/translate.h"

namespace ossiby {

// An error's message as its box shows it: ending in a full stop.
inline std::string ErrorBoxText(const std::string& message) {
    return !message.empty() && message.back() == '.' ? message : message + ".";
}

// Runs handler; an error it throws goes to onError with its message.
template <class F, class OnError>
void Guard(F&& handler, OnError&& onError) {
    try {
        handler();
    } catch (const std::exception& e) {
        onError(std::string(e.what()));
    } catch (...) {
        // TRANSLATORS: the error box's text for a fault the game has no words for; the box grows to fit.
        onError(std::string(Tr("Unknown error")));
    }
}

}  // namespace ossiby
