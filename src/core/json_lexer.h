#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// The pieces of exactly the JSON grammar, for the readers of files from outside that hold more
// than the JSON library should read character by character or less than it would accept.
namespace zanto::core {

// A string value as the lexer found it: `raw` is its text between the quotes, escapes as they
// are written; `decoded` holds its characters when it has escapes (and the rules decode), so a
// long plain string is never copied by the lexer.
struct JsonString {
    std::string_view raw;
    std::optional<std::string> decoded;

    std::string_view text() const { return decoded ? std::string_view(*decoded) : raw; }
    std::string take() && { return decoded ? std::move(*decoded) : std::string(raw); }
};

// What a reader adds to the grammar.
struct JsonRules {
    // Each string is checked as UTF-8 as it is read; off for a reader that checked the whole text.
    bool check_each_string = false;
    // An object that names a member twice is refused; off, the reader decides what a repeat means.
    bool refuse_repeated_members = false;
    // Off for a reader that looks only at the written form of its strings (`JsonString::raw`):
    // their escapes are checked as ever, but no decoded copy is made.
    bool decode_strings = true;
    // Only the compact form: white space between tokens is refused instead of skipped.
    bool refuse_white_space = false;
    // The most containers open at once: a deeper one is refused rather than followed, so a hostile
    // file cannot exhaust the stack.
    int max_depth = 128;
};

// The kind of value that starts at the reader's position, told by its first character. Anything
// else, the end of the text included, can only be a number, which `read_number` then refuses.
enum class JsonKind { object, array, string, boolean, null, number };

// Reads one text left to right; every fault is a plain "no", since each reader has one message
// for all of them. Only the four white-space characters of JSON count as white space, so a
// byte-order mark is refused.
class JsonLexer {
public:
    JsonLexer(std::string_view text, JsonRules rules) : text_(text), rules_(rules) {}

    void skip_white_space();
    bool at_end() const { return position_ == text_.size(); }
    bool next_is(char character) const {
        return position_ < text_.size() && text_[position_] == character;
    }
    JsonKind next_kind() const;

    std::optional<JsonString> read_string();
    // The number's text when it follows JSON's grammar:
    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    std::optional<std::string_view> read_number();
    std::optional<bool> read_boolean();
    bool read_null();

    // Reads one value of any kind under the rules and drops it.
    bool skip_value();

    // White space, one value read by `read_value`, white space, and nothing after it.
    template <class ReadValue>
    bool read_whole_text(ReadValue&& read_value) {
        skip_white_space();
        if (!read_value()) {
            return false;
        }
        skip_white_space();
        return at_end();
    }

    // Reads an object, calling `read_member(JsonString&& name)` for each member while the lexer
    // stands at the member's value, which the callback must read. False on malformed JSON, past
    // the depth limit, on a repeated member where the rules refuse one, or when the callback
    // says false.
    template <class ReadMember>
    bool read_object(ReadMember&& read_member) {
        if (!open('{')) {
            return false;
        }
        skip_white_space();
        if (consume('}')) {
            return close();
        }
        std::set<std::string, std::less<>> names;
        do {
            skip_white_space();
            auto name = read_string();
            if (!name) {
                return false;
            }
            if (rules_.refuse_repeated_members && !names.emplace(name->text()).second) {
                return false;
            }
            skip_white_space();
            if (!consume(':')) {
                return false;
            }
            skip_white_space();
            if (!read_member(std::move(*name))) {
                return false;
            }
            skip_white_space();
        } while (consume(','));
        return consume('}') && close();
    }

    // Reads an array, calling `read_element()` at each element, which the callback must read.
    template <class ReadElement>
    bool read_array(ReadElement&& read_element) {
        if (!open('[')) {
            return false;
        }
        skip_white_space();
        if (consume(']')) {
            return close();
        }
        do {
            skip_white_space();
            if (!read_element()) {
                return false;
            }
            skip_white_space();
        } while (consume(','));
        return consume(']') && close();
    }

private:
    bool consume(char character);
    bool read_literal(std::string_view literal);
    // The character one escape stands for, the backslash read already.
    std::optional<char32_t> read_escape();
    std::optional<char32_t> read_hex4();
    bool digits();
    // Enters a container that starts with `bracket`, within the depth limit.
    bool open(char bracket);
    bool close() {
        --depth_;
        return true;
    }

    std::string_view text_;
    JsonRules rules_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

}  // namespace zanto::core
