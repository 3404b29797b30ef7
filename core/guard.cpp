// The default exception handler's one catch.
#include "core/guard.h"

#include <exception>

#include "runtime/translate.h"

namespace ossiby {

std::optional<std::string> Caught(void (*run)(void*), void* context) {
    try {
        run(context);
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        // TRANSLATORS: the error box's text for a fault the game has no words for; the box grows to fit.
        return std::string(Tr("Unknown error"));
    }
    return std::nullopt;
}

}  // namespace ossiby
