// Hands the page (classlink.js) the settings a class link carries and the
// words of its dialog; the page adds its own address.
#include "web/classlink.h"

#include <emscripten.h>

#include "core/class_link.h"

// clang-format off
EM_JS(void, page_class_setting, (const char* key, const char* value), {
    OssibyClassLink.setting(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, page_class_link, (const char* title, const char* intro, const char* copy, const char* copied,
                              const char* copyRefused, const char* qrName, const char* showLarge, const char* close,
                              const char* classNumber, const char* noNumber, const char* newNumber,
                              const char* sameSums, const char* leaveLarge), {
    OssibyClassLink.create({
        title: UTF8ToString(title), intro: UTF8ToString(intro), copy: UTF8ToString(copy), copied: UTF8ToString(copied),
        copyRefused: UTF8ToString(copyRefused), qrName: UTF8ToString(qrName), showLarge: UTF8ToString(showLarge),
        close: UTF8ToString(close), classNumber: UTF8ToString(classNumber), noNumber: UTF8ToString(noNumber),
        newNumber: UTF8ToString(newNumber), sameSums: UTF8ToString(sameSums), leaveLarge: UTF8ToString(leaveLarge),
    });
});
// clang-format on

namespace ossiby {

void HandClassLink(const TSettings& asked, const TGameState& state) {
    for (const ClassSetting& s : ClassLinkSettings(asked, state)) page_class_setting(s.key.c_str(), s.value.c_str());
    const ClassLinkWords w = TheClassLinkWords();
    page_class_link(w.title.c_str(), w.intro.c_str(), w.copy.c_str(), w.copied.c_str(), w.copyRefused.c_str(),
                    w.qrName.c_str(), w.showLarge.c_str(), w.close.c_str(), w.classNumber.c_str(), w.noNumber.c_str(),
                    w.newNumber.c_str(), w.sameSums.c_str(), w.leaveLarge.c_str());
}

}  // namespace ossiby
