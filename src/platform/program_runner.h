#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/result.h"

namespace zanto::platform {

// An outside program whose answer we read.
struct ProgramCall {
    // The program as its caller names it in messages: a full path, or a bare name.
    std::string label;
    std::filesystem::path executable;
    std::vector<std::string> arguments;
};

// Everything the program wrote, byte for byte, and how it ended. (The C library reserves the names
// stdout and stderr, hence the longer ones.)
struct ProgramOutput {
    std::string standard_output;
    std::string standard_error;
    // 128 + the signal number when a signal ended the program.
    std::uint32_t exit_code = 0;
};

// Runs a program we cannot trust to end or to stay quiet. Both output streams are read while it
// runs, so a chatty program never blocks on a full pipe. After `limit` it is killed with its
// process group and reaped, and the call fails with "{label} hat nicht innerhalb des Zeitlimits
// geantwortet.". Once the program has ended its output is drained for a short while only, so a
// process it left behind with the pipes open cannot hold the call.
core::Result<ProgramOutput> run_with_timeout(const ProgramCall& call, std::chrono::seconds limit);

}  // namespace zanto::platform
