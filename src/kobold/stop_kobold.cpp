#include "kobold/stop_kobold.h"

#include <csignal>

#include "app/app_state.h"
#include "core/unicode_text.h"
#include "platform/process_ending.h"

namespace zanto::kobold {
namespace {

std::optional<std::filesystem::path> remembered_executable(app::AppState& state) {
    auto exe_path = state.kobold_exe_path.lock();
    return exe_path ? **exe_path : std::nullopt;
}

void forget_executable(app::AppState& state) {
    if (auto exe_path = state.kobold_exe_path.lock()) {
        (*exe_path)->reset();
    }
}

// Takes the tracked server out of its slot at once, so a start that comes meanwhile finds the
// slot empty; the slow ending happens without the lock. Fails when the slot cannot be read.
core::Result<std::optional<platform::ChildProcess>> take_tracked_server(app::AppState& state) {
    auto child = state.kobold_child.lock();
    if (!child) {
        return core::fail("Der KoboldCpp-Prozessstatus konnte nicht gelesen werden.");
    }
    return std::exchange(**child, std::nullopt);
}

// Ends the server with its process group and reaps it. True when it was ended, also when it had
// ended by itself.
bool end_tracked_server(platform::ChildProcess& server) {
    const bool group_ended = platform::kill_process_tree_by_pid(server);
    const auto exit_code = server.try_exit_code();
    bool ended = group_ended || (exit_code && exit_code->has_value());
    if (!ended) {
        ended = server.signal(SIGKILL);
    }
    if (server.wait_for_exit(platform::kKillWait)) {
        (void)server.try_exit_code();
    }
    return ended;
}

// The executable named by the web UI, else the one of the last start. Leftovers are found by the
// exact executable, so the path must lead to the file itself.
std::optional<std::filesystem::path> executable_to_end(
    const std::optional<std::string>& kobold_path, app::AppState& state) {
    const std::string_view given =
        kobold_path ? core::trim_unicode_whitespace(*kobold_path) : std::string_view();
    if (given.empty()) {
        return remembered_executable(state);
    }
    std::error_code error;
    auto canonical = std::filesystem::canonical(std::string(given), error);
    return error ? std::nullopt : std::optional(std::move(canonical));
}

}  // namespace

core::Result<std::string> stop_kobold(const std::optional<std::string>& kobold_path,
                                      app::AppState& state) {
    const auto executable = executable_to_end(kobold_path, state);
    TRY_ASSIGN(auto tracked, take_tracked_server(state));
    bool stopped = tracked && end_tracked_server(*tracked);
    if (!stopped && executable) {
        stopped = platform::kill_process_by_image(*executable);
    }
    forget_executable(state);
    return std::string(stopped ? "KI gestoppt." : "Keine laufende KI gefunden.");
}

void clean_up_on_exit(app::AppState& state) {
    const auto executable = remembered_executable(state);
    if (auto tracked = take_tracked_server(state); tracked && *tracked) {
        end_tracked_server(**tracked);
    }
    if (executable) {
        platform::kill_process_by_image(*executable);
    }
}

}  // namespace zanto::kobold
