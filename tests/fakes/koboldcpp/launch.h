#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace zanto::fake_kobold {

// How this copy of the fake was started: what tests compare with the command line they expect.
struct Launch {
    std::vector<std::string> argv;
    std::string cwd;
    pid_t pid = 0;
    pid_t pgid = 0;
    // The helper process started in the fake's process group, when configured.
    std::optional<pid_t> helper_pid;
    // The first argument when it is no option, as KoboldCpp reads its model.
    std::string model_path;
    // From --contextsize and --port.
    int context_size = 8192;
    int port = 5001;
};

Launch read_launch(int argc, char** argv);

nlohmann::ordered_json to_json(const Launch& launch);

// Appends one JSON line per start, --help and --version runs included, so tests can read every run
// of a copy even after it has ended.
void append_record(const std::filesystem::path& record, const Launch& launch);

}  // namespace zanto::fake_kobold
