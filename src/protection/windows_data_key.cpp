#include "protection/windows_data_key.h"

#include <string>

#include "protection/key_wrapping.h"
#include "protection/permanent_names.h"

namespace zanto::protection {
namespace {

constexpr platform::CredentialName kEntry{kDataKeyCredentialService, kDataKeyCredentialUser};

constexpr std::string_view kStoreUnavailable =
    "Der sichere Windows-Anmeldespeicher ist nicht verfügbar: ";
constexpr std::string_view kNoCopy =
    "Für dieses Windows-Konto ist kein ZANTO-Datenschlüssel gespeichert.";
constexpr std::string_view kReadFailed =
    "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher gelesen werden: ";
constexpr std::string_view kWriteFailed =
    "Der Datenschlüssel konnte nicht im Windows-Anmeldespeicher gespeichert werden: ";
constexpr std::string_view kDeleteFailed =
    "Der Datenschlüssel konnte nicht aus dem Windows-Anmeldespeicher entfernt werden: ";

// The store's failure in the sentence of the step that met it; an unreachable store reads the
// same in every step.
std::string sentence_for(const platform::CredentialError& error, std::string_view step) {
    const std::string_view lead =
        error.failure == platform::CredentialFailure::unavailable ? kStoreUnavailable : step;
    return std::string(lead) + error.detail;
}

std::string_view text_of(const SecretBytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

core::Result<SecretKey> read_windows_data_key(platform::CredentialStore& store) {
    auto read = store.read(kEntry);
    if (const auto* error = std::get_if<platform::CredentialError>(&read)) {
        if (error->failure == platform::CredentialFailure::missing) {
            return core::fail(std::string(kNoCopy));
        }
        return core::fail(sentence_for(*error, kReadFailed));
    }
    return decode_data_key(text_of(std::get<SecretBytes>(read)));
}

core::Result<void> store_windows_data_key(platform::CredentialStore& store,
                                          const SecretKey& data_key) {
    if (const auto error = store.write(kEntry, data_key_text(data_key))) {
        return core::fail(sentence_for(*error, kWriteFailed));
    }
    return core::ok();
}

core::Result<void> delete_windows_data_key(platform::CredentialStore& store) {
    const auto error = store.remove(kEntry);
    if (!error || error->failure == platform::CredentialFailure::missing) {
        return core::ok();
    }
    return core::fail(sentence_for(*error, kDeleteFailed));
}

core::Result<void> delete_stale_windows_data_key(platform::CredentialStore& store) {
    const auto error = store.remove(kEntry);
    if (!error || error->failure != platform::CredentialFailure::other) {
        return core::ok();
    }
    return core::fail(sentence_for(*error, kDeleteFailed));
}

}  // namespace zanto::protection
