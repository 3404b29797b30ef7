// The progress kept in the page's own storage and the browser's wall clock,
// through the page's script (store.js).
#include "web/page_store.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/translate.h"

// clang-format off
// The wall clock: milliseconds since 1970 and the local offset in minutes.
EM_JS(double, page_now_ms, (), { return Date.now(); });
EM_JS(int, page_offset_minutes, (), { return -new Date().getTimezoneOffset(); });
// Appends records to the page's own storage; 0 if it cannot be written.
EM_JS(int, page_keep_progress, (const char* records), { return OssibyPage.keepProgress(UTF8ToString(records)) ? 1 : 0; });
// Removes every record kept; 0 if they could not be removed.
EM_JS(int, page_forget_progress, (), { return OssibyPage.forgetProgress() ? 1 : 0; });
// Everything kept, or null if the storage cannot be read.
EM_JS(char*, page_progress, (), {
    const text = OssibyPage.readProgress();
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// clang-format on

namespace ossiby {
namespace {

// TRANSLATORS: where the browser version keeps progress, as the progress window's messages name it.
constexpr const char* kPageStorage = N_("this browser's storage for this site");

// The page's own storage, through the page's script.
class TPageStore : public IProgressStore {
public:
    bool Append(const std::string& records) override { return page_keep_progress(records.c_str()) != 0; }
    std::optional<std::string> Read() override {
        char* text = page_progress();
        if (!text) return std::nullopt;
        std::string kept = text;
        std::free(text);
        return kept;
    }
    bool Remove() override { return page_forget_progress() != 0; }
    std::string Where() const override { return Tr(kPageStorage); }
};

class TPageClock : public IWallClock {
public:
    TWallTime Now() const override { return {static_cast<std::int64_t>(page_now_ms()), page_offset_minutes()}; }
};

}  // namespace

IProgressStore& PageStore() {
    static TPageStore store;
    return store;
}

IWallClock& PageClock() {
    static TPageClock clock;
    return clock;
}

}  // namespace ossiby
