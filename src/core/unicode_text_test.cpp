/*
 * Pins down the shared text rules with byte sequences at their limits. Two tables drive decoding
 * and counting, and both also check is_valid_utf8, so the three views of what is well-formed must
 * agree. The remaining tests cover trimming, splitting and ASCII case with literals, which outlive
 * the views the functions return.
 */
#include "core/unicode_text.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zanto::core {
namespace {

struct LossyCase {
    std::string bytes;
    std::string text;
};

class DecodeUtf8Lossy : public ::testing::TestWithParam<LossyCase> {};

TEST_P(DecodeUtf8Lossy, ReplacesEachMaximalIllFormedPartOnce) {
    EXPECT_EQ(decode_utf8_lossy(GetParam().bytes), GetParam().text);
    // Decoding leaves a text unchanged exactly when it is valid, because each ill-formed part is
    // replaced by different bytes.
    EXPECT_EQ(is_valid_utf8(GetParam().bytes), GetParam().bytes == GetParam().text);
}

// Some literals are split in two because a hex escape takes every hex digit that follows: "\xFFb"
// would be read as one escape. In ED A0 80 the lead byte fails alone, and the two stray
// continuation bytes then fail one by one, hence three replacements.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8Lossy,
    ::testing::Values(LossyCase{"plain ümlaut 😀", "plain ümlaut 😀"},
                      LossyCase{"a\xFF"
                                "b",
                                "a\uFFFD"
                                "b"},
                      // A truncated four-byte sequence is one ill-formed part, not three.
                      LossyCase{"\xF0\x9F\x98", "\uFFFD"},
                      LossyCase{"\xF0\x9F\x98"
                                "x",
                                "\uFFFD"
                                "x"},
                      // Overlong forms and surrogates break at the second byte.
                      LossyCase{"\xC0\xAF", "\uFFFD\uFFFD"},
                      LossyCase{"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
                      LossyCase{"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                      LossyCase{"\x80", "\uFFFD"}, LossyCase{"", ""}));

struct CountCase {
    std::string bytes;
    std::optional<std::size_t> scalar_values;
    // As a web page counts the text: a character above U+FFFF is two UTF-16 units.
    std::optional<std::size_t> utf16_units;
};

class CountScalarValues : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountScalarValues, CountsWellFormedTextOnly) {
    EXPECT_EQ(count_scalar_values(GetParam().bytes), GetParam().scalar_values);
    EXPECT_EQ(count_utf16_units(GetParam().bytes), GetParam().utf16_units);
    EXPECT_EQ(is_valid_utf8(GetParam().bytes), GetParam().scalar_values.has_value());
}

// No count at all, which differs from the count of 0 for an empty text.
constexpr std::optional<std::size_t> kInvalid = std::nullopt;

// The 34 ASCII characters pass as four blocks of eight and two single bytes. "ab 😀😀 cdefgh €" has
// 14 scalar values, and its two emoji add one UTF-16 unit each, giving 16.
INSTANTIATE_TEST_SUITE_P(
    Texts, CountScalarValues,
    ::testing::Values(CountCase{"", 0, 0}, CountCase{"plain ascii text longer than eight", 34, 34},
                      CountCase{"Grüße", 5, 5}, CountCase{"äöüäöüäöüä", 10, 10},
                      CountCase{"\xF0\x9F\x98\x80 smile", 7, 8},
                      CountCase{"\xF4\x8F\xBF\xBF", 1, 2}, CountCase{"\xEF\xBF\xBF", 1, 1},
                      CountCase{"ab 😀😀 cdefgh €", 14, 16},
                      CountCase{"\xC3", kInvalid, kInvalid},              // cut short
                      CountCase{"\xC0\xAF", kInvalid, kInvalid},          // overlong "/"
                      CountCase{"\xE0\x80\xAF", kInvalid, kInvalid},      // overlong "/"
                      CountCase{"\xED\xA0\x80", kInvalid, kInvalid},      // surrogate
                      CountCase{"\xF4\x90\x80\x80", kInvalid, kInvalid},  // above U+10FFFF
                      CountCase{"12345678\xFF", kInvalid, kInvalid},      // after an ASCII block
                      CountCase{"1234\xFF_678", kInvalid, kInvalid},      // within one
                      CountCase{"\x80", kInvalid, kInvalid}));

TEST(TrimUnicodeWhitespace, RemovesEveryWhiteSpaceCharacterAtBothEndsOnly) {
    EXPECT_EQ(trim_unicode_whitespace(" \t\r\n\u00A0\u2003a b\u3000\u2029\u0085\v\f"), "a b");
    // U+200B comes just after the range of wide spaces and is not white space, despite its name.
    EXPECT_EQ(trim_unicode_whitespace("\u200Bzero-width stays\u200B"),
              "\u200Bzero-width stays\u200B");
    // The ill-formed byte stops the scan from either side, while the blanks around it go.
    EXPECT_EQ(trim_unicode_whitespace(" \xFF "), "\xFF");
    // The forward scan uses up the whole text, so the backward one has nothing to do.
    EXPECT_EQ(trim_unicode_whitespace("\u2002\u2002"), "");
}

TEST(SplitAtUnicodeWhitespace, GivesThePiecesBetweenRuns) {
    // The no-break space separates pieces too, and the two line feeds form a single run.
    EXPECT_EQ(split_at_unicode_whitespace("  --a,\u00A0--b\n\n--c "),
              (std::vector<std::string_view>{"--a,", "--b", "--c"}));
    EXPECT_TRUE(split_at_unicode_whitespace(" \u3000 ").empty());
}

TEST(SplitLines, EndsLinesAtLineFeedsAndDropsTheCarriageReturnBeforeOne) {
    // The empty line is kept, and the "\r" inside "b\rc" stays because no "\n" follows it.
    EXPECT_EQ(split_lines("a\r\n\nb\rc\nlast"),
              (std::vector<std::string_view>{"a", "", "b\rc", "last"}));
    EXPECT_EQ(split_lines("one\n"), (std::vector<std::string_view>{"one"}));
    EXPECT_TRUE(split_lines("").empty());
}

TEST(AsciiCase, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(ascii_lower("--ContextSize ÄÖ"), "--contextsize ÄÖ");
    EXPECT_TRUE(equals_ignoring_ascii_case("GeForce RTX", "geforce rtx"));
    // The two letters differ in their second UTF-8 byte, which lies outside A..Z and is compared
    // as it is.
    EXPECT_FALSE(equals_ignoring_ascii_case("Ä", "ä"));
    EXPECT_FALSE(equals_ignoring_ascii_case("ab", "abc"));
}

}  // namespace
}  // namespace zanto::core
