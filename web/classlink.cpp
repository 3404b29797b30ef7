// Hands the page (classlink.js) the keys of the settings a class link
// carries and the words of its part of the Settings dialog; the page adds
// its own address and the dialog's values.
#include "web/classlink.h"

#include <emscripten.h>

#include "core/class_link.h"
#include "core/settings_rows.h"

// clang-format off
EM_JS(void, page_class_link, (const char* keys, const char* title, const char* intro, const char* copy,
                              const char* copied, const char* copyRefused, const char* qrName, const char* showLarge,
                              const char* classNumber, const char* noNumber, const char* leaveLarge,
                              const char* numberKey), {
    OssibyClassLink.create({
        title: UTF8ToString(title), intro: UTF8ToString(intro), copy: UTF8ToString(copy), copied: UTF8ToString(copied),
        copyRefused: UTF8ToString(copyRefused), qrName: UTF8ToString(qrName), showLarge: UTF8ToString(showLarge),
        classNumber: UTF8ToString(classNumber), noNumber: UTF8ToString(noNumber), leaveLarge: UTF8ToString(leaveLarge),
        numberKey: UTF8ToString(numberKey),
    }, UTF8ToString(keys).split(' '));
});
// clang-format on

namespace ossiby {

void HandClassLink() {
    std::string keys;
    for (const char* key : kClassLinkKeys) keys += std::string(keys.empty() ? "" : " ") + key;
    const ClassLinkWords w = TheClassLinkWords();
    page_class_link(keys.c_str(), w.title.c_str(), w.intro.c_str(), w.copy.c_str(), w.copied.c_str(),
                    w.copyRefused.c_str(), w.qrName.c_str(), w.showLarge.c_str(), w.classNumber.c_str(),
                    w.noNumber.c_str(), w.leaveLarge.c_str(), ClassNumberRow()->key);
}

}  // namespace ossiby
