#pragma once

#include <QObject>

class QSocketNotifier;

namespace zanto::shell {

// The signals that end a session: SIGTERM (a log-out, a shut-down, `kill`), SIGHUP (the terminal
// or the session went away) and SIGINT (control and C). Each is taken out of the signal handler
// into Qt's event loop through a socket pair: the handler only writes the signal's number, and
// `received` carries it on the GUI thread. A second of them, while the first is being handled,
// ends the process at once with that signal's default action.
//
// One instance per process.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Gives the signals back to their default action.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received(int signal_number);

private:
    void read_pending();

    int read_end_ = -1;
    int write_end_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zanto::shell
