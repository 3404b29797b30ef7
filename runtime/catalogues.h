// The compiled catalogues (GNU .mo images) the build links into the program;
// the table itself is generated from po/*.po.
#pragma once

#include <cstddef>

namespace ossiby {

struct EmbeddedCatalogue {
    const char* language;
    const unsigned char* data;
    std::size_t size;
};

extern const EmbeddedCatalogue kEmbeddedCatalogues[];
extern const std::size_t kEmbeddedCatalogueCount;

}  // namespace ossiby
