/*
 * Pins the limits of each text form from both sides: the shortest and longest accepted lengths,
 * one step beyond, and characters just outside the allowed set. The character functions are tested
 * with letters of one to four bytes, and the counting is compared with the core library's own
 * count.
 */
#include "lore/lore_text_rules.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/unicode_text.h"

namespace zanto::lore {
namespace {

std::string repeated(std::size_t count, const std::string& piece = "a") {
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        text += piece;
    }
    return text;
}

TEST(LoreTextRules, LoreIdsAreTrimmedAndChecked) {
    // E3 80 80 is the ideographic space U+3000, so trimming must cover Unicode blanks and not just
    // ASCII ones.
    EXPECT_EQ(validate_lore_id(" \t\xE3\x80\x80mondturm-0001\n"), "mondturm-0001");
    EXPECT_EQ(validate_lore_id(repeated(8)), repeated(8));
    EXPECT_EQ(validate_lore_id(repeated(80, "Z")), repeated(80, "Z"));
    EXPECT_FALSE(validate_lore_id(repeated(7)));
    EXPECT_FALSE(validate_lore_id(repeated(81)));
    EXPECT_FALSE(validate_lore_id("mond.turm-01"));
    EXPECT_FALSE(validate_lore_id("mondturm 0001"));
    EXPECT_FALSE(validate_lore_id("mondtürm-0001"));
}

// A tag and whether it must be accepted as given, outer blanks included.
struct TagCase {
    const char* tag;
    bool valid;
};

class LanguageTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(LanguageTags, FollowTheirPartRules) {
    EXPECT_EQ(is_valid_language_tag(GetParam().tag), GetParam().valid) << GetParam().tag;
}

INSTANTIATE_TEST_SUITE_P(
    Tags, LanguageTags,
    ::testing::Values(TagCase{"de", true}, TagCase{"de-DE", true}, TagCase{"zh-Hant-TW", true},
                      TagCase{"gsw", true}, TagCase{" en-gb ", true}, TagCase{"mul", true},
                      TagCase{"de-1996", true}, TagCase{"de_DE", false}, TagCase{"d", false},
                      TagCase{"deutsch", false}, TagCase{"en-", false}, TagCase{"-en", false},
                      TagCase{"en--gb", false}, TagCase{"e1", false}, TagCase{"en-x", false},
                      TagCase{"en-abcdefghi", false}, TagCase{"", false},
                      // 36 bytes: every part is fine, the whole is too long.
                      TagCase{"en-abcdefgh-abcdefgh-abcdefgh-abcdef", false}));

TEST(LoreTextRules, DeviceCodesHaveTheirLengthAndCharacters) {
    EXPECT_FALSE(is_valid_device_code(repeated(31)));
    EXPECT_TRUE(is_valid_device_code(repeated(32, "_")));
    EXPECT_TRUE(is_valid_device_code(repeated(160, "-")));
    EXPECT_FALSE(is_valid_device_code(repeated(161)));
    // 41 bytes, well within the range: the blank alone makes it fail, as device codes are not
    // trimmed.
    EXPECT_FALSE(is_valid_device_code(" " + repeated(40)));
    EXPECT_FALSE(is_valid_device_code(repeated(39) + "."));
}

TEST(LoreTextRules, UserCodesAreNineUpperCaseCharacters) {
    EXPECT_TRUE(is_valid_user_code("WXYZ-2345"));
    EXPECT_TRUE(is_valid_user_code("A1B2C3D4E"));
    EXPECT_FALSE(is_valid_user_code("wxyz-2345"));
    EXPECT_FALSE(is_valid_user_code("WXYZ_2345"));
    EXPECT_FALSE(is_valid_user_code("WXYZ-234"));
    EXPECT_FALSE(is_valid_user_code("WXYZ-23456"));
}

TEST(LoreTextRules, AccessTokensCarryThePrefixAndTheirLength) {
    // The prefix has 6 bytes, so 32 more reach the minimum of 38 and 154 more the maximum of 160.
    EXPECT_TRUE(is_valid_access_token("zanto_" + repeated(32)));
    EXPECT_TRUE(is_valid_access_token("zanto_" + repeated(8, "Ab9_-")));
    EXPECT_TRUE(is_valid_access_token("zanto_" + repeated(154)));
    EXPECT_FALSE(is_valid_access_token("zanto_" + repeated(155)));
    EXPECT_FALSE(is_valid_access_token("zanto_" + repeated(31)));
    // 46 bytes of allowed characters, so only the wrong prefix can refuse it.
    EXPECT_FALSE(is_valid_access_token("lorex_" + repeated(40)));
    EXPECT_FALSE(is_valid_access_token("zanto_" + repeated(39) + "."));
}

TEST(LoreTextRules, CharactersAreScalarValues) {
    // 2 + 2 + 2 + 3 + 4 = 13 bytes, so both the block of eight and the bytes left over are
    // counted.
    EXPECT_EQ(count_characters("äöü€😀"), 5U);
    // Counted eight bytes at a time: every split of a character across two blocks counts once.
    std::string mixed;
    for (const std::string_view piece : {"a", "ä", "€", "😀", "bc", "\x7F", "ü😀€"}) {
        mixed += piece;
        // Starting one byte later each time shifts the characters against the block borders.
        for (std::size_t start = 0; start < mixed.size(); ++start) {
            const std::string_view text = std::string_view(mixed).substr(start);
            // A start inside a character would not be valid UTF-8, which count_characters
            // requires.
            if ((static_cast<unsigned char>(text.front()) & 0xC0) != 0x80) {
                EXPECT_EQ(count_characters(text), core::count_scalar_values(text)) << text;
            }
        }
    }
    // The four characters fill 9 bytes, and the cut falls right before the emoji.
    EXPECT_EQ(first_characters("äöü€😀x", 4), "äöü€");
    EXPECT_EQ(first_characters("äö", 600), "äö");
    EXPECT_EQ(first_characters("", 3), "");
}

}  // namespace
}  // namespace zanto::lore
