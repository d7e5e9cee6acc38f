#pragma once

#include <string_view>

#include "core/json.h"
#include "core/result.h"
#include "platform/system_sources.h"

namespace zanto::kobold {

// Everything the web UI needs to know about a KoboldCpp executable before it offers to start it:
// its version and options, the build kind, the backend recommended for the graphics adapters
// found, the processor and the chat adapters lying beside it. Stateless: every call asks the
// executable again.
core::Result<core::Json> inspect_kobold_executable(std::string_view path,
                                                   const platform::SystemSources& sources);

}  // namespace zanto::kobold
