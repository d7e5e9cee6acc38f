#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "kobold/gpu_info.h"
#include "platform/drm_cards.h"
#include "platform/system_sources.h"

namespace zanto::kobold {

struct GpuDetection {
    std::vector<GpuInfo> gpus;
    // Whether the display devices could be listed; nvidia-smi has no say in it.
    bool detection_complete = false;
};

// A display device as an adapter "linux-<position>", named by its maker and PCI ids. None for the
// firmware's boot framebuffer (simpledrm), which is no graphics card.
std::optional<GpuInfo> map_drm_card(std::size_t position, const platform::DrmCard& card);

// Puts each nvidia-smi record in place of the first display adapter not yet taken whose name
// equals its name in any ASCII case, or which is an NVIDIA adapter without a memory figure;
// records that match none are appended.
std::vector<GpuInfo> merge_nvidia_records(std::vector<GpuInfo> adapters,
                                          std::vector<GpuInfo> nvidia_records);

// The display devices merged with nvidia-smi's records.
GpuDetection detect_gpus(const platform::SystemSources& sources);

}  // namespace zanto::kobold
