#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// The UTF-8 rules data protection applies to texts it opens and to passwords it is given.
namespace zanto::protection {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::span<const unsigned char> bytes);

// The number of Unicode scalar values, or none when `bytes` is not valid UTF-8.
std::optional<std::size_t> count_scalar_values(std::span<const unsigned char> bytes);

// `text` without Unicode white space (tabs, line breaks and the other White_Space characters) at
// either end.
std::string_view trim_unicode_white_space(std::string_view text);

}  // namespace zanto::protection
