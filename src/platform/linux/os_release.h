#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zanto::platform {

// One value of an os-release file as written: double-quoted values lose their quotes and
// backslash escapes, single-quoted ones their quotes; other values stay as they are.
std::string os_release_value(std::string_view written);

// PRETTY_NAME of etc/os-release below `root`, else its NAME; usr/lib/os-release when the first
// file is missing, as the file's convention asks. None when neither names the system.
std::optional<std::string> read_os_name(const std::filesystem::path& root);

}  // namespace zanto::platform
