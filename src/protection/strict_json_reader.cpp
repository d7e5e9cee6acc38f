/*
 * Walks once through a JSON text with a single position that the methods share and move forward.
 * Composite values recurse: skip_value picks a reader by the first character, and arrays and
 * objects come back to it one level deeper. Strings are decoded if they hold escapes and then
 * checked as UTF-8, and object names are compared in decoded form. After a failure the position
 * may stand in the middle of a value, so a caller has to give up rather than try another reading.
 */
#include "protection/strict_json_reader.h"

#include <charconv>
#include <set>

#include "core/unicode_text.h"
#include "protection/protected_value.h"

namespace zanto::protection {
namespace {

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

// The first half of a UTF-16 pair, which carries the upper ten bits of a character above U+FFFF;
// the low surrogate carries the lower ten.
bool is_high_surrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

void StrictJsonReader::skip_white_space() {
    while (position_ < text_.size()) {
        const char character = text_[position_];
        if (character != ' ' && character != '\t' && character != '\n' && character != '\r') {
            return;
        }
        ++position_;
    }
}

// Moves on a match and stays put otherwise, so callers can try one character after another, as
// read_number does with 'e' and 'E'.
bool StrictJsonReader::consume(char character) {
    if (!next_is(character)) {
        return false;
    }
    ++position_;
    return true;
}

std::optional<JsonString> StrictJsonReader::read_string() {
    if (!consume('"')) {
        return std::nullopt;
    }
    const std::size_t start = position_;
    // The common case, Base64 and plain texts, is a view into the text; the first escape starts a
    // decoded copy.
    std::optional<std::string> decoded;
    // Start of the run not yet copied into `decoded`. Plain characters are copied in whole runs,
    // at the next escape or at the closing quote.
    std::size_t copied_from = start;
    while (position_ < text_.size()) {
        // Unsigned, because a UTF-8 byte from 0x80 up would be negative in a signed char and be
        // refused below as a control character.
        const auto byte = static_cast<unsigned char>(text_[position_]);
        if (byte == '"') {
            JsonString string{text_.substr(start, position_ - start), std::nullopt};
            if (decoded) {
                // Adds the run after the last escape; without it "a\nbc" would lose its "bc".
                decoded->append(text_.substr(copied_from, position_ - copied_from));
                string.decoded = std::move(decoded);
            }
            ++position_;
            // The check runs on the finished characters, so a sequence cut in two by an escape is
            // found too: the byte C3 followed by \n decodes to C3 0A, which is not UTF-8.
            const std::string_view characters = string.decoded ? *string.decoded : string.raw;
            if (!core::is_valid_utf8(characters)) {
                return std::nullopt;
            }
            return string;
        }
        if (byte < 0x20) {
            return std::nullopt;
        }
        if (byte == '\\') {
            if (!decoded) {
                decoded.emplace();
            }
            decoded->append(text_.substr(copied_from, position_ - copied_from));
            ++position_;
            if (!read_escape(*decoded)) {
                return std::nullopt;
            }
            copied_from = position_;
            continue;
        }
        ++position_;
    }
    // The text ended before a closing quote.
    return std::nullopt;
}

// Expects the position just after the backslash and appends the one character the escape spells.
bool StrictJsonReader::read_escape(std::string& decoded) {
    if (position_ >= text_.size()) {
        return false;
    }
    const char kind = text_[position_++];
    switch (kind) {
        case '"':
        case '\\':
        case '/':
            decoded += kind;
            return true;
        case 'b':
            decoded += '\b';
            return true;
        case 'f':
            decoded += '\f';
            return true;
        case 'n':
            decoded += '\n';
            return true;
        case 'r':
            decoded += '\r';
            return true;
        case 't':
            decoded += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
    }
    const auto unit = read_hex4();
    // A low surrogate can only follow a high one, so one standing first is refused.
    if (!unit || is_low_surrogate(*unit)) {
        return false;
    }
    if (!is_high_surrogate(*unit)) {
        core::append_utf8(decoded, *unit);
        return true;
    }
    // A character above U+FFFF comes as two escapes; half of one is not a character.
    if (!consume('\\') || !consume('u')) {
        return false;
    }
    const auto low = read_hex4();
    if (!low || !is_low_surrogate(*low)) {
        return false;
    }
    core::append_utf8(decoded, 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00));
    return true;
}

std::optional<std::uint32_t> StrictJsonReader::read_hex4() {
    // The subtraction cannot wrap, since the position never passes the end of the text.
    if (text_.size() - position_ < 4) {
        return std::nullopt;
    }
    const char* first = text_.data() + position_;
    std::uint32_t value = 0;
    // from_chars accepts neither a sign for an unsigned value nor a 0x prefix, and it stops at the
    // first character that is no hex digit. "12g4" therefore ends after two characters and fails
    // the check on `end`.
    const auto [end, error] = std::from_chars(first, first + 4, value, 16);
    if (error != std::errc() || end != first + 4) {
        return std::nullopt;
    }
    position_ += 4;
    return value;
}

// Returns the longest number at the position and does not look at what follows. For "01" it
// returns "0" and leaves the "1", which the surrounding array or object refuses because it is
// neither a comma nor a closing bracket.
std::optional<std::string_view> StrictJsonReader::read_number() {
    const std::size_t start = position_;
    consume('-');
    if (consume('0')) {
        // No leading zeros: "01" is not a number.
    } else if (position_ < text_.size() && is_digit(text_[position_])) {
        while (position_ < text_.size() && is_digit(text_[position_])) {
            ++position_;
        }
    } else {
        return std::nullopt;
    }
    const auto digits = [this] {
        const std::size_t first = position_;
        while (position_ < text_.size() && is_digit(text_[position_])) {
            ++position_;
        }
        return position_ > first;
    };
    // A point needs at least one digit after it, so "1." is refused; the same holds for an
    // exponent.
    if (consume('.') && !digits()) {
        return std::nullopt;
    }
    if (consume('e') || consume('E')) {
        if (!consume('+')) {
            consume('-');
        }
        if (!digits()) {
            return std::nullopt;
        }
    }
    return text_.substr(start, position_ - start);
}

std::optional<std::uint32_t> StrictJsonReader::read_u32() {
    const auto number = read_number();
    if (!number) {
        return std::nullopt;
    }
    std::string_view digits = *number;
    // "-0" is the whole number 0; any other minus sign leaves the range.
    if (digits.starts_with('-')) {
        return digits == "-0" ? std::optional<std::uint32_t>(0) : std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // For "1.0" or "1e0" the conversion stops early and `end` falls short; 4294967296 sets `error`
    // instead.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

bool StrictJsonReader::read_literal(std::string_view literal) {
    if (!text_.substr(position_).starts_with(literal)) {
        return false;
    }
    position_ += literal.size();
    return true;
}

bool StrictJsonReader::skip_value(int depth) {
    // Applies to values of any kind: a number at depth 128 is read, one at depth 129 is refused.
    if (depth > kMaxDepth || position_ >= text_.size()) {
        return false;
    }
    switch (text_[position_]) {
        case '{':
            return read_object(depth,
                               [this, depth](std::string_view) { return skip_value(depth + 1); });
        case '[':
            return read_array(depth);
        case '"':
            return read_string().has_value();
        case 't':
            return read_literal("true");
        case 'f':
            return read_literal("false");
        case 'n':
            return read_literal("null");
        // Whatever starts no other value is tried as a number, so a stray ']' or ',' fails here.
        default:
            return read_number().has_value();
    }
}

// Has no depth check of its own, because skip_value makes it before coming here and again for each
// element.
bool StrictJsonReader::read_array(int depth) {
    if (!consume('[')) {
        return false;
    }
    skip_white_space();
    if (consume(']')) {
        return true;
    }
    while (true) {
        skip_white_space();
        // After a comma a value must follow: in "[1,]" this call meets the ']' and fails.
        if (!skip_value(depth + 1)) {
            return false;
        }
        skip_white_space();
        if (consume(']')) {
            return true;
        }
        if (!consume(',')) {
            return false;
        }
    }
}

bool StrictJsonReader::read_object(int depth,
                                   const std::function<bool(std::string_view name)>& read_member) {
    // Checks the depth itself, since callers can enter here without passing through skip_value.
    if (depth > kMaxDepth || !consume('{')) {
        return false;
    }
    skip_white_space();
    if (consume('}')) {
        return true;
    }
    // Holds copies, because a decoded name lives in `name` and is gone after its round of the
    // loop.
    std::set<std::string, std::less<>> names;
    while (true) {
        skip_white_space();
        auto name = read_string();
        if (!name) {
            return false;
        }
        const std::string_view text = name->decoded ? *name->decoded : name->raw;
        if (!names.emplace(text).second) {
            return false;
        }
        skip_white_space();
        if (!consume(':')) {
            return false;
        }
        skip_white_space();
        // The callback must leave the position right behind the value, where a comma or the
        // closing brace is expected next.
        if (!read_member(text)) {
            return false;
        }
        skip_white_space();
        if (consume('}')) {
            return true;
        }
        if (!consume(',')) {
            return false;
        }
    }
}

}  // namespace zanto::protection
