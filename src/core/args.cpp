#include "core/args.h"

namespace zanto::core {

Result<const Json*> Args::member(std::string_view key) const {
    if (object_.is_object()) {
        const auto found = object_.find(key);
        if (found != object_.end()) {
            return &*found;
        }
    }
    return fail(invalid(
        key, "command " + std::string(command_) + " missing required key " + std::string(key)));
}

std::string Args::invalid(std::string_view key, std::string_view reason) const {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command_) +
           "`: " + std::string(reason);
}

}  // namespace zanto::core
