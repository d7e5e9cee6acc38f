/*
 * Joins the checks of one executable with the facts about the machine into a single JSON answer.
 * The canonical path from the path check feeds the inspection, the backend choice, the build kind
 * and the adapter search. A path check, inspection or backend choice that fails ends the call with
 * its error, so an answer is complete or not given at all.
 */
#include "kobold/kobold_inspection.h"

#include "kobold/adapter_scan.h"
#include "kobold/backend_profile.h"
#include "kobold/gpu_detection.h"
#include "kobold/inspect_kobold_exe.h"
#include "kobold/kobold_executable.h"
#include "kobold/processor_facts.h"

namespace zanto::kobold {

core::Result<core::Json> inspect_kobold_executable(std::string_view path,
                                                   const platform::SystemSources& sources) {
    TRY_ASSIGN(const std::filesystem::path executable, validate_kobold_exe_path(path));
    TRY_ASSIGN(const KoboldExeFacts facts, inspect_kobold_exe(executable));
    // Read before the backend choice, which takes the detected GPUs as input.
    const std::vector<GpuInfo> gpus = detect_gpus(sources).gpus;
    TRY_ASSIGN(std::string backend, choose_backend_profile(executable, facts.capabilities, gpus));
    const ProcessorFacts processor = processor_facts(platform::read_system_facts(sources.root));

    core::Json gpu_list = core::Json::array();
    for (const GpuInfo& gpu : gpus) {
        gpu_list.push_back(to_json(gpu));
    }
    // Without the adapter option the folder is not searched and the list stays empty.
    const std::vector<std::string> adapters = facts.capabilities.chat_completions_adapter
                                                  ? available_adapters(executable)
                                                  : std::vector<std::string>();
    return core::Json{{"version", facts.version},
                      {"binary_kind", binary_kind_from_name(executable)},
                      {"recommended_backend", std::move(backend)},
                      {"capabilities", to_json(facts.capabilities)},
                      {"gpus", std::move(gpu_list)},
                      {"cpu_name", processor.name},
                      {"cpu_logical_cores", processor.logical_cores},
                      {"cpu_physical_cores", processor.physical_cores},
                      {"available_adapters", adapters}};
}

}  // namespace zanto::kobold
