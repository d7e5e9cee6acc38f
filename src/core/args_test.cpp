#include "core/args.h"

#include <gtest/gtest.h>

namespace zanto::core {
namespace {

struct StringArgCase {
    const char* args;
    const char* error;
};

class StringArgTest : public ::testing::TestWithParam<StringArgCase> {};

TEST_P(StringArgTest, NamesTheKeyTheCommandAndTheReason) {
    const Json object = Json::parse(GetParam().args);
    const auto value = Args("save_state", object).string("key");
    ASSERT_FALSE(value);
    EXPECT_EQ(value.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, StringArgTest,
    ::testing::Values(
        StringArgCase{R"({})",
                      "invalid args `key` for command `save_state`: command save_state missing "
                      "required key key"},
        StringArgCase{R"({"Key":"a"})",
                      "invalid args `key` for command `save_state`: command save_state missing "
                      "required key key"},
        StringArgCase{R"({"key":5})",
                      "invalid args `key` for command `save_state`: invalid type: integer `5`, "
                      "expected a string"},
        StringArgCase{R"({"key":-1.5})",
                      "invalid args `key` for command `save_state`: invalid type: floating point "
                      "`-1.5`, expected a string"},
        StringArgCase{R"({"key":null})",
                      "invalid args `key` for command `save_state`: invalid type: null, expected "
                      "a string"},
        StringArgCase{R"({"key":true})",
                      "invalid args `key` for command `save_state`: invalid type: boolean `true`, "
                      "expected a string"},
        StringArgCase{R"({"key":["a"]})",
                      "invalid args `key` for command `save_state`: invalid type: sequence, "
                      "expected a string"},
        StringArgCase{R"({"key":{"a":1}})",
                      "invalid args `key` for command `save_state`: invalid type: map, expected a "
                      "string"}));

TEST(Args, ReadsAStringMemberAndIgnoresOthers) {
    const Json object = Json::parse(R"({"other":1,"key":"ä \"x\""})");
    const auto value = Args("get_state", object).string("key");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, "ä \"x\"");
}

}  // namespace
}  // namespace zanto::core
