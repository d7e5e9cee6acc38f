#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "temp_dir.h"

namespace zanto::testing {

inline std::string read_whole_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Runs the built zanto-invoke (ZANTO_INVOKE_PATH) over `data_dir` with `requests` on standard
// input and `options` (already quoted) after its data folder; answers what it wrote to standard
// output, or "exit N" when it failed.
inline std::string run_zanto_invoke(const std::filesystem::path& data_dir,
                                    const std::string& requests, const TempDir& scratch,
                                    const std::string& options = "") {
    const auto input_path = scratch.path() / "requests.jsonl";
    const auto output_path = scratch.path() / "answers.jsonl";
    std::ofstream(input_path) << requests;
    const std::string command = std::string("'") + ZANTO_INVOKE_PATH + "' --data-dir '" +
                                data_dir.string() + "' " + options + " < '" + input_path.string() +
                                "' > '" + output_path.string() + "'";
    const int status = std::system(command.c_str());
    return status == 0 ? read_whole_file(output_path) : "exit " + std::to_string(status);
}

}  // namespace zanto::testing
