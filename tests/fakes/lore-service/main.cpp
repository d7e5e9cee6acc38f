// fake-lore-service: the product's lore web service for web and application tests. It makes a
// fresh test certificate authority, serves HTTPS for zanto.example on a free port of 127.0.0.1,
// prints one line {"port": N, "connectTo": "127.0.0.1:N", "caFile": PATH} and serves until it is
// sent SIGTERM or SIGINT. README.md beside it tells how to script it.

#include <csignal>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>

#include "fake_lore_service.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fake-lore-service FOLDER   (FOLDER receives the CA file)\n";
        return 2;
    }
    // A fake left behind by a failed test ends with whoever started it.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGPIPE, SIG_IGN);
    // Blocked before the service starts its threads, so that only sigwait below takes them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    zanto::fake_lore::FakeLoreService service(folder);
    std::cout << nlohmann::json{{"port", service.port()},
                                {"connectTo", service.connect_to()},
                                {"caFile", service.ca_file().string()}}
                     .dump()
              << std::endl;
    int received = 0;
    sigwait(&ending, &received);
    return 0;
}
