/*
 * Starts a program in a process group of its own, with this process's environment. Standard input
 * is the null device, output and error go to the requested descriptors or there too, and higher
 * descriptors are closed. The child carries out the file actions in the order they were added, so
 * the three duplicates must come before the closing of everything above them.
 */
#include "platform/spawn.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>

#include "platform/unique_fd.h"

extern char** environ;

namespace zanto::platform {
namespace {

core::Result<ChildProcess> os_failure(int error_number) {
    return core::fail(std::generic_category().message(error_number));
}

// posix_spawn's C structures, released whatever happens.
class SpawnSettings {
public:
    SpawnSettings() {
        ::posix_spawn_file_actions_init(&actions_);
        ::posix_spawnattr_init(&attributes_);
    }
    // A copy would destroy the same C structures twice.
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;
    ~SpawnSettings() {
        ::posix_spawn_file_actions_destroy(&actions_);
        ::posix_spawnattr_destroy(&attributes_);
    }

    posix_spawn_file_actions_t* actions() { return &actions_; }
    posix_spawnattr_t* attributes() { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_{};
    posix_spawnattr_t attributes_{};
};

// The host may block or ignore signals (a web engine ignores SIGPIPE); a program we start must
// not inherit that, or it could neither be stopped nor behave as when run by itself.
void reset_signals(posix_spawnattr_t* attributes) {
    // Each signal gets its default action back and none stays blocked. Group 0 makes the child
    // lead a new group numbered like its own process id. Each of these settings takes effect only
    // through its flag in the last call.
    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(attributes, &all);
    ::posix_spawnattr_setsigmask(attributes, &none);
    ::posix_spawnattr_setpgroup(attributes, 0);
    ::posix_spawnattr_setflags(
        attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

}  // namespace

core::Result<ChildProcess> spawn_process(const SpawnRequest& request) {
    // Close-on-exec keeps this descriptor from other programs started meanwhile; the duplicates on
    // 0 to 2 do not carry the flag and stay open.
    const UniqueFd null_device(::open("/dev/null", O_RDWR | O_CLOEXEC));
    if (!null_device.is_open()) {
        return os_failure(errno);
    }
    SpawnSettings settings;
    auto* actions = settings.actions();
    ::posix_spawn_file_actions_adddup2(actions, null_device.get(), STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(actions, request.standard_output.value_or(null_device.get()),
                                       STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions, request.standard_error.value_or(null_device.get()),
                                       STDERR_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(actions, STDERR_FILENO + 1);
    if (request.working_directory) {
        ::posix_spawn_file_actions_addchdir_np(actions, request.working_directory->c_str());
    }
    reset_signals(settings.attributes());

    std::vector<char*> argv;
    // Room for the program's path in front and the closing null: three arguments make five
    // entries.
    argv.reserve(request.arguments.size() + 2);
    std::string program = request.executable.string();
    argv.push_back(program.data());
    // posix_spawn wants writable pointers, so the arguments are copied. Neither the copies nor
    // `program` may change once their addresses are in argv.
    std::vector<std::string> arguments = request.arguments;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t id = 0;
    const int error =
        ::posix_spawn(&id, program.c_str(), actions, settings.attributes(), argv.data(), environ);
    // posix_spawn returns the error number itself; errno is not the place to look.
    if (error != 0) {
        return os_failure(error);
    }
    return ChildProcess(id);
}

}  // namespace zanto::platform
