// Fuzz target: a catalogue header's plural rule read from any text. It never
// crashes or runs out of stack, and every number takes one of its forms.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "runtime/translate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view header(reinterpret_cast<const char*>(data), size);
    const ossiby::PluralRule rule(header);
    if (rule.Forms() < 1) {
        std::fprintf(stderr, "plural: %d forms\n", rule.Forms());
        std::abort();
    }
    for (unsigned long n : {0ul, 1ul, 2ul, 3ul, 5ul, 11ul, 21ul, 101ul, 1000000ul, ~0ul})
        if (rule.FormOf(n) >= static_cast<unsigned long>(rule.Forms())) {
            std::fprintf(stderr, "plural: form %lu of %d for n=%lu\n", rule.FormOf(n), rule.Forms(), n);
            std::abort();
        }
    return 0;
}
