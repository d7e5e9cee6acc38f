/*
 * Checks utf8_parts in two ways: a table of small texts with the exact parts expected, and one
 * long mixed text cut at several limits. The table pins where each cut falls. The long text is
 * joined again, which shows that no byte is lost or repeated.
 */
#include "core/text_parts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zanto::core {
namespace {

struct PartsCase {
    std::string name;
    std::string text;
    std::size_t most_bytes;
    std::vector<std::string> parts;
};

class Utf8PartsTest : public testing::TestWithParam<PartsCase> {};

TEST_P(Utf8PartsTest, CutsOnlyBetweenCharacters) {
    const PartsCase& param = GetParam();
    const auto parts = utf8_parts(param.text, param.most_bytes);
    // In "ab€cd" with a limit of 4, byte 4 is the last byte of €, so the cut moves back to 2. The
    // rest, "€cd", is five bytes and splits after "c".
    EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.end()), param.parts);
}

// ü is two bytes, € three and 😀 four: each case puts a cut inside one.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8PartsTest,
    testing::Values(PartsCase{"empty", "", 4, {""}},
                    PartsCase{"shorter_than_a_part", "abc", 4, {"abc"}},
                    PartsCase{"exactly_one_part", "abcd", 4, {"abcd"}},
                    PartsCase{"ascii_with_a_rest", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
                    PartsCase{"two_byte_character_on_the_cut", "abcüd", 4, {"abc", "üd"}},
                    PartsCase{"three_byte_character_on_the_cut", "ab€cd", 4, {"ab", "€c", "d"}},
                    PartsCase{"four_byte_characters", "a😀😀", 4, {"a", "😀", "😀"}},
                    PartsCase{"character_ending_on_the_cut", "abücdü", 4, {"abü", "cdü"}}),
    [](const testing::TestParamInfo<PartsCase>& test) { return test.param.name; });

TEST(Utf8Parts, PartsJoinToTheTextAndRespectTheirLimit) {
    std::string text;
    for (int index = 0; index < 1000; ++index) {
        // Each round adds 16 bytes, so the text is 16000 bytes long and exceeds every limit below.
        text += "Mühle € 😀 ";
    }
    for (const std::size_t most_bytes :
         {std::size_t{4}, std::size_t{5}, std::size_t{7}, std::size_t{1024}}) {
        std::string joined;
        for (const std::string_view part : utf8_parts(text, most_bytes)) {
            EXPECT_LE(part.size(), most_bytes);
            // A cut moves back three bytes at most, so with a limit of 4 a part still has one
            // byte.
            EXPECT_FALSE(part.empty());
            joined += part;
        }
        EXPECT_EQ(joined, text) << most_bytes;
    }
}

}  // namespace
}  // namespace zanto::core
