/*
 * Turns text into a LoreJson tree by recursive descent over one string view. parse_strict_json
 * checks the whole text as UTF-8, then Reader::document skips blanks, reads one value and demands
 * that nothing but blanks follows. value picks the method for the next character, and object and
 * array call back into it for what they hold. The methods share position_, which moves forward
 * over the text, and depth_, which counts open containers. When a grammar method such as value,
 * string or number returns false, that is passed up to document, which drops the half-filled
 * result.
 */
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <locale.h>

#include "core/unicode_text.h"
#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

// Called for a lexeme that from_chars reports as out of range: infinity means it was too large, a
// finite result that it was too small. The fixed "C" locale keeps '.' as the decimal point
// whatever locale the process has set, and it is created once, on first use.
double beyond_double(const std::string& lexeme) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(lexeme.c_str(), nullptr, c_locale);
}

// A reader of exactly the JSON grammar. Our own rather than the JSON library's: a lore entry file
// may hold 2 MiB of text in one string, which this reads as one block instead of character by
// character. The whole text is checked as UTF-8 first, so strings only look for their end, escapes
// and control characters.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<LoreJson> document() {
        LoreJson result;
        skip_blanks();
        if (!value(result)) {
            return std::nullopt;
        }
        skip_blanks();
        // Without this, `{"a":1}x` would be accepted for its first part.
        if (position_ != text_.size()) {
            return std::nullopt;
        }
        return result;
    }

private:
    bool at_end() const { return position_ >= text_.size(); }
    char peek() const { return text_[position_]; }

    void skip_blanks() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++position_;
        }
    }

    bool take(char expected) {
        if (at_end() || peek() != expected) {
            return false;
        }
        ++position_;
        return true;
    }

    bool literal(std::string_view word) {
        // substr cuts off at the end of the text, so a truncated `tru` compares unequal rather
        // than being read past its end. On a mismatch position_ stays where it was.
        if (text_.substr(position_, word.size()) != word) {
            return false;
        }
        position_ += word.size();
        return true;
    }

    bool value(LoreJson& out) {
        if (at_end()) {
            return false;
        }
        switch (peek()) {
            case '{':
                return object(out);
            case '[':
                return array(out);
            case '"': {
                std::string text;
                if (!string(text)) {
                    return false;
                }
                out = std::move(text);
                return true;
            }
            case 't':
                // The value is set before the word is checked. A mismatch fails the whole read, so
                // the early value is never returned.
                out = true;
                return literal("true");
            case 'f':
                out = false;
                return literal("false");
            case 'n':
                out = nullptr;
                return literal("null");
            default:
                // Takes every other character, so a stray one, such as the `]` in `[1,]`, is
                // refused in number for being neither a minus nor a digit.
                return number(out);
        }
    }

    // Counted before anything inside the container is read, so nesting past kMaxJsonDepth stops
    // the recursion before it uses more stack.
    bool enter() { return ++depth_ <= kMaxJsonDepth; }

    bool object(LoreJson& out) {
        ++position_;
        if (!enter()) {
            return false;
        }
        // Replaces whatever the slot held. In `{"a":{"x":1},"a":{}}` the second `a` starts from an
        // empty object, so `x` does not survive.
        out = LoreJson::object();
        skip_blanks();
        if (!take('}')) {
            do {
                skip_blanks();
                std::string name;
                if (!string(name)) {
                    return false;
                }
                skip_blanks();
                if (!take(':')) {
                    return false;
                }
                skip_blanks();
                // A repeated name keeps the last value.
                LoreJson& member = out[std::move(name)];
                if (!value(member)) {
                    return false;
                }
                skip_blanks();
            } while (take(','));
            if (!take('}')) {
                return false;
            }
        }
        // Given back on success so that siblings do not add up: `[[],[]]` reaches depth 2, not 3.
        // The failing returns skip this because the read is over.
        --depth_;
        return true;
    }

    bool array(LoreJson& out) {
        ++position_;
        if (!enter()) {
            return false;
        }
        out = LoreJson::array();
        skip_blanks();
        if (!take(']')) {
            do {
                skip_blanks();
                LoreJson element;
                if (!value(element)) {
                    return false;
                }
                out.push_back(std::move(element));
                skip_blanks();
            } while (take(','));
            if (!take(']')) {
                return false;
            }
        }
        --depth_;
        return true;
    }

    bool string(std::string& out) {
        if (!take('"')) {
            return false;
        }
        while (true) {
            const std::size_t start = position_;
            // The cast matters: where char is signed, the bytes of a character such as `ä` are
            // negative and would pass for control characters.
            while (!at_end() && peek() != '"' && peek() != '\\' &&
                   static_cast<unsigned char>(peek()) >= 0x20) {
                ++position_;
            }
            out.append(text_.substr(start, position_ - start));
            if (at_end() || static_cast<unsigned char>(peek()) < 0x20) {
                return false;
            }
            if (take('"')) {
                return true;
            }
            // Only a backslash can stand here, as the end, control characters and the closing
            // quote are handled above.
            ++position_;
            if (!escape(out)) {
                return false;
            }
        }
    }

    bool escape(std::string& out) {
        if (at_end()) {
            return false;
        }
        const char kind = text_[position_++];
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                out += kind;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return unicode_escape(out);
            default:
                return false;
        }
    }

    std::optional<char32_t> hex4() {
        // position_ never exceeds the size, so this unsigned subtraction cannot wrap.
        if (text_.size() - position_ < 4) {
            return std::nullopt;
        }
        char32_t unit = 0;
        for (int index = 0; index < 4; ++index) {
            const char c = text_[position_++];
            unit <<= 4;
            if (c >= '0' && c <= '9') {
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

    // \uXXXX, a surrogate pair as two of them; a lone surrogate is no character.
    bool unicode_escape(std::string& out) {
        auto unit = hex4();
        // A low surrogate may only come second, so one in first place is refused.
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF)) {
            return false;
        }
        char32_t code_point = *unit;
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            if (!literal("\\u")) {
                return false;
            }
            const auto low = hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                return false;
            }
            code_point = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
        }
        core::append_utf8(out, code_point);
        return true;
    }

    bool digits() {
        const std::size_t start = position_;
        while (!at_end() && peek() >= '0' && peek() <= '9') {
            ++position_;
        }
        return position_ > start;
    }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?; written without fraction and exponent, it is
    // an integer, kept as one while it fits 64 bits.
    bool number(LoreJson& out) {
        const std::size_t start = position_;
        const bool negative = take('-');
        if (at_end() || peek() < '0' || peek() > '9') {
            return false;
        }
        // A leading zero ends the whole part. In `01` the number stops after `0`, and the `1` left
        // over is refused by the caller, which expects a comma, a bracket or the end of the text.
        if (!take('0')) {
            digits();
        }
        bool integer = true;
        if (take('.')) {
            integer = false;
            if (!digits()) {
                return false;
            }
        }
        if (!at_end() && (peek() == 'e' || peek() == 'E')) {
            ++position_;
            integer = false;
            if (!take('+')) {
                take('-');
            }
            if (!digits()) {
                return false;
            }
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + position_;
        // Non-negative integers become unsigned, the kind is_integer_one and is_positive_integer
        // ask for. 18446744073709551615 still fits; with one more, from_chars fails and the number
        // is read as a double below.
        if (integer && !negative) {
            std::uint64_t whole = 0;
            if (std::from_chars(first, last, whole).ec == std::errc()) {
                out = whole;
                return true;
            }
        } else if (integer) {
            std::int64_t whole = 0;
            if (std::from_chars(first, last, whole).ec == std::errc()) {
                out = whole;
                return true;
            }
        }
        double real = 0;
        const auto [end, error] = std::from_chars(first, last, real);
        if (end != last || (error != std::errc() && error != std::errc::result_out_of_range)) {
            return false;
        }
        if (error == std::errc::result_out_of_range) {
            // from_chars leaves the value alone here; the C library's reading tells a number
            // too small to tell from zero, which is kept as zero, from one too large for any
            // double, which no reader of ours could hold.
            real = beyond_double(std::string(first, last));
            // `1e400` reads as infinity and is refused; `1e-400` reads as zero and is kept.
            if (!std::isfinite(real)) {
                return false;
            }
        }
        out = real;
        return true;
    }

    // Not owned: the caller's text must outlive the Reader.
    std::string_view text_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<LoreJson> parse_strict_json(std::string_view text) {
    // string copies runs of bytes without looking at their encoding, so this check has to come
    // first.
    if (!core::is_valid_utf8(text)) {
        return std::nullopt;
    }
    return Reader(text).document();
}

}  // namespace zanto::lore
