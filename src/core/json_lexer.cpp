/*
 * Steps through a JSON text with a single position that moves on as tokens are matched, checking
 * the grammar on the way. A reader asks for the kind of the next value and calls the matching
 * read; containers hand each value back to the reader's callback and share one depth count.
 * Strings are scanned in runs of plain characters, and only an escape leaves that path. A failed
 * read may leave position and depth changed, so a reader has to give up on the text at the first
 * failure.
 */
#include "core/json_lexer.h"

#include <cstdint>
#include <cstring>

#include "core/unicode_text.h"

namespace zanto::core {
namespace {

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

bool is_high_surrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool is_low_surrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Characters a string may hold as they stand: no quote, no backslash, no control character.
bool is_plain(char character) {
    return character != '"' && character != '\\' && static_cast<unsigned char>(character) >= 0x20;
}

// Eight bytes at a time: whether any of them is a quote, a backslash or a control character.
// Exact for "none of them is", which is all the block loop below asks.
bool block_is_plain(std::uint64_t block) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    // Taking 1 from a zero byte sets its high bit; `~value` keeps out bytes that had the bit
    // before. The borrow can also mark the byte above a hit, as with `#` above a quote (0x23 ^
    // 0x22 = 1), so the result tells that there is a hit but not where.
    const auto has_zero_byte = [](std::uint64_t value) { return (value - ones) & ~value & highs; };
    // 0x1F - 0x20 wraps to 0xFF and is flagged, 0x41 - 0x20 = 0x21 is not. Bytes from 0x80 up are
    // masked out, so UTF-8 beyond ASCII stays on the fast path.
    const std::uint64_t below_space = (block - ones * 0x20) & ~block & highs;
    return (has_zero_byte(block ^ (ones * '"')) | has_zero_byte(block ^ (ones * '\\')) |
            below_space) == 0;
}

// Where the run of plain characters that starts at `position` ends.
std::size_t plain_run_end(std::string_view text, std::size_t position) {
    std::uint64_t block = 0;
    while (text.size() - position >= sizeof block) {
        // Copied rather than read through a cast pointer, since the position need not be aligned
        // for a 64-bit value.
        std::memcpy(&block, text.data() + position, sizeof block);
        if (!block_is_plain(block)) {
            break;
        }
        position += sizeof block;
    }
    // Finds the exact stopping byte in a flagged block, and covers the tail of fewer than eight
    // bytes.
    while (position < text.size() && is_plain(text[position])) {
        ++position;
    }
    return position;
}

}  // namespace

void JsonLexer::skip_white_space() {
    // The position stays on any white space, which no token starts with, so whatever is expected
    // next fails.
    if (rules_.refuse_white_space) {
        return;
    }
    while (position_ < text_.size()) {
        const char character = text_[position_];
        if (character != ' ' && character != '\t' && character != '\n' && character != '\r') {
            return;
        }
        ++position_;
    }
}

JsonKind JsonLexer::next_kind() const {
    if (at_end()) {
        return JsonKind::number;
    }
    switch (text_[position_]) {
        case '{':
            return JsonKind::object;
        case '[':
            return JsonKind::array;
        case '"':
            return JsonKind::string;
        case 't':
        case 'f':
            return JsonKind::boolean;
        case 'n':
            return JsonKind::null;
        default:
            return JsonKind::number;
    }
}

bool JsonLexer::consume(char character) {
    if (!next_is(character)) {
        return false;
    }
    ++position_;
    return true;
}

std::optional<JsonString> JsonLexer::read_string() {
    if (!consume('"')) {
        return std::nullopt;
    }
    const std::size_t start = position_;
    // The first escape starts a decoded copy; until then the string is a view into the text.
    std::optional<std::string> decoded;
    while (true) {
        // A run of plain characters is taken as one block: a lore entry holds megabytes of them.
        const std::size_t run = position_;
        position_ = plain_run_end(text_, position_);
        // Before the first decoded escape there is no copy to extend; the view made at the end
        // covers these characters.
        if (decoded) {
            decoded->append(text_.substr(run, position_ - run));
        }
        if (consume('"')) {
            break;
        }
        if (!consume('\\')) {
            // The end of the text or a control character.
            return std::nullopt;
        }
        const std::size_t escape = position_ - 1;
        const auto character = read_escape();
        if (!character) {
            return std::nullopt;
        }
        if (rules_.decode_strings) {
            if (!decoded) {
                // What stood before the first escape goes in once: for `ab\n` the copy starts as
                // `ab`, then the newline is appended.
                decoded.emplace(text_.substr(start, escape - start));
            }
            append_utf8(*decoded, *character);
        }
    }
    // The position is already past the closing quote, hence the 1: for `"ab"` at the start of the
    // text, start is 1 and position_ is 4, which leaves 2 characters.
    JsonString string{text_.substr(start, position_ - 1 - start), std::move(decoded)};
    if (rules_.check_each_string && !is_valid_utf8(string.text())) {
        return std::nullopt;
    }
    return string;
}

std::optional<char32_t> JsonLexer::read_escape() {
    if (position_ >= text_.size()) {
        return std::nullopt;
    }
    const char kind = text_[position_++];
    switch (kind) {
        case '"':
        case '\\':
        case '/':
            return static_cast<char32_t>(kind);
        case 'b':
            return U'\b';
        case 'f':
            return U'\f';
        case 'n':
            return U'\n';
        case 'r':
            return U'\r';
        case 't':
            return U'\t';
        case 'u':
            break;
        default:
            return std::nullopt;
    }
    const auto unit = read_hex4();
    // A low surrogate is valid only as the second half of a pair, so one that comes first is
    // refused.
    if (!unit || is_low_surrogate(*unit)) {
        return std::nullopt;
    }
    if (!is_high_surrogate(*unit)) {
        return unit;
    }
    // A character above U+FFFF comes as two escapes; half of one is not a character.
    if (!read_literal("\\u")) {
        return std::nullopt;
    }
    const auto low = read_hex4();
    if (!low || !is_low_surrogate(*low)) {
        return std::nullopt;
    }
    // Each half carries ten bits above its base: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600.
    return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
}

std::optional<char32_t> JsonLexer::read_hex4() {
    // The position never passes the size, so this subtraction cannot wrap.
    if (text_.size() - position_ < 4) {
        return std::nullopt;
    }
    char32_t unit = 0;
    for (int index = 0; index < 4; ++index) {
        const char c = text_[position_++];
        // Four bits per digit, highest first: `00e9` goes 0, 0, 0xE, 0xE9.
        unit <<= 4;
        if (is_digit(c)) {
            unit |= static_cast<char32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            unit |= static_cast<char32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            unit |= static_cast<char32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return unit;
}

bool JsonLexer::digits() {
    const std::size_t first = position_;
    while (position_ < text_.size() && is_digit(text_[position_])) {
        ++position_;
    }
    return position_ > first;
}

// Reads as far as the grammar allows and does not look at what follows. For `01` it returns `0`
// and stops before the `1`, which then fails where a comma, a closing bracket or the end has to
// come.
std::optional<std::string_view> JsonLexer::read_number() {
    const std::size_t start = position_;
    consume('-');
    // No leading zeros: "01" is not a number.
    if (!consume('0') && !digits()) {
        return std::nullopt;
    }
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

// Matches a prefix only: `nullx` passes as null and leaves the `x` for the next step to refuse.
bool JsonLexer::read_literal(std::string_view literal) {
    if (!text_.substr(position_).starts_with(literal)) {
        return false;
    }
    position_ += literal.size();
    return true;
}

std::optional<bool> JsonLexer::read_boolean() {
    if (read_literal("true")) {
        return true;
    }
    if (read_literal("false")) {
        return false;
    }
    return std::nullopt;
}

bool JsonLexer::read_null() {
    return read_literal("null");
}

bool JsonLexer::open(char bracket) {
    // The limit is tested before the bracket is consumed, so a refusal changes nothing. With a
    // max_depth of 128, a container inside 128 open ones is refused.
    if (depth_ >= rules_.max_depth || !consume(bracket)) {
        return false;
    }
    ++depth_;
    return true;
}

// Containers come back here for each member or element, and every level passes through open, so
// max_depth also bounds this recursion. Skipped values obey the same rules as read ones, string
// checks and repeated members included.
bool JsonLexer::skip_value() {
    switch (next_kind()) {
        case JsonKind::object:
            return read_object([this](JsonString&&) { return skip_value(); });
        case JsonKind::array:
            return read_array([this] { return skip_value(); });
        case JsonKind::string:
            return read_string().has_value();
        case JsonKind::boolean:
            return read_boolean().has_value();
        case JsonKind::null:
            return read_null();
        case JsonKind::number:
            return read_number().has_value();
    }
    return false;
}

}  // namespace zanto::core
