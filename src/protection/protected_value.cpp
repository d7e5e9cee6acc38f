/*
 * Turns plaintext into the one-line stored text of a sealed value and back. Encrypting draws a
 * random nonce and hands it to the sealing function, which joins prefix, nonce, colon and sealed
 * bytes. Decrypting cuts the text at the same places, leaves the decoding and authentication to
 * open_sealed, and returns the plaintext only if it is UTF-8.
 */
#include "protection/protected_value.h"

#include "core/unicode_text.h"
#include "protection/base64url.h"
#include "protection/random_bytes.h"

namespace zanto::protection {
namespace {

constexpr std::string_view kStoredPlain = "Ein geschützter Datenwert liegt unverschlüsselt vor.";
constexpr std::string_view kIncomplete = "Ein verschlüsselter Datenwert ist unvollständig.";
constexpr std::string_view kNotText =
    "Die entschlüsselten App-Daten sind kein gültiger UTF-8-Text.";

}  // namespace

core::Result<std::string> seal_protected_value(const SecretKey& key, const Nonce& nonce,
                                               std::span<const unsigned char> associated_data,
                                               std::span<const unsigned char> plaintext) {
    TRY_ASSIGN(const std::vector<unsigned char> sealed,
               seal(key, nonce, associated_data, plaintext));
    std::string text;
    // Reserves the exact final length: an empty plaintext needs 13 for the prefix, 16 for the
    // nonce, 1 for the colon and 22 for the 16-byte tag, 52 in all.
    text.reserve(kProtectedValuePrefix.size() + base64url_length(nonce.size()) + 1 +
                 base64url_length(sealed.size()));
    text += kProtectedValuePrefix;
    append_base64url(text, nonce);
    text += ':';
    append_base64url(text, sealed);
    return text;
}

core::Result<std::string> encrypt_protected_value(const SecretKey& key,
                                                  std::span<const unsigned char> associated_data,
                                                  std::span<const unsigned char> plaintext) {
    // A nonce must not repeat under one key, so a failed random source ends the call before the
    // zeroed nonce can be used.
    Nonce nonce{};
    TRY(fill_random(nonce));
    return seal_protected_value(key, nonce, associated_data, plaintext);
}

core::Result<SecretBytes> decrypt_protected_value(const SecretKey& key,
                                                  std::span<const unsigned char> associated_data,
                                                  std::string_view text) {
    if (!has_protected_value_prefix(text)) {
        return core::fail(std::string(kStoredPlain));
    }
    const std::string_view parts = text.substr(kProtectedValuePrefix.size());
    // Base64url has no colon, so the first one after the prefix ends the nonce. A further colon
    // falls into the sealed part and is rejected there.
    const std::size_t colon = parts.find(':');
    if (colon == std::string_view::npos) {
        return core::fail(std::string(kIncomplete));
    }
    TRY_ASSIGN(SecretBytes plaintext,
               open_sealed(key, associated_data, parts.substr(0, colon), parts.substr(colon + 1)));
    // Sealing accepts any bytes, so this check can fail even on a value that authenticates.
    if (!core::is_valid_utf8(text_of(plaintext))) {
        return core::fail(std::string(kNotText));
    }
    return plaintext;
}

}  // namespace zanto::protection
