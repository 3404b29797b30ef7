// The class link's texts in every language.
#include <gtest/gtest.h>

#include "core/class_link.h"
#include "core/design.h"
#include "runtime/translate.h"

namespace ossiby::testing {
namespace {

// A translation without the number's place would show the text alone.
TEST(ClassLink, EveryLanguageKeepsThePlaceOfTheClassNumber) {
    for (const std::string& language : TranslatedLanguages()) {
        SetLanguage(language);
        const ClassLinkWords words = TheClassLinkWords();
        EXPECT_NE(words.classNumber, "Class number: %1") << language;
        EXPECT_NE(words.classNumber.find("%1"), std::string::npos) << language;
        // From the right, the number's place isolated left to right.
        EXPECT_EQ(words.classNumber.find("\u2066%1\u2069") != std::string::npos, RightToLeft(language)) << language;
    }
    SetLanguage("en");
}

}  // namespace
}  // namespace ossiby::testing
