#pragma once

#include "core/command_table.h"

namespace zanto::app {

// Every command the web UI can call. Each feature adds its own registration here.
void register_all_commands(core::CommandTable& table);

}  // namespace zanto::app
