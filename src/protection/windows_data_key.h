#pragma once

#include "core/result.h"
#include "platform/credential_store.h"
#include "protection/secret_key.h"

// The copy of the data key in the credential store, which lets the signed-in account unlock
// without typing the password.
namespace zanto::protection {

core::Result<SecretKey> read_windows_data_key(platform::CredentialStore& store);

// Creates the copy, or replaces an earlier one.
core::Result<void> store_windows_data_key(platform::CredentialStore& store,
                                          const SecretKey& data_key);

// A copy that does not exist counts as deleted.
core::Result<void> delete_windows_data_key(platform::CredentialStore& store);

// The same while Windows unlock is off: no copy is stored in that mode, so a store that cannot
// be reached at all (no Secret Service on this machine) holds nothing that must go.
core::Result<void> delete_stale_windows_data_key(platform::CredentialStore& store);

}  // namespace zanto::protection
