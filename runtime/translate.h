// The game's texts in the player's language. The English text is the key:
// a text is marked for translation by passing it through Tr() where it is
// used, or, where it is kept in a constant first, by N_() on the constant and
// Tr() where the constant is shown. `make pot` then gathers it into
// po/ossiby.pot for the translators. The list of languages is compiled in;
// their catalogues are compiled in too (CompiledCatalogues), or a front end
// hands over the one chosen (the browser's site fetches it).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ossiby {

// english in the language chosen by SetLanguage; english itself in English
// or where the catalogue has no entry for it. The result lives as long as the program.
const char* Tr(const char* english);

// The form of a text that counts n things, in the chosen language: the
// catalogue's Plural-Forms rule picks among its translations (Polish has
// three, Arabic six); in English, or where the catalogue lacks the text,
// singular for 1 and plural otherwise, as ngettext does.
const char* NTr(const char* singular, const char* plural, unsigned long n);

// A catalogue's rule for which plural form a number takes, read from its
// header's "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : ...);" as GNU
// gettext reads it: the plural is a C expression in n. A header with no rule,
// or one that cannot be read, has the rule of English (two forms, n != 1).
class PluralRule {
public:
    PluralRule();
    explicit PluralRule(std::string_view header);
    int Forms() const { return forms_; }
    // The form n takes, from 0; a value past the last form is form 0, as in GNU gettext.
    unsigned long FormOf(unsigned long n) const;

private:
    struct Node {
        char op;  // 'n', '#' (a number), or the operator: "!*/%+-<>LG=N&|?" (L is <=, G >=, N !=)
        unsigned long value;
        int a, b, c;  // operands, as indices into nodes_
    };
    class Parser;
    unsigned long Evaluate(int node, unsigned long n) const;

    std::vector<Node> nodes_;
    int root_ = -1;
    int forms_ = 2;
};

// Marks a text for the catalogues without looking it up.
constexpr const char* N_(const char* english) { return english; }

// The languages with a catalogue, besides English ("de", ...).
std::vector<std::string> TranslatedLanguages();

// The language a locale name or language tag asks for, if the game speaks it:
// "de", "de_AT.UTF-8", "fr-CA" and "ES" name "de", "fr" and "es"; any English
// one, "C" and "POSIX" name "en". A catalogue named for a country answers for
// its whole language: "pt" and "pt_PT" name "pt_BR", "zh" and "zh-Hans"
// "zh_CN", but a Traditional Chinese one ("zh_TW", "zh-Hant") does not.
// Empty for a language the game does not have.
std::string SupportedLanguage(std::string_view tag);
// The same among languages (catalogue names such as "pt_BR") in place of the ones compiled in.
std::string SupportedLanguage(std::string_view tag, const std::vector<std::string>& languages);

// The first of preferences (in order) that the game speaks; "en" if none.
std::string FirstSupported(const std::vector<std::string>& preferences);

// The items of a list such as LANGUAGE's "fr:de" or a browser's "de-AT,fr",
// split at separator, empty items left out.
std::vector<std::string> LanguageList(std::string_view list, char separator);

// The desktop's choice: a non-empty setting decides alone (a language the game
// does not have is English); otherwise the locale as gettext reads it:
// LC_ALL, LC_MESSAGES or LANG, the first that is set, and unless that is the C
// locale the list in LANGUAGE ("fr:de") before it.
std::string DesktopLanguage(const std::string& setting,
                            const std::function<const char*(const char*)>& environment);

// Where a language's catalogue comes from.
class ICatalogues {
public:
    virtual ~ICatalogues() = default;
    // language's catalogue (one of TranslatedLanguages()) as msgfmt compiles
    // it, or nullopt where it cannot be had. Tr() reads the bytes in place:
    // they must stay as they are for as long as texts from them are used.
    virtual std::optional<std::string_view> Image(const std::string& language) = 0;
};

// The catalogues compiled into the program.
ICatalogues& CompiledCatalogues();

// Switches every later Tr() to language's catalogue, asked of catalogues
// (nothing is asked for English or a language the game does not have, which
// is English). A catalogue that cannot be had, or is not one, leaves the game
// in English: false then, true otherwise.
bool SetLanguage(std::string_view language, ICatalogues& catalogues);
// The same from the catalogues compiled in.
void SetLanguage(std::string_view language);
// "en", "de", "pt_BR", ...
const std::string& CurrentLanguage();

// The chosen language's plural rule, from its catalogue's header; English's in English.
const PluralRule& CurrentPluralRule();

// Every translation in the chosen language's catalogue, each plural form on
// its own; none in English.
std::vector<std::string> CurrentTranslations();

// language as a web page and a browser's speech synthesis name it (BCP 47):
// "pt_BR" is "pt-BR".
std::string LanguageTag(std::string_view language);

// language as speech-dispatcher's espeak-ng voices name it: lower case,
// "pt_BR" is "pt-br", and Mandarin is "zh" (espeak-ng has no "zh-cn").
std::string VoiceLanguage(std::string_view language);

}  // namespace ossiby
