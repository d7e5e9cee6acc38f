#pragma once

#include <string_view>

#include "core/result.h"
#include "protection/secret_bytes.h"

// The recovery key the user keeps: "ZANTO-RK2-" and the Base64 text of 32 random bytes. The
// whole text, prefix included, is the secret its derived key comes from.
namespace zanto::protection {

inline constexpr std::string_view kRecoveryKeyPrefix = "ZANTO-RK2-";

core::Result<SecretBytes> generate_recovery_key();

// The recovery key as typed or pasted, without the white space around it, once its form is
// right: the prefix exactly, then Base64 of 32 bytes.
core::Result<std::string_view> validate_recovery_key(std::string_view text);

}  // namespace zanto::protection
