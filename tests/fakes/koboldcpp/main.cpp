// fake-koboldcpp: a stand-in for the user's KoboldCpp executable in tests. It answers --help and
// --version as its config file says, records how it was started, and serves KoboldCpp's HTTP
// interface on port 5001. README.md beside it tells how to drive it.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <string_view>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

#include "fake_config.h"
#include "fake_server.h"
#include "launch.h"

namespace {

using zanto::fake_kobold::FakeConfig;
using zanto::fake_kobold::Launch;

// A helper waiting in the fake's process group, as a server's worker would: it ends only when the
// group is ended, or after ten minutes at the latest.
pid_t start_helper() {
    const pid_t helper = ::fork();
    if (helper == 0) {
        ::alarm(600);
        while (true) {
            ::pause();
        }
    }
    return helper;
}

bool has_argument(const Launch& launch, std::string_view wanted) {
    return std::find(launch.argv.begin() + 1, launch.argv.end(), wanted) != launch.argv.end();
}

std::string first_line(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

int main(int argc, char** argv) {
    const FakeConfig config =
        zanto::fake_kobold::load_fake_config(std::filesystem::read_symlink("/proc/self/exe"));
    Launch launch = zanto::fake_kobold::read_launch(argc, argv);
    if (has_argument(launch, "--help") || has_argument(launch, "--version")) {
        zanto::fake_kobold::append_record(config.record, launch);
        const bool help = has_argument(launch, "--help");
        (help && config.help_on_stderr ? std::cerr : std::cout)
            << (help ? config.help : config.version.value_or(""));
        return config.exit_code;
    }
    // A fake left behind by a failed test must not keep port 5001: it ends with whoever started it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGPIPE, SIG_IGN);
    if (config.spawn_helper) {
        launch.helper_pid = start_helper();
    }
    zanto::fake_kobold::append_record(config.record, launch);
    std::this_thread::sleep_for(std::chrono::milliseconds(config.load_ms));
    zanto::fake_kobold::FakeState state(std::move(launch));
    return zanto::fake_kobold::serve(
        state, first_line(config.version.value_or(zanto::fake_kobold::kDefaultVersion)));
}
