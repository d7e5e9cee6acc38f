/*
 * Runs a program as a child process and talks with it in lines over two pipes, one to its standard
 * input and one from its standard output. send writes a line, and answer takes the next one out of
 * pending_, which keeps what was read beyond it. The child is reaped by finish or kill_now, and
 * both set pid_ to -1 so that the destructor does not kill again.
 */
#include "invoke_child.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zanto::endurance {
namespace {

// Close-on-exec keeps these descriptors out of the started program, which gets only the dup2
// copies. If it inherited the write end of its own input, closing to_child_ would not end that
// input.
std::array<int, 2> make_pipe() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot create a pipe");
    }
    return ends;
}

// Resetting the descriptor to -1 makes a second call do nothing, so finish and the destructor may
// both close to_child_.
void close_fd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

InvokeChild::InvokeChild(const std::filesystem::path& executable,
                         const std::filesystem::path& data_dir) {
    auto input = make_pipe();
    auto output = make_pipe();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string program = executable.string();
    std::string flag = "--data-dir";
    std::string folder = data_dir.string();
    std::array<char*, 4> argv = {program.data(), flag.data(), folder.data(), nullptr};
    const int failed =
        ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // The child's ends are closed here by now; while this process held the output's write end,
    // reading would not reach the end of output after the child exits.
    to_child_ = input[1];
    from_child_ = output[0];
    // A constructor that throws gets no destructor call, so the pipe ends are closed here.
    if (failed != 0) {
        close_fd(to_child_);
        close_fd(from_child_);
        throw std::runtime_error("cannot start " + program);
    }
}

InvokeChild::~InvokeChild() {
    if (pid_ > 0) {
        kill_now();
    }
    close_fd(to_child_);
    close_fd(from_child_);
}

bool InvokeChild::send(const std::string& line) {
    const std::string whole = line + "\n";
    std::size_t sent = 0;
    // A pipe may take only part of a long line, so the loop goes on from the first unsent byte.
    while (sent < whole.size()) {
        const ssize_t wrote = ::write(to_child_, whole.data() + sent, whole.size() - sent);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Searches pending_ before looking at the clock, so a line already read is returned even with a
// limit of 0. With "ab\ncd" pending it returns "ab" and keeps "cd" for the next call. No value
// means the time ran out or the reading ended.
std::optional<std::string> InvokeChild::answer(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (const auto end = pending_.find('\n'); end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd readable{from_child_, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        std::array<char, 65536> chunk{};
        const ssize_t got = ::read(from_child_, chunk.data(), chunk.size());
        if (got <= 0) {
            return std::nullopt;
        }
        pending_.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

// Does not reap the child: pid_ stays set for a later kill_now or finish.
void InvokeChild::signal_kill() const {
    ::kill(pid_, SIGKILL);
}

void InvokeChild::kill_now() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

// Closing the input first lets a child that reads to its end exit; the wait has no time limit. The
// result is the raw wait status, to be read with WIFEXITED and its kin.
int InvokeChild::finish() {
    close_fd(to_child_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

}  // namespace zanto::endurance
