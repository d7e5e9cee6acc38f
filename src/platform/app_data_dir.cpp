/*
 * Derives the application-data folder from environment variables read through a caller-supplied
 * lookup; the overload without arguments passes one built on std::getenv. Both variables go
 * through the same filter, so an unusable XDG_DATA_HOME falls through to HOME.
 */
#include "platform/app_data_dir.h"

#include <cstdlib>

namespace zanto::platform {
namespace {

std::optional<std::filesystem::path> absolute_folder(const std::optional<std::string>& value) {
    if (!value || value->empty() || !std::filesystem::path(*value).is_absolute()) {
        return std::nullopt;
    }
    return std::filesystem::path(*value);
}

}  // namespace

std::optional<std::filesystem::path> resolve_app_data_dir(const EnvironmentLookup& environment) {
    if (const auto data_home = absolute_folder(environment("XDG_DATA_HOME"))) {
        return *data_home / kAppIdentifier;
    }
    if (const auto home = absolute_folder(environment("HOME"))) {
        return *home / ".local" / "share" / kAppIdentifier;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> resolve_app_data_dir() {
    return resolve_app_data_dir([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // Null means unset and must be caught first, because building a std::string from null is
        // undefined.
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    });
}

}  // namespace zanto::platform
