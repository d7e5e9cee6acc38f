// The account link end to end: zanto-invoke with its lore test options, the fake lore service as
// its own process, and the token in a real Secret Service (tests/support/with-secret-service.sh).
// The token must reach the store and the service, and no answer.

#include <string>

#include <gtest/gtest.h>

#include "core/json.h"
#include "fake_lore_process.h"
#include "invoke_process.h"
#include "temp_dir.h"

namespace {

using zanto::core::Json;

// The options that point zanto-invoke at the fake.
std::string invoke_options(const zanto::fake_lore::FakeLoreProcess& fake) {
    return "--lore-connect-to '" + fake.connect_to() + "' --lore-ca-file '" +
           fake.ca_file().string() + "'";
}

std::string request(const std::string& command, const Json& args = Json::object()) {
    return Json{{"cmd", command}, {"args", args}}.dump() + "\n";
}

std::string ok(const std::string& text) {
    return Json{{"ok", text}}.dump() + "\n";
}

const std::string kLoreFile =
    R"({"format":"zanto-lore-entry","formatVersion":1,"language":"de","entry":{"name":"Der Mondturm","keywords":"Turm","content":"Hoch oben."}})";

TEST(LoreLink, LinksPublishesAndDisconnectsWithoutTheTokenInAnyAnswer) {
    const zanto::testing::TempDir scratch;
    const zanto::fake_lore::FakeLoreProcess fake(FAKE_LORE_SERVICE_PATH, scratch.path() / "fake");
    const auto data_dir = scratch.path() / "data";
    const auto opened = scratch.path() / "opened.txt";
    const std::string options = invoke_options(fake) + " --record-opened '" + opened.string() + "'";

    const std::string begun = zanto::testing::run_zanto_invoke(
        data_dir, request("lore_account_status") + request("begin_lore_account_link"), scratch,
        options);
    const auto first_line = begun.find('\n');
    ASSERT_NE(first_line, std::string::npos) << begun;
    EXPECT_EQ(begun.substr(0, first_line + 1), ok(R"({"connected":false})"));
    const Json start =
        Json::parse(Json::parse(begun.substr(first_line + 1)).at("ok").get<std::string>());
    const std::string device_code = start.at("device_code");
    EXPECT_EQ(start.at("user_code"), "WXYZ-2345");
    EXPECT_EQ(zanto::testing::read_whole_file(opened),
              "https://zanto.example/lore/account/?view=connect&code=WXYZ-2345\n");

    // A new start of the program: only the credential store remembers the link.
    const std::string linked = zanto::testing::run_zanto_invoke(
        data_dir,
        request("poll_lore_account_link", {{"deviceCode", device_code}}) +
            request("poll_lore_account_link", {{"deviceCode", " " + device_code + " "}}) +
            request("lore_account_status") +
            request("upload_web_lore", {{"payloadJson", kLoreFile}}) +
            request("disconnect_lore_account") + request("lore_account_status"),
        scratch, options);
    EXPECT_EQ(linked, ok(R"({"status":"pending"})") +
                          ok(R"({"display_name":"Leser","status":"connected"})") +
                          ok(R"({"connected":true,"user":{"displayName":"Leser","role":"user"}})") +
                          ok(R"({"ok":true,"duplicate":false,"status":"pending_review"})") +
                          ok(R"({"ok":true})") + ok(R"({"connected":false})"));

    // Every token the fake issues begins with this.
    for (const std::string& answers : {begun, linked}) {
        EXPECT_EQ(answers.find("zanto_fake-access-token"), std::string::npos) << answers;
        EXPECT_EQ(answers.find("access_token"), std::string::npos) << answers;
    }
}

}  // namespace
