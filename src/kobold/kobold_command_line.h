#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/result.h"
#include "kobold/kobold_capabilities.h"
#include "kobold/launch_options.h"

namespace zanto::kobold {

// The batch sizes we let KoboldCpp use: -1 (batching off) and the powers of two from 16 to 4096.
bool is_allowed_batch_size(std::int32_t size);

// What goes on KoboldCpp's command line besides the checked launch options.
struct KoboldCommandLineParts {
    std::string model_path;
    // "cuda", "vulkan" or "cpu"
    std::string backend;
    std::uint32_t context_size = 0;
    std::vector<std::string> template_flags;
};

// The argument vector after the program, in KoboldCpp's fixed order: the model, the backend flag,
// GPU layers (CUDA and Vulkan only, -1 when not given), threads, batch size, compatibility,
// context size, --skiplauncher when offered, then the template flags. Option names are always
// written in one form, whichever form the help text showed. Fails when CUDA or Vulkan is asked of
// a build that cannot place layers on the graphics card.
core::Result<std::vector<std::string>> kobold_arguments(const KoboldCommandLineParts& parts,
                                                        const KoboldLaunchOptions& options,
                                                        const KoboldCapabilities& capabilities);

}  // namespace zanto::kobold
