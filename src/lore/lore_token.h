#pragma once

#include <optional>

#include "core/result.h"
#include "platform/credential_store.h"
#include "protection/secret_bytes.h"

// The lore account's access token in the credential store: the only lasting state of the lore
// service client. It is sent to the service and nowhere else.
namespace zanto::lore {

// The stored token, or none when there is none; a stored text that is not a token is deleted and
// counts as none.
core::Result<std::optional<protection::SecretBytes>> read_lore_access_token(
    platform::CredentialStore& store);

// Replaces any token stored before. A text that is not a token is refused and nothing is stored.
core::Result<void> store_lore_access_token(platform::CredentialStore& store,
                                           const protection::SecretBytes& token);

// An entry that does not exist counts as deleted.
core::Result<void> delete_lore_access_token(platform::CredentialStore& store);

}  // namespace zanto::lore
