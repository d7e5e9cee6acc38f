#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Whether a stored JSON text is, byte for byte, the text the page writes for the value it reads
// as (the page writes with JSON.stringify: no space, strings with only the escapes it must use,
// numbers in their shortest form, each member once). A record whose text is so, and whose value
// the page reads back unchanged, can be named by its id at the next save without the page
// writing its text again to compare.
namespace zanto::state {

// `text`'s length counted as the page counts it (UTF-16 units) when `text` is one JSON value
// written as the page writes it; none otherwise, and none wherever the reading cannot be sure
// (a number of more than 15 digits or with an exponent, an escaped surrogate, a member named by
// digits alone, nesting past 256 levels), so that the page checks such a record itself.
std::optional<std::size_t> written_length(std::string_view text);

}  // namespace zanto::state
