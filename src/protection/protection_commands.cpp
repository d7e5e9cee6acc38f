/*
 * Adds the data-protection commands to the command table: five are bound here by name to their
 * handlers, and the file, recovery and Windows unlock commands come in through their own register
 * functions.
 */
#include "protection/protection_commands.h"

#include "protection/file_commands.h"
#include "protection/protection_command_handlers.h"
#include "protection/recovery_commands.h"
#include "protection/windows_unlock_commands.h"

namespace zanto::protection {

void register_protection_commands(core::CommandTable& table) {
    table.add_task("data_protection_status", data_protection_status);
    table.add_task("lock_data_protection", lock_data_protection);
    table.add_task("configure_data_protection", configure_data_protection);
    table.add_task("disable_data_protection", disable_data_protection);
    table.add_task("unlock_data_protection", unlock_data_protection);
    register_file_commands(table);
    register_recovery_commands(table);
    register_windows_unlock_commands(table);
}

}  // namespace zanto::protection
