// The settings the game starts with in a web page, from the page's address
// or as this device keeps them, and the Settings dialog the page draws.
#include "web/settings_source.h"

#include <emscripten.h>

// clang-format off
EM_JS(char*, page_setting, (const char* key, int kept), {
    const text = kept ? OssibySettings.kept(UTF8ToString(key)) : OssibyPage.setting(UTF8ToString(key));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});
// clang-format on
