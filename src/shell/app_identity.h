#pragma once

#include <string_view>

namespace zanto::shell {

inline constexpr std::string_view kProductName = "ZANTO";
// The one version of the program, set once in the build (the web UI's package carries the same).
inline constexpr std::string_view kVersion = ZANTO_VERSION;

}  // namespace zanto::shell
