#pragma once

#include <chrono>
#include <filesystem>

#include "platform/child_process.h"

namespace zanto::platform {

// A process asked to terminate gets this long to let go of its memory and files before it is
// killed; a killed one gets the second span to disappear. Both bound every wait of an ending.
inline constexpr auto kTerminateGrace = std::chrono::seconds(3);
inline constexpr auto kKillWait = std::chrono::seconds(2);

// Ends the process group that `leader` leads, the leader with every process it started there: the
// group is asked to terminate, the leader gets kTerminateGrace to end, then whatever is left of
// the group is killed. The leader is not reaped here, so its process group cannot pass to another
// program while it is signalled. True when the group received the request to terminate.
bool end_process_group(ChildProcess& leader);

// Ends the processes of this user whose executable is exactly `executable`, a canonical path,
// never this process itself: each is asked to terminate and killed when still there after
// kTerminateGrace. Processes merely sharing the file name elsewhere are not touched. True when at
// least one of them received the request.
bool end_processes_running(const std::filesystem::path& executable);

}  // namespace zanto::platform
