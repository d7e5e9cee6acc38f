#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "protection/secret_bytes.h"

// The system's store of secrets for the signed-in user: entries addressed by a service name and a
// user name, each holding one secret text.
namespace zanto::platform {

// What every operation answers once the store could not be set up.
inline constexpr std::string_view kNoDefaultStore =
    "No default store has been set, so cannot search or create entries";

struct CredentialName {
    std::string_view service;
    std::string_view user;
};

enum class CredentialFailure {
    // The store cannot be reached at all.
    unavailable,
    // There is no entry under that name.
    missing,
    other,
};

struct CredentialError {
    CredentialFailure failure;
    // The store's own description, shown after the product's sentence.
    std::string detail;
};

class CredentialStore {
public:
    CredentialStore() = default;
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;
    virtual ~CredentialStore() = default;

    virtual std::variant<protection::SecretBytes, CredentialError> read(
        const CredentialName& name) = 0;
    // Creates the entry, or replaces the secret of an existing one.
    virtual std::optional<CredentialError> write(const CredentialName& name,
                                                 std::span<const unsigned char> secret) = 0;
    // A missing entry is reported as missing, not as success; callers decide what that means.
    virtual std::optional<CredentialError> remove(const CredentialName& name) = 0;
};

}  // namespace zanto::platform
