// Fuzz target: TryStrToInt and StrToInt on any text, held against the plain
// reading in plain_int.h.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "tests/fuzz/plain_int.h"

namespace {

[[noreturn]] void Fail(const std::string& text, const char* what) {
    std::fprintf(stderr, "convert: %s for \"%s\"\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto got = ossiby::TryStrToInt(text);
    const auto want = ossiby::fuzz::PlainReading(text);
    if (got.has_value() != want.has_value()) Fail(text, got ? "accepted a text that is no number" : "refused a number");
    if (got && *got != *want) Fail(text, "read the wrong value");

    // StrToInt agrees, and its error names the text as the game shows it.
    try {
        const std::int32_t v = ossiby::StrToInt(text);
        if (!got || v != *got) Fail(text, "StrToInt disagrees with TryStrToInt");
    } catch (const ossiby::EConvertError& e) {
        if (got) Fail(text, "StrToInt raised for a number");
        // what() is a C string: a text with a NUL in it shows up to there.
        const std::string expected = "'" + text + "' is not a valid integer value";
        if (std::strcmp(e.what(), expected.c_str()) != 0) Fail(text, "wrong conversion error text");
    }

    // What the game writes it reads back.
    if (got && ossiby::TryStrToInt(ossiby::IntToStr(*got)) != got) Fail(text, "IntToStr does not read back");
    return 0;
}
