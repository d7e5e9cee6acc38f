/*
 * Decodes launch options in two steps: members_of maps an object or an array to one fixed order of
 * slots, then decode_launch_options reads each slot as its own type. The slots are pointers into
 * the caller's JSON, so nothing is copied before the values are read. The first problem found ends
 * the decoding and its text is the error.
 */
#include "kobold/launch_options.h"

#include <array>
#include <limits>
#include <string_view>

#include "core/json_reason.h"

namespace zanto::kobold {
namespace {

// These names appear word for word in the error texts.
constexpr std::string_view kLaunchOptions = "struct KoboldLaunchOptions";
constexpr std::string_view kChatTemplate = "struct ChatTemplateOptions";
constexpr std::size_t kLaunchOptionCount = 6;
// The array form may leave out chatTemplate, which has a default.
constexpr std::size_t kRequiredLaunchOptionCount = 5;

// Refuses anything but an integer as a wrong type, then checks the range before casting. For u16,
// 65535 passes while 65536 and -1 are invalid values, and 1.5 is an invalid type.
template <class Integer>
core::Result<Integer> decode_integer(const core::Json& value, std::string_view type_name) {
    if (!value.is_number_integer()) {
        return core::fail(core::invalid_type(value, type_name));
    }
    // Unsigned and signed values are compared separately in 64 bits, so a large number cannot wrap
    // into range. The Integer types used here have at most 32 bits, which keeps the second
    // comparison signed.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())
                          : value.get<std::int64_t>() >= std::numeric_limits<Integer>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<Integer>::max();
    if (!fits) {
        return core::fail("invalid value: integer `" + value.dump() + "`, expected " +
                          std::string(type_name));
    }
    return value.is_number_unsigned() ? static_cast<Integer>(value.get<std::uint64_t>())
                                      : static_cast<Integer>(value.get<std::int64_t>());
}

template <class Integer>
core::Result<std::optional<Integer>> decode_optional_integer(const core::Json& value,
                                                             std::string_view type_name) {
    if (value.is_null()) {
        return std::optional<Integer>();
    }
    TRY_ASSIGN(const Integer number, decode_integer<Integer>(value, type_name));
    return std::optional<Integer>(number);
}

// Takes [mode, adapterPath] with exactly two entries or an object with both members; only their
// type is checked, so an unknown mode passes.
core::Result<ChatTemplateOptions> decode_chat_template(const core::Json& value) {
    if (value.is_array()) {
        if (value.size() != 2) {
            return core::fail(core::invalid_length(
                value.size(), value.size() < 2 ? std::string(kChatTemplate) + " with 2 elements"
                                               : "fewer elements in array"));
        }
        TRY_ASSIGN(std::string mode, core::decode_string(value[0]));
        TRY_ASSIGN(std::string adapter_path, core::decode_string(value[1]));
        return ChatTemplateOptions{std::move(mode), std::move(adapter_path)};
    }
    if (!value.is_object()) {
        return core::fail(core::invalid_type(value, kChatTemplate));
    }
    const auto mode = value.find("mode");
    if (mode == value.end()) {
        return core::fail(core::missing_field("mode"));
    }
    const auto adapter_path = value.find("adapterPath");
    if (adapter_path == value.end()) {
        return core::fail(core::missing_field("adapterPath"));
    }
    TRY_ASSIGN(std::string mode_text, core::decode_string(*mode));
    TRY_ASSIGN(std::string adapter_text, core::decode_string(*adapter_path));
    return ChatTemplateOptions{std::move(mode_text), std::move(adapter_text)};
}

// The members in their fixed order, each none when it is not given.
using Members = std::array<const core::Json*, kLaunchOptionCount>;
// The position is the rule: members_of and decode_launch_options refer to these names by index,
// and the array form uses the same order.
constexpr std::array<std::string_view, kLaunchOptionCount> kMemberNames = {
    "backend", "gpuLayers", "threads", "batchSize", "compatibility", "chatTemplate"};

// Five array entries leave slot 5 null, which later means the default template. The pointers are
// valid only as long as value is.
core::Result<Members> members_of(const core::Json& value) {
    Members members{};
    if (value.is_array()) {
        if (value.size() < kRequiredLaunchOptionCount) {
            return core::fail(core::invalid_length(
                value.size(), std::string(kLaunchOptions) + " with 6 elements"));
        }
        if (value.size() > kLaunchOptionCount) {
            return core::fail(core::invalid_length(value.size(), "fewer elements in array"));
        }
        for (std::size_t index = 0; index < value.size(); ++index) {
            members[index] = &value[index];
        }
        return members;
    }
    if (!value.is_object()) {
        return core::fail(core::invalid_type(value, kLaunchOptions));
    }
    for (std::size_t index = 0; index < kLaunchOptionCount; ++index) {
        const auto found = value.find(kMemberNames[index]);
        members[index] = found == value.end() ? nullptr : &*found;
    }
    // Slots 0 and 4 are backend and compatibility. When both are missing, backend is the one
    // reported.
    for (const std::size_t required : {std::size_t{0}, std::size_t{4}}) {
        if (members[required] == nullptr) {
            return core::fail(core::missing_field(kMemberNames[required]));
        }
    }
    return members;
}

}  // namespace

core::Result<KoboldLaunchOptions> decode_launch_options(const core::Json& value) {
    TRY_ASSIGN(const Members members, members_of(value));
    const core::Json null_value;
    // A missing slot reads as JSON null, so a missing number and an explicit null both become
    // none.
    const auto given = [&](std::size_t index) -> const core::Json& {
        return members[index] != nullptr ? *members[index] : null_value;
    };
    KoboldLaunchOptions options;
    TRY_ASSIGN(options.backend, core::decode_string(given(0)));
    TRY_ASSIGN(options.gpu_layers, decode_optional_integer<std::int32_t>(given(1), "i32"));
    TRY_ASSIGN(options.threads, decode_optional_integer<std::uint16_t>(given(2), "u16"));
    TRY_ASSIGN(options.batch_size, decode_optional_integer<std::int32_t>(given(3), "i32"));
    TRY_ASSIGN(options.compatibility, core::decode_string(given(4)));
    // Only a missing template keeps the default; an explicit null is passed on and refused.
    if (members[5] != nullptr) {
        TRY_ASSIGN(options.chat_template, decode_chat_template(*members[5]));
    }
    return options;
}

core::Result<std::uint32_t> decode_u32(const core::Json& value) {
    return decode_integer<std::uint32_t>(value, "u32");
}

}  // namespace zanto::kobold
