// The languages the game has, by name, and their compiled catalogues (GNU .mo
// images) that the build can link into the program; both tables are
// generated from po/ (languages.cpp and catalogues.cpp), so a program that
// fetches its catalogue links the names alone.
#pragma once

#include <cstddef>

namespace ossiby {

struct EmbeddedCatalogue {
    const char* language;
    const unsigned char* data;
    std::size_t size;
};

extern const char* const kCatalogueLanguages[];
extern const std::size_t kCatalogueLanguageCount;

extern const EmbeddedCatalogue kEmbeddedCatalogues[];
extern const std::size_t kEmbeddedCatalogueCount;

}  // namespace ossiby
