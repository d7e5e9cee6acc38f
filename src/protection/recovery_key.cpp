/*
 * Makes recovery keys and checks typed ones. Generating turns 32 random bytes into the prefix and
 * 43 Base64 characters; validating decodes them again only to prove the form, and returns the
 * trimmed text.
 */
#include "protection/recovery_key.h"

#include "core/unicode_text.h"
#include "protection/base64url.h"
#include "protection/random_bytes.h"

namespace zanto::protection {
namespace {

constexpr std::size_t kSecretSize = 32;

constexpr std::string_view kNoZantoFormat =
    "Der Wiederherstellungsschlüssel besitzt kein gültiges ZANTO-Format.";
constexpr std::string_view kInvalid = "Der Wiederherstellungsschlüssel ist ungültig.";
constexpr std::string_view kWrongLength =
    "Der Wiederherstellungsschlüssel besitzt eine ungültige Länge.";

}  // namespace

core::Result<SecretBytes> generate_recovery_key() {
    SecretBytes secret(kSecretSize);
    TRY(fill_random(secret));
    std::string text(kRecoveryKeyPrefix);
    append_base64url(text, secret);
    return take_secret(text);
}

core::Result<std::string_view> validate_recovery_key(std::string_view text) {
    const std::string_view trimmed = core::trim_unicode_whitespace(text);
    if (!trimmed.starts_with(kRecoveryKeyPrefix)) {
        return core::fail(std::string(kNoZantoFormat));
    }
    const auto secret = decode_base64url(trimmed.substr(kRecoveryKeyPrefix.size()));
    if (!secret) {
        return core::fail(std::string(kInvalid));
    }
    // A bare prefix ends here too: its empty rest decodes to 0 bytes.
    if (secret->size() != kSecretSize) {
        return core::fail(std::string(kWrongLength));
    }
    // A view into the caller's `text`, so it must not outlive it.
    return trimmed;
}

}  // namespace zanto::protection
