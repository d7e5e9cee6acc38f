// The account unlock against a real Secret Service (see tests/support/with-secret-service.sh):
// one run of the core sets it up, the next opens the store without the password.

#include <gtest/gtest.h>

#include "core/json.h"
#include "invoke_process.h"

namespace zanto::protection {
namespace {

using core::Json;

// Parses one JSON answer per output line, in order, so an answer's index is the index of its
// request in that run.
std::vector<Json> answers_of(const std::string& lines) {
    std::vector<Json> answers;
    std::stringstream text(lines);
    for (std::string line; std::getline(text, line);) {
        answers.push_back(Json::parse(line));
    }
    return answers;
}

// dump() without an indent keeps the request on one line and escapes line breaks inside strings,
// so the newline added here is the only one and ends the request.
std::string request(const char* command, Json args = Json::object()) {
    return Json{{"cmd", command}, {"args", std::move(args)}}.dump() + "\n";
}

// Both runs share data_dir, so the second finds what the first one saved. The chats are saved
// before protection is configured, so the test also covers data that existed beforehand.
TEST(WindowsUnlockKeyring, AFreshCoreUnlocksThroughTheAccountWithoutAPassword) {
    const testing::TempDir data_dir;
    const testing::TempDir scratch;
    const std::string chats = R"([{"id":"chat_1"}])";
    const auto set_up = answers_of(testing::run_zanto_invoke(
        data_dir.path(),
        request("save_state", {{"key", "holma_rp_chats_v2"}, {"value", chats}}) +
            request("configure_data_protection", {{"password", "Schlüsselbund-Probe"}}) +
            request("configure_windows_unlock",
                    {{"mode", "account"}, {"password", "Schlüsselbund-Probe"}}),
        scratch));
    // Stops here on a short output, because the checks below index the answers by position.
    ASSERT_EQ(set_up.size(), 3U);
    for (const auto& answer : set_up) {
        ASSERT_TRUE(answer.contains("ok")) << answer.dump();
    }

    // The same get_state is asked on both sides of the unlock: refused first, answered afterwards.
    // No request in this run carries the password.
    const auto next_run = answers_of(testing::run_zanto_invoke(
        data_dir.path(),
        request("data_protection_status") + request("get_state", {{"key", "holma_rp_chats_v2"}}) +
            request("unlock_data_protection_with_windows") +
            request("get_state", {{"key", "holma_rp_chats_v2"}}),
        scratch));
    ASSERT_EQ(next_run.size(), 4U);
    EXPECT_FALSE(next_run[0].at("ok").at("unlocked"));
    EXPECT_EQ(next_run[0].at("ok").at("windowsUnlockMode"), "account");
    EXPECT_EQ(next_run[1], (Json{{"error", "ZANTO ist gesperrt. Gib zuerst dein Passwort ein."}}));
    EXPECT_EQ(next_run[2], (Json{{"ok", nullptr}}));
    // The saved value was a string holding JSON, and it comes back as that string, not as a parsed
    // array.
    EXPECT_EQ(next_run[3], (Json{{"ok", chats}}));
}

}  // namespace
}  // namespace zanto::protection
