#pragma once

#include <span>
#include <string_view>

#include "core/result.h"

namespace zanto::shell {

// The window's own commands ("plugin:" names, as opposed to the core's commands) are checked
// against this grant before they run.
inline constexpr std::string_view kShellCommandPrefix = "plugin:";

// What the page may ask of the window itself: show, focus, theme, full screen and destroy it,
// listen to its close request, pick a file or folder, open an address within the opener's scope.
std::span<const std::string_view> granted_shell_commands();

// Refuses a shell command outside the grant with "Command {name} not allowed by ACL".
core::Result<void> check_shell_permission(std::string_view name);

}  // namespace zanto::shell
