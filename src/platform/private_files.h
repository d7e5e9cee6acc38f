#pragma once

#include <filesystem>

#include "core/result.h"

// The user's state may hold private texts and secrets, so what ZANTO creates on disk is readable
// by the user alone.
namespace zanto::platform {

// Creates `folder` with mode 0700 (missing parents with the usual mode). An existing folder is
// left as it is.
core::Result<void> create_private_folder(const std::filesystem::path& folder);

// Creates an empty `file` with mode 0600 unless it exists; an existing file is left as it is.
core::Result<void> create_private_file(const std::filesystem::path& file);

}  // namespace zanto::platform
