#include "state/written_json.h"

#include <algorithm>
#include <vector>

namespace zanto::state {
namespace {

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

class WrittenJsonReader {
public:
    explicit WrittenJsonReader(std::string_view text) : text_(text) {}

    std::optional<std::size_t> length() {
        if (!value(0) || at_ != text_.size()) {
            return std::nullopt;
        }
        return units_;
    }

private:
    [[nodiscard]] char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool value(int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        switch (peek()) {
            case '{':
                return object(depth);
            case '[':
                return array(depth);
            case '"':
                return string();
            case 't':
                return word("true");
            case 'f':
                return word("false");
            case 'n':
                return word("null");
            default:
                return number();
        }
    }

    bool word(std::string_view expected) {
        if (text_.substr(at_, expected.size()) != expected) {
            return false;
        }
        at_ += expected.size();
        units_ += expected.size();
        return true;
    }

    bool symbol(char c) {
        if (peek() != c) {
            return false;
        }
        ++at_;
        ++units_;
        return true;
    }

    bool array(int depth) {
        symbol('[');
        if (symbol(']')) {
            return true;
        }
        do {
            if (!value(depth + 1)) {
                return false;
            }
        } while (symbol(','));
        return symbol(']');
    }

    bool object(int depth) {
        symbol('{');
        if (symbol('}')) {
            return true;
        }
        std::vector<std::string_view> names;
        do {
            const std::size_t start = at_;
            if (peek() != '"' || !string()) {
                return false;
            }
            // The page reads members named by digits in numeric order, not in the stored one.
            const std::string_view name = text_.substr(start + 1, at_ - start - 2);
            if (!name.empty() && std::all_of(name.begin(), name.end(), is_digit)) {
                return false;
            }
            // Each name has one written form, so a repeated name is a repeated text.
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                return false;
            }
            names.push_back(name);
            if (!symbol(':') || !value(depth + 1)) {
                return false;
            }
        } while (symbol(','));
        return symbol('}');
    }

    bool escape() {
        const char c = peek();
        ++at_;
        if (c == '"' || c == '\\' || c == 'b' || c == 'f' || c == 'n' || c == 'r' || c == 't') {
            return true;
        }
        // Only control characters without a short form are written as \u00xx, in lower case.
        if (c != 'u' || text_.size() - at_ < 4 || text_.substr(at_, 2) != "00" ||
            (text_[at_ + 2] != '0' && text_[at_ + 2] != '1') || !is_lower_hex(text_[at_ + 3])) {
            return false;
        }
        const std::string_view code = text_.substr(at_ + 2, 2);
        at_ += 4;
        return code != "08" && code != "09" && code != "0a" && code != "0c" && code != "0d";
    }

    // One UTF-8 sequence after its lead byte, as the page's text holds it; no surrogates.
    bool sequence(unsigned char lead) {
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (text_.size() - at_ < length) {
            return false;
        }
        for (std::size_t index = 0; index < length; ++index) {
            const auto c = static_cast<unsigned char>(text_[at_ + index]);
            if (c < (index == 0 ? low : 0x80) || c > (index == 0 ? high : 0xBF)) {
                return false;
            }
        }
        at_ += length;
        units_ += length == 3 ? 2 : 1;
        return true;
    }

    bool string() {
        symbol('"');
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') {
                ++units_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                // The text's own units: the backslash and what follows it.
                const std::size_t start = at_ - 1;
                if (!escape()) {
                    return false;
                }
                units_ += at_ - start;
            } else if (c >= 0x80) {
                if (!sequence(c)) {
                    return false;
                }
            } else {
                ++units_;
            }
        }
        return false;
    }

    std::size_t digits() {
        const std::size_t start = at_;
        while (is_digit(peek())) {
            ++at_;
        }
        return at_ - start;
    }

    // Only the shortest form: no leading or trailing zero, no exponent, no "-0".
    bool number() {
        const std::size_t start = at_;
        const bool negative = peek() == '-';
        if (negative) {
            ++at_;
        }
        const bool zero = peek() == '0';
        const std::size_t whole = digits();
        if (whole == 0 || (zero && whole > 1)) {
            return false;
        }
        std::size_t significant = zero ? 0 : whole;
        if (peek() == '.') {
            ++at_;
            const std::size_t fraction_start = at_;
            const std::size_t fraction = digits();
            if (fraction == 0 || text_[at_ - 1] == '0') {
                return false;
            }
            if (zero) {
                const std::string_view written = text_.substr(fraction_start, fraction);
                const std::size_t zeros = written.find_first_not_of('0');
                if (zeros > kMaxFractionZeros) {
                    return false;
                }
                significant = fraction - zeros;
            } else {
                significant += fraction;
            }
        } else if (zero && negative) {
            return false;
        }
        if (peek() == 'e' || peek() == 'E' || significant > kExactDigits) {
            return false;
        }
        units_ += at_ - start;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t units_ = 0;
};

}  // namespace

std::optional<std::size_t> written_length(std::string_view text) {
    return WrittenJsonReader(text).length();
}

}  // namespace zanto::state
