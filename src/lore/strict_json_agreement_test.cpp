// Our JSON reader against the JSON library's own parser, on many texts made by changing bytes of
// valid documents: both must accept the same texts and read the same values. (The library skips
// a leading byte-order mark, which ours refuses; no text here begins with one.)

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

const std::vector<std::string> kSeeds = {
    R"({"format":"zanto-lore-entry","formatVersion":1,"language":"de-CH","entry":{"name":"Der Mondturm","keywords":"Turm, Mond","content":"Hoch \"oben\"\n\u00e4\ud83c\udf19"}})",
    R"({"format":"zanto-lore-catalog","formatVersion":1,"entries":[{"id":"mondturm-0001","sizeBytes":640,"downloads":12.5e1},{"id":"x","author":null,"ok":true,"no":false}]})",
    R"([0,-0,1,-1,0.5,-2.25E+3,1e-7,18446744073709551615,-9223372036854775808,123456789012345678901234567890])",
    R"({"a":{"b":{"c":[[],{},[{}],"\\\/\b\f\n\r\t"]}},"a":"last"})",
    " \t\r\n\"Grüße aus dem Tal\" \n",
};

// Bytes that matter to the grammar, and a few that do not belong in it.
constexpr std::string_view kAlphabet = "{}[]\",:-+.eE0123456789\\/bfnrtu aflsx\t\n\xC3\xA4\x01";

std::string mutate(std::string text, std::mt19937& random) {
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int change = 0; change < changes; ++change) {
        const auto byte = kAlphabet[random() % kAlphabet.size()];
        const std::size_t at = text.empty() ? 0 : random() % text.size();
        switch (random() % 3) {
            case 0:
                text.insert(at, 1, byte);
                break;
            case 1:
                if (!text.empty()) {
                    text.erase(at, 1);
                }
                break;
            default:
                if (!text.empty()) {
                    text[at] = byte;
                }
                break;
        }
    }
    return text;
}

TEST(StrictJsonAgreement, AcceptsAndReadsWhatTheLibraryDoes) {
    std::mt19937 random(20261217);
    int accepted = 0;
    for (int round = 0; round < 40'000; ++round) {
        const std::string text = mutate(kSeeds[random() % kSeeds.size()], random);
        const auto ours = parse_strict_json(text);
        const auto theirs = LoreJson::parse(text, nullptr, false);
        ASSERT_EQ(ours.has_value(), !theirs.is_discarded()) << ::testing::PrintToString(text);
        if (ours) {
            ASSERT_EQ(*ours, theirs) << ::testing::PrintToString(text);
            ++accepted;
        }
    }
    // Both kinds of text were met often enough to mean something.
    EXPECT_GT(accepted, 4'000);
    EXPECT_LT(accepted, 36'000);
}

}  // namespace
}  // namespace zanto::lore
