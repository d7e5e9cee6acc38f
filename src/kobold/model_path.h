#pragma once

#include <string>
#include <string_view>

#include "core/result.h"

namespace zanto::kobold {

// The model file a user chose: trimmed of Unicode white space, an existing regular file (links
// followed) whose extension is "gguf" in any ASCII case. Answers the trimmed path.
core::Result<std::string> validate_model_path(std::string_view path);

// The folder of the user's models: trimmed, an existing folder (links followed).
core::Result<void> validate_model_directory(std::string_view folder);

}  // namespace zanto::kobold
