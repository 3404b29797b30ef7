// Texts put together from pieces, as every room of the game writes them:
// a pattern with its values put in, a term as the game shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ossiby {

// A text with %1, %2, ... put in.
std::string Fill(const char* pattern, const std::vector<std::string>& values);

// "+ 7", "+ 0", "-2".
std::string TermText(std::int32_t n);

// A path, a number, a term, a key or a shortcut as it goes into a text of the
// game's language. In a language written from right to left it is isolated
// left to right (between U+2066 and U+2069), so that it reads there as it
// reads alone: a path keeps its first slash at its left, "-2" its sign and
// "+ 4 -2: 4, 2" its order; in every other language it is the text itself,
// unchanged.
std::string LeftToRight(const std::string& text);

// Whether a language's own way of writing numbers uses digits other than 0 to
// 9 (Arabic's). The game writes every number in the digits 0 to 9 in every
// language, as its terms and scores are written, so a control that writes
// numbers in the language's own way is told to write these digits instead.
bool OtherDigits(const std::string& language);

}  // namespace ossiby
