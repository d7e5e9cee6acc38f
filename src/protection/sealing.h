#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "protection/secret_bytes.h"
#include "protection/secret_key.h"

// AES-256-GCM with associated data: the one cipher of data protection.
namespace zanto::protection {

inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

using Nonce = std::array<unsigned char, kNonceSize>;

// The ciphertext of `plaintext` followed by its 16-byte tag. Callers draw a fresh nonce for
// every sealing; a nonce used twice under one key gives the cipher away.
core::Result<std::vector<unsigned char>> seal(const SecretKey& key, const Nonce& nonce,
                                              std::span<const unsigned char> associated_data,
                                              std::span<const unsigned char> plaintext);

// The plaintext of a nonce and a sealed text, both in Base64. A wrong key, wrong associated data
// and damaged bytes are not told apart.
core::Result<SecretBytes> open_sealed(const SecretKey& key,
                                      std::span<const unsigned char> associated_data,
                                      std::string_view nonce_text, std::string_view sealed_text);

// The same plaintext as a plain text, for one that is handed on as text (a backup's): it is
// decrypted where it is decoded and not copied out of wiped memory afterwards.
core::Result<std::string> open_sealed_text(const SecretKey& key,
                                           std::span<const unsigned char> associated_data,
                                           std::string_view nonce_text,
                                           std::string_view sealed_text);

// The same plaintext opened in `buffer`, which may be the text that holds the nonce and the sealed
// text (a backup's envelope): the plaintext takes the place of the envelope it was read from, so
// a backup is never held both ways at once.
core::Result<std::string> open_sealed_text_in_place(const SecretKey& key,
                                                    std::span<const unsigned char> associated_data,
                                                    std::string_view nonce_text,
                                                    std::string_view sealed_text,
                                                    std::string buffer);

}  // namespace zanto::protection
