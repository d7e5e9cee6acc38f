/*
 * Holds the fixed list of window commands the page may call and looks names up in it.
 */
#include "shell/shell_permissions.h"

#include <algorithm>
#include <array>
#include <string>

namespace zanto::shell {
namespace {

// The size must match the number of names: a spare slot would hold an empty name and so grant it.
constexpr std::array<std::string_view, 10> kGranted{
    "plugin:window|show",           "plugin:window|set_focus", "plugin:window|set_theme",
    "plugin:window|set_fullscreen", "plugin:window|destroy",   "plugin:event|listen",
    "plugin:event|unlisten",        "plugin:dialog|open",      "plugin:dialog|set_save_title",
    "plugin:opener|open_url",
};

}  // namespace

std::span<const std::string_view> granted_shell_commands() {
    return kGranted;
}

core::Result<void> check_shell_permission(std::string_view name) {
    // Whole names are compared, case included.
    if (std::ranges::find(kGranted, name) == kGranted.end()) {
        return core::fail("Command " + std::string(name) + " not allowed by ACL");
    }
    return core::ok();
}

}  // namespace zanto::shell
