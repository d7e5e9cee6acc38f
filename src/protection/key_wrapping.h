#pragma once

#include <string>
#include <string_view>

#include "core/result.h"
#include "protection/secret_bytes.h"
#include "protection/secret_key.h"

// The data key in stored form: sealed under a password key or a recovery key's derived key, as
// Base64 text in the credential store, and tied to its database by the data verifier.
namespace zanto::protection {

// Succeeds when `verifier` opens under `key` with the verifier label to the verifier marker.
core::Result<void> check_verifier(const SecretKey& key, std::string_view verifier);

// The verifier that `check_verifier` accepts for `key`.
core::Result<std::string> make_verifier(const SecretKey& key);

// The data key's 43-character Base64 text.
SecretBytes data_key_text(const SecretKey& data_key);

// The data key from its 43-character Base64 text.
core::Result<SecretKey> decode_data_key(std::string_view text);

// The data key's text sealed under `wrapping_key`, with `label` (the password-wrap or the
// recovery-wrap label) as associated data.
core::Result<std::string> wrap_data_key(const SecretKey& wrapping_key, std::string_view label,
                                        const SecretKey& data_key);

core::Result<SecretKey> unwrap_data_key(const SecretKey& wrapping_key, std::string_view label,
                                        std::string_view wrapped);

}  // namespace zanto::protection
