#pragma once

#include <filesystem>
#include <string>

#include "core/result.h"

namespace zanto::kobold {

// Checks a chat-completions adapter for KoboldCpp: a ".json" file of at most 128 KiB holding one
// JSON object with at least one of the role texts (system_start ... add_sd_prompt) and, when
// present, a non-negative integer max_length. Answers the file's canonical absolute path, as
// the system reports it for the opened file, as text.
core::Result<std::string> validate_chat_adapter(const std::filesystem::path& path);

}  // namespace zanto::kobold
