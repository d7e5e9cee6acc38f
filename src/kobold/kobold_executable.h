#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace zanto::kobold {

// The KoboldCpp executable a user chose: trimmed of Unicode white space, an existing regular file
// (links followed) that we may execute. Answers its canonical absolute path, which is what gets
// started, remembered and shown from here on: a path that is made absolute can never be read as
// an option by the programs it is passed to.
core::Result<std::filesystem::path> validate_kobold_exe_path(std::string_view path);

// Which KoboldCpp build the file name says it is: "oldpc" when the name, in lower case, contains
// "oldpc"; otherwise "nocuda" when it contains "nocuda"; otherwise "standard".
std::string binary_kind_from_name(const std::filesystem::path& executable);

}  // namespace zanto::kobold
