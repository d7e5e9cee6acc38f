#pragma once

#include <array>
#include <span>

#include "core/result.h"
#include "protection/secret_key.h"

namespace zanto::protection {

inline constexpr std::string_view kRandomFailed =
    "Sichere Zufallswerte konnten nicht erzeugt werden.";

using Salt = std::array<unsigned char, 16>;

// Fills `bytes` from the operating system's random source (through OpenSSL's generator).
core::Result<void> fill_random(std::span<unsigned char> bytes);

core::Result<Salt> random_salt();

core::Result<SecretKey> random_data_key();

}  // namespace zanto::protection
