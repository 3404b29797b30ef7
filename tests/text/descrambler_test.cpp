// Unit tests for the text descrambler: per-character bands, limits, error order and round trips.
#include "text/descrambler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>

#include "runtime/errors.h"
#include "tests/text/encipher.h"

namespace ossiby {
namespace {

using ossiby::testing::Encipher;

const std::string kErrorText =
    "qErr:Invalid char in result.. changes needed in Oxlarn.";

std::string Chars(std::initializer_list<int> codes) {
    std::string text;
    for (const int code : codes) text.push_back(static_cast<char>(code));
    return text;
}

enum class Outcome { kChar, kErrorText, kRangeError };

struct CharCase {
    int cipher;
    int key;
    Outcome outcome;
    int code;  // the one result character, for kChar only
};

// One cipher character against a one-character key. Codes above 127 are in
// the table so that treating char as signed shows up.
TEST(DescrambleTest, SingleCharacterFollowsTheBandOfItsDifference) {
    const CharCase cases[] = {
        // d = cipher - key below -95: the sum leaves the cell downwards.
        {32, 255, Outcome::kRangeError, 0},  // d = -223
        {32, 128, Outcome::kRangeError, 0},  // d = -96
        // -95..-1 wraps round to d + 127.
        {32, 127, Outcome::kChar, 32},  // d = -95
        {128, 223, Outcome::kChar, 32},  // d = -95
        {32, 33, Outcome::kChar, 126},  // d = -1
        // 0..94 gives d + 32.
        {32, 32, Outcome::kChar, 32},    // d = 0
        {200, 200, Outcome::kChar, 32},  // d = 0
        {126, 32, Outcome::kChar, 126},  // d = 94
        {255, 161, Outcome::kChar, 126},  // d = 94
        // 95..160 lands on 127..192, which is not printable.
        {127, 32, Outcome::kErrorText, 0},  // d = 95
        {192, 32, Outcome::kErrorText, 0},  // d = 160
        // Above 160 the sum leaves the cell upwards.
        {193, 32, Outcome::kRangeError, 0},  // d = 161
        {255, 32, Outcome::kRangeError, 0},  // d = 223
        // Characters below blank do not fit their cells at all. The partners
        // are picked so that a cell wrapping round instead would still give
        // a sum in range.
        {31, 127, Outcome::kRangeError, 0},
        {0, 255, Outcome::kRangeError, 0},
        {255, 31, Outcome::kRangeError, 0},
        {255, 0, Outcome::kRangeError, 0},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE("cipher " + std::to_string(c.cipher) + ", key " +
                     std::to_string(c.key));
        const std::string key = Chars({c.key});
        const std::string cipher = Chars({c.cipher});
        switch (c.outcome) {
            case Outcome::kChar:
                EXPECT_EQ(Descramble(key, cipher), Chars({c.code}));
                break;
            case Outcome::kErrorText:
                EXPECT_EQ(Descramble(key, cipher), kErrorText);
                break;
            case Outcome::kRangeError:
                EXPECT_THROW(Descramble(key, cipher), ERangeError);
                break;
        }
    }
}

TEST(DescrambleTest, KeyIsReadFromItsSecondCharacterAndWraps) {
    // Shifts of 0, 1 and 2 on a cipher of 'd': character 1 takes the key's
    // second character, character 3 (= L) its first, character 4 wraps.
    EXPECT_EQ(Descramble(" !\"", "ddddd"), "cbdcb");
    // A one-character key shifts every character alike.
    EXPECT_EQ(Descramble("!", "ddd"), "ccc");
}

TEST(DescrambleTest, UnprintableCharacterAnywhereReplacesTheWholeResult) {
    EXPECT_EQ(Descramble(" ", Chars({'H', 'i', 127})), kErrorText);
    EXPECT_EQ(Descramble(" ", Chars({127, 'H', 'i'})), kErrorText);
    EXPECT_STREQ(kDescrambleErrorText, kErrorText.c_str());
}

TEST(DescrambleTest, RangeErrorLaterInTheTextWinsOverTheErrorText) {
    // The first character alone would give the error text, but every
    // character goes through the sum before any result is looked at.
    EXPECT_THROW(Descramble(" ", Chars({127, 255})), ERangeError);
    EXPECT_THROW(Descramble(" ", Chars({'a', 'b', 0})), ERangeError);
}

TEST(DescrambleTest, LengthLimitsBlameTheKeyFirst) {
    const std::string k255(255, 'a');
    const std::string k256(256, 'a');
    const std::string c255(255, 'a');
    const std::string c256(256, 'a');
    // A too-long key fails even when there is nothing to decipher.
    EXPECT_THROW(Descramble(k256, ""), ERangeError);
    EXPECT_THROW(Descramble(k256, c256), ERangeError);
    EXPECT_THROW(Descramble(k255, c256), ERangeError);
    // The length check comes before the empty key is divided by.
    EXPECT_THROW(Descramble("", c256), ERangeError);
    EXPECT_EQ(Descramble(k255, c255), std::string(255, ' '));
}

TEST(DescrambleTest, EmptyCipherGivesEmptyTextForAnyKeyUpTo255) {
    // Control characters in the key prove it is never read.
    for (std::size_t length = 0; length <= 255; ++length) {
        SCOPED_TRACE("key length " + std::to_string(length));
        EXPECT_EQ(Descramble(std::string(length, '\x01'), ""), "");
    }
}

TEST(DescrambleTest, EmptyKeyDividesByZeroOnlyAfterTheCipherIsChecked) {
    EXPECT_THROW(Descramble("", "a"), EDivByZero);
    EXPECT_THROW(Descramble("", std::string(255, '~')), EDivByZero);
    // The bad character is last: the whole cipher is checked before the
    // first key character is wanted.
    EXPECT_THROW(Descramble("", Chars({'a', 'b', 31})), ERangeError);
}

TEST(DescrambleTest, BlanksWithBlankKeyStayBlanks) {
    for (const std::size_t keyLength : {1u, 2u, 43u, 255u}) {
        for (const std::size_t length : {1u, 44u, 255u}) {
            SCOPED_TRACE(std::to_string(keyLength) + " / " +
                         std::to_string(length));
            EXPECT_EQ(Descramble(std::string(keyLength, ' '),
                                 std::string(length, ' ')),
                      std::string(length, ' '));
        }
    }
}

TEST(DescrambleTest, RoundTripsRandomPrintableTexts) {
    std::mt19937 random(20240611u);
    const auto printable = [&random](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(32 + random() % 95));
        }
        return text;
    };
    for (int trial = 0; trial < 2000; ++trial) {
        // The first trials pin both ends of the lengths; the rest are random.
        const std::size_t keyLength =
            trial < 4 ? (trial % 2 == 0 ? 1 : 255) : 1 + random() % 255;
        const std::size_t length =
            trial < 4 ? (trial < 2 ? 1 : 255) : 1 + random() % 255;
        const std::string key = printable(keyLength);
        const std::string plain = printable(length);
        ASSERT_EQ(Descramble(key, Encipher(key, plain)), plain)
            << "trial " << trial << ", key \"" << key << "\"";
    }
}

TEST(ContactLineTest, StoredLineDeciphersToTheCredit) {
    const std::size_t length = std::strlen(kStoredContactLine);
    ASSERT_EQ(length, 22u);
    for (std::size_t i = 0; i < length; ++i) {
        const auto code = static_cast<unsigned char>(kStoredContactLine[i]);
        EXPECT_TRUE(code >= 32 && code <= 126) << "character " << i + 1;
    }
    EXPECT_EQ(ContactLine(kStoredContactLine), "Game by Tam Orrelwick.");
}

}  // namespace
}  // namespace ossiby
