/*
 * Builds KoboldCpp's argument vector by appending one option after another. The backend and
 * context size come from the parts, the tuning values from the options; the backend inside the
 * options is not read. is_allowed_batch_size stands apart: kobold_arguments does not call it and
 * writes whatever batch size it is given.
 */
#include "kobold/kobold_command_line.h"

#include <algorithm>
#include <array>

namespace zanto::kobold {

bool is_allowed_batch_size(std::int32_t size) {
    constexpr std::array<std::int32_t, 10> kAllowed = {-1,  16,  32,   64,   128,
                                                       256, 512, 1024, 2048, 4096};
    return std::find(kAllowed.begin(), kAllowed.end(), size) != kAllowed.end();
}

core::Result<std::vector<std::string>> kobold_arguments(const KoboldCommandLineParts& parts,
                                                        const KoboldLaunchOptions& options,
                                                        const KoboldCapabilities& capabilities) {
    std::vector<std::string> arguments = {parts.model_path};
    if (parts.backend == "cuda") {
        arguments.emplace_back(capabilities.cuda_legacy_only ? "--usecublas" : "--usecuda");
    } else if (parts.backend == "vulkan") {
        arguments.emplace_back("--usevulkan");
    } else {
        arguments.emplace_back("--usecpu");
    }
    // The CPU backend skips this step, so a given layer count is dropped and a build without layer
    // support can still be started.
    if (parts.backend != "cpu") {
        if (!capabilities.gpu_layers) {
            return core::fail(
                "Diese KoboldCpp-Version unterstützt keine GPU-Layer. Bitte aktualisiere "
                "KoboldCpp.");
        }
        arguments.emplace_back("--gpulayers");
        arguments.push_back(std::to_string(options.gpu_layers.value_or(-1)));
    }
    // Threads, batch size and compatibility are written whenever they are set, without a look at
    // the capabilities, so the options must already suit the build.
    if (options.threads) {
        arguments.emplace_back("--threads");
        arguments.push_back(std::to_string(*options.threads));
    }
    if (options.batch_size) {
        arguments.emplace_back("--blasbatchsize");
        arguments.push_back(std::to_string(*options.batch_size));
    }
    // Any other value, such as "normal", adds no flag.
    if (options.compatibility == "noavx2") {
        arguments.emplace_back("--noavx2");
    } else if (options.compatibility == "failsafe") {
        arguments.emplace_back("--failsafe");
    }
    arguments.emplace_back("--contextsize");
    arguments.push_back(std::to_string(parts.context_size));
    if (capabilities.skip_launcher) {
        arguments.emplace_back("--skiplauncher");
    }
    arguments.insert(arguments.end(), parts.template_flags.begin(), parts.template_flags.end());
    return arguments;
}

}  // namespace zanto::kobold
