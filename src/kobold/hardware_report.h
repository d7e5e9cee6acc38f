#pragma once

#include "core/json.h"
#include "platform/system_sources.h"

// The two hardware answers of the web UI. Both are free-form objects whose members, nested ones
// included, are written in ascending order of their names; the web UI reads them by name. Neither
// ever fails: what cannot be found is reported as none, zero or a stand-in name.
namespace zanto::kobold {

// Graphics adapters (display devices merged with nvidia-smi) and the processor.
core::Json detect_hardware(const platform::SystemSources& sources);

// Memory, nvidia-smi's cards and their memory, the processor and the system's name. Runs
// nvidia-smi only, so the health poll that asks every 2 seconds stays cheap.
core::Json get_system_info(const platform::SystemSources& sources);

}  // namespace zanto::kobold
