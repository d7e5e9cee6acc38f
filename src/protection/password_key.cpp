/*
 * Derives a fixed-size key from a secret, a salt and an iteration count through OpenSSL; equal
 * inputs give an equal key, so the salt and count must be kept to derive it again.
 */
#include "protection/password_key.h"

#include <climits>

#include <openssl/evp.h>

namespace zanto::protection {
namespace {

constexpr std::string_view kInvalidDerivation =
    "Die Passwortableitung besitzt eine ungültige Konfiguration.";

}  // namespace

core::Result<SecretKey> derive_password_key(std::span<const unsigned char> secret,
                                            std::span<const unsigned char> salt,
                                            std::uint32_t iterations) {
    // OpenSSL takes these numbers as int, so a count of 2,147,483,648 would not survive the casts
    // below.
    if (iterations == 0 || iterations > INT_MAX || secret.size() > INT_MAX ||
        salt.size() > INT_MAX) {
        return core::fail(std::string(kInvalidDerivation));
    }
    SecretKey key;
    // An empty span may have no data pointer; OpenSSL wants one all the same.
    static constexpr unsigned char kNothing = 0;
    const int derived =
        PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(secret.empty() ? &kNothing : secret.data()),
                          static_cast<int>(secret.size()), salt.empty() ? &kNothing : salt.data(),
                          static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                          static_cast<int>(SecretKey::kSize), key.data());
    // OpenSSL reports success as 1; on any other result the key's contents must not be used.
    if (derived != 1) {
        return core::fail(std::string(kInvalidDerivation));
    }
    return key;
}

}  // namespace zanto::protection
