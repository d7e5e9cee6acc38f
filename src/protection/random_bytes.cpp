/*
 * Fills buffers, salts and data keys from OpenSSL's generator and reports failure instead of
 * handing out unfilled bytes.
 */
#include "protection/random_bytes.h"

#include <climits>

#include <openssl/rand.h>

namespace zanto::protection {

core::Result<void> fill_random(std::span<unsigned char> bytes) {
    // RAND_bytes takes an int length, so the size is tested before the cast; 1 is its success
    // value.
    if (bytes.size() > INT_MAX || RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return core::fail(std::string(kRandomFailed));
    }
    return core::ok();
}

core::Result<Salt> random_salt() {
    Salt salt{};
    TRY(fill_random(salt));
    return salt;
}

core::Result<SecretKey> random_data_key() {
    SecretKey key;
    TRY(fill_random({key.data(), SecretKey::kSize}));
    return key;
}

}  // namespace zanto::protection
