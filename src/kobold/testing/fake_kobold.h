#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace zanto::kobold::testing {

// A copy of the fake KoboldCpp (built beside the tests) at `folder/name`, playing the build that
// `config` describes (see tests/fakes/koboldcpp/README.md). A copy, not a link: processes are
// matched by their executable's path.
inline std::filesystem::path place_fake_kobold(const std::filesystem::path& folder,
                                               const std::string& name,
                                               const nlohmann::json& config = nlohmann::json()) {
    std::filesystem::create_directories(folder);
    const auto executable = folder / name;
    std::filesystem::copy_file(FAKE_KOBOLDCPP_PATH, executable,
                               std::filesystem::copy_options::overwrite_existing);
    if (!config.is_null()) {
        std::ofstream(executable.string() + ".fake.json") << config.dump();
    }
    return executable;
}

// Every run of that copy so far, oldest first: argv, cwd, pid, pgid, helper_pid, ...
inline std::vector<nlohmann::json> fake_kobold_runs(const std::filesystem::path& executable) {
    std::vector<nlohmann::json> runs;
    std::ifstream record(executable.string() + ".fake-runs.jsonl");
    std::string line;
    while (std::getline(record, line)) {
        runs.push_back(nlohmann::json::parse(line));
    }
    return runs;
}

inline void write_file(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

}  // namespace zanto::kobold::testing
