#include "platform/process_ending.h"

#include <csignal>
#include <vector>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/process_scan.h"
#include "platform/unique_fd.h"

namespace zanto::platform {
namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path kProcRoot = "/proc";

// Through the system calls themselves: the C library's header of this release declares them
// without C linkage.
int open_process_handle(pid_t id) {
    return static_cast<int>(::syscall(SYS_pidfd_open, id, 0));
}

bool send_signal(int process_handle, int signal) {
    return ::syscall(SYS_pidfd_send_signal, process_handle, signal, nullptr, 0) == 0;
}

// A process pinned by a descriptor: signals through it reach that process or none, even if its
// id is reused after it ends.
using PinnedProcess = UniqueFd;

std::vector<PinnedProcess> pin_processes_running(const std::filesystem::path& executable) {
    std::vector<PinnedProcess> pinned;
    for (const pid_t id : find_user_processes_running(kProcRoot, executable, ::getuid())) {
        if (id == ::getpid()) {
            continue;
        }
        PinnedProcess process(open_process_handle(id));
        // Checked again once pinned: the id seen in the scan may have passed to another program.
        if (process.is_open() && is_running_executable(kProcRoot, id, executable)) {
            pinned.push_back(std::move(process));
        }
    }
    return pinned;
}

// Waits until every pinned process has ended or `limit` has passed; answers those still running.
std::vector<PinnedProcess> wait_for_ends(std::vector<PinnedProcess> processes,
                                         Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    while (!processes.empty() && Clock::now() < deadline) {
        std::vector<pollfd> watched;
        for (const PinnedProcess& process : processes) {
            watched.push_back({process.get(), POLLIN, 0});
        }
        const auto remaining =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (::poll(watched.data(), watched.size(), static_cast<int>(remaining.count())) <= 0) {
            continue;
        }
        std::vector<PinnedProcess> running;
        for (std::size_t index = 0; index < processes.size(); ++index) {
            if (watched[index].revents == 0) {
                running.push_back(std::move(processes[index]));
            }
        }
        processes = std::move(running);
    }
    return processes;
}

}  // namespace

bool end_process_group(ChildProcess& leader) {
    const bool asked = leader.signal_group(SIGTERM);
    leader.wait_for_exit(kTerminateGrace);
    leader.signal_group(SIGKILL);
    return asked;
}

bool end_processes_running(const std::filesystem::path& executable) {
    std::vector<PinnedProcess> asked;
    for (PinnedProcess& process : pin_processes_running(executable)) {
        if (send_signal(process.get(), SIGTERM)) {
            asked.push_back(std::move(process));
        }
    }
    const bool any_asked = !asked.empty();
    auto survivors = wait_for_ends(std::move(asked), kTerminateGrace);
    for (const PinnedProcess& survivor : survivors) {
        send_signal(survivor.get(), SIGKILL);
    }
    wait_for_ends(std::move(survivors), kKillWait);
    return any_asked;
}

}  // namespace zanto::platform
