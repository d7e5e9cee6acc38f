#pragma once

#include <string>
#include <string_view>

namespace zanto::embed {

// Compresses as tightly as Brotli can: this runs once per build, the program decompresses often.
std::string brotli_compress(std::string_view data);

}  // namespace zanto::embed
