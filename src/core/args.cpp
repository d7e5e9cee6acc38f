/*
 * Finds one argument by name and words the error of a failed read. Args::decode and Args::take
 * both go through member, so a missing or repeated member is refused before a decoder sees it.
 */
#include "core/args.h"

namespace zanto::core {

Result<Json*> Args::member(std::string_view key) const {
    Json& object = arguments_.value();
    if (object.is_object()) {
        const auto found = object.find(key);
        if (found != object.end()) {
            if (const auto repeated = arguments_.repeat_within(key)) {
                return fail(invalid(key, duplicate_field(*repeated)));
            }
            return &*found;
        }
    }
    // Arguments that are not an object, such as null or an array, end here too and are told as a
    // missing key.
    return fail(invalid(
        key, "command " + std::string(command_) + " missing required key " + std::string(key)));
}

std::string Args::invalid(std::string_view key, std::string_view reason) const {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
           "`: " + std::string(reason);
}

}  // namespace zanto::core
