#pragma once

#include "core/command_table.h"
#include "platform/system_sources.h"

namespace zanto::kobold {

// The commands of the local model server and the hardware: start_kobold, stop_kobold,
// validate_kobold_path, inspect_kobold_executable, read_gguf_metadata, validate_model_directory,
// validate_chat_adapter_file, detect_hardware and get_system_info. All are synchronous: they run
// one at a time on the host's serial lane, so two starts or a start and a stop never overlap.
// The hardware and the programs beside it are looked up in `machine`.
void register_kobold_commands(core::CommandTable& table, const platform::SystemSources& machine);

}  // namespace zanto::kobold
