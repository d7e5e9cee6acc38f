#pragma once

#include <span>

#include "core/result.h"

namespace zanto::protection {

inline constexpr std::string_view kInvalidPassword = "Das Passwort ist ungültig.";

// A password that is set: at least 10 characters (Unicode scalar values), at most 256 UTF-8
// bytes; no other rule.
core::Result<void> check_new_password(std::span<const unsigned char> password);

// A password that is compared with stored material: 1 to 1024 bytes.
core::Result<void> check_entered_password(std::span<const unsigned char> password);

}  // namespace zanto::protection
