// The words the game says aloud, in one place so that every front end says
// the same and a translation has one table to follow.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/translate.h"

namespace ossiby {

// "plus seven", "minus two", "plus zero": a sign a speech engine could read
// as a dash or drop is always said as a word.
std::string TermWords(std::int32_t n);

// TRANSLATORS: the question read aloud after the last term.
inline constexpr const char* kQuestionWords = N_("equal?");

// How fast the voice speaks at a pace, as a multiple of its own speed: at a
// term a second or faster each term's words end before the next term appears.
double SpeechSpeed(std::int32_t paceMs);

// What the verdict box says: "Right! Well done", "Right!", "Wrong".
std::string VerdictWords(bool right, const char* praise);

}  // namespace ossiby
