# cmake -DLANGUAGES=de;fr -DIMAGES=dir -DOUTPUT=catalogues.cpp -P embed.cmake
# Writes the compiled catalogues <dir>/<language>.mo as C++ byte arrays.
set(text "// Generated from po/*.po by po/embed.cmake; do not edit.\n#include \"runtime/catalogues.h\"\n\nnamespace ossiby {\nnamespace {\n")
set(entries "")
foreach(language IN LISTS LANGUAGES)
  file(READ ${IMAGES}/${language}.mo hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND text "const unsigned char k_${language}[] = {\n${bytes}};\n")
  string(APPEND entries "    {\"${language}\", k_${language}, sizeof k_${language}},\n")
endforeach()
string(APPEND text "}  // namespace\n\nconst EmbeddedCatalogue kEmbeddedCatalogues[] = {\n${entries}    {nullptr, nullptr, 0}};\n")
string(APPEND text "const std::size_t kEmbeddedCatalogueCount = sizeof kEmbeddedCatalogues / sizeof kEmbeddedCatalogues[0] - 1;\n\n}  // namespace ossiby\n")
file(WRITE ${OUTPUT} "${text}")
