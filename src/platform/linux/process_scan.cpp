/*
 * Finds processes by executable and real user from the folders under a proc root. The result is a
 * snapshot: a listed process may end and its id be reused, so is_running_executable can be called
 * again for a single id before acting on it.
 */
#include "platform/process_scan.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string>

namespace zanto::platform {
namespace {

std::optional<pid_t> process_id(const std::string& folder_name) {
    pid_t id = 0;
    const char* end = folder_name.data() + folder_name.size();
    const auto [stop, error] = std::from_chars(folder_name.data(), end, id);
    // Entries such as "self" or "meminfo" are not plain numbers and are skipped here.
    if (error != std::errc() || stop != end || id <= 0) {
        return std::nullopt;
    }
    return id;
}

// The first number of the "Uid:" line of /proc/<pid>/status: the real user id.
std::optional<uid_t> real_user(const std::filesystem::path& process_folder) {
    std::ifstream status(process_folder / "status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Uid:")) {
            // The search starts at 4, just past "Uid:", and skips the tab that follows.
            const std::size_t start = line.find_first_not_of(" \t", 4);
            if (start == std::string::npos) {
                return std::nullopt;
            }
            uid_t user = 0;
            const auto [stop, error] =
                std::from_chars(line.data() + start, line.data() + line.size(), user);
            return error == std::errc() ? std::optional(user) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

bool is_running_executable(const std::filesystem::path& proc_root, pid_t id,
                           const std::filesystem::path& executable) {
    std::error_code error;
    const auto target =
        std::filesystem::read_symlink(proc_root / std::to_string(id) / "exe", error);
    // The paths are compared as text without resolving links, so `executable` must be spelled
    // exactly as the exe link reports it.
    return !error && target.native() == executable.native();
}

std::vector<pid_t> find_user_processes_running(const std::filesystem::path& proc_root,
                                               const std::filesystem::path& executable,
                                               uid_t user) {
    std::vector<pid_t> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(proc_root, error), end; !error && entry != end;
         entry.increment(error)) {
        const auto id = process_id(entry->path().filename().native());
        // A process that ends during the scan has no readable status; the empty optional equals no
        // user, so it is passed over.
        if (id && real_user(entry->path()) == user &&
            is_running_executable(proc_root, *id, executable)) {
            found.push_back(*id);
        }
    }
    // If listing the folder fails, this holds what was found until then, possibly nothing.
    return found;
}

}  // namespace zanto::platform
