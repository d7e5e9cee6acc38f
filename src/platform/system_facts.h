#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zanto::platform {

// What the system tells about memory, processors and itself, read afresh on every call.
struct SystemFacts {
    std::uint64_t total_memory_bytes = 0;
    std::uint64_t available_memory_bytes = 0;
    // The brand text of each logical processor, in the system's order; empty where it names none.
    std::vector<std::string> processor_brands;
    // None when the system does not tell which logical processors share a core.
    std::optional<std::size_t> physical_cores;
    // The distribution's own long name, such as "Debian GNU/Linux 12 (bookworm)".
    std::optional<std::string> os_name;
};

// Reads proc/meminfo, proc/cpuinfo and etc/os-release (or usr/lib/os-release) below `root`, which
// is "/" except in tests. Missing or unreadable files leave their facts at zero or none.
SystemFacts read_system_facts(const std::filesystem::path& root);

}  // namespace zanto::platform
