/*
 * Keeps one access token under one fixed entry of the credential store. Reading and storing apply
 * the same validity check, so a malformed text is neither handed out nor written. A missing entry
 * is an ordinary state for reading and deleting; other store errors become sentences for the user.
 */
#include "lore/lore_token.h"

#include <string>
#include <string_view>

#include "lore/lore_text_rules.h"
#include "protection/credential_sentence.h"
#include "protection/permanent_names.h"
#include "protection/protected_value.h"

namespace zanto::lore {
namespace {

// Shared by all three functions, so they act on the same entry.
constexpr platform::CredentialName kEntry{protection::kLoreTokenCredentialService,
                                          protection::kLoreTokenCredentialUser};

constexpr std::string_view kReadFailed =
    "Das ZANTO-Konto konnte nicht aus dem sicheren Windows-Anmeldespeicher gelesen werden: ";
constexpr std::string_view kWriteFailed =
    "Der App-Zugang konnte nicht im sicheren Windows-Anmeldespeicher gespeichert werden: ";
constexpr std::string_view kDeleteFailed =
    "Der App-Zugang konnte nicht aus dem sicheren Windows-Anmeldespeicher entfernt werden: ";

}  // namespace

core::Result<std::optional<protection::SecretBytes>> read_lore_access_token(
    platform::CredentialStore& store) {
    auto read = store.read(kEntry);
    if (const auto* error = std::get_if<platform::CredentialError>(&read)) {
        // No entry means no linked account, which is an answer and not a failure.
        if (error->failure == platform::CredentialFailure::missing) {
            return std::optional<protection::SecretBytes>();
        }
        return core::fail(protection::credential_error_sentence(*error, kReadFailed));
    }
    // A reference, so that the secret is moved out of the result and not copied.
    auto& secret = std::get<protection::SecretBytes>(read);
    if (is_valid_access_token(protection::text_of(secret))) {
        return std::optional<protection::SecretBytes>(std::move(secret));
    }
    // Not a token this service issued: it goes, and whether that worked changes nothing here.
    const auto removed = store.remove(kEntry);
    // Only an unavailable store is reported. After another failure the answer is still none, and
    // the next read meets the same entry again.
    if (removed && removed->failure == platform::CredentialFailure::unavailable) {
        return core::fail(protection::credential_error_sentence(*removed, kReadFailed));
    }
    return std::optional<protection::SecretBytes>();
}

core::Result<void> store_lore_access_token(platform::CredentialStore& store,
                                           const protection::SecretBytes& token) {
    // Checked before writing, so a refused text leaves an earlier token in place.
    if (!is_valid_access_token(protection::text_of(token))) {
        return core::fail("ZANTO hat keinen gültigen App-Zugang geliefert.");
    }
    if (const auto error = store.write(kEntry, token)) {
        return core::fail(protection::credential_error_sentence(*error, kWriteFailed));
    }
    return core::ok();
}

core::Result<void> delete_lore_access_token(platform::CredentialStore& store) {
    const auto error = store.remove(kEntry);
    // Accepting a missing entry lets the deletion be repeated without an error.
    if (!error || error->failure == platform::CredentialFailure::missing) {
        return core::ok();
    }
    return core::fail(protection::credential_error_sentence(*error, kDeleteFailed));
}

}  // namespace zanto::lore
