/*
 * Calls the desktop commands by name through a command harness, so argument checking and
 * registration are tested along with the handlers. A fake opener records the addresses it is given
 * and can be told to fail. The table of cases covers accepted keys, near misses and malformed
 * arguments.
 */
#include <gtest/gtest.h>

#include "command_harness.h"

namespace zanto::desktop {
namespace {

using core::Json;

struct TrustedUrlCase {
    const char* name;
    Json args;
    const char* error;  // none when the link opens
    // The addresses the opener must have received, in order; empty when the command has to stop
    // before opening anything.
    std::vector<std::string> opened;
};

class OpenTrustedUrl : public ::testing::TestWithParam<TrustedUrlCase> {};

TEST_P(OpenTrustedUrl, OpensOnlyTheExactKeysOwnAddress) {
    testing::CommandHarness harness;
    const auto answer = harness.call("open_trusted_url", GetParam().args);
    if (GetParam().error == nullptr) {
        ASSERT_TRUE(answer) << answer.error();
        EXPECT_EQ(*answer, Json(nullptr));
    } else {
        ASSERT_FALSE(answer);
        EXPECT_EQ(answer.error(), GetParam().error);
    }
    // Checked for failures too: an error answer alone would not show that nothing was opened.
    EXPECT_EQ(harness.url_opener().opened, GetParam().opened);
}

// Must match the text in open_trusted_url exactly, since the page receives it as it stands.
constexpr const char* kRefused = "Nicht freigegebenes externes Linkziel.";

// The refused keys differ from a real one by case, by a space, or by being the address itself. The
// number and the missing key fail earlier, while the argument is read, and so carry a different
// error. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, OpenTrustedUrl,
    ::testing::Values(
        TrustedUrlCase{"website", {{"target", "website"}}, nullptr, {"https://zanto.example/"}},
        TrustedUrlCase{"modelList",
                       {{"target", "huggingFace"}},
                       nullptr,
                       {"https://huggingface.co/models?library=gguf&sort=trending"}},
        TrustedUrlCase{"capitalised", {{"target", "Website"}}, kRefused, {}},
        TrustedUrlCase{"leadingSpace", {{"target", " website"}}, kRefused, {}},
        TrustedUrlCase{"anAddress", {{"target", "https://zanto.example/"}}, kRefused, {}},
        TrustedUrlCase{"number",
                       {{"target", 7}},
                       "invalid args `target` for command `open_trusted_url`: invalid type: "
                       "integer `7`, expected a string",
                       {}},
        TrustedUrlCase{"missing",
                       Json::object(),
                       "invalid args `target` for command `open_trusted_url`: command "
                       "open_trusted_url missing required key target",
                       {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(OpenTrustedUrlFailure, NamesTheOpenersReason) {
    testing::CommandHarness harness;
    // Set before the call; the key is a valid one, so the failure can come only from the opener.
    harness.url_opener().failure = "No such file or directory";
    const auto answer = harness.call("open_trusted_url", {{"target", "koboldCpp"}});
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(),
              "Der Standardbrowser konnte nicht geöffnet werden: No such file or directory");
}

TEST(OpenWindowsVoiceTyping, IsWindowsOnlyWithoutAKeyboard) {
    // The harness is used as built, without a keyboard, so the null check answers and no key is
    // pressed.
    testing::CommandHarness harness;
    const auto answer = harness.call("open_windows_voice_typing", Json::object());
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), "VOICE_TYPING_WINDOWS_ONLY");
}

}  // namespace
}  // namespace zanto::desktop
