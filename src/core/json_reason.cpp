/*
 * Builds the texts that tell why a JSON argument was refused. An invalid type is told by
 * describing the value found, scalars with their content and containers by kind alone, and adding
 * the caller's wording of what was expected. The other reasons need only a length or a name.
 */
#include "core/json_reason.h"

namespace zanto::core {
namespace {

std::string describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "boolean `" + value.dump() + "`";
        case Json::value_t::number_integer:
        // Both integer types read alike: the parser stores 5 as unsigned and -5 as signed.
        case Json::value_t::number_unsigned:
            return "integer `" + value.dump() + "`";
        case Json::value_t::number_float:
            return "floating point `" + value.dump() + "`";
        case Json::value_t::string:
            // The dump brings its own quotes. Its default handler throws on invalid UTF-8;
            // replacing the bad bytes still yields a message.
            return "string " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
        case Json::value_t::array:
            return "sequence";
        case Json::value_t::object:
            return "map";
        case Json::value_t::binary:
            return "byte array";
        case Json::value_t::discarded:
            break;
    }
    return "invalid value";
}

}  // namespace

std::string invalid_type(const Json& found, std::string_view expected) {
    return "invalid type: " + describe(found) + ", expected " + std::string(expected);
}

std::string invalid_length(std::size_t length, std::string_view expected) {
    return "invalid length " + std::to_string(length) + ", expected " + std::string(expected);
}

std::string missing_field(std::string_view name) {
    return "missing field `" + std::string(name) + "`";
}

std::string duplicate_field(std::string_view name) {
    return "duplicate field `" + std::string(name) + "`";
}

// Nothing is converted: the number 5 is an error, while an empty string is a value like any other.
Result<std::string> decode_string(const Json& value) {
    if (!value.is_string()) {
        return fail(invalid_type(value, "a string"));
    }
    return value.get<std::string>();
}

}  // namespace zanto::core
