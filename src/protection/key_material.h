#pragma once

#include <span>
#include <string>

#include "core/result.h"
#include "protection/random_bytes.h"
#include "protection/secret_bytes.h"
#include "protection/secret_key.h"
#include "protection/security_config.h"

// The sealed material around a data key, made when a password or a recovery key is set, and the
// password check that opens it again.
namespace zanto::protection {

struct RecoveryMaterial {
    // Shown to the user once and never stored.
    SecretBytes recovery_key;
    Salt recovery_salt{};
    std::string recovery_wrapped_key;
};

struct PasswordMaterial {
    Salt salt{};
    std::string verifier;
    std::string wrapped_data_key;
    RecoveryMaterial recovery;
    std::string data_verifier;
};

// A new recovery key and the data key sealed under its derived key.
core::Result<RecoveryMaterial> make_recovery_material(const SecretKey& data_key);

// Everything a format-2 row holds for `data_key` and `password`, with a new recovery key. Two
// derivations of 600,000 iterations each.
core::Result<PasswordMaterial> make_password_material(const SecretKey& data_key,
                                                      std::span<const unsigned char> password);

// The key of the stored values: the password-derived key itself in format 1, the unwrapped data
// key in format 2. It does not pause after a wrong password; the commands that must slow guessing
// down do that themselves.
core::Result<SecretKey> unlock_with_password(std::span<const unsigned char> password,
                                             const SecurityConfig& config);

}  // namespace zanto::protection
