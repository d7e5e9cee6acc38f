#include "state/written_json.h"

#include <algorithm>
#include <vector>

#include "core/json_lexer.h"
#include "core/unicode_text.h"

namespace zanto::state {
namespace {

// A value may lie within this many containers.
constexpr int kMaxDepth = 256;
// Up to this many significant digits a decimal number is its own shortest form.
constexpr std::size_t kExactDigits = 15;
// The page writes 0.000001 as it stands, but 0.0000001 as 1e-7.
constexpr std::size_t kMaxFractionZeros = 5;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_lower_hex(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'f');
}

// The four hex digits of a \u escape the page writes: only control characters without a short
// form are written so, in lower case.
bool is_written_code(std::string_view code) {
    if (!code.starts_with("00") || (code[2] != '0' && code[2] != '1') || !is_lower_hex(code[3])) {
        return false;
    }
    const std::string_view low = code.substr(2);
    return low != "08" && low != "09" && low != "0a" && low != "0c" && low != "0d";
}

// Whether a string, as the lexer found it between its quotes, uses only the escapes the page
// writes. The lexer has read every escape, so each is whole.
bool has_written_escapes(std::string_view raw) {
    std::size_t at = raw.find('\\');
    while (at != std::string_view::npos) {
        const char kind = raw[at + 1];
        if (kind == 'u') {
            if (!is_written_code(raw.substr(at + 2, 4))) {
                return false;
            }
            at += 6;
        } else if (kind == '/') {
            return false;
        } else {
            at += 2;
        }
        at = raw.find('\\', at);
    }
    return true;
}

// Whether a number, as the lexer read it by JSON's grammar, is in its shortest form: no
// trailing zero, no exponent, no "-0", and few enough digits to be sure of it.
bool is_written_number(std::string_view number) {
    if (number.find_first_of("eE") != std::string_view::npos) {
        return false;
    }
    const bool negative = number.starts_with('-');
    if (negative) {
        number.remove_prefix(1);
    }
    const std::size_t point = number.find('.');
    const bool zero = number.starts_with('0');
    if (point == std::string_view::npos) {
        return !(zero && negative) && number.size() <= kExactDigits;
    }
    const std::string_view fraction = number.substr(point + 1);
    if (fraction.ends_with('0')) {
        return false;
    }
    if (!zero) {
        return point + fraction.size() <= kExactDigits;
    }
    const std::size_t zeros = fraction.find_first_not_of('0');
    return zeros <= kMaxFractionZeros && fraction.size() - zeros <= kExactDigits;
}

bool is_named_by_digits(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), is_digit);
}

// Reads one value under the rules of the page's writing. The lexer's limit counts open
// containers, ours the containers a value lies within, so the lexer may open one more.
class WrittenJsonReader {
public:
    explicit WrittenJsonReader(std::string_view text)
        : lexer_(
              text,
              {.decode_strings = false, .refuse_white_space = true, .max_depth = kMaxDepth + 1}) {}

    bool read_text() {
        return lexer_.read_whole_text([this] { return read_value(0); });
    }

private:
    bool read_value(int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        switch (lexer_.next_kind()) {
            case core::JsonKind::object:
                return read_object(depth);
            case core::JsonKind::array:
                return lexer_.read_array([this, depth] { return read_value(depth + 1); });
            case core::JsonKind::string: {
                const auto string = lexer_.read_string();
                return string && has_written_escapes(string->raw);
            }
            case core::JsonKind::boolean:
                return lexer_.read_boolean().has_value();
            case core::JsonKind::null:
                return lexer_.read_null();
            case core::JsonKind::number: {
                const auto number = lexer_.read_number();
                return number && is_written_number(*number);
            }
        }
        return false;
    }

    bool read_object(int depth) {
        std::vector<std::string_view> names;
        return lexer_.read_object([this, depth, &names](core::JsonString&& name) {
            // The page reads members named by digits in numeric order, not in the stored one.
            // Each name has one written form, so a repeated name is a repeated text.
            if (!has_written_escapes(name.raw) || is_named_by_digits(name.raw) ||
                std::find(names.begin(), names.end(), name.raw) != names.end()) {
                return false;
            }
            names.push_back(name.raw);
            return read_value(depth + 1);
        });
    }

    core::JsonLexer lexer_;
};

}  // namespace

std::optional<std::size_t> written_length(std::string_view text) {
    // Outside its strings the text is ASCII, and inside them an escape counts as the characters
    // it is written with, so the page's count is the whole text's.
    if (!WrittenJsonReader(text).read_text()) {
        return std::nullopt;
    }
    return core::count_utf16_units(text);
}

}  // namespace zanto::state
