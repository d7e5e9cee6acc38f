#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace zanto::fuzz {

// The readers under test take a path, so each input goes into one file of this process that is
// rewritten for every run. A memory-backed folder keeps the runs fast where the system has one.
inline std::filesystem::path scratch_file(std::string_view extension) {
    const std::filesystem::path memory = "/dev/shm";
    const std::filesystem::path folder =
        std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
    return folder / ("zanto-fuzz-" + std::to_string(::getpid()) + std::string(extension));
}

inline const std::filesystem::path& write_scratch(const std::filesystem::path& path,
                                                  const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace zanto::fuzz
