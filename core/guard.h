// The default exception handler: an error ends the handler it met and is
// shown in a box, and the program goes on.
#pragma once

#include <optional>
#include <string>
#include <type_traits>

namespace ossiby {

// An error's message as its box shows it: ending in a full stop.
inline std::string ErrorBoxText(const std::string& message) {
    return !message.empty() && message.back() == '.' ? message : message + ".";
}

// Runs run(context); the message of an error it throws, none if it threw
// nothing. The one place the game catches an error; never inlined into its
// callers, so that the browser build can name it among the functions a box
// waits in (web/asyncify-only.txt): the handlers it runs open theirs
// beneath it.
[[gnu::noinline]] std::optional<std::string> Caught(void (*run)(void*), void* context);

// Runs handler; an error it throws goes to onError with its message.
template <class F, class OnError>
void Guard(F&& handler, OnError&& onError) {
    using Handler = std::remove_reference_t<F>;
    const auto run = [](void* h) { (*static_cast<Handler*>(h))(); };
    if (const std::optional<std::string> message = Caught(run, const_cast<void*>(static_cast<const void*>(&handler))))
        onError(*message);
}

}  // namespace ossiby
