// Turns the game's enciphered texts back into readable ones.
#pragma once

#include <string>

namespace ossiby {

// Shown in place of a deciphered text that came out with an unprintable
// character, so a wrong key or cipher is noticed rather than displayed.
extern const char* const kDescrambleErrorText;

// The credit line as it is kept in the program: only its enciphered form is
// stored, ContactLine() makes it readable.
extern const char* const kStoredContactLine;

// Deciphers `cipher` with `key`. Character i (from 1) of the cipher is
// shifted back by the key character at zero-based position i mod L, so the
// key is read from its second character on and wraps round to its first.
// Throws ERangeError for a key or cipher longer than 255 characters and for
// a character that does not fit the cipher's 8-bit working cells, and
// EDivByZero for an empty key with a non-empty cipher. A result holding a
// character outside 32..126 is replaced by kDescrambleErrorText.
std::string Descramble(std::string key, std::string cipher);

// Deciphers `cipher` with the key stored in the program.
std::string ContactLine(const std::string& cipher);

}  // namespace ossiby
