// Deciphering of the game's stored texts, done in 8-bit cells as they were enciphered.
#include "text/descrambler.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/errors.h"
#include "runtime/translate.h"

namespace ossiby {

const char* const kDescrambleErrorText =
    // TRANSLATORS: the fourth How To Play page's first line when the maker's name cannot be deciphered; "qErr" and
    // "Oxlarn" stay as they are.
    N_("qErr:Invalid char in result.. changes needed in Oxlarn.");

const char* const kStoredContactLine = "7W\\Z Rh,T1as9UlflKOZQ|";

namespace {

// An array rather than a pointer so its length and contents can be checked
// while compiling: a mistyped key would otherwise only show up as a garbled
// credit line.
constexpr char kStoredKey[] = "Count on, Ossiby! Seven sums make a summer.";
constexpr std::size_t kStoredKeyLength = sizeof(kStoredKey) - 1;

constexpr bool AllPrintable(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code < 32 || code > 126) return false;
    }
    return true;
}

static_assert(kStoredKeyLength == 43, "the stored key must have 43 characters");
static_assert(AllPrintable(kStoredKey, kStoredKeyLength),
              "the stored key must be printable ASCII");

// Texts are counted in one byte, so nothing longer can be deciphered.
constexpr std::size_t kMaxTextLength = 255;

// Every working value lives in an unsigned 8-bit cell; storing a value that
// does not fit is a range error, never a silent wrap-around.
std::uint8_t CheckedByte(int value) {
    if (value < 0 || value > 255) throw ERangeError();
    return static_cast<std::uint8_t>(value);
}

// Characters are bytes 0..255 whatever the signedness of char.
int CodeOf(char c) { return static_cast<unsigned char>(c); }

std::size_t Remainder(std::size_t dividend, std::size_t divisor) {
    if (divisor == 0) throw EDivByZero();
    return dividend % divisor;
}

}  // namespace

std::string Descramble(std::string key, std::string cipher) {
    // The key is blamed first when both are too long.
    if (key.size() > kMaxTextLength) throw ERangeError();
    if (cipher.size() > kMaxTextLength) throw ERangeError();

    const std::size_t length = cipher.size();
    std::vector<std::uint8_t> value(length);

    // The whole cipher is checked before the key is touched, so a bad cipher
    // is reported as such even when the key is empty.
    for (std::size_t i = 0; i < length; ++i) {
        value[i] = CheckedByte(CodeOf(cipher[i]) - 32);
    }

    // Adding 95 before taking the key off keeps in range every difference of
    // printable characters; anything further off is a range error.
    for (std::size_t i = 1; i <= length; ++i) {
        const std::uint8_t shift =
            CheckedByte(CodeOf(key[Remainder(i, key.size())]) - 32);
        value[i - 1] = CheckedByte(value[i - 1] + 95 - shift);
    }

    for (std::uint8_t& v : value) {
        if (v > 94) v = static_cast<std::uint8_t>(v - 95);
        v = CheckedByte(v + 32);
    }

    std::string result(value.begin(), value.end());
    for (const char c : result) {
        const int code = CodeOf(c);
        if (code < 32 || code > 126) return kDescrambleErrorText;
    }
    return result;
}

std::string ContactLine(const std::string& cipher) {
    return Descramble(kStoredKey, cipher);
}

}  // namespace ossiby
