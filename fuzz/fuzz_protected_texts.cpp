// Any text as a stored sealed value or as a recovery key typed by the user: the parsers answer
// the plaintext or one of their error texts. A sealed value is opened with a fixed key, so the
// fuzzer reaches the Base64, nonce and tag checks; a forged tag never opens.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "protection/base64url.h"
#include "protection/protected_value.h"
#include "protection/recovery_key.h"
#include "protection/secret_key.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const zanto::protection::SecretKey key;
    (void)zanto::protection::decrypt_protected_value(
        key, zanto::protection::bytes_of("holma_rp_chars"), text);
    (void)zanto::protection::validate_recovery_key(text);
    if (const auto bytes = zanto::protection::decode_base64url(text)) {
        // Each byte string has exactly one text, so decoding and encoding again gives the input.
        if (zanto::protection::encode_base64url(*bytes) != text) {
            __builtin_trap();
        }
    }
    return 0;
}
