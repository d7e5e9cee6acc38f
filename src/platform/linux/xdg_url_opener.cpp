#include "platform/linux/xdg_url_opener.h"

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zanto::platform {

core::Result<void> XdgUrlOpener::open_url(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The browser outlives ZANTO and must not inherit its database or sockets, nor its process
    // group (a signal to ZANTO's group must not reach the browser).
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string program = opener_.string();
    std::string address = url;
    std::vector<char*> argv{program.data(), address.data(), nullptr};
    pid_t child = 0;
    // By absolute path, without a shell: the address is one argument and nothing else.
    const int failure =
        posix_spawn(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        return core::fail(std::strerror(failure));
    }
    // The opener may wait for the browser it starts; its exit is collected in the background so
    // the command answers at once and leaves no zombie behind.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) == -1 && errno == EINTR) {
        }
    }).detach();
    return core::ok();
}

}  // namespace zanto::platform
