#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json.h"
#include "core/result.h"

namespace zanto::kobold {

struct ChatTemplateOptions {
    // "auto" (KoboldCpp's own handling), "jinja" (the model's embedded template) or "manual" (an
    // adapter file); checked by the start command, not here.
    std::string mode = "auto";
    // Read in mode "manual" only.
    std::string adapter_path;
};

// How the web UI asks KoboldCpp to be started. Values are checked by the start command; decoding
// only refuses what has the wrong shape or does not fit its integer type.
struct KoboldLaunchOptions {
    std::string backend;
    // None: KoboldCpp decides.
    std::optional<std::int32_t> gpu_layers;
    std::optional<std::uint16_t> threads;
    std::optional<std::int32_t> batch_size;
    std::string compatibility;
    ChatTemplateOptions chat_template;
};

// An object with the members backend, gpuLayers, threads, batchSize, compatibility and
// chatTemplate (other members ignored; the three numbers may be null or missing, chatTemplate may
// be missing), or an array of the values in that order that may stop after compatibility. The
// error is the reason, worded like the rest of the argument errors.
core::Result<KoboldLaunchOptions> decode_launch_options(const core::Json& value);

// A JSON integer within 0 .. 2^32 - 1.
core::Result<std::uint32_t> decode_u32(const core::Json& value);

}  // namespace zanto::kobold
