#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zanto::platform {

inline constexpr const char* kAppIdentifier = "app.zanto.desktop";
inline constexpr const char* kAppDataDirNotFound = "AppData-Ordner nicht gefunden";

// Reads one environment variable; none when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The application-data folder: $XDG_DATA_HOME/app.zanto.desktop, else
// $HOME/.local/share/app.zanto.desktop. Relative or empty values are ignored, as the XDG base
// directory rules ask; none when neither variable gives an absolute folder.
std::optional<std::filesystem::path> resolve_app_data_dir(const EnvironmentLookup& environment);

// The same, from this process's environment.
std::optional<std::filesystem::path> resolve_app_data_dir();

}  // namespace zanto::platform
