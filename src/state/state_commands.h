#pragma once

#include "core/command_table.h"

namespace zanto::state {

// get_state, get_state_pieces, save_state, save_state_batch, save_state_pieces and
// hold_state_pieces: tasks, so a large write never holds the serial lane.
void register_state_commands(core::CommandTable& table);

}  // namespace zanto::state
