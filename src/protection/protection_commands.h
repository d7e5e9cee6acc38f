#pragma once

#include "core/command_table.h"

namespace zanto::protection {

// data_protection_status, lock_data_protection, configure_data_protection,
// disable_data_protection and unlock_data_protection: tasks, since a key derivation takes a good
// part of a second and must not hold the serial lane; and the four encrypted-file commands.
void register_protection_commands(core::CommandTable& table);

}  // namespace zanto::protection
