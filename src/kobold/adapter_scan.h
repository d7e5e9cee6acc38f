#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zanto::kobold {

// The usable chat adapters beside a KoboldCpp executable: the canonical paths of the files in its
// folders "kcpp_adapters" and "adapters" that pass validate_chat_adapter, sorted by their bytes,
// each once. Only the first 200 entries of each folder, in the file system's order, are looked at,
// so a huge folder cannot stretch the inspection; unusable folders and files are left out.
std::vector<std::string> available_adapters(const std::filesystem::path& executable);

}  // namespace zanto::kobold
