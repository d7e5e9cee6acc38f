// Data protection end to end through the zanto-invoke host, one session per start of the app,
// with the Secret Service of tests/support/with-secret-service.sh.

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/json.h"
#include "db/connection.h"
#include "invoke_process.h"
#include "temp_dir.h"

namespace {

using zanto::core::Json;

constexpr const char* kPassword = "Mondlicht ueber dem Nebelwald";
// JSON text kept as a plain string value, so answers carry it escaped inside another JSON string.
constexpr const char* kChats = "[{\"id\":\"c1\",\"text\":\"Das Losungswort ist Morgentau\"}]";

// The dump escapes line breaks inside strings, which keeps each request on the single line the
// host reads; joined requests run in order within one session.
std::string request(const std::string& command, const Json& args = Json::object()) {
    return Json{{"cmd", command}, {"args", args}}.dump() + "\n";
}

// Answers are compared as text, so this must match the host's line byte for byte, including the
// final line break. A null value gives {"ok":null}.
std::string ok(const Json& value) {
    return Json{{"ok", value}}.dump() + "\n";
}

std::string error(const std::string& text) {
    return Json{{"error", text}}.dump() + "\n";
}

// Reads the rows straight from the database instead of through get_state, so the test sees sealed
// values as they are on disk. Call it between runs: run_zanto_invoke returns only after the host
// has exited.
std::map<std::string, std::string> stored_values(const std::filesystem::path& data_dir) {
    auto connection = std::move(zanto::db::Connection::open(data_dir / "holma_rp.db", {})).value();
    auto rows = std::move(connection->prepare("SELECT key, value FROM app_state")).value();
    std::map<std::string, std::string> values;
    while (*rows.step()) {
        values.emplace(rows.column_text(0), rows.column_text(1));
    }
    return values;
}

// The three runs share one data folder but no process memory, so each depends on what the one
// before left behind and their order matters.
TEST(ProtectionRoundTrip, SetsUpLocksUnlocksAndRemovesProtection) {
    const zanto::testing::TempDir scratch;
    const auto data_dir = scratch.path() / "data";
    // The first two entries are expected to be sealed, while the language setting stays plain and
    // readable even when the store is locked.
    const Json entries = Json::array({Json::array({"holma_rp_chats", kChats}),
                                      Json::array({"holma_rp_profiles", "[]"}),
                                      Json::array({"setting_language", "de"})});

    // First start: a plain store, then protection set up, with the recovery key answered once.
    const std::string first = zanto::testing::run_zanto_invoke(
        data_dir,
        request("save_state_batch", Json{{"entries", entries}}) +
            request("configure_data_protection", Json{{"password", kPassword}}),
        scratch);
    const auto first_lines = first.find('\n');
    // A failed run yields "exit N" without a line break, so this stops the test and shows that
    // text before it is cut up.
    ASSERT_NE(first_lines, std::string::npos) << first;
    EXPECT_EQ(first.substr(0, first_lines + 1), ok(nullptr));
    // The second answer is parsed rather than compared whole, because the test knows only the
    // prefix of its recovery key.
    const Json set_up = Json::parse(first.substr(first_lines + 1))["ok"];
    EXPECT_FALSE(set_up.at("migrated"));
    const std::string recovery_key = set_up.at("recoveryKey");
    EXPECT_TRUE(recovery_key.starts_with("ZANTO-RK2-")) << first;

    const auto sealed = stored_values(data_dir);
    EXPECT_TRUE(sealed.at("holma_rp_chats").starts_with("zanto-sec:v1:"));
    EXPECT_TRUE(sealed.at("holma_rp_profiles").starts_with("zanto-sec:v1:"));
    EXPECT_EQ(sealed.at("setting_language"), "de");

    // Second start: locked until the password is given; lock works again within the run.
    EXPECT_EQ(zanto::testing::run_zanto_invoke(
                  data_dir,
                  request("get_state", Json{{"key", "holma_rp_chats"}}) +
                      request("get_state", Json{{"key", "setting_language"}}) +
                      request("unlock_data_protection", Json{{"password", kPassword}}) +
                      request("get_state", Json{{"key", "holma_rp_chats"}}) +
                      request("lock_data_protection") +
                      request("get_state", Json{{"key", "holma_rp_chats"}}),
                  scratch),
              error("ZANTO ist gesperrt. Gib zuerst dein Passwort ein.") + ok("de") +
                  ok(Json{{"recoveryKey", nullptr}, {"migrated", false}}) + ok(kChats) +
                  ok(nullptr) + error("ZANTO ist gesperrt. Gib zuerst dein Passwort ein."));

    // Third start: protection removed from the locked store.
    EXPECT_EQ(zanto::testing::run_zanto_invoke(
                  data_dir,
                  request("disable_data_protection", Json{{"password", kPassword}}) +
                      request("get_state", Json{{"key", "holma_rp_chats"}}),
                  scratch),
              ok(nullptr) + ok(kChats));
    // Comparing the whole map also catches a value left sealed, a lost row or an extra one.
    EXPECT_EQ(
        stored_values(data_dir),
        (std::map<std::string, std::string>{
            {"holma_rp_chats", kChats}, {"holma_rp_profiles", "[]"}, {"setting_language", "de"}}));
}

}  // namespace
