// Choosing the language from a setting, the locale or a browser's list, and
// looking texts up in the compiled-in catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "runtime/translate.h"

namespace ossiby::testing {
namespace {

class InEnglishAfterwards : public ::testing::Test {
protected:
    void TearDown() override { SetLanguage("en"); }
};

// Each language compiled in is one the game can be set to, and its
// catalogue really translates the window's texts.
TEST_F(InEnglishAfterwards, EveryLanguageCompiledInTranslatesTheWindow) {
    const std::vector<std::string> languages = TranslatedLanguages();
    for (const char* promised : {"de", "fr", "es"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), promised), languages.end()) << promised;
    for (const std::string& l : languages) {
        EXPECT_EQ(SupportedLanguage(l), l);
        SetLanguage(l);
        EXPECT_EQ(CurrentLanguage(), l);
        EXPECT_STRNE(Tr("Start Round"), "Start Round") << l;
        EXPECT_STRNE(Tr("How To Play"), "How To Play") << l;
    }
}

TEST(Languages, ATagNamesALanguageByItsFirstPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"de", "de"},          {"de_AT.UTF-8", "de"}, {"fr-CA", "fr"},   {"ES", "es"},    {"es_MX@euro", "es"},
        {"en", "en"},          {"en_GB.UTF-8", "en"}, {"C", "en"},       {"C.UTF-8", "en"}, {"POSIX", "en"},
        {"pt_BR.UTF-8", ""},   {"deu", ""},           {"d", ""},         {"", ""},        {"_de", ""},
    };
    for (const auto& [tag, language] : cases) EXPECT_EQ(SupportedLanguage(tag), language) << tag;
}

TEST(Languages, ABrowserListGivesItsFirstLanguageTheGameHas) {
    EXPECT_EQ(FirstSupported({"pt-BR", "fr-FR", "de"}), "fr");
    EXPECT_EQ(FirstSupported({"en-US", "de"}), "en");
    EXPECT_EQ(FirstSupported({"ja", "zh-Hant"}), "en");
    EXPECT_EQ(FirstSupported({}), "en");
}

struct DesktopCase {
    const char* name;
    std::string setting;
    std::map<std::string, std::string> environment;
    const char* language;
};

TEST(Languages, DesktopChoiceFollowsTheSettingThenTheLocaleAsGettextDoes) {
    const DesktopCase cases[] = {
        {"nothing set", "", {}, "en"},
        {"LANG", "", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"LC_MESSAGES over LANG", "", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LC_ALL over both", "", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "es"},
        {"an empty variable is not set", "", {{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"LANGUAGE before the locale", "", {{"LANGUAGE", "pt:es:de"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {"LANGUAGE with nothing the game has", "", {{"LANGUAGE", "pt:ja"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"LANGUAGE with empty items", "", {{"LANGUAGE", "::fr:"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LANGUAGE ignored under C", "", {{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
        {"LANGUAGE ignored under C.UTF-8", "", {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "en"},
        {"LANGUAGE ignored with no locale", "", {{"LANGUAGE", "de"}}, "en"},
        {"an English locale", "", {{"LANG", "en_GB.UTF-8"}}, "en"},
        {"a locale the game lacks", "", {{"LANG", "pt_BR.UTF-8"}}, "en"},
        {"the setting over everything", "fr", {{"LANGUAGE", "de"}, {"LC_ALL", "es_ES.UTF-8"}}, "fr"},
        {"the setting under the C locale", "de", {{"LANG", "C"}}, "de"},
        {"a setting in English", "en", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"an unsupported setting is English", "pt", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"a nonsense setting is English", "??", {{"LANG", "de_DE.UTF-8"}}, "en"},
    };
    for (const auto& c : cases) {
        const auto environment = [&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DesktopLanguage(c.setting, environment), c.language) << c.name;
    }
}

TEST_F(InEnglishAfterwards, EnglishHandsBackTheVeryText) {
    SetLanguage("de");
    SetLanguage("en");
    const char* quit = "Quit";
    EXPECT_EQ(Tr(quit), quit);
    EXPECT_EQ(CurrentLanguage(), "en");
}

TEST_F(InEnglishAfterwards, ALanguageLooksUpItsCatalogue) {
    SetLanguage("de_DE.UTF-8");
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_STREQ(Tr("Quit"), "Beenden");
    EXPECT_STREQ(Tr("How To Play"), "Spielregeln");
    SetLanguage("fr");
    EXPECT_STREQ(Tr("Quit"), "Quitter");
    // A text no catalogue has stays English; the empty text is never the catalogue's header.
    const char* unknown = "A text nobody has marked";
    EXPECT_EQ(Tr(unknown), unknown);
    EXPECT_STREQ(Tr(""), "");
}

TEST_F(InEnglishAfterwards, AnUnknownLanguageIsEnglish) {
    SetLanguage("fr");
    SetLanguage("pt_BR");
    EXPECT_EQ(CurrentLanguage(), "en");
    const char* quit = "Quit";
    EXPECT_EQ(Tr(quit), quit);
}

}  // namespace
}  // namespace ossiby::testing
