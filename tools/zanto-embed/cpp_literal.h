#pragma once

#include <string>
#include <string_view>

namespace zanto::embed {

// Writes any bytes as a C++ string literal, split into lines of adjacent literals. Every byte
// outside plain printable ASCII becomes a three-digit octal escape, so no escape can swallow the
// digit after it.
std::string cpp_string_literal(std::string_view bytes);

}  // namespace zanto::embed
