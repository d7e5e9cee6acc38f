/*
 * Turns a data key into sealed text and back, and tests whether a key is the right one. Wrapping
 * encodes the key as Base64 before encrypting it; unwrapping decrypts, decodes and checks the
 * length. Verifiers use the same encryption with a fixed label and marker, so a key can be tested
 * without a stored copy of it.
 */
#include "protection/key_wrapping.h"

#include <algorithm>

#include "protection/base64url.h"
#include "protection/permanent_names.h"
#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kWrongPassword = "Das eingegebene Passwort ist falsch.";
constexpr std::string_view kStoredKeyInvalid = "Der gespeicherte Datenschlüssel ist ungültig.";
constexpr std::string_view kStoredKeyLength =
    "Der gespeicherte Datenschlüssel besitzt eine ungültige Länge.";

}  // namespace

core::Result<void> check_verifier(const SecretKey& key, std::string_view verifier) {
    // If the verifier does not open, the decryption's error is returned; the message below covers
    // only one that opens to other bytes.
    TRY_ASSIGN(const SecretBytes plaintext,
               decrypt_protected_value(key, bytes_of(kVerifierLabel), verifier));
    if (text_of(plaintext) != kVerifierMarker) {
        return core::fail(std::string(kWrongPassword));
    }
    return core::ok();
}

core::Result<std::string> make_verifier(const SecretKey& key) {
    return encrypt_protected_value(key, bytes_of(kVerifierLabel), bytes_of(kVerifierMarker));
}

SecretBytes data_key_text(const SecretKey& data_key) {
    std::string text = encode_base64url(data_key.bytes());
    return take_secret(text);
}

core::Result<SecretKey> decode_data_key(std::string_view text) {
    const auto bytes = decode_base64url(text);
    if (!bytes) {
        return core::fail(std::string(kStoredKeyInvalid));
    }
    // The copy below fills a key of fixed size, so the length must match exactly: 44 characters
    // can decode cleanly to 33 bytes and are refused here.
    if (bytes->size() != SecretKey::kSize) {
        return core::fail(std::string(kStoredKeyLength));
    }
    SecretKey key;
    std::copy(bytes->begin(), bytes->end(), key.data());
    return key;
}

core::Result<std::string> wrap_data_key(const SecretKey& wrapping_key, std::string_view label,
                                        const SecretKey& data_key) {
    return encrypt_protected_value(wrapping_key, bytes_of(label), data_key_text(data_key));
}

core::Result<SecretKey> unwrap_data_key(const SecretKey& wrapping_key, std::string_view label,
                                        std::string_view wrapped) {
    // The label must be the one used for wrapping, or decryption fails.
    TRY_ASSIGN(const SecretBytes text,
               decrypt_protected_value(wrapping_key, bytes_of(label), wrapped));
    return decode_data_key(text_of(text));
}

}  // namespace zanto::protection
