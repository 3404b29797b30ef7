// Looking texts up in the chosen language's catalogue, and choosing the language.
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
        if (originals_ + table > size_ || translations_ + table > size_) return;
        valid_ = true;
    }

    // Whether the bytes are a catalogue at all: its magic number, and tables that lie within it.
    bool Valid() const { return valid_; }

    // The translation of english, or nullptr where there is none.
    const char* Find(const char* english) const { return Entry(english).data(); }

    // The whole translation of english, every plural form with the NUL after
    // each but the last; empty (and data() nullptr) where there is none.
    std::string_view Entry(const char* english) const {
        std::uint32_t lo = 0, hi = valid_ ? count_ : 0;
        while (lo < hi) {
            const std::uint32_t mid = lo + (hi - lo) / 2;
            const char* original = String(originals_, mid);
            if (!original) return {};
            // A plural entry's original is "singular\0plural": the singular is its key.
            const int order = std::strcmp(english, original);
            if (order == 0) {
                std::uint32_t length = 0;
                const char* translation = String(translations_, mid, &length);
                return translation && *translation ? std::string_view(translation, length) : std::string_view();
            }
            if (order < 0) hi = mid;
            else lo = mid + 1;
        }
        return {};
    }

    // Every translation but the header's, each plural form on its own.
    std::vector<std::string> Translations() const {
        std::vector<std::string> all;
        for (std::uint32_t i = 0; valid_ && i < count_; ++i) {
            const char* original = String(originals_, i);
            std::uint32_t length = 0;
            const char* translation = String(translations_, i, &length);
            if (!original || !*original || !translation) continue;
            const std::string_view forms(translation, length);
            for (std::size_t start = 0; start <= forms.size();) {
                const std::size_t end = std::min(forms.find('\0', start), forms.size());
                all.emplace_back(forms.substr(start, end - start));
                start = end + 1;
            }
        }
        return all;
    }

private:
    std::uint32_t Word(std::size_t at) const {
        std::uint32_t w;
        std::memcpy(&w, data_ + at, 4);
        if (swapped_) w = (w >> 24) | ((w >> 8) & 0xff00) | ((w << 8) & 0xff0000) | (w << 24);
        return w;
    }

    // Entry i of a table, if it lies within the image and ends in its NUL.
    const char* String(std::uint32_t table, std::uint32_t i, std::uint32_t* lengthOut = nullptr) const {
        const std::uint64_t length = Word(table + 8 * std::size_t{i});
        const std::uint64_t offset = Word(table + 8 * std::size_t{i} + 4);
        if (offset + length >= size_ || data_[offset + length] != 0) return nullptr;
        if (lengthOut) *lengthOut = static_cast<std::uint32_t>(length);
        return reinterpret_cast<const char*>(data_ + offset);
    }

    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool swapped_ = false, valid_ = false;
    std::uint32_t count_ = 0, originals_ = 0, translations_ = 0;
};

struct Current {
    std::string language = "en";
    MoImage catalogue;
    PluralRule plural;
};

Current& TheCurrent() {
    static Current current;
    return current;
}

// ASCII only, whatever the process's locale: under a Turkish one tolower() leaves "I" as it is.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string LanguagePart(std::string_view tag) {
    const std::string whole = Lower(tag);
    return whole.substr(0, whole.find_first_of("_-.@"));
}

// Whether a Chinese tag asks for the Traditional script: "zh-Hant", or a
// Traditional region ("zh_TW", "zh-HK") unless it names Simplified ("zh-Hans-HK").
bool TraditionalChinese(std::string_view tag) {
    bool traditional = false, simplified = false;
    const std::string whole = Lower(tag);
    for (std::size_t start = whole.find_first_of("_-.@"); start != std::string::npos;) {
        const std::size_t end = whole.find_first_of("_-.@", start + 1);
        const std::string part = whole.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        if (part == "hans") simplified = true;
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") traditional = true;
        start = end;
    }
    return traditional && !simplified;
}

bool IsCLocale(const std::string& locale) {
    const std::string language = LanguagePart(locale);
    return language.empty() || language == "c" || language == "posix";
}

}  // namespace

// The plural rule as a small expression tree, parsed by recursive descent
// with C's precedence: ?: below ||, &&, == !=, < > <= >=, + -, * / %, and !.
class PluralRule::Parser {
public:
    Parser(std::string_view text, std::vector<Node>& nodes) : text_(text), nodes_(nodes) {}

    // The root of the whole expression, or -1 if text is not one.
    int Whole() {
        const int root = Conditional(0);
        Blanks();
        return ok_ && at_ == text_.size() ? root : -1;
    }

private:
    // Far beyond any language's rule; a longer one is refused, so that
    // evaluating it can never run out of stack.
    static constexpr int kDeepest = 64;
    static constexpr std::size_t kMostNodes = 1000;

    void Blanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool Take(std::string_view token) {
        Blanks();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }
    int Add(char op, unsigned long value, int a = -1, int b = -1, int c = -1) {
        if ((a < 0 && op != 'n' && op != '#') || nodes_.size() >= kMostNodes) ok_ = false;
        nodes_.push_back({op, value, a, b, c});
        return static_cast<int>(nodes_.size()) - 1;
    }
    int Fail() {
        ok_ = false;
        return -1;
    }

    int Conditional(int depth) {
        if (depth > kDeepest) return Fail();
        const int test = Binary(0, depth);
        if (!ok_ || !Take("?")) return test;
        const int yes = Conditional(depth + 1);
        if (!Take(":")) return Fail();
        const int no = Conditional(depth + 1);
        if (!ok_) return -1;
        return Add('?', 0, test, yes, no);
    }

    // Level 0 is ||, then &&, equality, order, sums and products.
    int Binary(int level, int depth) {
        static const std::vector<std::vector<std::pair<std::string_view, char>>> kLevels = {
            {{"||", '|'}},
            {{"&&", '&'}},
            {{"==", '='}, {"!=", 'N'}},
            {{"<=", 'L'}, {">=", 'G'}, {"<", '<'}, {">", '>'}},
            {{"+", '+'}, {"-", '-'}},
            {{"*", '*'}, {"/", '/'}, {"%", '%'}},
        };
        if (level == static_cast<int>(kLevels.size())) return Unary(depth);
        int left = Binary(level + 1, depth);
        for (bool more = true; ok_ && more;) {
            more = false;
            for (const auto& [token, op] : kLevels[level])
                if (Take(token)) {
                    const int right = Binary(level + 1, depth);
                    if (!ok_) return -1;
                    left = Add(op, 0, left, right);
                    more = true;
                    break;
                }
        }
        return ok_ ? left : -1;
    }

    int Unary(int depth) {
        if (depth > kDeepest) return Fail();
        if (Take("!")) {
            const int operand = Unary(depth + 1);
            return ok_ ? Add('!', 0, operand) : -1;
        }
        if (Take("(")) {
            const int inner = Conditional(depth + 1);
            return ok_ && Take(")") ? inner : Fail();
        }
        if (Take("n")) return Add('n', 0);
        Blanks();
        if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
            unsigned long value = 0;
            while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
                if (value > 100000000) return Fail();  // no rule needs a number this large
                value = value * 10 + static_cast<unsigned long>(text_[at_++] - '0');
            }
            return Add('#', value);
        }
        return Fail();
    }

    std::string_view text_;
    std::vector<Node>& nodes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

PluralRule::PluralRule() : PluralRule(std::string_view()) {}

PluralRule::PluralRule(std::string_view header) {
    const auto value = [&](std::string_view line, std::string_view key) -> std::string_view {
        const std::size_t at = line.find(key);
        if (at == std::string_view::npos) return {};
        std::string_view rest = line.substr(at + key.size());
        return rest.substr(0, rest.find(';'));
    };
    std::string_view line;
    if (const std::size_t at = header.find("Plural-Forms:"); at != std::string_view::npos) {
        line = header.substr(at);
        line = line.substr(0, line.find('\n'));
    }
    const std::string_view count = value(line, "nplurals=");
    int forms = 0;
    for (char c : count) {
        if (!std::isdigit(static_cast<unsigned char>(c)) || forms > 100) {
            forms = 0;
            break;
        }
        forms = forms * 10 + (c - '0');
    }
    if (forms >= 1) {
        std::vector<Node> nodes;
        const int root = Parser(value(line, "plural="), nodes).Whole();
        if (root >= 0) {
            forms_ = forms;
            nodes_ = std::move(nodes);
            root_ = root;
            return;
        }
    }
    // English's rule: n != 1.
    nodes_ = {{'n', 0, -1, -1, -1}, {'#', 1, -1, -1, -1}, {'N', 0, 0, 1, -1}};
    root_ = 2;
    forms_ = 2;
}

unsigned long PluralRule::Evaluate(int node, unsigned long n) const {
    const Node& e = nodes_[static_cast<std::size_t>(node)];
    if (e.op == 'n') return n;
    if (e.op == '#') return e.value;
    const unsigned long a = Evaluate(e.a, n);
    if (e.op == '!') return !a;
    if (e.op == '?') return a ? Evaluate(e.b, n) : Evaluate(e.c, n);
    if (e.op == '&') return a && Evaluate(e.b, n);
    if (e.op == '|') return a || Evaluate(e.b, n);
    const unsigned long b = Evaluate(e.b, n);
    switch (e.op) {
    case '*': return a * b;
    case '/': return b ? a / b : 0;  // GNU gettext would stop the program here
    case '%': return b ? a % b : 0;
    case '+': return a + b;
    case '-': return a - b;
    case '<': return a < b;
    case '>': return a > b;
    case 'L': return a <= b;
    case 'G': return a >= b;
    case '=': return a == b;
    case 'N': return a != b;
    default: return 0;
    }
}

unsigned long PluralRule::FormOf(unsigned long n) const {
    const unsigned long form = Evaluate(root_, n);
    return form < static_cast<unsigned long>(forms_) ? form : 0;
}

const char* Tr(const char* english) {
    // The empty text's entry is the catalogue's header, never a translation.
    if (!*english) return english;
    const char* translation = TheCurrent().catalogue.Find(english);
    return translation ? translation : english;
}

const char* NTr(const char* singular, const char* plural, unsigned long n) {
    const Current& current = TheCurrent();
    const std::string_view forms = current.catalogue.Entry(singular);
    if (forms.data()) {
        // The forms follow one another, each ended by a NUL.
        std::size_t start = 0;
        for (unsigned long form = current.plural.FormOf(n); form > 0 && start != std::string_view::npos; --form) {
            const std::size_t end = forms.find('\0', start);
            start = end == std::string_view::npos ? end : end + 1;
        }
        if (start < forms.size() && forms[start] != '\0') return forms.data() + start;
    }
    return n == 1 ? singular : plural;
}

std::vector<std::string> TranslatedLanguages() {
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < kCatalogueLanguageCount; ++i) languages.emplace_back(kCatalogueLanguages[i]);
    return languages;
}

std::string SupportedLanguage(std::string_view tag) { return SupportedLanguage(tag, TranslatedLanguages()); }

std::string SupportedLanguage(std::string_view tag, const std::vector<std::string>& languages) {
    // Only the language itself counts: territory, code set and modifier
    // ("_AT", "-CA", ".UTF-8", "@euro") do not change the game's texts, but
    // the script does for Chinese.
    const std::string language = LanguagePart(tag);
    if (language == "c" || language == "posix" || language == "en") return "en";
    if (language.empty() || (language == "zh" && TraditionalChinese(tag))) return {};
    for (const std::string& l : languages)
        if (language == LanguagePart(l)) return l;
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

bool SetLanguage(std::string_view language, ICatalogues& catalogues) {
    Current& current = TheCurrent();
    current.language = "en";
    current.catalogue = MoImage();
    const std::string wanted = SupportedLanguage(language);
    bool found = true;
    if (!wanted.empty() && wanted != "en") {
        const std::optional<std::string_view> image = catalogues.Image(wanted);
        MoImage catalogue = image ? MoImage(reinterpret_cast<const unsigned char*>(image->data()), image->size()) : MoImage();
        found = catalogue.Valid();
        if (found) {
            current.language = wanted;
            current.catalogue = catalogue;
        }
    }
    // The catalogue's header is the translation of the empty text.
    const char* header = current.catalogue.Find("");
    current.plural = PluralRule(header ? header : "");
    return found;
}

const std::string& CurrentLanguage() { return TheCurrent().language; }

const PluralRule& CurrentPluralRule() { return TheCurrent().plural; }

std::vector<std::string> CurrentTranslations() { return TheCurrent().catalogue.Translations(); }

std::string LanguageTag(std::string_view language) {
    std::string tag(language);
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::string VoiceLanguage(std::string_view language) {
    const std::string tag = Lower(LanguageTag(language));
    return LanguagePart(tag) == "zh" ? "zh" : tag;
}

}  // namespace ossiby
