#pragma once

#include <memory>

#include "platform/credential_store.h"

namespace zanto::platform {

// How entries are addressed in the Secret Service: the schema's name and its two attributes.
struct SecretServiceSchema {
    const char* name;
    const char* service_attribute;
    const char* user_attribute;
};

// The Secret Service (GNOME Keyring, KWallet and others) through libsecret. The connection is set
// up once, at the first operation; when that fails, every operation of this run answers the
// store as unavailable.
std::shared_ptr<CredentialStore> make_secret_service_store(const SecretServiceSchema& schema);

}  // namespace zanto::platform
