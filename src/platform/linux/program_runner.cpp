#include "platform/program_runner.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <poll.h>

#include "platform/spawn.h"
#include "platform/unique_fd.h"

namespace zanto::platform {
namespace {

using Clock = std::chrono::steady_clock;

// How often an unfinished program is asked whether it has ended, when it writes nothing.
constexpr auto kPollInterval = std::chrono::milliseconds(50);
// How long the output of an ended program is still read: what it wrote itself is in the pipes at
// once; only a process it left behind could keep them open longer.
constexpr auto kDrainLimit = std::chrono::milliseconds(500);
// How long a killed program may take to be reaped.
constexpr auto kReapLimit = std::chrono::milliseconds(2000);
constexpr std::size_t kReadChunk = 64 * 1024;

struct Pipe {
    UniqueFd read_end;
    UniqueFd write_end;
};

core::Result<Pipe> open_pipe() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        return core::fail(std::generic_category().message(errno));
    }
    return Pipe{UniqueFd(ends[0]), UniqueFd(ends[1])};
}

// Reads both output pipes side by side into growing buffers until each reaches its end. A read
// error ends that pipe's reading and keeps what came before it.
class OutputCollector {
public:
    OutputCollector(UniqueFd output, UniqueFd error) {
        streams_[0].pipe = std::move(output);
        streams_[1].pipe = std::move(error);
    }

    bool finished() const { return !streams_[0].pipe.is_open() && !streams_[1].pipe.is_open(); }

    // Waits up to `timeout` for output and reads what is there.
    void read_for(Clock::duration timeout) {
        std::array<pollfd, 2> watched{};
        nfds_t count = 0;
        for (Stream& stream : streams_) {
            if (stream.pipe.is_open()) {
                watched[count++] = pollfd{stream.pipe.get(), POLLIN, 0};
            }
        }
        const auto milliseconds =
            std::chrono::ceil<std::chrono::milliseconds>(std::max(timeout, Clock::duration{}));
        if (::poll(watched.data(), count, static_cast<int>(milliseconds.count())) <= 0) {
            return;
        }
        for (nfds_t index = 0; index < count; ++index) {
            if (watched[index].revents != 0) {
                read_ready(watched[index].fd);
            }
        }
    }

    void drain_until(Clock::time_point deadline) {
        while (!finished() && Clock::now() < deadline) {
            read_for(deadline - Clock::now());
        }
    }

    std::string take_output() { return std::move(streams_[0].bytes); }
    std::string take_error() { return std::move(streams_[1].bytes); }

private:
    struct Stream {
        UniqueFd pipe;
        std::string bytes;
    };

    void read_ready(int descriptor) {
        for (Stream& stream : streams_) {
            if (stream.pipe.get() != descriptor) {
                continue;
            }
            const ssize_t count = ::read(descriptor, chunk_.data(), chunk_.size());
            if (count > 0) {
                stream.bytes.append(chunk_.data(), static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                stream.pipe.reset();
            }
        }
    }

    std::array<Stream, 2> streams_;
    std::vector<char> chunk_ = std::vector<char>(kReadChunk);
};

void kill_and_reap(ChildProcess& child) {
    child.signal_group(SIGKILL);
    if (child.wait_for_exit(kReapLimit)) {
        (void)child.try_exit_code();
    }
}

}  // namespace

core::Result<ProgramOutput> run_with_timeout(const ProgramCall& call, std::chrono::seconds limit) {
    auto output = open_pipe();
    if (!output) {
        return core::fail("Die Standardausgabe von " + call.label + " ist nicht verfügbar.");
    }
    auto error = open_pipe();
    if (!error) {
        return core::fail("Die Fehlerausgabe von " + call.label + " ist nicht verfügbar.");
    }
    auto child = spawn_process(SpawnRequest{.executable = call.executable,
                                            .arguments = call.arguments,
                                            .working_directory = std::nullopt,
                                            .standard_output = output->write_end.get(),
                                            .standard_error = error->write_end.get()});
    if (!child) {
        return core::fail(call.label + " konnte nicht ausgeführt werden: " + child.error());
    }
    // Our copies of the write ends would keep the pipes from ever reaching their end.
    output->write_end.reset();
    error->write_end.reset();
    OutputCollector collector(std::move(output->read_end), std::move(error->read_end));

    const auto deadline = Clock::now() + limit;
    while (true) {
        const auto exit_code = child->try_exit_code();
        if (!exit_code) {
            kill_and_reap(*child);
            return core::fail("Der Zustand von " + call.label +
                              " konnte nicht geprüft werden: " + exit_code.error());
        }
        if (*exit_code) {
            collector.drain_until(Clock::now() + kDrainLimit);
            return ProgramOutput{collector.take_output(), collector.take_error(), **exit_code};
        }
        if (Clock::now() >= deadline) {
            kill_and_reap(*child);
            return core::fail(call.label + " hat nicht innerhalb des Zeitlimits geantwortet.");
        }
        const auto remaining = deadline - Clock::now();
        if (collector.finished()) {
            // Both pipes are closed, so the program is most likely ending: watch it closely.
            child->wait_for_exit(std::chrono::ceil<std::chrono::milliseconds>(remaining));
        } else {
            collector.read_for(std::min<Clock::duration>(kPollInterval, remaining));
        }
    }
}

}  // namespace zanto::platform
