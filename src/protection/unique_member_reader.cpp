/*
 * Narrows a number read by the inherited lexer to a 32-bit unsigned whole number, and answers no
 * value for anything else.
 */
#include "protection/unique_member_reader.h"

#include <charconv>

namespace zanto::protection {

std::optional<std::uint32_t> UniqueMemberReader::read_u32() {
    const auto number = read_number();
    if (!number) {
        return std::nullopt;
    }
    const std::string_view digits = *number;
    // "-0" is the whole number 0; any other minus sign leaves the range.
    if (digits.starts_with('-')) {
        return digits == "-0" ? std::optional<std::uint32_t>(0) : std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "1e0" stops the conversion at the 'e', so `end` falls short; 4294967296 sets `error`.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace zanto::protection
