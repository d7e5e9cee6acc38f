#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/json.h"
#include "core/result.h"

// The reasons inside argument errors read like a JSON deserializer's own messages, so that every
// malformed argument is told in one familiar style.
namespace zanto::core {

// "invalid type: integer `5`, expected a string"
std::string invalid_type(const Json& found, std::string_view expected);

// "invalid length 3, expected struct StateWrite with 2 elements"
std::string invalid_length(std::size_t length, std::string_view expected);

// "missing field `value`"
std::string missing_field(std::string_view name);

// "duplicate field `key`"
std::string duplicate_field(std::string_view name);

// A string member, or the reason why the value is none.
Result<std::string> decode_string(const Json& value);

}  // namespace zanto::core
