/*
 * Turns a JSON array into key and value pairs, taking each item by its own shape, so one batch may
 * mix objects and arrays. The first item that fails ends the reading with its reason, and the
 * pairs read before it are dropped. decode_state_writes checks the outer array and hands each item
 * to decode_object or decode_pair, which share no state.
 */
#include "state/state_write.h"

#include <optional>

#include "core/json_reason.h"

namespace zanto::state {
namespace {

constexpr std::string_view kExpectedEntry = "struct StateWrite";
constexpr std::string_view kExpectedPair = "struct StateWrite with 2 elements";

core::Result<StateWrite> decode_object(const core::Json& entry) {
    // An optional tells a member that was not met from one decoded to an empty string, so only the
    // former is reported as missing.
    std::optional<std::string> key;
    std::optional<std::string> value;
    for (const auto& [name, member] : entry.items()) {
        std::optional<std::string>* target = name == "key"     ? &key
                                             : name == "value" ? &value
                                                               : nullptr;
        if (target == nullptr) {
            continue;
        }
        TRY_ASSIGN(*target, core::decode_string(member));
    }
    if (!key) {
        return core::fail(core::missing_field("key"));
    }
    if (!value) {
        return core::fail(core::missing_field("value"));
    }
    return StateWrite{std::move(*key), std::move(*value)};
}

core::Result<StateWrite> decode_pair(const core::Json& entry) {
    // Runs before the indexing below, so that entry[0] and entry[1] exist. ["a"] fails here with
    // length 1, ["a","b","c"] at the next check with length 3.
    if (entry.size() < 2) {
        return core::fail(core::invalid_length(entry.size(), kExpectedPair));
    }
    if (entry.size() > 2) {
        return core::fail(core::invalid_length(entry.size(), "fewer elements in array"));
    }
    TRY_ASSIGN(std::string key, core::decode_string(entry[0]));
    TRY_ASSIGN(std::string value, core::decode_string(entry[1]));
    return StateWrite{std::move(key), std::move(value)};
}

}  // namespace

core::Result<std::vector<StateWrite>> decode_state_writes(const core::Json& entries) {
    if (!entries.is_array()) {
        return core::fail(core::invalid_type(entries, "a sequence"));
    }
    std::vector<StateWrite> writes;
    writes.reserve(entries.size());
    for (const auto& entry : entries) {
        if (entry.is_object()) {
            TRY_ASSIGN(StateWrite write, decode_object(entry));
            writes.push_back(std::move(write));
        } else if (entry.is_array()) {
            TRY_ASSIGN(StateWrite write, decode_pair(entry));
            writes.push_back(std::move(write));
        } else {
            return core::fail(core::invalid_type(entry, kExpectedEntry));
        }
    }
    return writes;
}

}  // namespace zanto::state
