#pragma once

#include <string>
#include <string_view>

#include "core/json.h"
#include "core/result.h"

namespace zanto::kobold {

// What the web UI learns of a model from its file, before and after KoboldCpp runs it. The texts
// stand as stored in the file; absent ones are empty.
struct GgufMetadata {
    std::string architecture;
    std::string name;
    std::string basename;
    std::string finetune;
    std::string size_label;
    // Whether the file carries a chat template that KoboldCpp's Jinja mode can use.
    bool chat_template_present = false;

    bool operator==(const GgufMetadata&) const = default;
};

core::Json to_json(const GgufMetadata& metadata);

// Reads the metadata at the head of a GGUF model file (format versions 2 and 3), after checking
// the path as validate_model_path does. Every other value is passed over without being read, and
// the limits on counts, lengths and nesting bound the work a damaged or hostile file can cause.
core::Result<GgufMetadata> read_gguf_header(std::string_view path);

}  // namespace zanto::kobold
