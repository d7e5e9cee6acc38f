#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/result.h"

namespace zanto::shell {

// Restores a file of known `size` from its Brotli stream; fails on a damaged or differently sized
// stream.
core::Result<std::string> brotli_decompress(std::string_view compressed, std::size_t size);

}  // namespace zanto::shell
