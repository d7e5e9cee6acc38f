#pragma once

#include <filesystem>
#include <string>

namespace zanto::platform {

// Where the hardware and system readers look: the file-system root and the folders in which a
// program named without a path, such as nvidia-smi, is found. Tests point both at fixtures.
struct SystemSources {
    std::filesystem::path root;
    std::string program_search_path;
};

// "/" and this process's PATH (the usual system folders when PATH is unset).
SystemSources this_machine();

}  // namespace zanto::platform
