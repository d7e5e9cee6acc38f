#pragma once

#include <cstdint>
#include <span>

#include "core/result.h"
#include "protection/secret_key.h"

namespace zanto::protection {

// Every new password key and recovery key is derived with this many iterations.
inline constexpr std::uint32_t kNewDerivationIterations = 600'000;

// PBKDF2-HMAC-SHA-256 of `secret` (a password's UTF-8 bytes or a whole recovery key text) with
// `salt`, 32 bytes long. Only 0 iterations (and counts past what OpenSSL takes) is refused; the
// bounds of stored counts are checked where they are read.
core::Result<SecretKey> derive_password_key(std::span<const unsigned char> secret,
                                            std::span<const unsigned char> salt,
                                            std::uint32_t iterations);

}  // namespace zanto::protection
