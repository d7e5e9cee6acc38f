/*
 * Runs count_scalar_values over well-formed and malformed byte strings, one test per case, and
 * checks that trimming touches only the ends of a text. An expected nullopt means the whole text
 * is refused, even when its start is valid.
 */
#include "protection/utf8.h"

#include <gtest/gtest.h>

#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

struct Utf8Case {
    std::string bytes;
    std::optional<std::size_t> scalar_values;
};

class Utf8Count : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Count, CountsScalarValuesOfWellFormedTextOnly) {
    EXPECT_EQ(count_scalar_values(bytes_of(GetParam().bytes)), GetParam().scalar_values);
}

// The 34-character text takes both paths of the scan: four blocks of eight, then two single bytes.
// In "12345678\xFF" the block is counted first, and the bad byte must still discard that count.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Count,
    ::testing::Values(Utf8Case{"", 0}, Utf8Case{"plain ascii text longer than eight", 34},
                      Utf8Case{"Grüße", 5}, Utf8Case{"äöüäöüäöüä", 10},
                      Utf8Case{"\xF0\x9F\x98\x80 smile", 7}, Utf8Case{"\xF4\x8F\xBF\xBF", 1},
                      Utf8Case{"\xC3", std::nullopt},              // cut short
                      Utf8Case{"\xC0\xAF", std::nullopt},          // overlong "/"
                      Utf8Case{"\xE0\x80\xAF", std::nullopt},      // overlong "/"
                      Utf8Case{"\xED\xA0\x80", std::nullopt},      // surrogate
                      Utf8Case{"\xF4\x90\x80\x80", std::nullopt},  // above U+10FFFF
                      Utf8Case{"12345678\xFF", std::nullopt},      // after an ASCII block
                      Utf8Case{"\x80", std::nullopt}));

TEST(Utf8, TrimsUnicodeWhiteSpaceAtBothEndsOnly) {
    EXPECT_EQ(trim_unicode_white_space(" \t\r\n\xC2\xA0\xE3\x80\x80key \xE2\x80\xA8 key\n\v\f"),
              "key \xE2\x80\xA8 key");
    // E2 80 8B directly follows E2 80 8A, the last space of that run in the table.
    EXPECT_EQ(trim_unicode_white_space("\xE2\x80\x8B"
                                       "key"),
              "\xE2\x80\x8B"
              "key")
        << "a zero-width space is not white space";
    EXPECT_EQ(trim_unicode_white_space(" \n "), "");
}

}  // namespace
}  // namespace zanto::protection
