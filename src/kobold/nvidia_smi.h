#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kobold/gpu_info.h"
#include "platform/system_sources.h"

namespace zanto::kobold {

// One line of "index, name, memory.used, memory.total" as nvidia-smi writes it in CSV form without
// header and units; none for any other line (a header, an error message, a blank line). A memory
// field that is not a plain decimal number gives none for that figure only.
std::optional<GpuInfo> parse_nvidia_smi_line(std::string_view line);

// The NVIDIA cards as nvidia-smi, found in the search path, lists them; empty when the program is
// missing, fails or does not answer within 3 seconds.
std::vector<GpuInfo> query_nvidia_smi(const platform::SystemSources& sources);

}  // namespace zanto::kobold
