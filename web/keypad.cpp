// The names a screen reader gives the touch keypad's keys, and the Enter
// key's own caption; the digits are their own names.
#include "web/keypad.h"

#include <emscripten.h>

#include "runtime/translate.h"

// clang-format off
EM_JS(void, page_keypad_words, (const char* minus, const char* del, const char* enter), {
    OssibyKeypad.words(UTF8ToString(minus), UTF8ToString(del), UTF8ToString(enter));
});
// clang-format on

namespace ossiby {
namespace {

// TRANSLATORS: the name a screen reader says for the touch keypad's key that types a minus sign.
constexpr const char* kMinusKey = N_("minus");
// TRANSLATORS: the name a screen reader says for the touch keypad's key that deletes the digit before the cursor.
constexpr const char* kDeleteKey = N_("delete");
// TRANSLATORS: the touch keypad's key that answers, as Enter does; shown on a key about 150 pixels wide.
constexpr const char* kEnterKey = N_("Enter");

}  // namespace

void HandKeypadWords() { page_keypad_words(Tr(kMinusKey), Tr(kDeleteKey), Tr(kEnterKey)); }

}  // namespace ossiby
