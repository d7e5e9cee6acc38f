/*
 * Checks the decoding of launch options and of 32-bit unsigned numbers, both for accepted values
 * and for the exact error texts. The first tests cover the object form, missing members and the
 * array form. The refused launch options are a table of JSON and reason that one parameterised
 * test runs through, so a new refusal needs just one more row.
 */
#include "kobold/launch_options.h"

#include <string>

#include <gtest/gtest.h>

namespace zanto::kobold {
namespace {

using core::Json;

// The values sit at edges: 65535 is the largest u16, a negative layer count passes because only
// the integer type limits it, and the blanks around a.json stay because decoding does not trim.
TEST(DecodeLaunchOptions, ReadsObjectsByNameAndIgnoresOtherMembers) {
    const auto options = decode_launch_options(Json::parse(R"({
        "compatibility": "noavx2", "backend": "cuda", "gpuLayers": -3, "threads": 65535,
        "batchSize": null, "chatTemplate": {"mode": "manual", "adapterPath": " a.json "},
        "future": true})"));
    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(options->backend, "cuda");
    EXPECT_EQ(options->gpu_layers, -3);
    EXPECT_EQ(options->threads, 65535);
    EXPECT_EQ(options->batch_size, std::nullopt);
    EXPECT_EQ(options->compatibility, "noavx2");
    EXPECT_EQ(options->chat_template.mode, "manual");
    EXPECT_EQ(options->chat_template.adapter_path, " a.json ");
}

// Missing numbers become none, not 0, so they stay apart from a given 0.
TEST(DecodeLaunchOptions, LeavesMissingNumbersAndTemplateToTheirDefaults) {
    const auto options =
        decode_launch_options(Json::parse(R"({"backend": "auto", "compatibility": "normal"})"));
    ASSERT_TRUE(options) << options.error();
    EXPECT_FALSE(options->gpu_layers || options->threads || options->batch_size);
    EXPECT_EQ(options->chat_template.mode, "auto");
    EXPECT_EQ(options->chat_template.adapter_path, "");
}

// Five entries stop after compatibility and leave the template at "auto"; the sixth entry is
// itself in array form, [mode, adapterPath].
TEST(DecodeLaunchOptions, ReadsTheArrayFormWithOrWithoutTheTemplate) {
    const auto short_form =
        decode_launch_options(Json::parse(R"(["vulkan", 12, null, 512, "failsafe"])"));
    ASSERT_TRUE(short_form) << short_form.error();
    EXPECT_EQ(short_form->gpu_layers, 12);
    EXPECT_EQ(short_form->batch_size, 512);
    EXPECT_EQ(short_form->chat_template.mode, "auto");

    const auto full =
        decode_launch_options(Json::parse(R"(["cpu", null, 4, null, "normal", ["jinja", ""]])"));
    ASSERT_TRUE(full) << full.error();
    EXPECT_EQ(full->threads, 4);
    EXPECT_EQ(full->chat_template.mode, "jinja");
}

// One input and the whole error text expected for it.
struct RefusedCase {
    const char* json;
    const char* reason;
};

class RefusedLaunchOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLaunchOptions, NamesWhyInTheArgumentErrorStyle) {
    const auto options = decode_launch_options(Json::parse(GetParam().json));
    ASSERT_FALSE(options);
    EXPECT_EQ(options.error(), GetParam().reason);
}

// Each row breaks one rule. 2147483648 is one above the largest i32, and 1.5 fails by type before
// its range is looked at. A null chatTemplate is refused although a missing one is allowed. Four
// entries are below the minimum of five, and the text names the full form of 6 elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLaunchOptions,
    ::testing::Values(
        RefusedCase{R"({"compatibility": "normal"})", "missing field `backend`"},
        RefusedCase{R"({"backend": "cpu"})", "missing field `compatibility`"},
        RefusedCase{R"({"backend": 1, "compatibility": "normal"})",
                    "invalid type: integer `1`, expected a string"},
        RefusedCase{R"({"backend": "cpu", "compatibility": "normal", "threads": 65536})",
                    "invalid value: integer `65536`, expected u16"},
        RefusedCase{R"({"backend": "cpu", "compatibility": "normal", "threads": -1})",
                    "invalid value: integer `-1`, expected u16"},
        RefusedCase{R"({"backend": "cpu", "compatibility": "normal", "gpuLayers": 2147483648})",
                    "invalid value: integer `2147483648`, expected i32"},
        RefusedCase{R"({"backend": "cpu", "compatibility": "normal", "batchSize": 1.5})",
                    "invalid type: floating point `1.5`, expected i32"},
        RefusedCase{R"({"backend": "cpu", "compatibility": "normal", "chatTemplate": null})",
                    "invalid type: null, expected struct ChatTemplateOptions"},
        RefusedCase{
            R"({"backend": "cpu", "compatibility": "normal", "chatTemplate": {"mode": "auto"}})",
            "missing field `adapterPath`"},
        RefusedCase{R"(["cpu", null, null, null])",
                    "invalid length 4, expected struct KoboldLaunchOptions with 6 elements"},
        RefusedCase{R"(["cpu", null, null, null, "normal", ["auto", ""], 7])",
                    "invalid length 7, expected fewer elements in array"},
        RefusedCase{R"(["cpu", null, null, null, "normal", ["auto"]])",
                    "invalid length 1, expected struct ChatTemplateOptions with 2 elements"},
        RefusedCase{R"("cpu")",
                    "invalid type: string \"cpu\", expected struct KoboldLaunchOptions"}));

// 4294967295 is 2^32 - 1, so the next number is the first refused one. Text is not converted, even
// when it holds digits.
TEST(DecodeU32, AcceptsTheWholeRangeOnly) {
    EXPECT_EQ(*decode_u32(Json(4294967295U)), 4294967295U);
    EXPECT_EQ(decode_u32(Json(4294967296ULL)).error(),
              "invalid value: integer `4294967296`, expected u32");
    EXPECT_EQ(decode_u32(Json(-1)).error(), "invalid value: integer `-1`, expected u32");
    EXPECT_EQ(decode_u32(Json("8192")).error(), "invalid type: string \"8192\", expected u32");
}

}  // namespace
}  // namespace zanto::kobold
