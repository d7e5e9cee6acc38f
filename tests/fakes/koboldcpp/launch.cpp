/*
 * Gathers the command line, working directory and process ids into a Launch and turns it into
 * JSON, for the HTTP interface and for the record file.
 */
#include "launch.h"

#include <fstream>

#include <unistd.h>

namespace zanto::fake_kobold {

Launch read_launch(int argc, char** argv) {
    Launch launch;
    launch.argv.assign(argv, argv + argc);
    // With an error_code the call does not throw; a directory that cannot be read leaves cwd
    // empty.
    std::error_code error;
    launch.cwd = std::filesystem::current_path(error).string();
    launch.pid = ::getpid();
    launch.pgid = ::getpgrp();
    if (argc > 1 && !std::string_view(argv[1]).starts_with("--")) {
        launch.model_path = argv[1];
    }
    // Stops one short of the end because the value is read from index + 1. An option in last place
    // has no value and is passed over; of a repeated option the last one counts.
    for (int index = 1; index + 1 < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--contextsize") {
            launch.context_size = std::stoi(argv[index + 1]);
        } else if (option == "--port") {
            launch.port = std::stoi(argv[index + 1]);
        }
    }
    return launch;
}

nlohmann::ordered_json to_json(const Launch& launch) {
    return {
        {"argv", launch.argv},
        {"cwd", launch.cwd},
        {"pid", launch.pid},
        {"pgid", launch.pgid},
        {"helper_pid", launch.helper_pid ? nlohmann::ordered_json(*launch.helper_pid) : nullptr},
        {"model_path", launch.model_path},
        {"context_size", launch.context_size},
        {"port", launch.port}};
}

void append_record(const std::filesystem::path& record, const Launch& launch) {
    std::ofstream(record, std::ios::app) << to_json(launch).dump() << '\n';
}

}  // namespace zanto::fake_kobold
