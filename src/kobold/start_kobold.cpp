/*
 * Turns a start request into a running background server and records it in the shared application
 * state. The request is planned before any lock is taken; then the child slot is locked, checked
 * for a live server and filled with the spawned process. The executable's path is remembered last,
 * under a lock of its own.
 */
#include "kobold/start_kobold.h"

#include "app/app_state.h"
#include "core/unicode_text.h"
#include "kobold/kobold_command_line.h"
#include "kobold/path_text.h"
#include "platform/spawn.h"

namespace zanto::kobold {
namespace {

// Forgets a tracked server that has ended by itself; fails while it still runs.
core::Result<void> require_no_running_server(std::optional<platform::ChildProcess>& tracked) {
    if (!tracked) {
        return core::ok();
    }
    // The answer has two layers: an error means the state is unknown, an empty value means the
    // server still runs, and an exit code means it has ended. Only the last one lets a new start
    // go on.
    const auto exit_code = tracked->try_exit_code();
    if (!exit_code) {
        return core::fail(
            "Der Zustand des laufenden KoboldCpp-Prozesses konnte nicht geprüft werden: " +
            exit_code.error());
    }
    if (!*exit_code) {
        return core::fail("Es läuft bereits ein KI-Modell!");
    }
    tracked.reset();
    return core::ok();
}

std::string model_name(const std::filesystem::path& model) {
    const std::string name = model.filename().native();
    // The name becomes part of a JSON string, which must be UTF-8, so a name with invalid bytes is
    // replaced as a whole.
    return name.empty() || !core::is_valid_utf8(name) ? "Unbekannt" : name;
}

core::Json start_result(const KoboldStartRequest& request, const KoboldStartPlan& plan) {
    return core::Json{
        {"message", "KI erfolgreich mit Modell " + model_name(plan.model) + " gestartet."},
        {"backend", plan.backend},
        {"template_mode", request.options.chat_template.mode},
        {"adapter_path", plan.adapter_path},
        {"template_flags", plan.template_flags},
        {"kobold_version", plan.version}};
}

}  // namespace

core::Result<core::Json> start_kobold(const KoboldStartRequest& request, app::AppState& state,
                                      const platform::SystemSources& sources) {
    // Planning runs the executable for its help text, so it is done before the lock and does not
    // hold up others that need the slot.
    TRY_ASSIGN(const KoboldStartPlan plan, plan_kobold_start(request, sources));

    // Held until the new server is tracked, so two starts can never both pass the running check.
    auto child = state.kobold_child.lock();
    if (!child) {
        return core::fail("Der KoboldCpp-Prozessstatus konnte nicht gelesen werden.");
    }
    TRY(require_no_running_server(**child));
    // Built after the running check, so options that cannot be put into a command line are
    // reported only when no server runs.
    TRY_ASSIGN(std::vector<std::string> arguments,
               kobold_arguments({.model_path = plan.model.native(),
                                 .backend = plan.backend,
                                 .context_size = request.context_size,
                                 .template_flags = plan.template_flags},
                                request.options, plan.capabilities));
    auto started = platform::spawn_process({.executable = plan.executable,
                                            .arguments = std::move(arguments),
                                            .working_directory = plan.executable.parent_path(),
                                            .standard_output = std::nullopt,
                                            .standard_error = std::nullopt});
    // The slot is empty at this point, because the check above has cleared an ended server, so a
    // failed spawn leaves nothing tracked.
    if (!started) {
        return core::fail("KoboldCpp konnte nicht gestartet werden (" + path_text(plan.executable) +
                          "): " + started.error());
    }
    **child = std::move(started).value();
    // A failed lock does not fail the start, since the server already runs. Only the remembered
    // path is missing then.
    if (auto exe_path = state.kobold_exe_path.lock()) {
        **exe_path = plan.executable;
    }
    return start_result(request, plan);
}

}  // namespace zanto::kobold
