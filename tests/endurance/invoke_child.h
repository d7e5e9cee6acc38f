#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace zanto::endurance {

// One zanto-invoke process with its standard input and output on pipes, so a trial can send a
// request, wait for its answer or kill the process at a moment of its choosing.
class InvokeChild {
public:
    InvokeChild(const std::filesystem::path& executable, const std::filesystem::path& data_dir);
    InvokeChild(const InvokeChild&) = delete;
    InvokeChild& operator=(const InvokeChild&) = delete;
    // Kills and reaps a process that is still running.
    ~InvokeChild();

    // Writes the whole line, newline included; false when the process stopped reading.
    bool send(const std::string& line);
    // The next answer line, or none when the process ended or `limit` passed first.
    std::optional<std::string> answer(std::chrono::milliseconds limit);
    // Sends SIGKILL without reaping, from any thread: the process stays ours until kill_now.
    void signal_kill() const;
    // Sends SIGKILL and reaps the process.
    void kill_now();
    // Closes its input, so it ends once every request is answered, and reaps it; the exit status.
    int finish();

private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    std::string pending_;
};

}  // namespace zanto::endurance
