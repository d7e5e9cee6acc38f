#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"
#include "kobold/kobold_capabilities.h"
#include "kobold/launch_options.h"
#include "platform/system_sources.h"

namespace zanto::kobold {

// A start request as the web UI sends it.
struct KoboldStartRequest {
    std::string kobold_path;
    std::string model_path;
    std::uint32_t context_size = 0;
    KoboldLaunchOptions options;
};

// A start request that has passed every check that needs no shared state.
struct KoboldStartPlan {
    std::filesystem::path executable;
    std::filesystem::path model;
    std::string version;
    KoboldCapabilities capabilities;
    // "cuda", "vulkan" or "cpu"; an "auto" request resolved for the adapters found.
    std::string backend;
    std::string adapter_path;
    std::vector<std::string> template_flags;
};

// Checks the request in a fixed order and answers the first failure's text: context size, the
// executable, the model, what the executable offers (it is run with --help and --version), the
// chat template, the backend and the numbers and modes of the launch options. Nothing is started.
core::Result<KoboldStartPlan> plan_kobold_start(const KoboldStartRequest& request,
                                                const platform::SystemSources& sources);

}  // namespace zanto::kobold
