// The account link end to end: zanto-invoke with its lore test options, the fake lore service as
// its own process, and the token in a real Secret Service (tests/support/with-secret-service.sh).
// The token must reach the store and the service, and no answer.

#include <csignal>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/json.h"
#include "invoke_process.h"
#include "temp_dir.h"

namespace {

using zanto::core::Json;

// The fake lore service executable, started for one test and ended with it.
class FakeLoreProcess {
public:
    explicit FakeLoreProcess(const std::filesystem::path& folder) {
        int output[2];
        if (::pipe(output) != 0) {
            throw std::runtime_error("no pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        std::string program = FAKE_LORE_SERVICE_PATH;
        std::string argument = folder.string();
        char* argv[] = {program.data(), argument.data(), nullptr};
        const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        if (failed != 0) {
            ::close(output[0]);
            throw std::runtime_error("fake-lore-service did not start");
        }
        // The first line tells where it serves; reading it waits until it does.
        std::string line;
        char c = 0;
        while (::read(output[0], &c, 1) == 1 && c != '\n') {
            line += c;
        }
        ::close(output[0]);
        address_ = Json::parse(line);
    }
    FakeLoreProcess(const FakeLoreProcess&) = delete;
    FakeLoreProcess& operator=(const FakeLoreProcess&) = delete;
    ~FakeLoreProcess() {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    // The options that point zanto-invoke at this fake.
    std::string invoke_options() const {
        return "--lore-connect-to '" + address_.at("connectTo").get<std::string>() +
               "' --lore-ca-file '" + address_.at("caFile").get<std::string>() + "'";
    }

private:
    pid_t pid_ = 0;
    Json address_;
};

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
    const FakeLoreProcess fake(scratch.path() / "fake");
    const auto data_dir = scratch.path() / "data";
    const auto opened = scratch.path() / "opened.txt";
    const std::string options =
        fake.invoke_options() + " --record-opened '" + opened.string() + "'";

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
