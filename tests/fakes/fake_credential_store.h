/*
 * Stands in for the platform's credential store by keeping secrets in a map keyed by service and
 * user. Each operation looks at the planned failure first and touches the map only when there is
 * none. Both members are public, so a test can seed entries, inspect what a caller wrote and
 * switch failures on or off between calls.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/credential_store.h"

namespace zanto::testing {

// Entries in memory. A failure set in `next_failure` is answered by every operation until it is
// cleared, so tests can walk each failure path of the callers.
class FakeCredentialStore : public platform::CredentialStore {
public:
    std::variant<protection::SecretBytes, platform::CredentialError> read(
        const platform::CredentialName& name) override {
        if (next_failure) {
            return *next_failure;
        }
        const auto found = entries.find(key_of(name));
        if (found == entries.end()) {
            return missing();
        }
        return protection::secret_bytes_of(found->second);
    }

    std::optional<platform::CredentialError> write(const platform::CredentialName& name,
                                                   std::span<const unsigned char> secret) override {
        // Returns before the map is changed, so a failed write leaves an earlier secret in place.
        if (next_failure) {
            return next_failure;
        }
        entries[key_of(name)] = std::string(secret.begin(), secret.end());
        return std::nullopt;
    }

    std::optional<platform::CredentialError> remove(const platform::CredentialName& name) override {
        if (next_failure) {
            return next_failure;
        }
        // Removing an absent entry reports the same error as reading one, so callers must handle
        // "missing" here too.
        if (entries.erase(key_of(name)) == 0) {
            return missing();
        }
        return std::nullopt;
    }

    static std::pair<std::string, std::string> key_of(const platform::CredentialName& name) {
        return {std::string(name.service), std::string(name.user)};
    }

    std::map<std::pair<std::string, std::string>, std::string> entries;
    std::optional<platform::CredentialError> next_failure;

private:
    static platform::CredentialError missing() {
        return {platform::CredentialFailure::missing, "no entry"};
    }
};

}  // namespace zanto::testing
