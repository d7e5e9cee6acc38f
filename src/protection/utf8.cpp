/*
 * Counts the scalar values of a byte range as strict UTF-8 and strips Unicode white space from
 * both ends of a text. The count steps over eight ASCII bytes at once or over one sequence
 * measured by sequence_length, and gives up at the first malformed one. Validation is that same
 * scan with the number dropped. Trimming stands apart: it compares whole encodings and does not
 * validate.
 */
#include "protection/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zanto::protection {
namespace {

// The length of the well-formed sequence at the start of `bytes`, or 0 when there is none.
std::size_t sequence_length(std::span<const unsigned char> bytes) {
    // Reads the first byte unchecked, so `bytes` must not be empty; the loop in
    // count_scalar_values guarantees that.
    const unsigned char lead = bytes[0];
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;   // no overlong forms
        high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The size test must come first: it keeps bytes[1] from being read past the end. For E0 80 AF,
    // `low` is A0, so the second byte 80 is refused.
    if (bytes.size() < length || bytes[1] < low || bytes[1] > high) {
        return 0;
    }
    for (std::size_t index = 2; index < length; ++index) {
        if ((bytes[index] & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

// The UTF-8 forms of the characters with the Unicode property White_Space.
constexpr std::array<std::string_view, 25> kWhiteSpace{
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

std::size_t white_space_prefix(std::string_view text) {
    for (const std::string_view space : kWhiteSpace) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

std::size_t white_space_suffix(std::string_view text) {
    for (const std::string_view space : kWhiteSpace) {
        // Matching the lead byte too keeps other characters whole: "à" is C3 A0 and does not end
        // with C2 A0.
        if (text.ends_with(space)) {
            return space.size();
        }
    }
    return 0;
}

}  // namespace

std::optional<std::size_t> count_scalar_values(std::span<const unsigned char> bytes) {
    std::size_t count = 0;
    std::size_t index = 0;
    while (index < bytes.size()) {
        // Most stored texts are JSON and mostly ASCII: skip eight ASCII bytes at a time.
        std::uint64_t block = 0;
        // `index` is below the size here, so the subtraction cannot wrap.
        if (bytes.size() - index >= sizeof block) {
            std::memcpy(&block, bytes.data() + index, sizeof block);
            if ((block & 0x8080808080808080ULL) == 0) {
                index += sizeof block;
                count += sizeof block;
                continue;
            }
        }
        const std::size_t length = sequence_length(bytes.subspan(index));
        if (length == 0) {
            return std::nullopt;
        }
        index += length;
        ++count;
    }
    return count;
}

bool is_valid_utf8(std::span<const unsigned char> bytes) {
    return count_scalar_values(bytes).has_value();
}

std::string_view trim_unicode_white_space(std::string_view text) {
    // Every table entry is non-empty, so each pass shortens the text and a length of 0 ends the
    // loop.
    while (const std::size_t length = white_space_prefix(text)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = white_space_suffix(text)) {
        text.remove_suffix(length);
    }
    return text;
}

}  // namespace zanto::protection
