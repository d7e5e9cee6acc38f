#include "lore/strict_json.h"

namespace zanto::lore {
namespace {

using DomBuilder = nlohmann::detail::json_sax_dom_parser<LoreJson>;

// nlohmann's own value builder, refusing to open a level past the limit, so a deeply nested text
// fails as it is read instead of after it was built.
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(LoreJson& result) : dom_(result, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(LoreJson::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(LoreJson::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(LoreJson::number_float_t value, const LoreJson::string_t& lexeme) {
        return dom_.number_float(value, lexeme);
    }
    bool string(LoreJson::string_t& value) { return dom_.string(value); }
    bool binary(LoreJson::binary_t& value) { return dom_.binary(value); }
    bool key(LoreJson::string_t& name) { return dom_.key(name); }

    bool start_object(std::size_t size) { return enter() && dom_.start_object(size); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return enter() && dom_.start_array(size); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) {
        return false;
    }

private:
    bool enter() { return ++depth_ <= kMaxJsonDepth; }

    DomBuilder dom_;
    int depth_ = 0;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::optional<LoreJson> parse_strict_json(std::string_view text) {
    // The reader would skip a byte-order mark; a reply that starts with one is not plain JSON.
    if (text.starts_with(kByteOrderMark)) {
        return std::nullopt;
    }
    LoreJson result;
    DepthLimitedBuilder builder(result);
    if (!LoreJson::sax_parse(text.begin(), text.end(), &builder,
                             nlohmann::detail::input_format_t::json, true)) {
        return std::nullopt;
    }
    return result;
}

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

std::string_view string_or_empty(const LoreJson* value) {
    if (value == nullptr || !value->is_string()) {
        return {};
    }
    return value->get_ref<const LoreJson::string_t&>();
}

std::optional<std::string> write_compact_sorted(const LoreJson& value) {
    try {
        return value.dump(-1, ' ', false, LoreJson::error_handler_t::strict);
    } catch (const LoreJson::type_error&) {
        return std::nullopt;
    }
}

}  // namespace zanto::lore
