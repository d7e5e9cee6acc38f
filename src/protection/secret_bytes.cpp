#include "protection/secret_bytes.h"

#include <openssl/crypto.h>

namespace zanto::protection {

void wipe_memory(void* data, std::size_t size) {
    if (data != nullptr && size != 0) {
        OPENSSL_cleanse(data, size);
    }
}

SecretBytes secret_bytes_of(std::string_view text) {
    return SecretBytes(text.begin(), text.end());
}

SecretBytes take_secret(std::string& text) {
    SecretBytes secret = secret_bytes_of(text);
    wipe_memory(text.data(), text.size());
    text.clear();
    return secret;
}

void wipe(SecretBytes& bytes) {
    // The whole buffer: bytes that an earlier, longer content left behind its end as well.
    wipe_memory(bytes.data(), bytes.capacity());
    bytes.clear();
}

}  // namespace zanto::protection
