/*
 * Lookups, kind checks and writing for LoreJson values. member_of gives a pointer or nullptr, and
 * the checks and string_or_empty accept nullptr, so a call such as is_true(member_of(file, "a"))
 * needs no separate test for a missing member.
 */
#include "lore/strict_json.h"

namespace zanto::lore {

const LoreJson* member_of(const LoreJson& value, std::string_view name) {
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find(name);
    return found == value.end() ? nullptr : &*found;
}

bool is_string(const LoreJson* value, std::string_view expected) {
    return value != nullptr && value->is_string() &&
           value->get_ref<const LoreJson::string_t&>() == expected;
}

bool is_integer_one(const LoreJson* value) {
    // The reader stores an integer written without a minus as unsigned. A LoreJson made from the
    // C++ int 1 is signed and fails here.
    return value != nullptr && value->is_number_unsigned() &&
           value->get<LoreJson::number_unsigned_t>() == 1;
}

bool is_positive_integer(const LoreJson* value) {
    return value != nullptr && value->is_number_unsigned() &&
           value->get<LoreJson::number_unsigned_t>() > 0;
}

bool is_true(const LoreJson* value) {
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

bool is_absent_or_null(const LoreJson* value) {
    return value == nullptr || value->is_null();
}

// The view points into the JSON value and must not outlive it.
std::string_view string_or_empty(const LoreJson* value) {
    if (value == nullptr || !value->is_string()) {
        return {};
    }
    return value->get_ref<const LoreJson::string_t&>();
}

std::optional<std::string> write_compact_sorted(const LoreJson& value) {
    try {
        // The strict handler makes dump throw type_error on invalid UTF-8 instead of replacing it.
        return value.dump(-1, ' ', false, LoreJson::error_handler_t::strict);
    } catch (const LoreJson::type_error&) {
        return std::nullopt;
    }
}

}  // namespace zanto::lore
