/*
 * Assembles the two hardware answers from the system facts, the processor facts and the graphics
 * adapters. One answer lists the merged display devices; the other uses only nvidia-smi's cards
 * and adds up their memory. Both are built as sorted objects first and converted to core::Json
 * last, so the order in which members are listed here does not decide the output order.
 */
#include "kobold/hardware_report.h"

#include <nlohmann/json.hpp>

#include "kobold/gpu_detection.h"
#include "kobold/nvidia_smi.h"
#include "kobold/processor_facts.h"

namespace zanto::kobold {
namespace {

constexpr std::uint64_t kMebibyte = 1024 * 1024;

// nlohmann::json keeps members sorted by name at every level.
using SortedJson = nlohmann::json;

SortedJson gpu_list(const std::vector<GpuInfo>& gpus) {
    SortedJson list = SortedJson::array();
    for (const GpuInfo& gpu : gpus) {
        // Converting each adapter to SortedJson sorts its members too; to_json lists "id" first
        // and "vram_used" before "vram_total".
        list.push_back(SortedJson(to_json(gpu)));
    }
    return list;
}

// The member pointer chooses which figure to add up. An unknown figure counts as 0, so totals of
// 24564 and none give 24564.
std::uint64_t sum(const std::vector<GpuInfo>& gpus, std::optional<std::uint64_t> GpuInfo::*figure) {
    std::uint64_t total = 0;
    for (const GpuInfo& gpu : gpus) {
        total += (gpu.*figure).value_or(0);
    }
    return total;
}

}  // namespace

core::Json detect_hardware(const platform::SystemSources& sources) {
    const ProcessorFacts processor = processor_facts(platform::read_system_facts(sources.root));
    const GpuDetection detection = detect_gpus(sources);
    return core::Json(SortedJson{
        {"gpus", gpu_list(detection.gpus)},
        {"detection_complete", detection.detection_complete},
        {"cpu_name", processor.name},
        {"cpu_logical_cores", processor.logical_cores},
        {"cpu_physical_cores", processor.physical_cores},
    });
}

core::Json get_system_info(const platform::SystemSources& sources) {
    const platform::SystemFacts facts = platform::read_system_facts(sources.root);
    const ProcessorFacts processor = processor_facts(facts);
    const std::vector<GpuInfo> gpus = query_nvidia_smi(sources);
    // Also decides vram_available below: cards whose totals are all unknown add up to 0 and count
    // as no graphics memory.
    const std::uint64_t vram_total = sum(gpus, &GpuInfo::vram_total);
    // A system that reports more available than total memory has used none, not 2^64 bytes.
    const std::uint64_t used_bytes =
        facts.total_memory_bytes - std::min(facts.available_memory_bytes, facts.total_memory_bytes);
    // Bytes are subtracted before the division to MiB: 16 GiB in total with 6 GiB available gives
    // a ram_used of 10240.
    return core::Json(SortedJson{
        {"ram_total", facts.total_memory_bytes / kMebibyte},
        {"ram_used", used_bytes / kMebibyte},
        {"vram_used", sum(gpus, &GpuInfo::vram_used)},
        {"vram_total", vram_total},
        {"vram_available", vram_total != 0},
        {"gpus", gpu_list(gpus)},
        {"cpu_cores", processor.logical_cores},
        {"cpu_physical_cores", processor.physical_cores},
        {"cpu_name", processor.name},
        {"os_name", facts.os_name.value_or("Unbekanntes OS")},
    });
}

}  // namespace zanto::kobold
