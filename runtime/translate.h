// The game's texts in the player's language. The English text is the key:
// a text is marked for translation by passing it through Tr() where it is
// used, or, where it is kept in a constant first, by N_() on the constant and
// Tr() where the constant is shown. `make pot` then gathers it into
// po/ossiby.pot for the translators. The catalogues are compiled into the
// program, so a front end with no file system reads them too.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ossiby {

// english in the language chosen by SetLanguage; english itself in English
// or where the catalogue has no entry for it. The result lives as long as the program.
const char* Tr(const char* english);

// Marks a text for the catalogues without looking it up.
constexpr const char* N_(const char* english) { return english; }

// The languages with a catalogue, besides English ("de", ...).
std::vector<std::string> TranslatedLanguages();

// The language a locale name or language tag asks for, if the game speaks it:
// "de", "de_AT.UTF-8", "fr-CA" and "ES" name "de", "fr" and "es"; any English
// one, "C" and "POSIX" name "en". Empty for a language the game does not have.
std::string SupportedLanguage(std::string_view tag);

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

// Switches every later Tr() to language's catalogue; an unknown language is English.
void SetLanguage(std::string_view language);
// "en", "de", ...
const std::string& CurrentLanguage();

}  // namespace ossiby
