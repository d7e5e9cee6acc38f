/*
 * Decodes UTF-8 one code point at a time and builds replacing, counting, trimming and splitting on
 * that. next_code_point judges each multi-byte sequence, and its callers move on by the length it
 * returns, which is at least 1, so their loops end on broken bytes too. An ill-formed part travels
 * as kIllFormed, which makes a count fail and is not white space. Line splitting and ASCII case
 * work on single bytes, because an ASCII byte never occurs inside a longer character. Returned
 * views point into the caller's text, which must outlive them.
 */
#include "core/unicode_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zanto::core {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
// Lies above U+10FFFF, so no decoded character can equal it.
constexpr char32_t kIllFormed = 0xFFFFFFFF;

struct CodePoint {
    char32_t value;  // kIllFormed for an ill-formed part
    std::size_t length;
};

// A continuation_count of 0 marks a byte that cannot start a longer sequence. Only the second byte
// has a range of its own; later ones are 0x80 to 0xBF.
struct LeadByte {
    std::size_t continuation_count;
    std::uint8_t second_low;
    std::uint8_t second_high;
};

// Well-formed sequences as the Unicode standard tables them: the second byte's range excludes
// overlong forms, surrogates and values above U+10FFFF.
constexpr LeadByte lead_byte(std::uint8_t lead) {
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of values below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {1, 0x80, 0xBF};
    }
    // A second byte below 0xA0 would encode a value below 0x800, which fits in two bytes.
    if (lead == 0xE0) {
        return {2, 0xA0, 0xBF};
    }
    // 0xED 0xA0 0x80 would be the surrogate U+D800. This test must stand before the wider range
    // below, which includes 0xED.
    if (lead == 0xED) {
        return {2, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {3, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {3, 0x80, 0xBF};
    }
    // 0xF4 0x8F 0xBF 0xBF is U+10FFFF, so a second byte of 0x90 would already be too high.
    if (lead == 0xF4) {
        return {3, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// The code point at `index`, or an ill-formed part as long as its maximal subpart.
CodePoint next_code_point(std::string_view text, std::size_t index) {
    // `index` must be less than the size of `text`; this read is not checked.
    const auto lead = static_cast<std::uint8_t>(text[index]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const LeadByte shape = lead_byte(lead);
    if (shape.continuation_count == 0) {
        return {kIllFormed, 1};
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three continuation bytes. For € (E2 82 AC) the value grows from 0x2 to 0x82 to 0x20AC.
    char32_t value = lead & (0x3F >> shape.continuation_count);
    for (std::size_t offset = 1; offset <= shape.continuation_count; ++offset) {
        if (index + offset >= text.size()) {
            return {kIllFormed, offset};
        }
        const auto byte = static_cast<std::uint8_t>(text[index + offset]);
        const std::uint8_t low = offset == 1 ? shape.second_low : 0x80;
        const std::uint8_t high = offset == 1 ? shape.second_high : 0xBF;
        if (byte < low || byte > high) {
            // `offset` counts the bytes that fitted. The byte that broke the sequence is left out,
            // since it may start a character itself: F0 9F 98 "x" gives length 3, and "x" is
            // decoded next.
            return {kIllFormed, offset};
        }
        value = (value << 6) | (byte & 0x3F);
    }
    return {value, shape.continuation_count + 1};
}

// The start of the code point that ends just before `end`: at most three continuation bytes back.
std::size_t previous_start(std::string_view text, std::size_t end) {
    // `end` must be above 0, or the subtraction wraps around.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return start;
}

bool ends_in_whitespace(std::string_view text, std::size_t end) {
    const std::size_t start = previous_start(text, end);
    const CodePoint last = next_code_point(text, start);
    // The decoded length must reach `end` exactly. In a space followed by a stray 0x80, the step
    // back lands on the space, but its length of 1 stops short of `end`, so the stray byte is not
    // trimmed.
    return start + last.length == end && is_unicode_whitespace(last.value);
}

char ascii_lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// The sum of `units_of` over the scalar values of `bytes`, or none when it is not valid UTF-8.
template <class UnitsOf>
std::optional<std::size_t> count_units(std::string_view bytes, UnitsOf units_of) {
    std::size_t count = 0;
    std::size_t index = 0;
    while (index < bytes.size()) {
        // Stored texts are mostly JSON and mostly ASCII: eight ASCII bytes are skipped at a time.
        std::uint64_t block = 0;
        if (bytes.size() - index >= sizeof block) {
            // Copying avoids an unaligned read through a cast pointer.
            std::memcpy(&block, bytes.data() + index, sizeof block);
            // The mask tests the top bit of each byte, so the machine's byte order does not
            // matter.
            if ((block & 0x8080808080808080ULL) == 0) {
                index += sizeof block;
                // ASCII is counted without asking `units_of`, which must therefore give 1 for
                // values below 0x80.
                count += sizeof block;
                continue;
            }
        }
        if (static_cast<std::uint8_t>(bytes[index]) < 0x80) {
            ++index;
            ++count;
            continue;
        }
        const CodePoint next = next_code_point(bytes, index);
        if (next.value == kIllFormed) {
            return std::nullopt;
        }
        index += next.length;
        count += units_of(next.value);
    }
    return count;
}

}  // namespace

std::string decode_utf8_lossy(std::string_view bytes) {
    std::string text;
    // Only a first guess: a single bad byte becomes the three bytes of U+FFFD, so the result can
    // grow longer.
    text.reserve(bytes.size());
    std::size_t index = 0;
    while (index < bytes.size()) {
        const CodePoint next = next_code_point(bytes, index);
        if (next.value == kIllFormed) {
            append_utf8(text, kReplacement);
        } else {
            text.append(bytes.substr(index, next.length));
        }
        index += next.length;
    }
    return text;
}

// Each bound is the first value that needs one more byte. The value is not checked, so the caller
// must pass a scalar value. 0x20AC gives E2 82 AC.
void append_utf8(std::string& out, char32_t value) {
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (value >> 18));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

std::optional<std::size_t> count_scalar_values(std::string_view bytes) {
    return count_units(bytes, [](char32_t) -> std::size_t { return 1; });
}

std::optional<std::size_t> count_utf16_units(std::string_view bytes) {
    return count_units(
        bytes, [](char32_t code_point) -> std::size_t { return code_point > 0xFFFF ? 2 : 1; });
}

// Built on the counter, so validity and counting cannot disagree.
bool is_valid_utf8(std::string_view bytes) {
    return count_scalar_values(bytes).has_value();
}

bool is_unicode_whitespace(char32_t code_point) {
    return (code_point >= 0x09 && code_point <= 0x0D) || code_point == 0x20 || code_point == 0x85 ||
           code_point == 0xA0 || code_point == 0x1680 ||
           (code_point >= 0x2000 && code_point <= 0x200A) || code_point == 0x2028 ||
           code_point == 0x2029 || code_point == 0x202F || code_point == 0x205F ||
           code_point == 0x3000;
}

std::string_view trim_unicode_whitespace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const CodePoint next = next_code_point(text, begin);
        if (!is_unicode_whitespace(next.value)) {
            break;
        }
        begin += next.length;
    }
    std::size_t end = text.size();
    // `end > begin` also keeps previous_start from being called with 0.
    while (end > begin && ends_in_whitespace(text, end)) {
        end = previous_start(text, end);
    }
    return text.substr(begin, end - begin);
}

std::vector<std::string_view> split_at_unicode_whitespace(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t piece_start = 0;
    std::size_t index = 0;
    while (index < text.size()) {
        const CodePoint next = next_code_point(text, index);
        if (is_unicode_whitespace(next.value)) {
            // After a second blank in a row `index` equals `piece_start`, so no empty piece is
            // stored.
            if (index > piece_start) {
                pieces.push_back(text.substr(piece_start, index - piece_start));
            }
            piece_start = index + next.length;
        }
        index += next.length;
    }
    if (text.size() > piece_start) {
        pieces.push_back(text.substr(piece_start));
    }
    return pieces;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A "\r" at the very end of the text, with no "\n" after it, stays in the line.
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // After a final "\n" nothing is left, so "one\n" gives one line and no empty second one.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        letter = ascii_lower(letter);
    }
    return lower;
}

bool equals_ignoring_ascii_case(std::string_view left, std::string_view right) {
    // Lowering ASCII letters never changes a length, so texts of different sizes cannot match, and
    // one index serves both below.
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t index = 0; index < left.size(); ++index) {
        if (ascii_lower(left[index]) != ascii_lower(right[index])) {
            return false;
        }
    }
    return true;
}

}  // namespace zanto::core
