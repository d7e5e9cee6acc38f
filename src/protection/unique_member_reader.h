#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/json_lexer.h"

namespace zanto::protection {

// The file envelopes' reading of JSON: an object that names a member twice is refused at every
// level, and each string is checked as UTF-8 as it is read (outside strings the grammar admits
// only ASCII). Every fault is a plain "no": the envelopes have one message for all of them.
class UniqueMemberReader : public core::JsonLexer {
public:
    explicit UniqueMemberReader(std::string_view text)
        : JsonLexer(text, {.check_each_string = true, .refuse_repeated_members = true}) {}

    // A whole number from 0 to 4294967295 written without fraction or exponent.
    std::optional<std::uint32_t> read_u32();
};

}  // namespace zanto::protection
