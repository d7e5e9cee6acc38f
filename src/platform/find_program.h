#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace zanto::platform {

// The executable file `name` in the first folder of `search_path` (folders separated by ":") that
// holds one. Only absolute folders are searched: an empty or relative entry would make the answer
// depend on the current folder.
std::optional<std::filesystem::path> find_program(std::string_view name,
                                                  std::string_view search_path);

}  // namespace zanto::platform
