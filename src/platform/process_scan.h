#pragma once

#include <filesystem>
#include <vector>

#include <sys/types.h>

namespace zanto::platform {

// The processes of `user` (by real user id) whose executable, the link /proc/<pid>/exe, is exactly
// `executable`, as the process folder `proc_root` (normally /proc) shows them. Processes that end
// while the folder is read are left out.
std::vector<pid_t> find_user_processes_running(const std::filesystem::path& proc_root,
                                               const std::filesystem::path& executable, uid_t user);

// Whether the process folder shows `id` with `executable` as its executable.
bool is_running_executable(const std::filesystem::path& proc_root, pid_t id,
                           const std::filesystem::path& executable);

}  // namespace zanto::platform
