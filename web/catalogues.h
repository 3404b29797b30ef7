// The game's language, with its catalogue (catalogues.cpp).
#pragma once

#include <string>

namespace ossiby {

// Sets the game's language; where its catalogue cannot be had, the page says
// so and the game plays in English.
void ChooseLanguage(const std::string& language);

}  // namespace ossiby
