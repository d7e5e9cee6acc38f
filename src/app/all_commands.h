#pragma once

#include "core/command_table.h"
#include "desktop/desktop_commands.h"
#include "lore/lore_http_client.h"
#include "platform/system_sources.h"

namespace zanto::app {

// Every command the web UI can call. Each feature adds its own registration here; `desktop` is
// what the host hands the commands that reach into the operating system, `machine` where the
// hardware commands read the system's facts (the host passes platform::this_machine()).
// `lore_client` reaches the real lore service unless a test host points it at a fake one; the
// window never does.
void register_all_commands(core::CommandTable& table, const desktop::DesktopServices& desktop,
                           const platform::SystemSources& machine,
                           lore::LoreClientSettings lore_client = {});

}  // namespace zanto::app
