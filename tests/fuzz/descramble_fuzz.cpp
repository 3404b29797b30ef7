// Fuzz target: Descramble on any key and cipher, held against the rules for
// its range, division and unprintable outcomes, and the round trip for
// printable texts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/errors.h"
#include "tests/text/encipher.h"
#include "text/descrambler.h"

namespace {

using ossiby::testing::Encipher;

enum class Outcome { Text, RangeError, DivByZero };
struct Result {
    Outcome outcome = Outcome::Text;
    std::string text;
    bool operator==(const Result& o) const { return outcome == o.outcome && text == o.text; }
};

int Code(char c) { return static_cast<unsigned char>(c); }

// The rules, written out one by one.
Result ByTheRules(const std::string& key, const std::string& cipher) {
    if (key.size() > 255 || cipher.size() > 255) return {Outcome::RangeError, {}};
    for (char c : cipher)
        if (Code(c) < 32) return {Outcome::RangeError, {}};
    if (key.empty() && !cipher.empty()) return {Outcome::DivByZero, {}};
    std::string out;
    bool unprintable = false;
    for (std::size_t i = 1; i <= cipher.size(); ++i) {
        const int k = Code(key[i % key.size()]);
        const int d = Code(cipher[i - 1]) - k;
        if (k < 32 || d < -95 || d > 160) return {Outcome::RangeError, {}};
        if (d >= 95) unprintable = true;
        else out += static_cast<char>(((d % 95) + 95) % 95 + 32);
    }
    return {Outcome::Text, unprintable ? std::string(ossiby::kDescrambleErrorText) : out};
}

Result Run(const std::string& key, const std::string& cipher) {
    try {
        return {Outcome::Text, ossiby::Descramble(key, cipher)};
    } catch (const ossiby::ERangeError&) {
        return {Outcome::RangeError, {}};
    } catch (const ossiby::EDivByZero&) {
        return {Outcome::DivByZero, {}};
    }
}

const char* Name(Outcome o) {
    return o == Outcome::Text ? "text" : o == Outcome::RangeError ? "range error" : "division by zero";
}

[[noreturn]] void Fail(const char* what, const std::string& key, const std::string& cipher, const Result& got,
                       const Result& want) {
    std::fprintf(stderr, "descramble: %s (key %zu chars, cipher %zu chars): got %s \"%s\", want %s \"%s\"\n", what,
                 key.size(), cipher.size(), Name(got.outcome), got.text.c_str(), Name(want.outcome), want.text.c_str());
    std::abort();
}

char Printable(char c) { return static_cast<char>(Code(c) % 95 + 32); }

}  // namespace

// The first two bytes give the key's length (up to 299, past the 255 limit);
// the key follows and the rest is the cipher.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t keyLength = std::min<std::size_t>((data[0] | data[1] << 8) % 300, bytes.size());
    const std::string key = bytes.substr(0, keyLength);
    const std::string cipher = bytes.substr(keyLength);

    const Result got = Run(key, cipher);
    const Result want = ByTheRules(key, cipher);
    if (!(got == want)) Fail("outcome differs from the rules", key, cipher, got, want);

    // Printable key and text: enciphered and deciphered, the text comes back.
    std::string printableKey, plain;
    for (char c : key.substr(0, 255)) printableKey += Printable(c);
    for (char c : cipher.substr(0, 255)) plain += Printable(c);
    if (printableKey.empty()) printableKey = " ";
    const Result back = Run(printableKey, Encipher(printableKey, plain));
    if (!(back == Result{Outcome::Text, plain})) Fail("round trip", printableKey, plain, back, {Outcome::Text, plain});
    return 0;
}
