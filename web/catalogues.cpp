// The game's language: the site fetches its catalogue (catalogue.js), the
// one-file game has them all inside.
#include "web/catalogues.h"

#include <emscripten.h>

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/translate.h"

#ifndef OSSIBY_CATALOGUES_INSIDE
// clang-format off
// The catalogue of language fetched from the site (catalogue.js): resolves to
// its size in bytes, or -1 where it cannot be had; page_catalogue_copy then
// puts the bytes at at.
EM_ASYNC_JS(int, page_catalogue, (const char* language), {
    return await OssibyCatalogue.fetchImage(UTF8ToString(language));
});
EM_JS(void, page_catalogue_copy, (char* at), { OssibyCatalogue.copy(at); });
// The chosen language's catalogue could not be read: the game plays in English.
EM_JS(void, page_catalogue_missing, (const char* language), { OssibyCatalogue.missing(UTF8ToString(language)); });
// clang-format on
#endif

namespace ossiby {
namespace {

#ifndef OSSIBY_CATALOGUES_INSIDE
// The site's catalogues, each a file of its own, fetched as the game chooses
// its language; each kept for as long as the page is open.
class TPageCatalogues : public ICatalogues {
public:
    std::optional<std::string_view> Image(const std::string& language) override {
        const int size = page_catalogue(language.c_str());
        if (size < 0) return std::nullopt;
        std::string& image = kept_.emplace_back(static_cast<std::size_t>(size), '\0');
        if (size > 0) page_catalogue_copy(image.data());
        return std::string_view(image);
    }

private:
    std::list<std::string> kept_;  // each image stays where it is while others come
};
#endif

}  // namespace

void ChooseLanguage(const std::string& language) {
#ifdef OSSIBY_CATALOGUES_INSIDE
    SetLanguage(language);
#else
    static TPageCatalogues catalogues;
    if (!SetLanguage(language, catalogues)) page_catalogue_missing(language.c_str());
#endif
}

}  // namespace ossiby
