#pragma once

#include "core/command_table.h"
#include "desktop/desktop_commands.h"

namespace zanto::app {

// Every command the web UI can call. Each feature adds its own registration here; `desktop` is
// what the host hands the commands that reach into the operating system.
void register_all_commands(core::CommandTable& table, const desktop::DesktopServices& desktop);

}  // namespace zanto::app
