/*
 * Wires up what a lore command test needs: a fake service given a temporary directory, client
 * settings taken from that service, and a command harness with a credential store the test can see
 * into. A test arranges the token with store_token, runs a command with call and looks at the
 * store afterwards.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "command_harness.h"
#include "fake_credential_store.h"
#include "fake_lore_service.h"
#include "lore/lore_http_client.h"
#include "protection/permanent_names.h"
#include "temp_dir.h"

namespace zanto::lore::testing {

// The lore commands through the real dispatcher, against the fake lore service over HTTPS with its
// test authority, with the token in an in-memory credential store.
class LoreServiceTest : public ::testing::Test {
protected:
    static constexpr const char* kToken = "zanto_stored-token-0123456789abcdefghijklmnopqrstuv";

    // Members are built in the order of their declaration: scratch_ before fake_, which takes its
    // path, and fake_ before harness_, which needs its settings. Reordering the fields breaks
    // this.
    LoreServiceTest() : fake_(scratch_.path()), harness_(settings_for(fake_)) {
        harness_.state().protection_services.credentials = credentials_;
    }

    static LoreClientSettings settings_for(const fake_lore::FakeLoreService& fake) {
        LoreClientSettings settings;
        settings.connect_to = fake.connect_to();
        settings.ca_file = fake.ca_file();
        return settings;
    }

    // The command's answer: its text, or "error: " and the message.
    std::string call(const std::string& command, core::Json args = core::Json::object()) {
        auto answer = harness_.call(command, std::move(args));
        if (!answer) {
            return "error: " + answer.error();
        }
        // Expects the command to answer with a JSON string.
        return answer->get<std::string>();
    }

    void store_token(const std::string& token = kToken) {
        credentials_->entries[token_key()] = token;
    }
    bool has_token() const { return credentials_->entries.contains(token_key()); }
    // Needs a stored token, as at() throws without one; has_token tells.
    std::string stored_token() const { return credentials_->entries.at(token_key()); }

    static std::pair<std::string, std::string> token_key() {
        return {std::string(protection::kLoreTokenCredentialService),
                std::string(protection::kLoreTokenCredentialUser)};
    }

    zanto::testing::TempDir scratch_;
    fake_lore::FakeLoreService fake_;
    // Shared with the harness state, so both work on the same entries.
    std::shared_ptr<zanto::testing::FakeCredentialStore> credentials_ =
        std::make_shared<zanto::testing::FakeCredentialStore>();
    zanto::testing::CommandHarness harness_;
};

}  // namespace zanto::lore::testing
