#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"
#include "platform/child_process.h"

namespace zanto::platform {

// How to start one program. It is started by its absolute path with this argument vector: no
// shell reads the arguments and no search path chooses the program.
struct SpawnRequest {
    std::filesystem::path executable;
    // The arguments after the program's own name.
    std::vector<std::string> arguments;
    // The caller's working directory when none.
    std::optional<std::filesystem::path> working_directory;
    // Descriptors that become the program's standard output and error; /dev/null when none.
    // Standard input is always /dev/null, as a windowed application has none to give.
    std::optional<int> standard_output;
    std::optional<int> standard_error;
};

// Starts the program as the leader of a new process group, with every signal at its default and
// every descriptor beyond the three standard ones closed; the environment is inherited. Fails with
// the system's error text.
core::Result<ChildProcess> spawn_process(const SpawnRequest& request);

}  // namespace zanto::platform
