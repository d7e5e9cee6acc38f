/*
 * Turns a graphics adapter into a JSON object, writing an unknown memory figure as null so that it
 * stays distinct from a real 0.
 */
#include "kobold/gpu_info.h"

namespace zanto::kobold {
namespace {

core::Json optional_number(const std::optional<std::uint64_t>& value) {
    return value ? core::Json(*value) : core::Json(nullptr);
}

}  // namespace

core::Json to_json(const GpuInfo& gpu) {
    return core::Json{{"id", gpu.id},
                      {"name", gpu.name},
                      {"vendor", gpu.vendor},
                      {"vram_used", optional_number(gpu.vram_used)},
                      {"vram_total", optional_number(gpu.vram_total)}};
}

}  // namespace zanto::kobold
