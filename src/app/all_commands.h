#pragma once

#include "core/command_table.h"
#include "desktop/desktop_commands.h"
#include "platform/system_sources.h"

namespace zanto::app {

// Every command the web UI can call. Each feature adds its own registration here; `desktop` is
// what the host hands the commands that reach into the operating system, `machine` where the
// hardware commands read the system's facts (the host passes platform::this_machine()).
void register_all_commands(core::CommandTable& table, const desktop::DesktopServices& desktop,
                           const platform::SystemSources& machine);

}  // namespace zanto::app
