#pragma once

#include <filesystem>
#include <optional>

#include "kobold/guarded.h"
#include "platform/child_process.h"

namespace zanto::kobold {

// The KoboldCpp server this run of the application started and has not ended yet. Only the start
// command holds this and the path below at once, and always this one first.
using KoboldChildSlot = Guarded<std::optional<platform::ChildProcess>>;

// The canonical path of the executable of the last successful start, until a stop clears it; the
// exit clean-up uses it to end leftover processes of that executable.
using KoboldExePathSlot = Guarded<std::optional<std::filesystem::path>>;

}  // namespace zanto::kobold
