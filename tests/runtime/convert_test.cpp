// Whole-number conversion: exactly the accepted forms, and the default title.
#include <gtest/gtest.h>

#include "runtime/convert.h"

namespace ossiby {
namespace {

struct Case {
    const char* text;
    bool valid;
    std::int32_t value;
};

TEST(TryStrToInt, AcceptsExactlyTheDocumentedForms) {
    const Case cases[] = {
        {"7", true, 7},
        {" 7", true, 7},
        {"   7", true, 7},
        {"+007", true, 7},
        {"-12", true, -12},
        {"-0", true, 0},
        {"$10", true, 16},
        {"$ff", true, 255},
        {"x1f", true, 31},
        {"X1F", true, 31},
        {"0x10", true, 16},
        {"0X7fffffff", true, INT32_MAX},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"  $0a", true, 10},
        {"7 ", false, 0},        // nothing may follow the last digit
        {"", false, 0},
        {"   ", false, 0},       // blanks only
        {"-", false, 0},         // a lone sign
        {"+", false, 0},
        {"$", false, 0},         // a lone prefix
        {"0x", false, 0},
        {"x", false, 0},
        {"abc", false, 0},
        {"\t7", false, 0},       // only character 32 counts as a blank
        {"+ 7", false, 0},       // the sign must touch the digits
        {"-$10", false, 0},      // no sign before hexadecimal
        {"+0x1", false, 0},
        {"1e3", false, 0},
        {"1.5", false, 0},
        {"$g", false, 0},
        {"12a", false, 0},
        {"2147483648", false, 0},   // outside the 32-bit range
        {"-2147483649", false, 0},
        {"$80000000", false, 0},    // hexadecimal above 7FFFFFFF is out of range too
        {"$FFFFFFFFF", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        const auto v = TryStrToInt(c.text);
        ASSERT_EQ(v.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*v, c.value);
        }
    }
}

TEST(TryStrToInt, NulInsideTheTextIsNotADigit) {
    EXPECT_FALSE(TryStrToInt(std::string_view("1\0" "2", 3)).has_value());
}

TEST(DefaultApplicationTitle, IsTheFileNameCutAtTheFirstFullStopInLowerCaseAfterTheFirstLetter) {
    EXPECT_EQ(DefaultApplicationTitle("ossiby"), "ossiby");
    EXPECT_EQ(DefaultApplicationTitle("/usr/games/ossiby"), "ossiby");
    EXPECT_EQ(DefaultApplicationTitle("./build/OSSIBY.bin.old"), "Ossiby");
    EXPECT_EQ(DefaultApplicationTitle("Arith.Game"), "Arith");
}

}  // namespace
}  // namespace ossiby
