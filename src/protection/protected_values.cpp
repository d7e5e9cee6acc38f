/*
 * Opens and seals state values with the data key held in a DataKeySlot. The work runs inside the
 * slot's callback, which gets a null key while the store is locked. Two results are nested: a
 * failure of with_key itself becomes the "unavailable" message, while an error from inside the
 * callback reaches the caller with its own text.
 */
#include "protection/protected_values.h"

#include "protection/protected_keys.h"
#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kLockedRead = "ZANTO ist gesperrt. Gib zuerst dein Passwort ein.";
constexpr std::string_view kLockedWrite =
    "ZANTO ist gesperrt. Entsperre die App vor dem Speichern.";

}  // namespace

core::Result<std::string> open_protected_value(DataKeySlot& data_key, std::string_view state_key,
                                               std::string_view stored) {
    auto opened = data_key.with_key([&](const SecretKey* key) -> core::Result<std::string> {
        if (key == nullptr) {
            return core::fail(std::string(kLockedRead));
        }
        // The state key must be the one the value was sealed under, as it is authenticated along
        // with the value.
        TRY_ASSIGN(const SecretBytes plain,
                   decrypt_protected_value(*key, bytes_of(state_key), stored));
        return std::string(plain.begin(), plain.end());
    });
    if (!opened) {
        return core::fail(std::string(kAppDataUnavailable));
    }
    return std::move(*opened);
}

core::Result<void> protect_state_writes(DataKeySlot& data_key,
                                        std::vector<state::StateWrite>& entries) {
    auto sealed = data_key.with_key([&](const SecretKey* key) -> core::Result<void> {
        // The key is checked before any entry is looked at, so a locked store refuses even a batch
        // of plain keys.
        if (key == nullptr) {
            return core::fail(std::string(kLockedWrite));
        }
        // Entries sealed before a failure stay sealed in the vector, so the caller must not reuse
        // it.
        for (auto& entry : entries) {
            if (is_protected_state_key(entry.key)) {
                TRY_ASSIGN(entry.value, encrypt_protected_value(*key, bytes_of(entry.key),
                                                                bytes_of(entry.value)));
            }
        }
        return core::ok();
    });
    if (!sealed) {
        return core::fail(std::string(kAppDataUnavailable));
    }
    return std::move(*sealed);
}

}  // namespace zanto::protection
