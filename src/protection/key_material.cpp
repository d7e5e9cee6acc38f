/*
 * Surrounds a data key with sealed material and opens it again from a password. Creation derives a
 * key from a fresh salt and seals the data key under it, once for the password and once for a
 * newly generated recovery key. Opening repeats the password derivation with the stored salt and
 * iteration count, then tests the result against the verifier before unwrapping.
 */
#include "protection/key_material.h"

#include "protection/key_wrapping.h"
#include "protection/password_key.h"
#include "protection/permanent_names.h"
#include "protection/recovery_key.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kWrongPassword = "Das eingegebene Passwort ist falsch.";
constexpr std::string_view kWrapDamaged =
    "Das eingegebene Passwort ist falsch oder die Schlüsselhülle ist beschädigt.";
constexpr std::string_view kForeignDataKey =
    "Der entschlüsselte Datenschlüssel passt nicht zu dieser Datenbank.";

}  // namespace

core::Result<RecoveryMaterial> make_recovery_material(const SecretKey& data_key) {
    RecoveryMaterial material;
    TRY_ASSIGN(material.recovery_key, generate_recovery_key());
    TRY_ASSIGN(material.recovery_salt, random_salt());
    TRY_ASSIGN(const SecretKey derived,
               derive_password_key(material.recovery_key, material.recovery_salt,
                                   kNewDerivationIterations));
    TRY_ASSIGN(material.recovery_wrapped_key, wrap_data_key(derived, kRecoveryWrapLabel, data_key));
    return material;
}

core::Result<PasswordMaterial> make_password_material(const SecretKey& data_key,
                                                      std::span<const unsigned char> password) {
    PasswordMaterial material;
    TRY_ASSIGN(material.salt, random_salt());
    TRY_ASSIGN(const SecretKey password_key,
               derive_password_key(password, material.salt, kNewDerivationIterations));
    TRY_ASSIGN(material.verifier, make_verifier(password_key));
    TRY_ASSIGN(material.wrapped_data_key,
               wrap_data_key(password_key, kPasswordWrapLabel, data_key));
    TRY_ASSIGN(material.recovery, make_recovery_material(data_key));
    // The first verifier proves the password key, this one the data key, so unlocking can tell a
    // wrong password from a data key of another store.
    TRY_ASSIGN(material.data_verifier, make_verifier(data_key));
    return material;
}

core::Result<SecretKey> unlock_with_password(std::span<const unsigned char> password,
                                             const SecurityConfig& config) {
    TRY_ASSIGN(SecretKey password_key,
               derive_password_key(password, config.salt, config.iterations));
    // The verifier's own error is dropped: a mistyped password and an unreadable verifier give the
    // same message.
    if (!check_verifier(password_key, config.verifier)) {
        return core::fail(std::string(kWrongPassword));
    }
    // Every version other than 1 takes the wrapped-key path below.
    if (config.format_version == 1) {
        return password_key;
    }
    auto data_key = unwrap_data_key(password_key, kPasswordWrapLabel, config.wrapped_data_key);
    if (!data_key) {
        return core::fail(std::string(kWrapDamaged));
    }
    // Unwrapping shows only that the password key fits the wrap; this check ties the result to the
    // database.
    if (!check_verifier(*data_key, config.data_verifier)) {
        return core::fail(std::string(kForeignDataKey));
    }
    return std::move(data_key).value();
}

}  // namespace zanto::protection
