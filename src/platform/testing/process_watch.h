#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include <sys/types.h>

// What tests look at to see whether processes have really ended. A killed process takes a moment
// to die on a busy machine, and one whose parent has gone may linger as a zombie until its new
// parent reaps it; neither counts as running. Waits end as soon as their condition holds; their
// bound only matters when a test fails, so it is generous enough for sanitizer builds under load.
namespace zanto::platform::testing {

struct ProcessStat {
    char state = 0;
    pid_t process_group = 0;
};

// None when the process no longer exists.
inline std::optional<ProcessStat> process_stat(const std::filesystem::path& stat_file) {
    std::ifstream stat(stat_file);
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) {
        return std::nullopt;
    }
    // After "(command)": state, parent id, process group.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    ProcessStat found;
    pid_t parent = 0;
    fields >> found.state >> parent >> found.process_group;
    return found;
}

// A process's first thread shows it as a zombie as soon as that thread has exited, while its
// other threads may still be ending; only once they have can its parent reap it. So a process
// runs while any of its threads does.
inline bool any_thread_runs(const std::filesystem::path& process) {
    std::error_code gone;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", gone)) {
        const auto stat = process_stat(task.path() / "stat");
        if (stat && stat->state != 'Z' && stat->state != 'X') {
            return true;
        }
    }
    return false;
}

inline bool is_running(pid_t id) {
    return any_thread_runs("/proc/" + std::to_string(id));
}

inline bool group_is_running(pid_t group) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const auto stat = process_stat(entry.path() / "stat");
        if (stat && stat->process_group == group && any_thread_runs(entry.path())) {
            return true;
        }
    }
    return false;
}

template <class Condition>
bool eventually(Condition&& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

inline bool ends_soon(pid_t id) {
    return eventually([id] { return !is_running(id); });
}

inline bool group_ends_soon(pid_t group) {
    return eventually([group] { return !group_is_running(group); });
}

}  // namespace zanto::platform::testing
