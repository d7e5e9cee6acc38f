#include "shell/termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zanto::shell {
namespace {

constexpr std::array kSessionSignals{SIGTERM, SIGHUP, SIGINT};

// What the handler may touch: plain values, set before the handler is installed.
int g_write_end = -1;
std::atomic<bool> g_received{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void set_action(int number, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(number, &action, nullptr);
}

// Only async-signal-safe calls in here.
void on_signal(int number) {
    if (g_received.exchange(true)) {
        // The signal is blocked while its handler runs: raised again with the default action, it
        // ends the process as soon as the handler returns.
        set_action(number, SIG_DFL);
        raise(number);
        return;
    }
    const int saved_errno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pair cannot happen: the first signal is the only one ever written.
    [[maybe_unused]] const auto written = write(g_write_end, &byte, 1);
    errno = saved_errno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    std::array<int, 2> ends{};
    // Without the pair the signals keep their default action: they end the process at once.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
        return;
    }
    read_end_ = ends[0];
    write_end_ = ends[1];
    g_write_end = write_end_;
    g_received = false;
    notifier_ = new QSocketNotifier(read_end_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::read_pending);
    for (const int number : kSessionSignals) {
        set_action(number, on_signal);
    }
}

TerminationSignals::~TerminationSignals() {
    if (read_end_ < 0) {
        return;
    }
    for (const int number : kSessionSignals) {
        set_action(number, SIG_DFL);
    }
    g_write_end = -1;
    close(read_end_);
    close(write_end_);
}

void TerminationSignals::read_pending() {
    unsigned char byte = 0;
    while (read(read_end_, &byte, 1) == 1) {
        emit received(byte);
    }
}

}  // namespace zanto::shell
