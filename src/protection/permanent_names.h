#pragma once

#include <string_view>

// Texts that are part of every protected store and credential entry ever written. Changing any
// of them makes existing data unreadable: a store sealed with the old text no longer opens, and a
// credential entry written under the old names is no longer found. Each was chosen once, under
// the product's own name; add new ones, never edit these.
namespace zanto::protection {

// The plaintext of every verifier (the password verifier and the data verifier). A key is the
// right one exactly when a verifier opens under it to these bytes.
inline constexpr std::string_view kVerifierMarker = "ZANTO-VERIFIER-OK-V1";
static_assert(kVerifierMarker.size() == 20);

// Associated data of the password verifier and of the data verifier.
inline constexpr std::string_view kVerifierLabel = "zanto.desktop/verifier/v01";
static_assert(kVerifierLabel.size() == 26);

// Associated data of the data key sealed under the password key.
inline constexpr std::string_view kPasswordWrapLabel = "zanto.desktop/password-wrap/v01";
static_assert(kPasswordWrapLabel.size() == 31);

// Associated data of the data key sealed under the recovery key's derived key.
inline constexpr std::string_view kRecoveryWrapLabel = "zanto.desktop/recovery-wrap/v01";
static_assert(kRecoveryWrapLabel.size() == 31);

// The credential entry that holds a copy of the data key for the signed-in account.
inline constexpr std::string_view kDataKeyCredentialService = "ZANTO Datenschutz";
inline constexpr std::string_view kDataKeyCredentialUser = "Lokaler Datenschlüssel v2";

// The credential entry that holds the lore account's access token, apart from the data key's.
inline constexpr std::string_view kLoreTokenCredentialService = "example.zanto";
inline constexpr std::string_view kLoreTokenCredentialUser = "lore-community-access-token";

// How the credential store addresses an entry: the Secret Service schema of every ZANTO entry,
// whose two attributes carry the entry's service name and user name.
inline constexpr const char* kCredentialSchemaName = "app.zanto.desktop.Credential";
inline constexpr const char* kCredentialServiceAttribute = "service";
inline constexpr const char* kCredentialUserAttribute = "user";

}  // namespace zanto::protection
