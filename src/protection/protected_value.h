#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "protection/sealing.h"
#include "protection/secret_bytes.h"
#include "protection/secret_key.h"

// The stored text of one sealed value: "zanto-sec:v1:", the nonce in Base64, ":", and the
// ciphertext with its tag in Base64. Protected state values, verifiers and wrapped keys all have
// this form.
namespace zanto::protection {

inline constexpr std::string_view kProtectedValuePrefix = "zanto-sec:v1:";

inline bool has_protected_value_prefix(std::string_view text) {
    return text.starts_with(kProtectedValuePrefix);
}

// Seals `plaintext` under a fresh random nonce, so two sealings of one text differ.
core::Result<std::string> encrypt_protected_value(const SecretKey& key,
                                                  std::span<const unsigned char> associated_data,
                                                  std::span<const unsigned char> plaintext);

// The same with a nonce chosen by the caller; only known-answer checks choose one.
core::Result<std::string> seal_protected_value(const SecretKey& key, const Nonce& nonce,
                                               std::span<const unsigned char> associated_data,
                                               std::span<const unsigned char> plaintext);

// The plaintext, which must be UTF-8 text, of a value sealed with the same key and associated
// data.
core::Result<SecretBytes> decrypt_protected_value(const SecretKey& key,
                                                  std::span<const unsigned char> associated_data,
                                                  std::string_view text);

// The bytes of a text, for passing labels, state keys and values as associated data or plaintext.
inline std::span<const unsigned char> bytes_of(std::string_view text) {
    return {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
}

// The text that plaintext bytes spell, for checking and counting them as UTF-8.
inline std::string_view text_of(std::span<const unsigned char> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace zanto::protection
