// The catalogues compiled into the program: the desktop's and the one-file
// browser game's. A program that fetches its catalogue never names these, so
// the linker leaves the images out of it.
#include "runtime/catalogues.h"
#include "runtime/translate.h"

namespace ossiby {
namespace {

class TCompiledCatalogues : public ICatalogues {
public:
    std::optional<std::string_view> Image(const std::string& language) override {
        for (std::size_t i = 0; i < kEmbeddedCatalogueCount; ++i)
            if (language == kEmbeddedCatalogues[i].language)
                return std::string_view(reinterpret_cast<const char*>(kEmbeddedCatalogues[i].data), kEmbeddedCatalogues[i].size);
        return std::nullopt;
    }
};

}  // namespace

ICatalogues& CompiledCatalogues() {
    static TCompiledCatalogues catalogues;
    return catalogues;
}

void SetLanguage(std::string_view language) { SetLanguage(language, CompiledCatalogues()); }

}  // namespace ossiby
