#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json.h"

namespace zanto::kobold {

// One graphics adapter.
struct GpuInfo {
    // "nvidia-<index>" for what nvidia-smi reports, "linux-<position>" for a display device.
    std::string id;
    std::string name;
    // "nvidia", "amd", "intel" or "other".
    std::string vendor;
    // Graphics memory in MiB; none when unknown.
    std::optional<std::uint64_t> vram_used;
    std::optional<std::uint64_t> vram_total;

    bool operator==(const GpuInfo&) const = default;
};

core::Json to_json(const GpuInfo& gpu);

}  // namespace zanto::kobold
