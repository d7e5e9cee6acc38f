#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zanto::protection {

// A string value as the reader found it: a view into the text when it holds no escapes, its
// decoded characters otherwise.
struct JsonString {
    std::string_view raw;
    std::optional<std::string> decoded;
};

// Reads JSON text strictly, value by value, for the file envelopes: only the four white-space
// characters of JSON (no byte-order mark), UTF-8 only, no repeated member in any object, and a
// nesting depth it does not follow past. Every fault is a plain "no": the envelopes have one
// message for all of them, so the reader keeps no description of its own.
class StrictJsonReader {
public:
    // Deeper values are refused rather than followed, so a hostile file cannot exhaust the stack.
    static constexpr int kMaxDepth = 128;

    explicit StrictJsonReader(std::string_view text) : text_(text) {}

    void skip_white_space();
    bool at_end() const { return position_ == text_.size(); }
    bool next_is(char character) const {
        return position_ < text_.size() && text_[position_] == character;
    }

    std::optional<JsonString> read_string();

    // A whole number from 0 to 4294967295 written without fraction or exponent.
    std::optional<std::uint32_t> read_u32();

    // Reads one value of any kind at nesting `depth` and drops it.
    bool skip_value(int depth);

    // Reads an object at nesting `depth`, calling `read_member` with each member's name while the
    // reader stands at the member's value, which the callback must read. False on malformed JSON,
    // on a member that stands twice, or when the callback says false.
    bool read_object(int depth, const std::function<bool(std::string_view name)>& read_member);

private:
    bool read_array(int depth);
    bool read_literal(std::string_view literal);
    // The number's text when it follows JSON's grammar.
    std::optional<std::string_view> read_number();
    bool read_escape(std::string& decoded);
    std::optional<std::uint32_t> read_hex4();
    bool consume(char character);

    std::string_view text_;
    std::size_t position_ = 0;
};

}  // namespace zanto::protection
