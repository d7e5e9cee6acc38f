/*
 * Checks and measures short texts without changing them. The validators combine a length range
 * with ASCII character classes, and only ids and language tags are trimmed first. The two
 * character functions rely on valid UTF-8, where each character has exactly one byte that is not a
 * continuation.
 */
#include "lore/lore_text_rules.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/unicode_text.h"
#include "lore/lore_constants.h"

namespace zanto::lore {
namespace {

// Plain ranges do not depend on the locale, and the bytes of a letter such as "ä" fall outside
// them.
bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_token_character(char c) {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || c == '-';
}

// True for an empty text, so callers must check the length themselves.
bool all_token_characters(std::string_view text) {
    for (const char c : text) {
        if (!is_token_character(c)) {
            return false;
        }
    }
    return true;
}

// Digits are allowed from the second part on, so "de-1996" passes and "e1" does not. The minimum
// of 2 also refuses empty parts, as in "en--gb".
bool is_language_part(std::string_view part, bool first) {
    if (first) {
        if (part.size() < 2 || part.size() > 3) {
            return false;
        }
        for (const char c : part) {
            if (!is_ascii_letter(c)) {
                return false;
            }
        }
        return true;
    }
    if (part.size() < 2 || part.size() > 8) {
        return false;
    }
    for (const char c : part) {
        if (!is_ascii_letter(c) && !is_ascii_digit(c)) {
            return false;
        }
    }
    return true;
}

bool is_continuation_byte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
    return core::trim_unicode_whitespace(text);
}

std::optional<std::string_view> validate_lore_id(std::string_view text) {
    const std::string_view id = trim_white_space(text);
    if (id.size() < 8 || id.size() > 80 || !all_token_characters(id)) {
        return std::nullopt;
    }
    return id;
}

bool is_valid_language_tag(std::string_view text) {
    const std::string_view tag = trim_white_space(text);
    // Measured after trimming, so outer blanks do not count towards the 35 bytes.
    if (tag.size() > 35) {
        return false;
    }
    std::size_t start = 0;
    bool first = true;
    // Takes one part per turn. After a trailing dash, as in "en-", `start` equals the size and the
    // part is empty, which is_language_part refuses.
    while (true) {
        const std::size_t dash = tag.find('-', start);
        const std::string_view part = tag.substr(
            start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        if (!is_language_part(part, first)) {
            return false;
        }
        if (dash == std::string_view::npos) {
            return true;
        }
        start = dash + 1;
        first = false;
    }
}

bool is_valid_device_code(std::string_view text) {
    return text.size() >= 32 && text.size() <= 160 && all_token_characters(text);
}

bool is_valid_user_code(std::string_view text) {
    if (text.size() != 9) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= 'A' && c <= 'Z') || is_ascii_digit(c) || c == '-')) {
            return false;
        }
    }
    return true;
}

bool is_valid_access_token(std::string_view text) {
    return text.size() >= 38 && text.size() <= 160 && text.starts_with(kLoreTokenPrefix) &&
           all_token_characters(text);
}

std::size_t count_characters(std::string_view text) {
    // Valid UTF-8 has one lead byte per scalar value, so this counts the bytes that are not
    // continuations (10xxxxxx), eight at a time, instead of decoding 2 MiB of content again.
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    std::size_t count = 0;
    std::size_t index = 0;
    std::uint64_t block = 0;
    for (; text.size() - index >= sizeof block; index += sizeof block) {
        std::memcpy(&block, text.data() + index, sizeof block);
        // A continuation byte has its top bit set and the next one clear. The shift lifts that
        // next bit to the top: A4 (10100100) stays marked, C3 (11000011) is cleared. Bits carried
        // in from a neighbouring byte land in the lowest place, which the mask drops, so byte
        // order does not matter.
        const std::uint64_t continuations = block & ~(block << 1) & highs;
        count += sizeof block - static_cast<std::size_t>(std::popcount(continuations));
    }
    // The last 0 to 7 bytes, which do not fill a block.
    for (; index < text.size(); ++index) {
        count += is_continuation_byte(text[index]) ? 0 : 1;
    }
    return count;
}

std::string_view first_characters(std::string_view text, std::size_t limit) {
    std::size_t taken = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!is_continuation_byte(text[index])) {
            // Cuts at the lead byte of the first character beyond the limit, so the last one taken
            // keeps all its bytes. A limit of 0 gives an empty text.
            if (taken == limit) {
                return text.substr(0, index);
            }
            ++taken;
        }
    }
    return text;
}

}  // namespace zanto::lore
