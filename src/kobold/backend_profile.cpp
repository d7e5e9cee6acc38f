/*
 * Picks one backend name by trying CUDA, Vulkan and CPU in turn.
 */
#include "kobold/backend_profile.h"

#include <algorithm>

#include "kobold/kobold_executable.h"

namespace zanto::kobold {

core::Result<std::string> choose_backend_profile(const std::filesystem::path& executable,
                                                 const KoboldCapabilities& capabilities,
                                                 const std::vector<GpuInfo>& gpus) {
    const bool has_nvidia = std::any_of(gpus.begin(), gpus.end(),
                                        [](const GpuInfo& gpu) { return gpu.vendor == "nvidia"; });
    // The file name can rule out CUDA even when the capabilities list it; such a build goes on to
    // Vulkan.
    if (has_nvidia && capabilities.cuda && binary_kind_from_name(executable) != "nocuda") {
        return std::string("cuda");
    }
    // With an empty GPU list Vulkan is passed over even if offered.
    if (!gpus.empty() && capabilities.vulkan) {
        return std::string("vulkan");
    }
    if (capabilities.cpu) {
        return std::string("cpu");
    }
    return core::fail(
        "Diese KoboldCpp-Datei bietet kein zu der erkannten Hardware passendes CUDA-, Vulkan- "
        "oder CPU-Profil.");
}

}  // namespace zanto::kobold
