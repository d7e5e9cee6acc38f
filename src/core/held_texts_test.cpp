/*
 * Checks that parts held under a text's number come back joined in the order they arrived, with
 * the part given at the take added last. Each test holds its parts first and takes the text
 * afterwards. Sizes that must cross a block boundary are computed from kBlockBytes.
 */
#include "core/held_texts.h"

#include <cstddef>
#include <deque>
#include <string>

#include <gtest/gtest.h>

namespace zanto::core {
namespace {

std::string joined(const std::deque<std::string>& blocks) {
    std::string text;
    for (const std::string& block : blocks) {
        text += block;
    }
    return text;
}

TEST(HeldTexts, JoinsEachTextFromItsOwnPartsWhateverTheirInterleaving) {
    HeldTexts held;
    // Numbers shift by one between the two calls: what is held here as text 2 is taken below with
    // index 1.
    held.hold(2, "Müh");
    held.hold(0, R"({"ids":)");
    held.hold(2, "le");
    held.hold(0, R"(["a",)");
    // Text 1 came whole with the call; text 3 had nothing ahead either.
    EXPECT_EQ(held.take_text(1, " am Fluss"), "Mühle am Fluss");
    EXPECT_EQ(held.take_text(0, "kurz"), "kurz");
    EXPECT_EQ(held.take_text(2, ""), "");
    EXPECT_EQ(joined(held.take_arguments(R"("b"]})")), R"({"ids":["a","b"]})");
}

TEST(HeldTexts, GathersArgumentPartsIntoFewLargeBlocks) {
    HeldTexts held;
    const std::string part(std::size_t{1} << 20, 'x');
    // 2 * 32 MiB / 1 MiB + 1 = 65 parts: 64 fill two blocks exactly and the last one opens a
    // third.
    const std::size_t parts = 2 * HeldTexts::kBlockBytes / part.size() + 1;
    for (std::size_t index = 0; index < parts; ++index) {
        held.hold(0, part);
    }
    const std::deque<std::string> blocks = held.take_arguments("}");
    // Two full blocks, one with the last held part, then the call's own.
    ASSERT_EQ(blocks.size(), 4U);
    EXPECT_EQ(blocks[0].size(), HeldTexts::kBlockBytes);
    EXPECT_EQ(blocks[1].size(), HeldTexts::kBlockBytes);
    EXPECT_EQ(joined(blocks), std::string(parts * part.size(), 'x') + "}");
}

TEST(HeldTexts, JoinsATextOfManyBlocksInOrder) {
    HeldTexts held;
    const std::size_t part_bytes = std::size_t{1} << 20;
    const std::size_t parts = HeldTexts::kBlockBytes / part_bytes + 2;
    std::string expected;
    for (std::size_t index = 0; index < parts; ++index) {
        // Neighbouring parts differ in their letter, so two swapped parts would show in the
        // comparison.
        const std::string part(part_bytes, static_cast<char>('a' + index % 26));
        held.hold(1, part);
        expected += part;
    }
    EXPECT_EQ(held.take_text(0, "!"), expected + "!");
    // Taking a text also empties it: a second take gives only its own last part.
    EXPECT_EQ(held.take_text(0, "neu"), "neu");
}

TEST(HeldTexts, KeepsAPartLargerThanABlockWhole) {
    HeldTexts held;
    const std::string part(HeldTexts::kBlockBytes + 3, 'y');
    held.hold(0, "[");
    held.hold(0, part);
    EXPECT_EQ(joined(held.take_arguments("]")), "[" + part + "]");
}

}  // namespace
}  // namespace zanto::core
