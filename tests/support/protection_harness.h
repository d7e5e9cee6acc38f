#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "command_harness.h"
#include "fake_credential_store.h"
#include "protection/key_wrapping.h"
#include "protection_fixtures.h"

namespace zanto::testing {

// The command harness with data protection's services replaced by fakes: credentials in memory,
// and a clock that records each pause instead of waiting it out.
class ProtectionHarness : public CommandHarness {
public:
    ProtectionHarness() {
        auto& services = state().protection_services;
        services.credentials = credentials;
        // The clock's record is shared with the services, which the task pool may still use
        // while this harness is being torn down.
        services.sleep = [clock = clock_](std::chrono::milliseconds pause) {
            std::function<void()> during_pause;
            {
                const std::scoped_lock lock(clock->mutex);
                clock->pauses.push_back(pause);
                during_pause = clock->during_pause;
            }
            if (during_pause) {
                during_pause();
            }
        };
    }

    // Installs a stored-material fixture ("format1" or "format2") as a locked store.
    void install(const char* format) {
        install_protected_store(*open_database(), known_answers().at(format));
    }

    // Puts a fixture's data key into the slot, as a successful unlock would.
    void unlock_directly(const char* format) {
        const auto key = protection::decode_data_key(
            known_answers().at(format).at("dataKey").get<std::string>());
        if (!state().data_key.replace(*key)) {
            throw std::runtime_error("the key slot is poisoned");
        }
    }

    // Every row of app_state, values exactly as stored.
    std::map<std::string, std::string> stored_values() const {
        return query_pairs("SELECT key, value FROM app_state");
    }

    // The configuration row, column by column; empty when there is none.
    std::map<std::string, std::string> security_row() const {
        return query_pairs(
            "SELECT 'row', format_version || '|' || algorithm || '|' || salt || '|' || iterations "
            "|| '|' || verifier || '|' || wrapped_data_key || '|' || recovery_salt || '|' || "
            "recovery_iterations || '|' || recovery_wrapped_key || '|' || data_verifier || '|' || "
            "windows_unlock_mode FROM security_config");
    }

    std::vector<std::chrono::milliseconds> pauses() const {
        const std::scoped_lock lock(clock_->mutex);
        return clock_->pauses;
    }

    // Runs inside each pause, on the command's thread.
    void set_during_pause(std::function<void()> run) {
        const std::scoped_lock lock(clock_->mutex);
        clock_->during_pause = std::move(run);
    }

    void execute(const std::string& sql) const {
        if (!open_database()->execute(sql)) {
            throw std::runtime_error("cannot run " + sql);
        }
    }

    std::shared_ptr<FakeCredentialStore> credentials = std::make_shared<FakeCredentialStore>();

private:
    std::map<std::string, std::string> query_pairs(const std::string& sql) const {
        auto connection = open_database();
        auto statement = std::move(connection->prepare(sql)).value();
        std::map<std::string, std::string> pairs;
        while (*statement.step()) {
            pairs.emplace(statement.column_text(0), statement.column_text(1));
        }
        return pairs;
    }

    struct FakeClock {
        std::mutex mutex;
        std::vector<std::chrono::milliseconds> pauses;
        std::function<void()> during_pause;
    };
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
};

}  // namespace zanto::testing
