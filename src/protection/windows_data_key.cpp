/*
 * Keeps the data key as text under one fixed credential entry: data_key_text encodes it for
 * writing and decode_data_key turns it back on reading. Store errors become German sentences, a
 * fixed lead completed by credential_error_sentence. The functions differ in what a missing entry
 * means: reading fails, while both ways of deleting succeed.
 */
#include "protection/windows_data_key.h"

#include <string>

#include "protection/credential_sentence.h"
#include "protection/key_wrapping.h"
#include "protection/permanent_names.h"
#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

constexpr platform::CredentialName kEntry{kDataKeyCredentialService, kDataKeyCredentialUser};

constexpr std::string_view kNoCopy =
    "Für dieses Windows-Konto ist kein ZANTO-Datenschlüssel gespeichert.";
constexpr std::string_view kReadFailed =
    "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher gelesen werden: ";
constexpr std::string_view kWriteFailed =
    "Der Datenschlüssel konnte nicht im Windows-Anmeldespeicher gespeichert werden: ";
constexpr std::string_view kDeleteFailed =
    "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher entfernt werden: ";

}  // namespace

core::Result<SecretKey> read_windows_data_key(platform::CredentialStore& store) {
    auto read = store.read(kEntry);
    if (const auto* error = std::get_if<platform::CredentialError>(&read)) {
        // Separated from the other failures because a missing copy gets a complete sentence of its
        // own, without error details.
        if (error->failure == platform::CredentialFailure::missing) {
            return core::fail(std::string(kNoCopy));
        }
        return core::fail(credential_error_sentence(*error, kReadFailed));
    }
    // A stored text that does not decode fails with decode_data_key's own error. Whether the key
    // fits the database is left to the caller.
    return decode_data_key(text_of(std::get<SecretBytes>(read)));
}

core::Result<void> store_windows_data_key(platform::CredentialStore& store,
                                          const SecretKey& data_key) {
    // The store returns an error or nothing, so an empty result means the write succeeded.
    if (const auto error = store.write(kEntry, data_key_text(data_key))) {
        return core::fail(credential_error_sentence(*error, kWriteFailed));
    }
    return core::ok();
}

core::Result<void> delete_windows_data_key(platform::CredentialStore& store) {
    const auto error = store.remove(kEntry);
    if (!error || error->failure == platform::CredentialFailure::missing) {
        return core::ok();
    }
    return core::fail(credential_error_sentence(*error, kDeleteFailed));
}

core::Result<void> delete_stale_windows_data_key(platform::CredentialStore& store) {
    const auto error = store.remove(kEntry);
    // Reports only `other`; `missing` and `unavailable` both count as deleted. Use this only when
    // the stored mode is "off", since otherwise a copy could remain unnoticed in a store that
    // cannot be reached.
    if (!error || error->failure != platform::CredentialFailure::other) {
        return core::ok();
    }
    return core::fail(credential_error_sentence(*error, kDeleteFailed));
}

}  // namespace zanto::protection
