/*
 * Tracks one child through waitpid, waitid and kill. While neither an exit code nor a loss is
 * recorded, the id belongs to this object and may be polled or signalled; try_exit_code() records
 * either outcome, and from then on no call passes the id to the system.
 */
#include "platform/child_process.h"

#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <sys/wait.h>

namespace zanto::platform {
namespace {

constexpr auto kExitPollInterval = std::chrono::milliseconds(10);

// A child ended by SIGKILL (9) gives 137.
std::uint32_t exit_code_of(int status) {
    if (WIFSIGNALED(status)) {
        return 128 + static_cast<std::uint32_t>(WTERMSIG(status));
    }
    return static_cast<std::uint32_t>(WEXITSTATUS(status));
}

}  // namespace

// The source is marked lost, so its id of -1 never reaches kill(), where -1 addresses every
// process the caller may signal.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : id_(std::exchange(other.id_, -1)),
      exit_code_(other.exit_code_),
      lost_(std::exchange(other.lost_, true)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
        id_ = std::exchange(other.id_, -1);
        exit_code_ = other.exit_code_;
        lost_ = std::exchange(other.lost_, true);
    }
    return *this;
}

core::Result<std::optional<std::uint32_t>> ChildProcess::try_exit_code() {
    if (!is_ours()) {
        if (exit_code_) {
            return exit_code_;
        }
        return core::fail(std::generic_category().message(ECHILD));
    }
    int status = 0;
    const pid_t reaped = ::waitpid(id_, &status, WNOHANG);
    if (reaped < 0) {
        // Only ECHILD gives up the id; after another error a later call can try again.
        lost_ = errno == ECHILD;
        return core::fail(std::generic_category().message(errno));
    }
    if (reaped == 0) {
        return std::optional<std::uint32_t>();
    }
    exit_code_ = exit_code_of(status);
    return exit_code_;
}

bool ChildProcess::wait_for_exit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (is_ours()) {
        siginfo_t info{};
        // WNOWAIT leaves the ended child to be reaped by try_exit_code(). With WNOHANG a still
        // running child also yields 0, so the zeroed si_pid tells the two apart.
        if (::waitid(P_PID, static_cast<id_t>(id_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
            return false;
        }
        if (info.si_pid != 0) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kExitPollInterval);
    }
    return exit_code_.has_value();
}

bool ChildProcess::signal(int signal) const {
    return is_ours() && ::kill(id_, signal) == 0;
}

bool ChildProcess::signal_group(int signal) const {
    // A negative id addresses the group, whose id equals that of its leader.
    return is_ours() && ::kill(-id_, signal) == 0;
}

}  // namespace zanto::platform
