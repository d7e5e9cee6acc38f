#pragma once

#include "core/command_table.h"

namespace zanto::protection {

// windows_unlock_status, configure_windows_unlock and unlock_data_protection_with_windows: the
// unlock through the copy of the data key that the signed-in account keeps in its credential
// store. Tasks, since a configuration derives the password key and both may wait on a prompt.
void register_windows_unlock_commands(core::CommandTable& table);

}  // namespace zanto::protection
