#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <locale.h>

#include "core/json_lexer.h"
#include "core/unicode_text.h"
#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

double beyond_double(const std::string& lexeme) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(lexeme.c_str(), nullptr, c_locale);
}

// A number written without fraction and exponent is an integer, kept as one while it fits 64
// bits; as with the JSON library's own reader, a number too large for a double is refused.
bool number_value(std::string_view lexeme, LoreJson& out) {
    const char* first = lexeme.data();
    const char* last = lexeme.data() + lexeme.size();
    const bool integer = lexeme.find_first_of(".eE") == std::string_view::npos;
    if (integer && !lexeme.starts_with('-')) {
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
        // from_chars leaves the value alone here; the C library's reading tells a number too
        // small to tell from zero, which is kept as zero, from one too large for any double,
        // which no reader of ours could hold.
        real = beyond_double(std::string(lexeme));
        if (!std::isfinite(real)) {
            return false;
        }
    }
    out = real;
    return true;
}

// The lore commands' reading of JSON: a repeated member keeps its last value, as the JSON
// library's reader does. Our own rather than the library's: a lore entry file may hold 2 MiB of
// text in one string, which the lexer reads as one block instead of character by character. The
// whole text is checked as UTF-8 first, so strings are not checked again one by one.
class LastMemberWinsReader {
public:
    explicit LastMemberWinsReader(std::string_view text) : lexer_(text, core::JsonRules{}) {}

    std::optional<LoreJson> document() {
        LoreJson result;
        if (!lexer_.read_whole_text([&] { return value(result); })) {
            return std::nullopt;
        }
        return result;
    }

private:
    bool value(LoreJson& out) {
        switch (lexer_.next_kind()) {
            case core::JsonKind::object:
                out = LoreJson::object();
                return lexer_.read_object(
                    [&](core::JsonString&& name) { return value(out[std::move(name).take()]); });
            case core::JsonKind::array:
                out = LoreJson::array();
                return lexer_.read_array([&] {
                    LoreJson element;
                    if (!value(element)) {
                        return false;
                    }
                    out.push_back(std::move(element));
                    return true;
                });
            case core::JsonKind::string: {
                auto text = lexer_.read_string();
                if (!text) {
                    return false;
                }
                out = std::move(*text).take();
                return true;
            }
            case core::JsonKind::boolean: {
                const auto truth = lexer_.read_boolean();
                if (!truth) {
                    return false;
                }
                out = *truth;
                return true;
            }
            case core::JsonKind::null:
                out = nullptr;
                return lexer_.read_null();
            case core::JsonKind::number: {
                const auto lexeme = lexer_.read_number();
                return lexeme && number_value(*lexeme, out);
            }
        }
        return false;
    }

    core::JsonLexer lexer_;
};

}  // namespace

std::optional<LoreJson> parse_strict_json(std::string_view text) {
    if (!core::is_valid_utf8(text)) {
        return std::nullopt;
    }
    return LastMemberWinsReader(text).document();
}

}  // namespace zanto::lore
