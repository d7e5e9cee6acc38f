#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "kobold/gpu_info.h"
#include "kobold/kobold_capabilities.h"

namespace zanto::kobold {

// The backend to recommend for these adapters: "cuda" for an NVIDIA card when the build offers
// CUDA and is no "nocuda" build; else "vulkan" when there is any adapter and the build offers
// Vulkan; else "cpu" when offered. Fails when none of them fits.
core::Result<std::string> choose_backend_profile(const std::filesystem::path& executable,
                                                 const KoboldCapabilities& capabilities,
                                                 const std::vector<GpuInfo>& gpus);

}  // namespace zanto::kobold
