// Choosing the language from a setting, the locale or a browser's list, and
// looking texts up in the compiled-in catalogues or a front end's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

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
    for (const char* promised : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "tr", "ar", "he", "ja", "zh_CN", "hi"})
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
        {"pt_BR.UTF-8", "pt_BR"}, {"pt", "pt_BR"},   {"pt-PT", "pt_BR"}, {"PT-br", "pt_BR"},
        {"pl_PL.UTF-8", "pl"}, {"nl-BE", "nl"},       {"tr_TR", "tr"},   {"it_CH@euro", "it"},
        {"ar_EG.UTF-8", "ar"}, {"he_IL", "he"},       {"ja_JP.UTF-8", "ja"}, {"hi-IN", "hi"},
        {"zh", "zh_CN"},       {"zh_CN.UTF-8", "zh_CN"}, {"zh-Hans", "zh_CN"}, {"zh_TW", ""},
        {"sv_SE.UTF-8", ""},   {"deu", ""},           {"d", ""},         {"", ""},        {"_de", ""},
    };
    for (const auto& [tag, language] : cases) EXPECT_EQ(SupportedLanguage(tag), language) << tag;
}

// A catalogue named for a country answers for its whole language; for
// Chinese only in the script it is written in.
TEST(Languages, ACountrysCatalogueAnswersForItsLanguage) {
    const std::vector<std::string> languages = {"de", "pt_BR", "zh_CN"};
    const std::pair<const char*, const char*> cases[] = {
        {"zh", "zh_CN"},       {"zh_CN.UTF-8", "zh_CN"}, {"zh-SG", "zh_CN"},  {"zh-Hans", "zh_CN"},
        {"zh-Hans-HK", "zh_CN"}, {"ZH-hans-tw", "zh_CN"}, {"zh_TW.UTF-8", ""}, {"zh-HK", ""},
        {"zh_MO", ""},         {"zh-Hant", ""},          {"zh-Hant-CN", ""},  {"pt_PT", "pt_BR"},
        {"de_CH", "de"},       {"fr", ""},               {"z", ""},           {"zhx", ""},
    };
    for (const auto& [tag, language] : cases) EXPECT_EQ(SupportedLanguage(tag, languages), language) << tag;
}

TEST(Languages, APageAndAVoiceNameTheLanguageTheirOwnWay) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"en", "en", "en"},          {"de", "de", "de"},       {"pt_BR", "pt-BR", "pt-br"},
        {"zh_CN", "zh-CN", "zh"},    {"pl", "pl", "pl"},
    };
    for (const auto& [language, page, voice] : cases) {
        EXPECT_EQ(LanguageTag(language), page) << language;
        EXPECT_EQ(VoiceLanguage(language), voice) << language;
    }
}

// Which form n takes under a catalogue's rule, as GNU gettext evaluates it.
TEST(PluralForms, EachCatalogueRuleChoosesItsForm) {
    const char* polish = "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n";
    const char* arabic =
        "Language: ar\nPlural-Forms: nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
        ": n%100>=11 ? 4 : 5;\nContent-Type: text/plain; charset=UTF-8\n";
    const char* japanese = "Plural-Forms: nplurals=1; plural=0;\n";
    const char* french = "Plural-Forms: nplurals=2; plural=(n > 1);\n";
    const struct {
        const char* header;
        int forms;
        std::vector<std::pair<unsigned long, unsigned long>> choices;  // n, its form
    } cases[] = {
        {polish, 3, {{0, 2}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {11, 2}, {12, 2}, {14, 2}, {21, 2}, {22, 1}, {25, 2},
                     {112, 2}, {122, 1}, {1000, 2}}},
        {arabic, 6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 3}, {11, 4}, {99, 4}, {100, 5}, {102, 5}, {103, 3},
                     {111, 4}, {200, 5}}},
        {japanese, 1, {{0, 0}, {1, 0}, {2, 0}, {100, 0}}},
        {french, 2, {{0, 0}, {1, 0}, {2, 1}}},
        // No rule, or one that cannot be read: English's, two forms with n != 1.
        {"", 2, {{0, 1}, {1, 0}, {2, 1}}},
        {"Plural-Forms: nplurals=2; plural=(n != 1;\n", 2, {{1, 0}, {5, 1}}},
        {"Plural-Forms: nplurals=3; plural=n ? : 1;\n", 2, {{1, 0}, {5, 1}}},
        {"Plural-Forms: nplurals=x; plural=0;\n", 2, {{1, 0}, {5, 1}}},
        {"Plural-Forms: nplurals=2; plural=k;\n", 2, {{1, 0}, {5, 1}}},
        // A form past the last one is the first; a division by zero is no crash.
        {"Plural-Forms: nplurals=2; plural=n;\n", 2, {{0, 0}, {1, 1}, {2, 0}, {7, 0}}},
        {"Plural-Forms: nplurals=2; plural=(1 / (n - n)) + !n;\n", 2, {{0, 1}, {3, 0}}},
    };
    for (const auto& c : cases) {
        const PluralRule rule(c.header);
        EXPECT_EQ(rule.Forms(), c.forms) << c.header;
        for (const auto& [n, form] : c.choices) EXPECT_EQ(rule.FormOf(n), form) << c.header << " n=" << n;
    }
    // Nested past any rule's need, it is refused rather than run out of stack.
    const std::string deep = "Plural-Forms: nplurals=2; plural=" + std::string(5000, '(') + "n" + std::string(5000, ')') + ";";
    EXPECT_EQ(PluralRule(deep).FormOf(1), 0u);
    EXPECT_EQ(PluralRule(deep).FormOf(2), 1u);
    // So is one long enough to be evaluated a million terms deep.
    std::string sum = "Plural-Forms: nplurals=3; plural=n";
    for (int i = 0; i < 1000000; ++i) sum += "+0";
    EXPECT_EQ(PluralRule(sum + ";").Forms(), 2);
    EXPECT_EQ(PluralRule("Plural-Forms: nplurals=3; plural=n+0+0+0+0;").FormOf(2), 2u);
}

// Each shipped catalogue's own header is what picks the forms: the languages
// whose rule differs from English's, each as its catalogue arrives.
TEST_F(InEnglishAfterwards, EachCatalogueBringsItsLanguagesRule) {
    const struct {
        const char* language;
        int forms;
        std::vector<std::pair<unsigned long, unsigned long>> choices;
    } cases[] = {
        {"en", 2, {{1, 0}, {2, 1}}},
        {"fr", 2, {{0, 0}, {1, 0}, {2, 1}}},
        {"pt_BR", 2, {{0, 0}, {1, 0}, {2, 1}}},
        {"pl", 3, {{1, 0}, {3, 1}, {5, 2}, {22, 1}}},
        {"ar", 6, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {11, 4}, {100, 5}}},
        {"ja", 1, {{1, 0}, {5, 0}}},
        // Hindi counts 0 with 1, as French does.
        {"hi", 2, {{0, 0}, {1, 0}, {2, 1}, {5, 1}}},
        {"zh_CN", 1, {{1, 0}, {5, 0}}},
    };
    const std::vector<std::string> shipped = TranslatedLanguages();
    for (const auto& c : cases) {
        if (c.language != std::string("en") && std::find(shipped.begin(), shipped.end(), c.language) == shipped.end())
            continue;
        SetLanguage(c.language);
        ASSERT_EQ(CurrentLanguage(), c.language);
        EXPECT_EQ(CurrentPluralRule().Forms(), c.forms) << c.language;
        for (const auto& [n, form] : c.choices)
            EXPECT_EQ(CurrentPluralRule().FormOf(n), form) << c.language << " n=" << n;
    }
}

TEST_F(InEnglishAfterwards, ACountTakesTheFormOfItsLanguage) {
    const char* one = "The last %1 set: %2 % to %3 %.";
    const char* many = "The last %1 sets: %2 % to %3 %.";
    SetLanguage("en");
    EXPECT_EQ(NTr(one, many, 1), one);
    EXPECT_EQ(NTr(one, many, 5), many);
    EXPECT_EQ(NTr(one, many, 0), many);
    SetLanguage("pl");
    EXPECT_STREQ(NTr(one, many, 1), "Ostatnia %1 seria: od %2 % do %3 %.");
    for (unsigned long n : {2ul, 3ul, 4ul, 22ul})
        EXPECT_STREQ(NTr(one, many, n), "Ostatnie %1 serie: od %2 % do %3 %.") << n;
    for (unsigned long n : {5ul, 12ul, 13ul, 0ul})
        EXPECT_STREQ(NTr(one, many, n), "Ostatnich %1 serii: od %2 % do %3 %.") << n;
    SetLanguage("pt");
    EXPECT_STREQ(NTr(one, many, 1), "A última %1 rodada: de %2 % a %3 %.");
    EXPECT_STREQ(NTr(one, many, 2), "As últimas %1 rodadas: de %2 % a %3 %.");
    // A text the catalogue lacks counts as English does.
    const char* lacking = "%1 apple";
    EXPECT_EQ(NTr(lacking, "%1 apples", 1), lacking);
    EXPECT_STREQ(NTr(lacking, "%1 apples", 3), "%1 apples");
}

TEST(Languages, ABrowserListGivesItsFirstLanguageTheGameHas) {
    EXPECT_EQ(FirstSupported({"sv-SE", "fr-FR", "de"}), "fr");
    EXPECT_EQ(FirstSupported({"pt-BR", "fr-FR", "de"}), "pt_BR");
    EXPECT_EQ(FirstSupported({"en-US", "de"}), "en");
    EXPECT_EQ(FirstSupported({"ko", "zh-Hant"}), "en");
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
        {"LANGUAGE before the locale", "", {{"LANGUAGE", "sv:es:de"}, {"LANG", "de_DE.UTF-8"}}, "es"},
        {"LANGUAGE naming a catalogue's country", "", {{"LANGUAGE", "sv:pt"}, {"LANG", "de_DE.UTF-8"}}, "pt_BR"},
        {"LANGUAGE with nothing the game has", "", {{"LANGUAGE", "sv:ko"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"LANGUAGE with empty items", "", {{"LANGUAGE", "::fr:"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {"LANGUAGE ignored under C", "", {{"LANGUAGE", "de"}, {"LANG", "C"}}, "en"},
        {"LANGUAGE ignored under C.UTF-8", "", {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}}, "en"},
        {"LANGUAGE ignored with no locale", "", {{"LANGUAGE", "de"}}, "en"},
        {"an English locale", "", {{"LANG", "en_GB.UTF-8"}}, "en"},
        {"a locale the game lacks", "", {{"LANG", "sv_SE.UTF-8"}}, "en"},
        {"a Polish locale", "", {{"LANG", "pl_PL.UTF-8"}}, "pl"},
        {"the setting over everything", "fr", {{"LANGUAGE", "de"}, {"LC_ALL", "es_ES.UTF-8"}}, "fr"},
        {"the setting under the C locale", "de", {{"LANG", "C"}}, "de"},
        {"a setting in English", "en", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"an unsupported setting is English", "sv", {{"LANG", "de_DE.UTF-8"}}, "en"},
        {"a setting of the language alone", "pt", {{"LANG", "de_DE.UTF-8"}}, "pt_BR"},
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
    SetLanguage("sv_SE");
    EXPECT_EQ(CurrentLanguage(), "en");
    const char* quit = "Quit";
    EXPECT_EQ(Tr(quit), quit);
}

// A front end's catalogues: what it was asked for, and the bytes it hands back.
class FakeCatalogues : public ICatalogues {
public:
    std::map<std::string, std::string> images;
    std::vector<std::string> asked;
    std::optional<std::string_view> Image(const std::string& language) override {
        asked.push_back(language);
        const auto found = images.find(language);
        if (found == images.end()) return std::nullopt;
        return std::string_view(found->second);
    }
};

std::string CompiledImage(const std::string& language) { return std::string(*CompiledCatalogues().Image(language)); }

// Every language the game names has its catalogue compiled in, and no other.
TEST(Catalogues, EachLanguageNamedHasItsCompiledImage) {
    for (const std::string& l : TranslatedLanguages())
        EXPECT_TRUE(CompiledCatalogues().Image(l).has_value()) << l;
    EXPECT_FALSE(CompiledCatalogues().Image("sv").has_value());
    EXPECT_FALSE(CompiledCatalogues().Image("en").has_value());
}

// The front end is asked for the chosen language's catalogue alone, by its
// catalogue's name, and its bytes translate as the compiled ones do.
TEST_F(InEnglishAfterwards, AFrontEndsCatalogueIsAskedForByTheLanguageChosen) {
    FakeCatalogues page;
    page.images["pl"] = CompiledImage("pl");
    EXPECT_TRUE(SetLanguage("pl-PL", page));
    EXPECT_EQ(page.asked, std::vector<std::string>{"pl"});
    EXPECT_EQ(CurrentLanguage(), "pl");
    EXPECT_STRNE(Tr("Start Round"), "Start Round");
    EXPECT_EQ(CurrentPluralRule().Forms(), 3);
    const std::string viaPage = Tr("Start Round");
    SetLanguage("pl");
    EXPECT_EQ(viaPage, Tr("Start Round"));

    // English and a language the game does not have ask for nothing.
    page.asked.clear();
    for (const char* english : {"en", "en_GB.UTF-8", "C", "sv_SE", ""}) {
        EXPECT_TRUE(SetLanguage(english, page)) << english;
        EXPECT_EQ(CurrentLanguage(), "en") << english;
    }
    EXPECT_EQ(page.asked, std::vector<std::string>{});
}

// A catalogue that cannot be had, or whose bytes are not one, leaves the
// game in English with English's plural rule, whatever language came before.
TEST_F(InEnglishAfterwards, ACatalogueThatCannotBeReadLeavesTheGameInEnglish) {
    const std::string german = CompiledImage("de");
    std::string noTables = german.substr(0, 28);  // the header alone: its tables lie beyond the end
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"none to be had", std::nullopt},
        {"empty", std::string()},
        {"a web page", std::string("<!DOCTYPE html><html><body>Not here</body></html>")},
        {"its magic number alone", german.substr(0, 4)},
        {"its tables cut off", noTables},
    };
    for (const auto& [what, image] : cases) {
        SetLanguage("ar");
        FakeCatalogues page;
        if (image) page.images["de"] = *image;
        EXPECT_FALSE(SetLanguage("de", page)) << what;
        EXPECT_EQ(CurrentLanguage(), "en") << what;
        EXPECT_STREQ(Tr("Quit"), "Quit") << what;
        EXPECT_EQ(CurrentPluralRule().Forms(), 2) << what;
        EXPECT_TRUE(CurrentTranslations().empty()) << what;
    }
}

}  // namespace
}  // namespace ossiby::testing
