// Fuzz target: TryStrToInt on any text, held against the plain reading in
// plain_int.h.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/convert.h"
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

    // What the game writes it reads back.
    if (got && ossiby::TryStrToInt(ossiby::IntToStr(*got)) != got) Fail(text, "IntToStr does not read back");
    return 0;
}
