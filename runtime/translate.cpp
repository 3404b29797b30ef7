// Looking texts up in the compiled-in catalogues, and choosing the language.
#include "runtime/translate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "runtime/catalogues.h"

namespace ossiby {
namespace {

// A GNU message catalogue as msgfmt writes it: a header of 32-bit words, then
// two tables of (length, offset) pairs, the originals sorted byte by byte.
class MoImage {
public:
    MoImage() = default;
    MoImage(const unsigned char* data, std::size_t size) : data_(data), size_(size) {
        if (size_ < 28) return;
        const std::uint32_t magic = Word(0);
        if (magic != 0x950412de && magic != 0xde120495) return;
        swapped_ = magic == 0xde120495;
        count_ = Word(8);
        originals_ = Word(12);
        translations_ = Word(16);
        const std::uint64_t table = std::uint64_t{count_} * 8;
        if (originals_ + table > size_ || translations_ + table > size_) count_ = 0;
    }

    // The translation of english, or nullptr where there is none.
    const char* Find(const char* english) const {
        std::uint32_t lo = 0, hi = count_;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            const char* original = String(originals_, mid);
            if (!original) return nullptr;
            const int order = std::strcmp(english, original);
            if (order == 0) {
                const char* translation = String(translations_, mid);
                return translation && *translation ? translation : nullptr;
            }
            if (order < 0) hi = mid;
            else lo = mid + 1;
        }
        return nullptr;
    }

private:
    std::uint32_t Word(std::size_t at) const {
        std::uint32_t w;
        std::memcpy(&w, data_ + at, 4);
        if (swapped_) w = (w >> 24) | ((w >> 8) & 0xff00) | ((w << 8) & 0xff0000) | (w << 24);
        return w;
    }

    // Entry i of a table, if it lies within the image and ends in its NUL.
    const char* String(std::uint32_t table, std::uint32_t i) const {
        const std::uint64_t length = Word(table + 8 * std::size_t{i});
        const std::uint64_t offset = Word(table + 8 * std::size_t{i} + 4);
        if (offset + length >= size_ || data_[offset + length] != 0) return nullptr;
        return reinterpret_cast<const char*>(data_ + offset);
    }

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool swapped_ = false;
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

struct Current {
    std::string language = "en";
    MoImage catalogue;
};

Current& TheCurrent() {
    static Current current;
    return current;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string LanguagePart(std::string_view tag) {
    const std::string whole = Lower(tag);
    return whole.substr(0, whole.find_first_of("_-.@"));
}

bool IsCLocale(const std::string& locale) {
    const std::string language = LanguagePart(locale);
    return language.empty() || language == "c" || language == "posix";
}

}  // namespace

const char* Tr(const char* english) {
    // The empty text's entry is the catalogue's header, never a translation.
    if (!*english) return english;
    const char* translation = TheCurrent().catalogue.Find(english);
    return translation ? translation : english;
}

std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < kEmbeddedCatalogueCount; ++i) languages.emplace_back(kEmbeddedCatalogues[i].language);
    return languages;
}

std::string SupportedLanguage(std::string_view tag) {
    // Only the language itself counts: territory, code set and modifier
    // ("_AT", "-CA", ".UTF-8", "@euro") do not change the game's texts.
    const std::string language = LanguagePart(tag);
    if (language == "c" || language == "posix" || language == "en") return "en";
    for (std::size_t i = 0; i < kEmbeddedCatalogueCount; ++i)
        if (language == kEmbeddedCatalogues[i].language) return language;
    return {};
}

std::string FirstSupported(const std::vector<std::string>& preferences) {
    for (const std::string& p : preferences)
        if (std::string language = SupportedLanguage(p); !language.empty()) return language;
    return "en";
}

std::vector<std::string> LanguageList(std::string_view list, char separator) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start) items.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::string DesktopLanguage(const std::string& setting,
                            const std::function<const char*(const char*)>& environment) {
    if (!setting.empty()) return FirstSupported({setting});
    const auto variable = [&](const char* name) -> std::string {
        const char* v = environment(name);
        return v ? v : "";
    };
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = variable(name); !locale.empty()) break;
    // As in gettext, the C locale means the program's own texts whatever LANGUAGE says.
    if (IsCLocale(locale)) return "en";
    std::vector<std::string> preferences = LanguageList(variable("LANGUAGE"), ':');
    preferences.push_back(locale);
    return FirstSupported(preferences);
}

void SetLanguage(std::string_view language) {
    Current& current = TheCurrent();
    current.language = "en";
    current.catalogue = MoImage();
    const std::string wanted = SupportedLanguage(language);
    for (std::size_t i = 0; i < kEmbeddedCatalogueCount; ++i) {
        const EmbeddedCatalogue& c = kEmbeddedCatalogues[i];
        if (wanted != c.language) continue;
        current.language = c.language;
        current.catalogue = MoImage(c.data, c.size);
    }
}

const std::string& CurrentLanguage() { return TheCurrent().language; }

}  // namespace ossiby
