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

}  // namespace ossiby
