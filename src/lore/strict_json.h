#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// How the lore commands read the service's replies and lore entry files: strictly, and only the
// members they name. Everything else passes through as the text it came in.
namespace zanto::lore {

// Objects keep their members sorted by name in byte order, which is also the order a reply is
// written back in.
using LoreJson = nlohmann::json;

// Exactly one JSON value, with only JSON white space around it and at most 128 levels of nesting;
// a repeated member keeps its last value. None when the text is not such a value, and, as with the
// JSON library's own reader, for a number too large for a double.
std::optional<LoreJson> parse_strict_json(std::string_view text);

// The member `name` of an object, or none: a value of another kind has no members.
const LoreJson* member_of(const LoreJson& value, std::string_view name);

// A JSON string equal to `expected` byte for byte.
bool is_string(const LoreJson* value, std::string_view expected);

// A number written as an integer without sign, fraction or exponent: 1.0, 1e0 and "1" are not 1.
bool is_integer_one(const LoreJson* value);
bool is_positive_integer(const LoreJson* value);

bool is_true(const LoreJson* value);
bool is_absent_or_null(const LoreJson* value);

// The string's text, or the empty string for a missing member or one of another kind.
std::string_view string_or_empty(const LoreJson* value);

// Compact, members in ascending byte order of their names, non-ASCII characters as they are.
// None when the value holds text that cannot be written as UTF-8.
std::optional<std::string> write_compact_sorted(const LoreJson& value);

}  // namespace zanto::lore
