#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include <sys/types.h>

#include "core/result.h"

namespace zanto::platform {

// A process this application started, leader of its own process group, until it has been reaped.
// Letting go of the object neither ends nor reaps the process: a server we started keeps running
// until someone decides to end it.
class ChildProcess {
public:
    explicit ChildProcess(pid_t id) : id_(id) {}
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() = default;

    pid_t id() const { return id_; }

    // Without waiting: the exit code once it has ended (128 + the signal number when a signal
    // ended it), none while it runs, or the system's error text when it cannot tell. An ended
    // process is reaped here.
    core::Result<std::optional<std::uint32_t>> try_exit_code();

    // Waits up to `limit` for the process to end, without reaping it, so that its id and process
    // group cannot pass to another process meanwhile. True when it has ended.
    bool wait_for_exit(std::chrono::milliseconds limit);

    // Sends `signal` to this process alone, or to its whole process group. False when the system
    // refuses, and always once the process has been reaped or lost, since its id may then belong to
    // a stranger.
    bool signal(int signal) const;
    bool signal_group(int signal) const;

private:
    bool is_ours() const { return !exit_code_ && !lost_; }

    pid_t id_;
    std::optional<std::uint32_t> exit_code_;
    // Someone else reaped it; its id is no longer ours.
    bool lost_ = false;
};

}  // namespace zanto::platform
