// The words the game says aloud, in one place so that every front end says
// the same and a translation has one table to follow.
#pragma once

#include <cstdint>
#include <string>

namespace ossiby {

// "plus seven", "minus two", "plus zero": a sign a speech engine could read
// as a dash or drop is always said as a word.
std::string TermWords(std::int32_t n);

// A whole number in words: "fourteen", "minus one hundred and three".
std::string NumberWords(std::int64_t n);

inline constexpr const char* kQuestionWords = "equal?";

// What the verdict box says: "Right! Well done", "Right!", "Wrong".
std::string VerdictWords(bool right, const char* praise);

}  // namespace ossiby
