#pragma once

#include "core/command_table.h"

namespace zanto::protection {

// recover_data_protection, regenerate_recovery_key and change_data_protection_password: each
// replaces the material around the data key and never re-seals a stored value. Tasks, since
// each derives two or three keys.
void register_recovery_commands(core::CommandTable& table);

}  // namespace zanto::protection
